// One carried piece with several looks, one per kind of socket: the same bundle can be a doll's outfit in one socket,
// a pet's coat in another and a leg cast on a doll's feet. Each look is a module: its pictures, the behaviour that
// does that job (a wearable or a leg cast, switched on only while the look is worn) and the socket tag it answers.
// Lying about or carried it shows its neutral look; held over a socket that a module answers it previews that look,
// either on itself or as a faded copy in the socket; received, it wears that module's look.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWELegCast;

class MWEPolyInteractive : public Core::MWInteractive {
public:
    // How a look shows while the piece is held over its socket.
    enum class PreviewType : std::int32_t { None = 0, Simple = 1, Faded = 2 };

    struct InteractiveModule {
        Core::SensitiveType socketTag;
        Ref<Core::MWInteractive> interactive; // the look's behaviour; may be none
        Ref<Engine::SceneObject> renderer;    // the look's pictures
        PreviewType preview = PreviewType::None;

        // Hands the look's picture to its behaviour.
        void Init();
        // Shows or hides the look; outside a preview it also switches its behaviour.
        void Set(bool active, bool preview);
    };

    Ref<Engine::SceneObject> renderer; // the neutral look; not the draggable's main sprite
    std::vector<InteractiveModule> modules;

    // Shows module index (-1: the neutral look); a preview leaves the colliders as they are.
    void Set(int index, bool preview);
    // A faded copy of the piece wearing that module, placed in the socket.
    Ref<Engine::SceneObject> GeneratePreview(int index, Ref<MWSocket> socket);
    void DestroyPreview();

    int Current() const { return current; }
    bool IsPreview() const { return isPreview; }
    Ref<Engine::SceneObject> PreviewCopy() const { return preview; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEPolyInteractive);
    int GetIndex(const MWSocket& socket) const;
    Ref<MWELegCast> WornCast() const;
    bool HeardBefore(const Core::MWInteractive& behaviour) const;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(modules.size()); }
    void ActAsPreview(bool active);
    void HideFolded();
    void StartFadeIn();
    void StartFadeOut();
    Engine::Routine FadeIn(std::vector<Ref<Engine::SpriteRenderer>> renderers);
    Engine::Routine FadeOut(std::vector<Ref<Engine::SpriteRenderer>> renderers);
    RoutineSlot fade; // the neutral look fading in or out

    Vec2 draggableOffset;
    Ref<Core::MWDraggableObject> draggable;
    int current = -1;
    Ref<MWSocket> parentSocket;
    bool isPreview = false;
    Ref<Engine::SceneObject> preview;
    int previewIndex = -1;
    bool dragPreview = false;
    Ref<MWELegCast> previewLegCast;
    std::vector<Ref<Engine::SpriteRenderer>> originalRenderers;
};

} // namespace Mirrowen::Extensions
