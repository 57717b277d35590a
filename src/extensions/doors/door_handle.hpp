// A handle or button that opens a door played by a frame animation, or by a state machine's event.
#pragma once

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEClickObjectAnimation;

class MWEClickableOpensDoor : public MWBehaviour {
public:
    Ref<Engine::SceneObject> doorToOpen;
    bool justOpen = false;     // taps stop acting once the door is fully open
    int animationMaxIndex = 0; // the frame that counts as fully open
    bool isFSM = false;
    std::string fsmEventToSend;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEClickableOpensDoor);
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);

    Ref<MWEClickObjectAnimation> clickAnimation;
    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::StateMachine> fsm;
};

} // namespace Mirrowen::Extensions
