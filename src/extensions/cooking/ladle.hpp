// A ladle of soup: it pours into a bowl, lays the soup on a plate, or is eaten from at a mouth, and goes away when
// let go. Held in the pot it fills again.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESoupLaddle;

class MWESoupLaddle : public MWBehaviour {
public:
    static constexpr float EatDelay = 1.5f;    // seconds at a mouth before the soup is eaten
    static constexpr float RefillDelay = 0.5f; // seconds in the pot before the ladle fills again

    Ref<MWDraggableObject> draggable;
    bool isEmpty = false;
    bool overMouth = false;

    Ref<Engine::SceneObject> soupSprite() const { return _soupSprite; }
    void SetSoupSprite(Ref<Engine::SceneObject> s) { _soupSprite = s; }
    Ref<Engine::AudioClip> eatingSound() const { return _eatingSound; }
    void CheckSoup();
    void EatSoup();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESoupLaddle);
    void HandleUp(Vec2 position);
    void HandleHoverEnter(Ref<Core::MWHovering> hover);
    void HandleHoverExit(Ref<Core::MWHovering> hover);
    void HandleSocketEnter(Ref<MWSocket> socket);
    void HandleSocketExit(Ref<MWSocket> socket);
    Engine::Color SoupColor() const;

    Ref<Engine::SceneObject> _soupSprite;
    Ref<Engine::AudioClip> _eatingSound;
    Ref<Core::MWHovering> hovering;
    Ref<MWSocket> curSocket;
};

} // namespace Mirrowen::Extensions
