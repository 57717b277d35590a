/*
 * Each switch flips its own flag and then asks Decide whether the shutter has to change ends.
 * Decide compares the three flags with isDown and starts Move only on a change. The flags, isDown
 * and animationIsPlaying are all reflected fields, from which WhenStarted settles an interrupted
 * move.
 */
#include "locations/museum/space_pod/window_shutter.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// A shutter saved while it moved stands at the end it was moving to.
void MWCMuseumOpenWindow::WhenStarted() {
    if (button1)
        button1->OnPointerDown.Add<&MWCMuseumOpenWindow::Click1>(this);
    if (button2)
        button2->OnPointerDown.Add<&MWCMuseumOpenWindow::Click2>(this);
    if (button3)
        button3->OnPointerDown.Add<&MWCMuseumOpenWindow::Click3>(this);
    if (animationIsPlaying) {
        if (const Ref<Engine::Transform>& end = isDown ? downPosition : UpPosition; end && window)
            window->GetTransform().SetPosition(end->Position());
        animationIsPlaying = false;
    }
}

void MWCMuseumOpenWindow::Click1() {
    hasBeenClick1 = !hasBeenClick1;
    Decide();
}

void MWCMuseumOpenWindow::Click2() {
    hasBeenClick2 = !hasBeenClick2;
    Decide();
}

void MWCMuseumOpenWindow::Click3() {
    hasBeenClick3 = !hasBeenClick3;
    Decide();
}

// Acts only on a change: with the shutter down, two switches on do nothing and the third raises
// it; then the first one off lowers it, and a second one off changes nothing.
void MWCMuseumOpenWindow::Decide() {
    const bool allOn = hasBeenClick1 && hasBeenClick2 && hasBeenClick3;
    if (!isDown && !allOn)
        isDown = true;
    else if (isDown && allOn)
        isDown = false;
    else
        return;
    const Ref<Engine::Transform>& end = isDown ? downPosition : UpPosition;
    if (!window || !end)
        return;
    // Starts from where the shutter is now, so turning back half way makes no jump, though the way
    // back still takes the full MoveTime.
    moving.Restart(this, Move(window->GetTransform().Position(), end->Position()));
}

// The shutter swings along the arc between the two places as seen from the world's origin.
Routine MWCMuseumOpenWindow::Move(Vec3 from, Vec3 to) {
    animationIsPlaying = true;
    // The lambda may refer to from and to across frames, because a coroutine keeps its by-value
    // parameters in its own frame.
    co_await Over(MoveTime, [&](float t) {
        if (window)
            window->GetTransform().SetPosition(Engine::Slerp(from, to, t));
    });
    animationIsPlaying = false;
}

MW_COMPONENT(MWCMuseumOpenWindow, MWBehaviour, button1, button2, button3, hasBeenClick1, hasBeenClick2, hasBeenClick3,
             window, UpPosition, downPosition, isDown, animationIsPlaying);

} // namespace Mirrowen::Locations
