/*
 * One routine, Flights, alternates a random wait with a two-leg flight, and its slot holds at most
 * one such loop. Room changes and the calls from outside start or stop that loop. isInFlight tells
 * them whether a flight would be cut short, and restrictFlight turns the loop's next round into
 * the control room's manoeuvre, after which the loop ends.
 */
#include "locations/airport/waiting_room/aeroplane_outside.hpp"

#include <cmath>
#include <numbers>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/time/clock.hpp"
#include "locations/airport/control_room/plane_monitor.hpp"
#include "locations/airport/shared/prop_sound.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// An index of -1, meaning no flight is running, gives an empty reference, as does a child without
// a sound, so callers need only test the result.
Ref<MWCAirportSoundsManager> LookSound(const Engine::Component& host, int index) {
    Engine::Transform& t = host.GetTransform();
    if (index < 0 || index >= t.ChildCount())
        return {};
    return t.Child(index)->Owner().Get<MWCAirportSoundsManager>();
}

} // namespace

void MWCAirportBgAirplane::WhenCreated() {
    Instance = Ref<MWCAirportBgAirplane>(this);
}

void MWCAirportBgAirplane::WhenStarted() {
    if (restrictFlight || isInFlight)
        return;
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    if (!cameras)
        return;
    cameras->onRoomChanged.Add<&MWCAirportBgAirplane::RoomChanged>(this);
    // The camera may already be in a suitable room, so the current room is checked as well as
    // later changes.
    if (const Core::RoomInformations* room = cameras->CurrentRoom(); room && Allowed(room->RoomName))
        flights.Restart(this, Flights());
}

bool MWCAirportBgAirplane::Allowed(const std::string& room) const {
    for (const Core::RoomInformations& r : allowedRooms)
        if (r.RoomName == room)
            return true;
    return false;
}

void MWCAirportBgAirplane::RoomChanged(const Core::RoomInformations& info) {
    // While a manoeuvre waits, room changes are ignored: stopping the loop here would lose the
    // manoeuvre, which is flown from the top of that loop.
    if (restrictFlight)
        return;
    if (Allowed(info.RoomName)) {
        // Going from one allowed room to another lets a running flight finish, but begins the wait
        // afresh if there is none.
        if (!isInFlight)
            flights.Restart(this, Flights());
        return;
    }
    // A stopped routine never reaches its own last lines, so the sound and the flag are put right
    // here. With isInFlight left true, the next allowed room would start no flights.
    flights.Stop();
    StopLook();
    isInFlight = false;
    GetTransform().SetLocalPosition({landingPos.x, landingPos.y, 0});
}

void MWCAirportBgAirplane::StopLook() {
    if (Ref<MWCAirportSoundsManager> sound = LookSound(*this, look))
        sound->Stop(0);
    look = -1;
}

void MWCAirportBgAirplane::Reset() {
    flights.Stop();
    StopLook();
    isInFlight = false;
    GetTransform().SetLocalPosition({landingPos2.x, landingPos2.y, 0});
}

void MWCAirportBgAirplane::Restart() {
    Reset();
    // Must come before the loop starts, or Flights would take the manoeuvre branch at once and
    // end.
    restrictFlight = false;
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (room && Allowed(room->RoomName))
        flights.Restart(this, Flights());
}

Routine MWCAirportBgAirplane::Flights() {
    Engine::Random& random = Engine::GameRandom();
    for (;;) {
        // Tested only between flights: a request made during the wait or in the air is met after
        // that flight has ended.
        if (restrictFlight) {
            // The control room's manoeuvre, held back while this one flew, is flown now: engine, lever and film.
            Ref<MWCAirportControlRoomPlaneManager> monitor =
                bigPlane ? bigPlane : MWCAirportControlRoomPlaneManager::Instance;
            if (monitor) {
                MWCAirportControlRoomPlaneButton::FlyTheAeroplane(!monitor->inAir);
                Ref<MWCAirportSpeedLever> lever = monitor->plane();
                // Read after the manoeuvre has been ordered. Without a lever the plane counts as
                // down, so the landing light is the one lit.
                const bool up = lever && lever->inAir;
                if (monitor->landLight)
                    monitor->landLight->SetActive(!up);
                if (monitor->flyLight)
                    monitor->flyLight->SetActive(up);
            }
            co_return;
        }
        co_await Seconds(random.Range(minWait, maxWait));

        isInFlight = true;
        const bool takeOff = random.Value() < 0.5f;
        Engine::Transform& t = GetTransform();
        const Vec3 s = t.LocalScale();
        // Taking the absolute value first keeps the direction independent of the last flight: a
        // width of -1.5 becomes 1.5 for a take-off and stays -1.5 for a landing.
        t.SetLocalScale({takeOff ? std::abs(s.x) : -std::abs(s.x), s.y, s.z});
        look = random.Value() < 0.5f ? 0 : 1;
        for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
            t.Child(i)->Owner().SetActive(i == look);
        if (Ref<MWCAirportSoundsManager> sound = LookSound(*this, look))
            sound->Play(0);

        struct Leg {
            Vec2 from, to;
            float seconds;
            bool climbing;
            float angleStart, angleSpan;
        };
        // A landing visits the two paths in the opposite order and direction to a take-off. The
        // angles join up between legs: 0 to -6 to -18 going up, 15 to 8 to 0 coming down.
        const Leg legs[2] = {
            takeOff ? Leg{landingPos, flyingPos, animationTime, true, 0, -6}
                    : Leg{flyingPos2, landingPos2, animationTime2, false, 15, -7},
            takeOff ? Leg{landingPos2, flyingPos2, animationTime2, true, -6, -12}
                    : Leg{flyingPos, landingPos, animationTime, false, 8, -8},
        };
        for (const Leg& leg : legs) {
            float u = 0;
            while (u <= 1) {
                u += leg.seconds > 0 ? Engine::DeltaTime() / leg.seconds : 2.f;
                // Only the height and the tilt follow this curve; x moves evenly. Halfway through,
                // at u = 0.5, a climb has covered about 0.08 of its height and a descent about
                // 0.71, so the one rises late and the other flattens out.
                const float a = leg.climbing ? Engine::Clamp01(1 - std::cos(u * u * Pi / 2))
                                             : Engine::Clamp01(std::sin(u * Pi / 2));
                const float z = t.LocalPosition().z;
                t.SetLocalPosition({leg.from.x + (leg.to.x - leg.from.x) * Engine::Clamp01(u),
                                    leg.from.y + (leg.to.y - leg.from.y) * a, z});
                t.SetEulerAngles({0, 0, leg.angleStart + leg.angleSpan * a});
                co_await NextFrame();
            }
        }
        // The sound is found through look, so it has to be stopped before look goes back to -1;
        // StopLook does both in that order.
        StopLook();
        isInFlight = false;
    }
}

MW_REGISTER(MWCAirportBgAirplane, MWBehaviour) {
    MW_FIELDS(MWCAirportBgAirplane, bigPlane, landingPos, flyingPos, landingPos2, flyingPos2, minWait, maxWait,
              animationTime, animationTime2, allowedRooms);
    type.Operation<&MWCAirportBgAirplane::Reset>("Reset");
    type.Operation<&MWCAirportBgAirplane::Restart>("Restart");
}

} // namespace Mirrowen::Locations
