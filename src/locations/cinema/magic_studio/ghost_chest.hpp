// The chest with a ghost inside. A tap lets the ghost out with a scream: it shows above the chest, fades in and
// hovers, bobbing up and down, and a child can carry it anywhere, where it hovers on. The next tap calls it back: it
// jumps above the chest, fades out and rests inside, unseen. A save always finds the ghost back in the chest.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCCinemaGhostHovering;

class MWCCinemaGhostChest : public Core::MWInteractive {
public:
    static constexpr float LockTime = 2.7f;
    static constexpr float FadeTime = 1;
    static inline Ref<MWCCinemaGhostChest> Instance;

    Ref<MWDraggableObject> ghost;
    Ref<Engine::AudioClip> ghostScream;
    Vec3 backup{0, 0, 0};             // the ghost's resting place while hidden
    Vec3 outPlace{277.16f, 5.43f, 0}; // where the ghost comes out and leaves, above the chest
    Ref<Extensions::MWEClickObjectAnimation> clickAnim;
    bool isFaded = false; // the ghost is out
    bool canChange = true;
    bool fadeOnce = false;

    void CanChange();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine Fade(bool fadeIn);
    Ref<MWCCinemaGhostHovering> Hovering() const;
    Ref<Engine::SpriteRenderer> GhostPicture() const;
    void Lock();
    void PutGhost(Vec3 at);

    Held deaf;
    TimedCall wake;
    RoutineSlot fade;
};

// The ghost: it hovers where it is, bobbing, carried by a finger and let go anywhere without falling.
class MWCCinemaGhostHovering : public Core::MWInteractive {
public:
    bool hover = false;
    Ref<Engine::Transform> parentForGhost; // where the ghost is kept in a save

    void GhostHover();
    void StopHover();
    // Back under parentForGhost, where a save keeps it.
    void PutAway();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override {}

private:
    Routine Hover();
    void MakeKinematic();

    Ref<MWDraggableObject> draggable;
    Ref<Engine::Transform> home; // the ghost's parent in the room, when parentForGhost is not set
    RoutineSlot hovering;
};

} // namespace Mirrowen::Locations
