// The living room's oven and its on/off button. Switched on with something inside, it closes its door, cooks the
// food inside for five seconds and switches itself off; a cookie mould baked in it turns into cookies, and the first
// opening of the door after that lets out a puff of heat. Switched on empty, it burns until it is switched off.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFarmHouseOvenButton : public MWBehaviour {
public:
    static constexpr float CookTime = 5;
    static constexpr int DoorBindFrames = 6;

    Ref<MWSocket> stoveSocket;
    Core::RComponent rdoorClickable;
    Ref<Extensions::MWEInstantiateParticleSystem> heatParticle;
    bool isOn = false, hasCooked = false;

    void TurnOn();
    void TurnOff();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    Routine StartUp();
    Routine StartCook(Ref<MWDraggableObject> item);
    void ButtonClickable_OnPointerDown();
    void DoorClickablePointerDown();
    void Cooked(MWDraggableObject& item);

    Ref<MWClickableObject> buttonClickable, doorClickable;
    Ref<Engine::SpriteRenderer> buttonSpriteRenderer, fireSpriteRenderer;
    Ref<Extensions::MWEClickObjectAnimation> doorClickObjectAnimation;
    Ref<MWDraggableObject> stoveChildDraggable;
    Ref<Engine::StateMachine> stoveChildFSM;
    RoutineSlot cooking;
    Held locked;
};

} // namespace Mirrowen::Locations
