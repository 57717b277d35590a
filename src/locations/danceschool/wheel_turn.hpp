// What the dance school's wardrobe wheels do alike: turn by a third in a short straight turn, put what is out of reach
// far above the room, and shut and open their wardrobe door around a turn.
#pragma once

#include <functional>

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations::DanceSchool {

inline constexpr float WheelTurnTime = 0.3f;
inline constexpr float DoorWait = 0.3f; // after shutting the door, before the turn
inline constexpr float TurnWait = 0.4f; // after the turn's start, before the next tap
inline constexpr float OutOfReach = 99; // local y of what is out of reach

inline void TurnWheel(const Ref<Engine::SceneObject>& wheel, float angle) {
    if (wheel)
        TurnLocalZ(*wheel, angle, WheelTurnTime);
}

// A wheel's turn that a save cuts short ends where it was going.
inline void EndWheelTurn(const Ref<Engine::SceneObject>& wheel, float angle) {
    if (wheel) {
        Engine::Tween::Stop(*wheel);
        SetLocalZAngle(*wheel, angle);
    }
}

// The wardrobe door is shut at its first frame.
inline bool DoorOpen(const Ref<Extensions::MWEClickObjectAnimation>& door) {
    return door && door->index != 0;
}

inline void PlayDoor(const Ref<Extensions::MWEClickObjectAnimation>& door) {
    if (door)
        door->PlayAnimation(true);
}

// The door stands open at once, as a finished opening leaves it.
inline void LeaveDoorOpen(const Ref<Extensions::MWEClickObjectAnimation>& door) {
    if (!door || door->objects.empty())
        return;
    door->StopAnimation(true);
    door->index = static_cast<int>(door->objects.size()) - 1;
    door->inverse = true;
    door->ActivateAt(door->index);
}

inline void Reach(const Ref<Engine::SceneObject>& o, bool inReach) {
    if (o)
        o->GetTransform().SetLocalPosition({0, inReach ? 0.f : OutOfReach, 0});
}

inline Held HoldTap(const Ref<MWClickableObject>& button) {
    return button ? Hold(Ref<Engine::Collider2D>(button->Get<Engine::BoxCollider2D>())) : Held{};
}

// A turn under way: the thing it brings into reach (-1 once brought), where the wheel goes, and whether the door
// was open when it began.
struct WheelTurn {
    int next = -1;
    float targetAngle = 0;
    bool doorWasOpen = false;
};

// A turn of a wardrobe wheel, its target set: an open door shuts first, the next thing comes into reach as the
// wheel turns, the door opens again, and a moment later the wheel's buttons take taps again.
inline Routine TurnWardrobe(WheelTurn& turn, Ref<Engine::SceneObject> wheel,
                            Ref<Extensions::MWEClickObjectAnimation> door, std::function<void()> changeOver,
                            std::function<void()> release) {
    turn.doorWasOpen = DoorOpen(door);
    if (turn.doorWasOpen) {
        PlayDoor(door);
        co_await Seconds(DoorWait);
    }
    changeOver();
    TurnWheel(wheel, turn.targetAngle);
    if (turn.doorWasOpen)
        PlayDoor(door);
    co_await Seconds(TurnWait);
    turn.doorWasOpen = false;
    release();
}

// A turn that a save comes upon is finished at once: the next thing in reach, the wheel at its angle, the door
// open again if it was, the buttons free.
inline void FinishWardrobeTurn(WheelTurn& turn, RoutineSlot& turning, const Ref<Engine::SceneObject>& wheel,
                               const Ref<Extensions::MWEClickObjectAnimation>& door,
                               const std::function<void()>& changeOver, const std::function<void()>& release) {
    if (!turning.IsRunning())
        return;
    turning.Stop();
    changeOver();
    EndWheelTurn(wheel, turn.targetAngle);
    if (turn.doorWasOpen)
        LeaveDoorOpen(door);
    turn.doorWasOpen = false;
    release();
}

} // namespace Mirrowen::Locations::DanceSchool
