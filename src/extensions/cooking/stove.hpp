// A hob with an on/off knob. A tap on the knob lights or puts out the flames; what stands on the hob socket (a pan
// with an egg, a food that cooks through its pictures) cooks while the flames burn and stops, sizzle and all, when
// they go out.
#pragma once

#include <string>

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEStove : public Core::MWInteractive {
public:
    Ref<MWSocket> stoveCont;                 // the hob socket
    Ref<Engine::Transform> stoveAnimation;   // carries the flames' animator
    std::string animButtonOff, animButtonOn; // states of the knob's own animator
    std::string animOnName, animOffName;     // states of the flames' animator
    bool isOn = false;

    // The tap's step: lights the hob when off, puts it out when on.
    void Toggle();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEStove);
    void HandleStoveReceive(Ref<MWDraggableObject> draggable);
    void PlayStates(const std::string& knob, const std::string& flames);
};

} // namespace Mirrowen::Extensions
