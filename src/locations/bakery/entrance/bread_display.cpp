/*
 * Plays a short motion on up to four parts, each in a routine slot of its own: the two halves
 * swing through Wave, the hat and the roller move through Bob. A tap starts those that are present
 * and at rest. The rest values read at the start are where each motion ends and what a save puts
 * back, so they must be read before a part first moves.
 */
#include "locations/bakery/entrance/bread_display.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

// Only the turn about z is given: x and y are set to zero.
void SetAngle(Engine::Transform& t, float z) {
    t.SetLocalEulerAngles({0, 0, z});
}

void SetHeight(Engine::Transform& t, float y) {
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, y, p.z});
}

} // namespace

void MWCBakeryBreadAnimation::WhenStarted() {
    if (breadLeft)
        defaultLeftRotation = breadLeft->LocalEulerAngles().z;
    if (breadRight)
        defaultRightRotation = breadRight->LocalEulerAngles().z;
    if (hat)
        defaultHatPos = hat->LocalPosition().y;
    if (roller)
        defaultRollerPos = roller->LocalPosition().y;
}

bool MWCBakeryBreadAnimation::Animating() const {
    return leftSide.IsRunning() || rightSide.IsRunning() || hatCor.IsRunning() || rollerCor.IsRunning();
}

void MWCBakeryBreadAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Checked for each part, so a tap in mid-motion leaves a moving part alone instead of starting
    // it over.
    if (breadLeft && !leftSide.IsRunning())
        leftSide.Restart(this, Wave(breadLeft, upperLeftLimit, defaultLeftRotation, lowerLeftLimit));
    if (breadRight && !rightSide.IsRunning())
        rightSide.Restart(this, Wave(breadRight, upperRightLimit, defaultRightRotation, lowerRightLimit));
    if (hat && !hatCor.IsRunning())
        hatCor.Restart(this, Bob(hat, upperHatPos, defaultHatPos));
    if (roller && !rollerCor.IsRunning())
        rollerCor.Restart(this, Bob(roller, lowerRollerPos, defaultRollerPos));
}

Routine MWCBakeryBreadAnimation::Turn(Ref<Engine::Transform> part, float to, float seconds) {
    const float from = part->LocalEulerAngles().z;
    auto step = [part](float angle) {
        if (part)
            SetAngle(*part, angle);
    };
    co_await OverAngle(seconds, from, to, step);
}

Routine MWCBakeryBreadAnimation::Move(Ref<Engine::Transform> part, float toY, float seconds) {
    const float from = part->LocalPosition().y;
    auto step = [part, from, toY](float t) {
        if (part)
            SetHeight(*part, from + (toY - from) * t);
    };
    co_await Over(seconds, step);
}

// Each pass takes 0.15 + 0.3 s and the return 0.15 s: 3 * 0.45 + 0.15 = 1.5 s. The downward swing
// has the longer time and crosses the whole range, by default 20 to -10 degrees for the left half.
Routine MWCBakeryBreadAnimation::Wave(Ref<Engine::Transform> half, float upper, float rest, float lower) {
    for (int pass = 0; pass < 3; ++pass) {
        co_await Turn(half, upper, 0.15f);
        SetAngle(*half, upper);
        co_await Turn(half, lower, 0.3f);
        SetAngle(*half, lower);
    }
    co_await Turn(half, rest, 0.15f);
    co_await Engine::EndOfFrame();
}

// Three passes of 0.25 + 0.25 s make 1.5 s, as long as Wave. Every pass ends at rest, so no
// closing move is needed.
Routine MWCBakeryBreadAnimation::Bob(Ref<Engine::Transform> part, float target, float rest) {
    for (int pass = 0; pass < 3; ++pass) {
        co_await Move(part, target, 0.25f);
        SetHeight(*part, target);
        co_await Move(part, rest, 0.25f);
        SetHeight(*part, rest);
    }
    co_await Engine::EndOfFrame();
}

void MWCBakeryBreadAnimation::WhenSaving() {
    if (leftSide.IsRunning()) {
        // Stopped before the angle is set, or the routine's next step would turn the half again.
        leftSide.Stop();
        SetAngle(*breadLeft, defaultLeftRotation);
    }
    if (rightSide.IsRunning()) {
        rightSide.Stop();
        SetAngle(*breadRight, defaultRightRotation);
    }
    if (hatCor.IsRunning()) {
        hatCor.Stop();
        SetHeight(*hat, defaultHatPos);
    }
    if (rollerCor.IsRunning()) {
        rollerCor.Stop();
        SetHeight(*roller, defaultRollerPos);
    }
}

MW_COMPONENT(MWCBakeryBreadAnimation, MWInteractive, breadLeft, breadRight, hat, roller, upperLeftLimit, lowerLeftLimit,
             upperRightLimit, lowerRightLimit, upperHatPos, lowerRollerPos);

} // namespace Mirrowen::Locations
