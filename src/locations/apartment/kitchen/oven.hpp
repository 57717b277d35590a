// The kitchen's oven. A tap on its door opens or shuts it; shut on something raw (or a cake mold with its flour) it
// bakes: the glow comes on, the timer shows its three pictures two seconds apart while the door and the food inside
// cannot be taken, and then the food is cooked, the mold turns into a cake and a bell rings. A save finishes a bake
// at once.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCApartmentOven : public MWBehaviour {
public:
    static constexpr float firstStep = 0.2f, timerStep = 2;

    Ref<Engine::AudioClip> workingSound, endSound;
    Core::RGameObject ovenGlowR; // shown while baking
    Ref<MWSocket> ovenSocket;    // the oven's inside
    std::vector<Ref<Engine::Sprite>> timerSprites;
    Core::RGameObject timerSRR;         // the timer's sprite renderer
    Core::RGameObject clickableObjectR; // the door's clickable
    bool isOpen = false;

    bool Baking() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void OvenSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void OvenSocket_OnDraggableExitOverMe(Ref<MWDraggableObject> draggable, Vec2 position);
    void ClickableObject_OnPointerDown();
    void DoBakingIfClosed();
    bool HasSomethingToBake() const;
    Routine StartTimer();
    void Cook(Engine::Transform& item);
    void FinishBake();
    void ShowGlow(bool on);

    Ref<MWAudioController> aud, audEndSound;
    Ref<Engine::SpriteRenderer> timerSR;
    Ref<MWClickableObject> clickableObject;
    Ref<Engine::BoxCollider2D> doorColl;
    std::vector<Ref<Engine::BoxCollider2D>> foodColl;
    // Each bake's own timer, and while one runs, the door and the food kept shut.
    std::vector<Engine::RoutineHandle> bakes;
    std::vector<Held> locks;
};

} // namespace Mirrowen::Locations
