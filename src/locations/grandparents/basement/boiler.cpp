/*
 * Runs the boiler as a count of steps with three states: frozen, at rest and steaming. Each lever
 * checks the arrow's height against its mark, then moves the count by one, and the arrow and gauge
 * needle follow by the same share. After each change the count is compared with the middle step,
 * and sounds, frost, steam, lamp and warning change only when a new state is entered. The count
 * begins at 0, so the arrow has to begin at its lower mark for the two to agree.
 */
#include "locations/grandparents/basement/boiler.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
// Steps add up in floats: the arrow at a mark may stand a hair short of it.
constexpr float AtMark = 1e-4f;

float LocalY(const Ref<Engine::SceneObject>& o) {
    return o ? o->GetTransform().LocalPosition().y : 0;
}
} // namespace

void MWCGrandparentsBoiler::WhenStarted() {
    // The sounds sit at the parent if there is one, otherwise at the boiler itself; the casts give
    // both choices one type.
    const Engine::Component* at = GetTransform().Parent()
                                      ? static_cast<const Engine::Component*>(GetTransform().Parent())
                                      : static_cast<const Engine::Component*>(this);
    iceAc = BorrowSound(*this, iceSound, {.at = at});
    steamAc = BorrowSound(*this, steamSound, {.at = at});
    for (const Ref<MWAudioController>& ac : {iceAc, steamAc})
        if (ac)
            ac->SetLockZToCamera(true);
    if (steamAc)
        steamAc->SetLoop(true);
    if (redLever)
        redLever->OnPointerDown.Add<&MWCGrandparentsBoiler::HandleRed>(this);
    if (blueLever)
        blueLever->OnPointerDown.Add<&MWCGrandparentsBoiler::HandleBlue>(this);
    // The guard avoids dividing by zero. With 4 places, marks at 0 and 2 and a maximum angle of
    // 90, a step is 0.5 in height and 22.5 in angle.
    if (places > 0) {
        step = (LocalY(max) - LocalY(min)) / static_cast<float>(places);
        angleStep = maximumAngle / static_cast<float>(places);
    }
    // Whole division: 4 and 5 places both give 2.
    middle = places / 2;
    // Has to come after `middle` is set: while that is still 0, a count of 0 would pass for rest
    // instead of frozen.
    ApplyEffects();
}

float MWCGrandparentsBoiler::ArrowY() const {
    return LocalY(arrow);
}

void MWCGrandparentsBoiler::HandleRed() {
    // The tolerance stops an extra step at the top: an arrow at 0.49999 under a mark at 0.5 counts
    // as having arrived.
    if (ArrowY() < LocalY(max) - AtMark)
        Move(1);
}

void MWCGrandparentsBoiler::HandleBlue() {
    if (ArrowY() > LocalY(min) + AtMark)
        Move(-1);
}

void MWCGrandparentsBoiler::Move(int by) {
    curr += by;
    ApplyEffects();
    if (arrow) {
        Engine::Transform& t = arrow->GetTransform();
        const Vec3 at = t.LocalPosition();
        t.SetLocalPosition({at.x, at.y + step * static_cast<float>(by), at.z});
    }
    if (sensorArrowRotateThis) {
        Engine::Transform& t = sensorArrowRotateThis->GetTransform();
        const Vec3 e = t.LocalEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y, e.z + angleStep * static_cast<float>(by)});
    }
}

void MWCGrandparentsBoiler::ApplyEffects() {
    const auto look = [this](Color lamp, float arrowX, bool warning) {
        if (indicator)
            indicator->SetColor(lamp);
        if (arrow)
            arrow->GetTransform().SetLocalScale({arrowX, 1, 1});
        if (tooHot)
            tooHot->SetActive(warning);
    };
    // The flags make each branch run on entry only, so a further step into the cold does not
    // replay the ice. At start all three are false, so one branch is sure to run.
    if (curr == middle && !isNone) {
        isFrozen = isSteaming = false;
        isNone = true;
        for (const Ref<MWAudioController>& ac : {iceAc, steamAc})
            if (ac)
                ac->Stop();
        if (steam)
            steam->Stop();
        if (frost)
            frost->Play("Defreeze");
        look(green, 1, false);
    } else if (curr < middle && !isFrozen) {
        // Steam and its sound need no stopping here: the count moves by one, so coming from the
        // hot side it has passed the middle, which stops them.
        isNone = isSteaming = false;
        isFrozen = true;
        if (iceAc)
            iceAc->Play();
        if (frost)
            frost->Play("Freeze");
        look(blue, 1, false);
    } else if (curr > middle && !isSteaming) {
        isFrozen = isNone = false;
        isSteaming = true;
        if (steamAc) {
            steamAc->SetLoop(true);
            steamAc->Play();
        }
        if (steam)
            steam->Play();
        // The negative x scale mirrors the arrow while it is hot.
        look(red, -1, true);
    }
}

MW_COMPONENT(MWCGrandparentsBoiler, MWBehaviour, redLever, blueLever, arrow, min, max, places, sensorArrowRotateThis,
             maximumAngle, frost, steam, tooHot, indicator, blue, red, green, iceSound, steamSound);

} // namespace Mirrowen::Locations
