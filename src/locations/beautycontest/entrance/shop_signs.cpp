/*
 * Runs three tappable signs, each with a flag that is set when its show begins and turns taps away
 * until the show's last step clears it. The flower and salon shows are routines that start tweens,
 * pictures or sparkles, wait out their times and then clear the flag. The make-up sign has no
 * routine: the end of each turn calls RotationDone, which starts the next turn until the list
 * comes round to entry 0. Once the flag is set, each path to the end of a show has to clear it, or
 * the sign stays deaf.
 */
#include "locations/beautycontest/entrance/shop_signs.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

// Plays a sign's sparkle, switching its object on first; a restart plays it from its beginning. A missing effect is
// no show at all.
void PlayEffect(const Ref<Extensions::MWEInstantiateParticleSystem>& effect, bool restart) {
    if (!effect)
        return;
    const Ref<Engine::ParticleSystem> system = effect->ParticleSystem();
    if (!system)
        return;
    if (!system->Owner().ActiveInHierarchy())
        system->Owner().SetActive(true);
    if (restart)
        system->Stop();
    system->Play();
}

} // namespace

// --- The flower shop's sign.

void MWCBeautyContestFlowerShopLogo::WhenStarted() {
    // Fades the items to colour 0 when the room starts, so taps during this first fade are ignored
    // too.
    Engine::StartRoutine(*this, YChangeColor());
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBeautyContestFlowerShopLogo::HandlePointerDown>(this);
}

void MWCBeautyContestFlowerShopLogo::HandlePointerDown() {
    if (isFading || flowerColors.empty())
        return;
    // Three colours give 0, 1, 2, 0. The empty list has to be turned away first, as a remainder by
    // zero is undefined.
    currentColorIndex = (currentColorIndex + 1) % static_cast<int>(flowerColors.size());
    Engine::StartRoutine(*this, YChangeColor());
}

Routine MWCBeautyContestFlowerShopLogo::YChangeColor() {
    if (flowerColors.empty())
        co_return;
    isFading = true;
    const Color to = flowerColors[static_cast<std::size_t>(currentColorIndex)];
    for (const Ref<Engine::SceneObject>& item : itemsToChange)
        if (item)
            Engine::Tween::Colour(*item, to, fadeTime).Ease(Engine::Ease::Linear);
    // The tweens run on their own, so the routine waits the same fadeTime before it lets taps in
    // again.
    co_await Seconds(fadeTime);
    isFading = false;
}

// --- The make-up store's sign.

void MWCBeautyContestMakeupStoreLogo::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBeautyContestMakeupStoreLogo::HandlePointerDown>(this);
}

void MWCBeautyContestMakeupStoreLogo::HandlePointerDown() {
    if (isAnimating || rotations.empty() || !objectToAnimate)
        return;
    isAnimating = true;
    // With rotations 0, 30, -30 a tap turns to 30, then RotationDone goes on to -30 and back to 0.
    // A list of one entry gives index 0 at once: a single turn to rest.
    rotationIndex = (rotationIndex + 1) % static_cast<int>(rotations.size());
    Rotate(rotations[static_cast<std::size_t>(rotationIndex)]);
}

// Callers set rotationIndex to the entry they pass as the angle before calling, because the
// duration looks that entry up again.
void MWCBeautyContestMakeupStoreLogo::Rotate(float angle) {
    // The swing's time follows the z of the present turn taken as a quaternion (between -1 and 1), not its angle.
    const float q = objectToAnimate->GetTransform().LocalRotation().z;
    const float duration = timeBetweenSteps * std::fabs(q - rotations[static_cast<std::size_t>(rotationIndex)]);
    Engine::Tween::Turn(*objectToAnimate, {0, 0, angle}, duration)
        .Ease(Engine::Ease::Linear)
        .OnComplete(*this, "RotationDone");
}

void MWCBeautyContestMakeupStoreLogo::RotationDone() {
    // Reaching entry 0 ends the show without a sparkle and leaves the index ready for the next
    // tap.
    if (rotationIndex == 0) {
        isAnimating = false;
        return;
    }
    // The side is read before the index moves on: 30 plays psInstLeft, -30 plays psInstRight, and
    // 0 plays neither.
    const float reached = rotations[static_cast<std::size_t>(rotationIndex)];
    if (reached < 0)
        PlayEffect(psInstRight, false);
    else if (reached > 0)
        PlayEffect(psInstLeft, false);
    rotationIndex = (rotationIndex + 1) % static_cast<int>(rotations.size());
    Rotate(rotations[static_cast<std::size_t>(rotationIndex)]);
}

// --- The salon's sign.

void MWCBeautyContestSalonLogo::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBeautyContestSalonLogo::HandlePointerDown>(this);
}

void MWCBeautyContestSalonLogo::HandlePointerDown() {
    if (isPlaying)
        return;
    isPlaying = true;
    // The counter starts at -1, so the first tap gives 0 and later ones 1, 2, 0.
    sequenceCounter = (sequenceCounter + 1) % totalSquences;
    if (sequenceCounter == 0)
        StartSequenceOne();
    else if (sequenceCounter == 1)
        StartSequenceTwo();
    else
        StartSequenceThree();
}

