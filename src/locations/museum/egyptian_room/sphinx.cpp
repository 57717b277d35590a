/*
 * Swings the jaw towards the angle that `isOpened` gives and switches the mouth's socket and
 * diamond once half the time has passed. A tap turns the state first and then restarts the one
 * routine, so a new tap replaces the running swing. `halfWayDone` is shared with WhenSaving, which
 * uses it to finish a swing cut short.
 */
#include "locations/museum/egyptian_room/sphinx.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCMuseumSphinxMouth::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOpened = !isOpened;
    swinging.Restart(this, Swing());
}

void MWCMuseumSphinxMouth::HalfWay() {
    halfWayDone = true;
    if (!isOpened) {
        if (jewelSocket)
            jewelSocket->SetActive(false);
        return;
    }
    if (jewelSocket)
        jewelSocket->SetActive(true);
    if (lastDiamond)
        lastDiamond->SetActive(true);
    if (jewelSocket)
        jewelSocket->DiscardAll();
}

Routine MWCMuseumSphinxMouth::Swing() {
    shut = Hold(Ref<Engine::Collider2D>(GetInChildren<Engine::PolygonCollider2D>(true)));
    const float startTime = Engine::Time();
    const float endTime = startTime + SwingTime;
    Engine::Transform& jaw = GetTransform();
    // Read from the jaw itself, so a tap in mid swing turns it back from the angle it has reached.
    const float from = jaw.LocalEulerAngles().z;
    const float to = OpenAngle();
    // Cleared for each swing, so that a swing turned back does the half-way step for its own
    // direction.
    halfWayDone = false;
    PlayOnce(*this, mothOpenSound, {.at = this});
    while (Engine::Time() < endTime) {
        const float elapsed = Engine::Time() - startTime;
        if (!halfWayDone && elapsed > SwingTime / 2)
            HalfWay();
        const Vec3 now = jaw.LocalEulerAngles();
        // Should the jaw's angle read back as 330 instead of -30, the shortest way to 0 is still
        // 30 degrees, not 330.
        jaw.SetLocalEulerAngles({now.x, now.y, Engine::ShortestAngleAt(from, to, elapsed / SwingTime)});
        co_await NextFrame();
    }
    if (!isOpened)
        jaw.SetLocalEulerAngles({0, 0, 0});
    shut = {};
}

// The jaw is saved where the mouth's state puts it, also when it was swinging there, and what should have happened
// half way has happened.
void MWCMuseumSphinxMouth::WhenSaving() {
    if (swinging.IsRunning()) {
        swinging.Stop();
        // A swing stopped before half a second has not done this yet; one stopped later has, and
        // must not do it twice.
        if (!halfWayDone)
            HalfWay();
    }
    GetTransform().SetLocalEulerAngles({0, 0, OpenAngle()});
    shut = {};
    if (isOpened && jewelSocket)
        jewelSocket->SetActive(true);
}

MW_COMPONENT(MWCMuseumSphinxMouth, MWInteractive, jewelSocket, lastDiamond, mothOpenSound, rotate, isOpened);

} // namespace Mirrowen::Locations
