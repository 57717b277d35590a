// A door of furniture or a room: a cupboard, an oven, a lift, a car door, a window. It plays its animator's "open1"
// and "close1" states; taps toggle it (after clickNum taps to open), and it raises onOpening and onClosing. Two
// leaves can be driven by one controller, and a tap can be passed on to another door first. Times are seconds of
// game time.
#pragma once

#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDoor : public MWBehaviour {
public:
    // The box collider when closed (entry 0) and open (entry 1).
    std::vector<Vec2> size{2}, offset{2};
    bool isControlled = false; // taps are ignored: other code or a controlling door drives it
    bool doubleOpen = false;   // as a controller, a tap on either leaf moves both
    Ref<MWEDoor> door1, door2; // both set: this component controls a double door
    Ref<MWEDoor> openWhenThis; // receives each tap on this door first
    Ref<Engine::AudioClip> clickSound, openSound, closeSound;
    int clickNum = 1; // taps needed to open
    int curClick = 0; // taps counted towards clickNum
    bool open = false;
    Delegate onOpening, onClosing;

    bool isOpen() const { return open; }
    // Code-driven moves: no event, the tap count stays.
    void Open(bool sound);
    void Close(bool sound);
    // One tap's step; ignored while the current state plays.
    void NextState();
    void HandleClick(Ref<MWBehaviour> sender, Vec2 position);
    void ResetCollider();
    // Seconds of the state playing now.
    float CloseTime();
    Ref<Core::MWClickableObject> Click();
    Ref<Engine::Animator> Anim();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDoor);
    bool IsController() const { return door1 && door2; }
    void Leaf1Clicked(Ref<MWBehaviour> sender, Vec2 position);
    void Leaf2Clicked(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Core::MWClickableObject> _cl;
    Ref<Engine::Animator> _anim;
    bool looked = false;
};

} // namespace Mirrowen::Extensions
