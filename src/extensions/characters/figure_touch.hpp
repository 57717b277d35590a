// What a finger does to a figure (a doll or a pet) that is the same for every kind: holding it still, tapping it
// twice, and letting it go over a socket. The figure keeps one FigureTouch, feeds it the pointer events it receives
// and raises its own events from the answers. Times are seconds of game time.
#pragma once

#include "engine/math/vec.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class FigureTouch {
public:
    static constexpr float clickInterval = 0.3f;    // between two releases that make a double tap
    static constexpr float holdNotMoveTime = 0.75f; // of holding still before it counts

    // The finger came down with the figure at `at`.
    void Down(Engine::Vec2 at);
    // A frame of holding with the figure at `at`: true once per press, when the figure has stayed where the finger
    // took it for holdNotMoveTime.
    bool HeldStill(Engine::Vec2 at, float deltaTime);
    // A release at `now`: true when it is the second of a double tap and someone listens for one. A pair used up
    // this way does not count towards the next; a quick release nobody listens for leaves the first one standing.
    bool DoubleTapped(float now, bool listened);
    // A release that starts a pair without being weighed itself (the doll dropped onto the shelf).
    void Released(float now) { lastClick = now; }

    // The finger let go while the figure was over a socket: the exit that follows is the drop's own.
    void ReleasedOverSocket() { lockedState = true; }
    // The figure left `left` while its socket is now `current`: true when it should stand up, that is when it went
    // to no socket or left the one it sat in, and the exit was not the one that follows a release.
    bool StandsUpOnExit(const Core::MWSocket* left, const Core::MWSocket* current);

private:
    float lastClick = -9999;
    float holdNotMoved = 0;
    Engine::Vec2 startPosition;
    bool lockedState = false;
};

} // namespace Mirrowen::Extensions
