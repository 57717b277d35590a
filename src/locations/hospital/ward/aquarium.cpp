/*
 * Swims the fish between their markers from a single routine that moves one fish per frame. The
 * start sizes fishPos to match fish, reads the markers from the tank's children and mixes the
 * directions. A tap raises the shared speed, and a timed call sets it back to baseSpeed.
 */
#include "locations/hospital/ward/aquarium.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHospitalFish::WhenStarted() {
    start = true;
    baseSpeed = speed;
    if (fish.empty())
        return;
    // Step uses the same index for both lists, so they must be equally long.
    fishPos.assign(fish.size(), FishPosition{});
    Engine::Transform& tank = GetTransform();
    if (tank.ChildCount() >= static_cast<int>(fish.size()))
        for (std::size_t i = 0; i < fish.size(); ++i) {
            Engine::Transform& markers = *tank.Child(static_cast<int>(i));
            if (markers.ChildCount() >= 2) {
                fishPos[i].pos1 = Vec2(markers.Child(0)->Position());
                fishPos[i].pos2 = Vec2(markers.Child(1)->Position());
            }
        }
    // Fresh entries all face the same way, so the directions are drawn at random once; the draw
    // may still come out alike.
    if (!fishPos.empty() && CheckDirections())
        RandomizeDir();
    swim.Restart(this, Swim());
}

bool MWCHospitalFish::CheckDirections() const {
    return std::all_of(fishPos.begin(), fishPos.end(), [&](const FishPosition& f) { return f.dir == fishPos[0].dir; });
}

void MWCHospitalFish::RandomizeDir() {
    for (FishPosition& f : fishPos)
        f.dir = Engine::GameRandom().Range(0, 2) == 0;
}

Routine MWCHospitalFish::Swim() {
    while (start) {
        bool swam = false;
        for (std::size_t i = 0; i < fish.size() && start; ++i) {
            if (!fish[i].IsAssigned())
                continue;
            Step(i);
            swam = true;
            co_await NextFrame();
        }
        // Without this wait, a tank with no assigned fish would loop forever within one frame.
        if (!swam)
            co_await NextFrame();
    }
}

void MWCHospitalFish::Step(std::size_t i) {
    Engine::Transform& t = fish[i].Target()->GetTransform();
    FishPosition& f = fishPos[i];
    const float step = speed * Engine::Now().deltaTime;
    t.SetLocalScale(f.dir ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
    Vec3 p = t.Position();
    // Height closes in on pos1.y without overshooting: from 1.00 towards 1.02, a step of 0.05 ends
    // at 1.02.
    p.y = p.y < f.pos1.y ? std::min(p.y + step, f.pos1.y) : std::max(p.y - step, f.pos1.y);
    if (f.dir) {
        // The turn is decided before the move, and the move is clamped, so a fish at its end rests
        // there for this step and swims back on its next.
        if (p.x <= f.pos1.x)
            f.dir = false;
        p.x = std::max(p.x - step, f.pos1.x);
    } else {
        if (p.x >= f.pos2.x)
            f.dir = true;
        p.x = std::min(p.x + step, f.pos2.x);
    }
    t.SetPosition({p.x, p.y, 0});
}

void MWCHospitalFish::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    // Taken from baseSpeed, so repeated taps do not add up: 0.03 becomes 0.069 however often the
    // tank is tapped. Each tap starts the 1.5 seconds anew.
    speed = baseSpeed * 2.3f;
    slowDown.Cancel();
    slowDown = After(*this, 1.5f, &MWCHospitalFish::ReturnSpeed);
}

void MWCHospitalFish::ReturnSpeed() {
    speed = baseSpeed;
}

void MWCHospitalFish::WhenDestroyed() {
    start = false;
    swim.Stop();
    MWInteractive::WhenDestroyed();
}

MW_STRUCT(MWCHospitalFish::FishPosition, pos1, pos2, dir);
MW_COMPONENT(MWCHospitalFish, MWInteractive, fish, speed, fishPos);

} // namespace Mirrowen::Locations
