// The sarcophagus: a tap slides its lid open over two seconds, and the mummy inside can be tapped to play its dance.
// When the dance ends the lid slides shut again and the mummy lies back down. The lid moves between two fixed places,
// its shut place and the same shifted left by `distance`, so a lid caught half way always ends where it should; a
// save settles it there first.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCMuseumSarcophag : public MWInteractive {
public:
    static constexpr float SlideTime = 2;

    Delegate OnOpening; // the lid starts to open
    Delegate OnClosing; // the lid has shut
    float distance = 1;
    bool isOpened = false;
    Ref<Engine::AudioClip> openCloseSound;

    // Plays the sliding sound and slides the lid the other way.
    void MovingAnimation();
    bool Sliding() const { return sliding.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { MovingAnimation(); }
    void WhenSaving() override;

private:
    Routine Slide();
    Vec3 Target() const;
    void Shut();

    OwnSound controller;
    Vec3 closedPlace; // the lid's local place when shut
    RoutineSlot sliding;
    Held untouchable; // while it slides and while it stands open
};

// The mummy inside: the end of its dance shuts the lid, and the shut lid lays it back down.
class MWCMuseumMummySkeletonController : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> skeletonOrMummy;
    Ref<MWCMuseumSarcophag> sarDoor;

protected:
    void WhenStarted() override;

private:
    void DanceEnded();
    void LidShut();
};

} // namespace Mirrowen::Locations
