/*
 * Moves the globe from spawnPos to endPos in a routine that toMove keeps repeating. Taps flip
 * toMove; room changes stop or restart the routine but leave toMove alone, which is how the globe
 * knows to go on later.
 */
#include "locations/airport/entrance/globe.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCAirportGlobeMover::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportGlobeMover::RoomChanged>(this);
}

void MWCAirportGlobeMover::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    toMove = !toMove;
    if (toMove)
        travelling.Restart(this, YStartAnimation());
    else
        travelling.Stop();
}

void MWCAirportGlobeMover::RoomChanged(const Core::RoomInformations& info) {
    if (!toMove)
        return;
    if (info.RoomName == room.RoomName)
        travelling.Restart(this, YStartAnimation());
    else
        travelling.Stop();
}

// A run from wherever the globe stands takes its share of the full run's time, so the speed is always the same.
Routine MWCAirportGlobeMover::YStartAnimation() {
    // Only x is measured, and a zero distance ends the routine before it is used as a divisor.
    const float full = std::abs(endPos.x - spawnPos.x);
    if (!globe || full <= 0)
        co_return;
    while (toMove && globe) {
        const Vec3 start = globe->GetTransform().Position();
        // With spawn at x 0, end at x 10 and 6 s for a full run, a globe stopped at x 5 needs 3 s.
        const float runTime = maxTurnTime * std::abs(endPos.x - start.x) / full;
        float t = 0;
        while (t <= 1 && globe) {
            // A globe already at the end has a run time of 0; 1.1 finishes that run in one frame
            // without dividing by it.
            t += runTime > 0 ? Engine::DeltaTime() / runTime : 1.1f;
            globe->GetTransform().SetPosition(start + (endPos - start) * std::clamp(t, 0.f, 1.f));
            co_await NextFrame();
        }
        if (globe)
            globe->GetTransform().SetPosition(spawnPos);
    }
}

MW_REGISTER(MWCAirportGlobeMover, MWInteractive) {
    MW_FIELDS(MWCAirportGlobeMover, globe, endPos, maxTurnTime, spawnPos, room);
}

} // namespace Mirrowen::Locations
