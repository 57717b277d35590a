/*
 * Swings an object about z with three linear tweens, each naming the operation that starts the
 * next. canClick is false from the press until SwingingDone or a save, and presses in between are
 * ignored. The angles are worked out in WhenStarted, so that has to run before a swing.
 */
#include "locations/beautycontest/salon/swinging_painting.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {
namespace {

// Brings an angle into a single positive turn. fmod keeps the sign, so -30 stays -30 and becomes
// 330, while 725 becomes 5.
float FullTurn(float degrees) {
    const float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360 : a;
}

} // namespace

void MWCBeautyContestSwingPainting::WhenStarted() {
    if (!itemToSwing)
        return;
    const Vec3 a = itemToSwing->GetTransform().LocalEulerAngles();
    originalRotation = {FullTurn(a.x), FullTurn(a.y), FullTurn(a.z)};
    // The two ends are absolute z angles, not offsets: a painting hanging at 10 with
    // maximumRotation 15 swings to 15, not 25.
    minRotation = {originalRotation.x, originalRotation.y, minimumRotation};
    maxRotation = {originalRotation.x, originalRotation.y, maximumRotation};
}

void MWCBeautyContestSwingPainting::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canClick || !itemToSwing)
        return;
    canClick = false;
    SwingToLeft();
}

// A painting saved half way through its swing would hang crooked for good: its start is read as the way it hangs.
void MWCBeautyContestSwingPainting::WhenSaving() {
    if (canClick || !itemToSwing)
        return;
    // The tween is stopped first, or it would go on turning the painting away from the angle set
    // next.
    Engine::Tween::Stop(*itemToSwing);
    itemToSwing->GetTransform().SetLocalEulerAngles(originalRotation);
    canClick = true;
}

// The name in `then` has to match an operation registered at the end of the file, or the chain has
// nothing to go on to.
void MWCBeautyContestSwingPainting::SwingTo(Vec3 angles, float seconds, const char* then) {
    if (itemToSwing)
        Engine::Tween::Turn(*itemToSwing, angles, seconds).Ease(Engine::Ease::Linear).OnComplete(Owner(), then);
}

void MWCBeautyContestSwingPainting::SwingToLeft() {
    SwingTo(minRotation, totalDuration * 0.25f, "SwingToRight");
}

void MWCBeautyContestSwingPainting::SwingToRight() {
    // This leg crosses from one end to the other, so it gets half the time: with totalDuration 1
    // the legs take 0.25, 0.5 and 0.25 seconds.
    SwingTo(maxRotation, totalDuration * 0.5f, "SwingBackToOriginal");
}

void MWCBeautyContestSwingPainting::SwingBackToOriginal() {
    SwingTo(originalRotation, totalDuration * 0.25f, "SwingingDone");
}

MW_REGISTER(MWCBeautyContestSwingPainting, MWInteractive) {
    MW_FIELDS(MWCBeautyContestSwingPainting, itemToSwing, totalDuration, minimumRotation, maximumRotation);
    type.Field<&MWCBeautyContestSwingPainting::canClick>("canClick").NotStored();
    type.Operation<&MWCBeautyContestSwingPainting::SwingToRight>("SwingToRight");
    type.Operation<&MWCBeautyContestSwingPainting::SwingBackToOriginal>("SwingBackToOriginal");
    type.Operation<&MWCBeautyContestSwingPainting::SwingingDone>("SwingingDone");
}

} // namespace Mirrowen::Locations
