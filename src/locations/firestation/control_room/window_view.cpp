/*
 * Turns the turbine and the radar hand with endless routines and drifts the clouds a step at a
 * time. The two routines work out their angle from the time left until the present turn ends, so a
 * turn lasts as long at any frame rate, while a cloud's pace follows the frames. The end of each
 * radar sweep also moves the lit blip. Blips and cloud speeds draw from the one generator in
 * Scenery.
 */
#include "locations/firestation/control_room/window_view.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {
// The drifting clouds and the radar's blips are scenery: they draw from a generator of their own, so that they leave
// the game's draws (the dolls a mission picks) as a seed makes them.
Engine::Random& Scenery() {
    static Engine::Random random(0x72616461u);
    return random;
}
} // namespace

// --- The wind turbine.

Routine MWCFireStationWindGen::RotatingWind() {
    if (!windgen)
        co_return;
    float end = Engine::Time() + 1.3f;
    float start = windgen->LocalEulerAngles().z;
    while (true) {
        // The new end lies ahead of the clock, so a long stall gives one reset and not several
        // turns to catch up.
        while (Engine::Time() >= end) {
            windgen->SetLocalEulerAngles({0, 0, 0});
            end = Engine::Time() + 1.3f;
            start = 0;
        }
        const float f = std::clamp(1 - (end - Engine::Time()) / 1.3f, 0.f, 1.f);
        // From start 0 with 0.65 s left, f is 0.5 and the angle -179.5. The first turn starts at
        // the scene's own angle.
        windgen->SetLocalEulerAngles({0, 0, start + (-359 - start) * f});
        co_await NextFrame();
    }
}

MW_REGISTER(MWCFireStationWindGen, MWBehaviour){MW_FIELDS(MWCFireStationWindGen, windgen)}

// --- The radar.

Routine MWCFireStationRadar::RotatingHand() {
    if (!radarhand)
        co_return;
    const Vec3 own = GetTransform().LocalEulerAngles();
    float end = Engine::Time() + 5;
    float start = radarhand->LocalEulerAngles().z;
    while (true) {
        while (Engine::Time() >= end) {
            radarhand->SetLocalEulerAngles({own.x, own.y, 0});
            GenerateRandomDot();
            end = Engine::Time() + 5;
            start = 0;
        }
        const float f = std::clamp(1 - (end - Engine::Time()) / 5, 0.f, 1.f);
        radarhand->SetLocalEulerAngles({own.x, own.y, start + (359 - start) * f});
        co_await NextFrame();
    }
}

void MWCFireStationRadar::GenerateRandomDot() {
    if (!reddotgroup || reddotgroup->ChildCount() == 0)
        return;
    auto show = [&](int i, bool shown) {
        if (i < 0 || i >= reddotgroup->ChildCount())
            return;
        if (Ref<Engine::SpriteRenderer> dot =
                reddotgroup->Child(i)->Owner().GetInChildren<Engine::SpriteRenderer>(true))
            dot->SetEnabled(shown);
    };
    // The old blip goes dark before the draw, since the draw may pick the same one again and must
    // leave it lit.
    show(lastDotEnabled, false);
    lastDotEnabled = Scenery().Range(0, reddotgroup->ChildCount());
    show(lastDotEnabled, true);
}

MW_REGISTER(MWCFireStationRadar, MWBehaviour) {
    MW_FIELDS(MWCFireStationRadar, radarhand, reddotgroup, lastDotEnabled)
}

// --- The clouds.

void MWCFireStationCloudMovement::WhenStarted() {
    speed = Scenery().Range(0.001f, 0.01f);
}

void MWCFireStationCloudMovement::EachFrame() {
    Engine::Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    p.x -= speed;
    // From 29.1 at 0.005 a frame, a cloud needs about 6280 frames to get here.
    if (p.x < -2.3f) {
        p.x = startingX;
        speed = Scenery().Range(0.001f, 0.01f);
    }
    t.SetLocalPosition(p);
}

MW_REGISTER(MWCFireStationCloudMovement, MWBehaviour) {
    MW_FIELDS(MWCFireStationCloudMovement, startingX, speed)
}

} // namespace Mirrowen::Locations
