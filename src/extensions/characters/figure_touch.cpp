/*
 * Answers from the positions and times handed in, keeping the press start, the last counted
 * release and a one-shot release flag between calls.
 */
#include "extensions/characters/figure_touch.hpp"

namespace Mirrowen::Extensions {

void FigureTouch::Down(Engine::Vec2 at) {
    holdNotMoved = 0;
    startPosition = at;
}

bool FigureTouch::HeldStill(Engine::Vec2 at, float deltaTime) {
    const Engine::Vec2 d = at - startPosition;
    // Squared lengths are compared, so still means within 0.00001 units. A frame away from the
    // start adds no time but does not clear what was gathered.
    if (d.x * d.x + d.y * d.y < 1e-10f)
        holdNotMoved += deltaTime;
    if (holdNotMoved <= holdNotMoveTime)
        return false;
    holdNotMoved = 0;
    startPosition = {-9999, -9999}; // no figure stands there, so this press is done
    return true;
}

bool FigureTouch::DoubleTapped(float now, bool listened) {
    if (now - lastClick >= clickInterval) {
        lastClick = now;
        return false;
    }
    if (!listened)
        return false;
    lastClick = now - 9999;
    return true;
}

bool FigureTouch::StandsUpOnExit(const Core::MWSocket* left, const Core::MWSocket* current) {
    if (lockedState) {
        lockedState = false;
        return false;
    }
    return !current || current == left;
}

} // namespace Mirrowen::Extensions
