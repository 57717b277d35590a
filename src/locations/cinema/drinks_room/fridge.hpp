// The fridge corner: the fridge's two doors swing open and shut at a tap, one door at a time; the flap on the
// counter lets things through while it is open; and the stars over the counter sparkle at a tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCCinemaFridgeDoors : public MWBehaviour {
public:
    static constexpr float RightLock = 1, LeftLock = 1.1f;

    Ref<MWClickableObject> leftDoor, rightDoor;
    Ref<Engine::AudioClip> openSound, closeSound;
    bool leftDoorOpen = false, rightDoorOpen = false;
    bool doorIsMoving = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaFridgeDoors);
    void LeftTapped() { Swing(leftDoor, leftDoorOpen, LeftLock); }
    void RightTapped() { Swing(rightDoor, rightDoorOpen, RightLock); }
    void Swing(const Ref<MWClickableObject>& door, bool& open, float lock);
    void Show(const Ref<MWClickableObject>& door, bool open);
    void Moved() { doorIsMoving = false; }
};

class MWCCinemaDisbaleCollider : public MWBehaviour {
public:
    static constexpr float Cooldown = 1;

    Ref<Engine::BoxCollider2D> bCollider;
    bool isOpen = true;
    bool cooldown = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaDisbaleCollider);
    void Tapped();
    void Cooled() { cooldown = false; }
    Required<MWClickableObject> clickable{this};
};

// The cash box's bills come out lying turned, as if tossed on the counter.
class MWCCinemaBillSpawnerFixer : public MWBehaviour {
public:
    static constexpr float Angle = 27; // degrees

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaBillSpawnerFixer);
    void Spawned(Ref<MWBehaviour>, Ref<MWDraggableObject> bill);
};

class MWCCinemaTapStars : public MWInteractive {
public:
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaTapStars);
    Ref<Extensions::MWEInstantiateParticleSystem> sparkle;
    OwnSound twinkle;
};

} // namespace Mirrowen::Locations
