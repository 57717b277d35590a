// Carried things that show another picture or sub-object in sockets of given tags.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// A carried thing that shows another sprite in sockets of given tags, and its own again when picked up.
class MWEChangeStateInSocket : public Core::MWInteractive {
public:
    struct IntarectedSocketsAndSprites {
        Core::SensitiveType socketTag;
        Ref<Engine::Sprite> stateInSocket;
        bool operator==(const IntarectedSocketsAndSprites&) const = default;
    };
    Ref<Engine::Sprite> defaultSprite;
    std::vector<IntarectedSocketsAndSprites> states;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEChangeStateInSocket);
    Ref<Engine::SpriteRenderer> Renderer() const;
    Ref<MWDraggableObject> draggable;
};

// A carried thing that shows another sub-object in sockets of given tags; with preview already while it is held
// over one.
class MWEGameObjectSwapInSocket : public Core::MWInteractive {
public:
    struct SwapModule {
        Core::SensitiveType socketTag;
        Ref<Engine::SceneObject> gameObject;
        bool operator==(const SwapModule&) const = default;
    };
    Ref<Engine::SceneObject> defaultGameObject;
    bool preview = false;
    std::vector<SwapModule> modules;

    // The default sub-object on, every other off.
    void Reset();
    void Set(const MWSocket& socket, bool preview);

protected:
    void WhenCreated() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGameObjectSwapInSocket);
};

} // namespace Mirrowen::Extensions
