#include "locations/street/dentist_office/scanner_and_lamp.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

Vec2 Unit(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length < 0.00001f ? Vec2{0, 0} : Vec2{v.x / length, v.y / length};
}

// Turns a rod so that its x axis points along a blend of where it points and where it is asked to.
void PointAlong(Engine::Transform& rod, Vec2 wanted, float speed) {
    const Vec2 now = Flat(rod.Right());
    const float t = std::clamp(speed, 0.f, 1.f);
    const Vec2 along{now.x + (wanted.x - now.x) * t, now.y + (wanted.y - now.y) * t};
    if (along.x != 0 || along.y != 0)
        rod.SetRight({along.x, along.y, 0});
}

} // namespace

void MWCStreetDentistScanner::WhenStarted() {
    if (mainRod && shortRod)
        length1 = Engine::Distance(Flat(mainRod->Position()), Flat(shortRod->Position()));
    if (shortRod && scanner)
        length2 = Engine::Distance(Flat(shortRod->Position()), Flat(scanner->Position()));
}

void MWCStreetDentistScanner::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    lastPos = position;
}

void MWCStreetDentistScanner::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    lastPos = position;
}

void MWCStreetDentistScanner::OnPointerDrag(Ref<MWBehaviour>, Vec2 p) {
    if (!mainRod || !shortRod || !scanner)
        return;
    const Vec2 d = Unit({p.x - lastPos.x, p.y - lastPos.y});
    const Vec2 base = Flat(mainRod->Position());
    const Vec2 q = Unit({p.x - base.x, p.y - base.y});
    PointAlong(*mainRod, {q.x + d.x * length2, q.y + d.y * length2}, mainRodSpeed);
    PointAlong(*shortRod, d, shortRodSpeed);
    const Vec3 elbow = mainRod->Position() + mainRod->Right() * length1;
    shortRod->SetPosition(elbow);
    scanner->SetPosition(elbow + shortRod->Right() * length2);
}

MW_COMPONENT(MWCStreetDentistScanner, MWInteractive, mainRod, shortRod, scanner, mainRodSpeed, shortRodSpeed);

void MWCStreetDentistLamp::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    isMoving = true;
    if (lampRod) {
        const Vec3 rod = lampRod->Position();
        float angle = std::atan2(rod.y - position.y, rod.x - position.x) * 180.f / std::numbers::pi_v<float>;
        // Counted from the lower limit, so that limits round the half turn (a rod hanging to the left) do not
        // jump from one end to the other where the angle wraps; past the range it goes to the nearer limit.
        while (angle < angleLimits.x)
            angle += 360;
        while (angle >= angleLimits.x + 360)
            angle -= 360;
        if (angle > angleLimits.y)
            angle = angle - angleLimits.y < angleLimits.x + 360 - angle ? angleLimits.y : angleLimits.x;
        lampRod->SetEulerAngles({0, 0, angle});
    }
    if (lamp)
        lamp->SetEulerAngles({0, 0, -27.5f});
}

void MWCStreetDentistLamp::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (isMoving) {
        isMoving = false;
        return;
    }
    if (lights)
        lights->SetActive(!lights->ActiveSelf());
    PlayOnce(*this, lampClickSound, {.at = this});
}

MW_COMPONENT(MWCStreetDentistLamp, MWInteractive, lampRod, lamp, lights, angleLimits, lampClickSound);

} // namespace Mirrowen::Locations
