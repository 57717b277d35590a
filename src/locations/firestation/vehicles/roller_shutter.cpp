/*
 * Rolls a shutter up and down by scaling it in y, and lets the socket behind it take things only
 * when it is open. Taps and CloseDoor run their routines in the same slot, so a quick close
 * replaces a tap's movement. The isAnimating flag turns taps away until the running routine clears
 * it.
 */
#include "locations/firestation/vehicles/roller_shutter.hpp"

#include <algorithm>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFireStationCarScaleDoors::WhenStarted() {
    Engine::StartRoutine(*this, SetUp());
}

Routine MWCFireStationCarScaleDoors::SetUp() {
    // The socket reference may not be resolved yet at the start, so the collider is set only once
    // it is.
    co_await Until([this] { return DoorSocket.IsAssigned(); });
    isAnimating = false;
    doorSocket = DoorSocket.GetTarget<MWSocket>();
    ShutCompartment(doorisup);
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
}

// The argument is the state wanted: true lets the socket take things, false shuts it.
void MWCFireStationCarScaleDoors::ShutCompartment(bool open) {
    if (doorSocket)
        doorSocket->SetCollider(open);
}

void MWCFireStationCarScaleDoors::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isAnimating)
        return;
    moving.Restart(this, ScaleEffect());
    if (ac)
        ac->Play();
}

Routine MWCFireStationCarScaleDoors::ScaleEffect() {
    isAnimating = true;
    const float target = doorisup ? 1.f : upScale;
    const double start = Engine::Now().time;
    while (Engine::Now().time < start + 1) {
        const float f = std::clamp(static_cast<float>(Engine::Now().time - start), 0.f, 1.f);
        const Vec2 s = Scale();
        // Each step starts from the current scale, not the first one, so the steps compound. Going
        // from 1 to 0.075, f 0.1 gives 0.9075, and f 0.2 then gives 0.741.
        SetScale({s.x, s.y + (target - s.y) * f});
        co_await NextFrame();
    }
    // Sets the exact end value, since the last frame may fall short of the full second.
    SetScale({Scale().x, target});
    isAnimating = false;
    doorisup = !doorisup;
    ShutCompartment(doorisup);
}

void MWCFireStationCarScaleDoors::CloseDoor() {
    moving.Restart(this, YCloseDoor());
}

Routine MWCFireStationCarScaleDoors::YCloseDoor() {
    isAnimating = true;
    // Nothing more goes into a compartment whose shutter is coming down.
    ShutCompartment(false);
    const float from = Scale().y;
    co_await Over(0.2f, [&](float t) { SetScale({1, from + (1 - from) * t}); });
    // Set outright, not flipped: the close may have cut off a tap's movement before doorisup
    // changed.
    doorisup = false;
    isAnimating = false;
}

MW_COMPONENT(MWCFireStationCarScaleDoors, MWInteractive, doorisup, isAnimating, sound, DoorSocket);

} // namespace Mirrowen::Locations