void MWCBeautyContestSalonLogo::StartSequenceOne() {
    Engine::StartRoutine(*this, YSequenceOne());
}
void MWCBeautyContestSalonLogo::StartSequenceTwo() {
    Engine::StartRoutine(*this, YSequenceTwo());
}
void MWCBeautyContestSalonLogo::StartSequenceThree() {
    Engine::StartRoutine(*this, YSequenceThree());
}

// Hides item 0, shows the others one at a time and brings item 0 back. Three items, two passes and
// 0.1 s make four pictures in 0.4 s. An empty list goes straight to clearing isPlaying.
Routine MWCBeautyContestSalonLogo::YSequenceOne() {
    auto show = [this](std::size_t i, bool on) {
        if (sequenceOne.items[i])
            sequenceOne.items[i]->SetActive(on);
    };
    if (!sequenceOne.items.empty()) {
        show(0, false);
        for (int pass = 0; pass < sequenceOne.totalIterations; ++pass)
            for (std::size_t i = 1; i < sequenceOne.items.size(); ++i) {
                show(i, true);
                co_await Seconds(sequenceOne.timeBetweenStates);
                show(i, false);
            }
        show(0, true);
    }
    isPlaying = false;
}

float MWCBeautyContestSalonLogo::InspectorAngle(float angle) {
    float a = std::fmod(angle, 360.f);
    if (a > 180)
        a -= 360;
    return a;
}

float MWCBeautyContestSalonLogo::BladeAngle() {
    const auto& blades = sequenceTwo.items;
    if (blades.empty() || !blades[0])
        return 0;
    // Without the folding, a blade at 350 would count as 320 degrees away from an open angle of 30
    // instead of 40, and its swing would last eight times as long.
    return InspectorAngle(blades[0]->GetTransform().EulerAngles().z);
}

// The second blade gets the negated angle, which is why BladeAngle need read only the first. Items
// past the second are left alone.
void MWCBeautyContestSalonLogo::RotateScissors(float angle, float time) {
    const auto& blades = sequenceTwo.items;
    const float turns[2] = {angle, -angle};
    for (std::size_t i = 0; i < 2 && i < blades.size(); ++i)
        if (blades[i])
            Engine::Tween::Turn(*blades[i], {0, 0, turns[i]}, time).Ease(Engine::Ease::OutSine);
}

Routine MWCBeautyContestSalonLogo::YSequenceTwo() {
    const SequenceTwo& s = sequenceTwo;
    // The count is a float, so 1.5 gives two passes.
    for (int pass = 0; static_cast<float>(pass) < s.totalIterations; ++pass) {
        float t = s.rotationDurationNormalizerValue * std::fabs(BladeAngle() - s.openRotation);
        RotateScissors(s.openRotation, t);
        // Waiting out the swing as well as the pause lets the next BladeAngle read a blade that
        // has arrived.
        co_await Seconds(t + s.timeBetweenStates);
        t = s.rotationDurationNormalizerValue * std::fabs(BladeAngle() - s.closedRotation);
        RotateScissors(s.closedRotation, t);
        co_await Seconds(t + s.timeBetweenStates);
    }
    const float t = s.rotationDurationNormalizerValue * std::fabs(BladeAngle() - s.defaultRotation);
    // The return to the default angle takes twice the usual time, and the wait below must be
    // doubled with it.
    RotateScissors(s.defaultRotation, 2 * t);
    co_await Seconds(2 * t + s.timeBetweenStates);
    isPlaying = false;
}

Routine MWCBeautyContestSalonLogo::YSequenceThree() {
    for (int i = 0; i < sequenceThree.totalIterations; ++i) {
        // Restarting makes each round begin the sparkle anew, even if the one before is still
        // playing.
        PlayEffect(sequenceThree.psInst, true);
        co_await Seconds(sequenceThree.timeBetweenIterations);
    }
    isPlaying = false;
}

MW_COMPONENT(MWCBeautyContestFlowerShopLogo, MWBehaviour, fadeTime, flowerColors, itemsToChange);
MW_REGISTER(MWCBeautyContestMakeupStoreLogo, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestMakeupStoreLogo, rotations, timeBetweenSteps, objectToAnimate, psInstRight, psInstLeft);
    // Rotate gives this name as text to OnComplete, so the two spellings must stay the same.
    type.Operation<&MWCBeautyContestMakeupStoreLogo::RotationDone>("RotationDone");
}
MW_STRUCT(MWCBeautyContestSalonLogo::SequenceOne, items, totalIterations, timeBetweenStates);
MW_STRUCT(MWCBeautyContestSalonLogo::SequenceTwo, rotationDurationNormalizerValue, timeBetweenStates, items,
          defaultRotation, closedRotation, openRotation, totalIterations);
MW_STRUCT(MWCBeautyContestSalonLogo::SequenceThree, psInst, totalIterations, timeBetweenIterations);
MW_COMPONENT(MWCBeautyContestSalonLogo, MWBehaviour, sequenceOne, sequenceTwo, sequenceThree);

} // namespace Mirrowen::Locations
