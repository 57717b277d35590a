/*
 * Small interface behaviours: revealing objects one after another, fitting sizes to the screen's
 * shape, and scaling a button when pressed. The sizing classes share one pattern: put a range in
 * minValue and maxValue, let CalculatedRatio place value within it, then let ApplyRatio use it.
 * Sizes are worked out at start, while the reveal and the press run as routines over several
 * frames.
 */
#include "features/cross_promo/interface_motion.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Features {

// --- The reveal.

void AnimationChainEnableElements::WhenEnabled() {
    // All are hidden before the routine starts, so its first reveal is not undone; this also
    // resets objects left visible by an earlier run.
    for (const Ref<Engine::SceneObject>& o : objectsToEnable)
        if (o)
            o->SetActive(false);
    chainEnableRoutine.Restart(this, ChainEnableElements());
}

void AnimationChainEnableElements::WhenDisabled() {
    chainEnableRoutine.Stop();
}

// At 4 elements per second the wait is 0.25 s, so the objects appear at 0, 0.25, 0.5 seconds and
// so on. An empty entry still takes its turn, which leaves a gap in the rhythm.
Routine AnimationChainEnableElements::ChainEnableElements() {
    // No rate is a reveal that never moves on: the first stays the only one shown.
    const float wait = elementsPerSecond > 0 ? 1 / elementsPerSecond : 0;
    for (std::size_t i = 0; i < objectsToEnable.size(); ++i) {
        if (const Ref<Engine::SceneObject> o = objectsToEnable[i])
            o->SetActive(true);
        if (wait <= 0)
            co_return;
        co_await Seconds(wait);
    }
}

// --- Sizes by the screen's shape.

float AspectRatioCalculator::CalculatedRatio() {
    // Maps a width to height ratio of 1.33 to minValue and 2.33 to maxValue, and holds anything
    // outside at the nearer end. At 1920 by 1080 the ratio is about 1.78 and t about 0.45, so a
    // range of 10 to 20 gives about 14.5. A height of 0 counts as 1.33 and gives minValue.
    const float height = static_cast<float>(Engine::Screen::Height());
    const float aspect = height > 0 ? static_cast<float>(Engine::Screen::Width()) / height : 1.33f;
    const float t = std::clamp((aspect - 1.33f) / (2.33f - 1.33f), 0.f, 1.f);
    value = minValue + (maxValue - minValue) * t;
    return value;
}

void AspectRatioCalculator::WhenStarted() {
    CalculatedRatio();
    ApplyRatio();
}

void ResizeObject::WhenStarted() {
    minValue = _minHeight;
    maxValue = _maxHeight;
    _rectTransform = Get<Engine::RectTransform>();
    CalculatedRatio();
    ApplyRatio();
}

// Expects value to hold the height and then reuses the same fields for the width, so value ends as
// the width. A further call therefore needs the height range set and calculated again first, as
// WhenStarted does. With heights 100 to 200 and widths 300 to 500, a 16:9 screen gives about 145
// by 390.
void ResizeObject::ApplyRatio() {
    _height = value;
    minValue = _minWidth;
    maxValue = _maxWidth;
    _width = CalculatedRatio();
    if (_rectTransform)
        _rectTransform->SetSizeDelta({_width, _height});
}

void ResizePadding::WhenStarted() {
    _verticalLayoutGroup = Get<Engine::ColumnLayout>();
    if (!_verticalLayoutGroup)
        return;
    minValue = _minPadding;
    maxValue = _maxPadding;
    CalculatedRatio();
    ApplyRatio();
}

void ResizePadding::ApplyRatio() {
    if (!_verticalLayoutGroup)
        return;
    // The fraction is cut off, not rounded: 14.8 becomes 14 on both sides.
    _verticalLayoutGroup->padding.right = static_cast<int>(value);
    _verticalLayoutGroup->padding.left = static_cast<int>(value);
}

void ResizeTextToFitContainer::WhenStarted() {
    minValue = _minFontSize;
    maxValue = _maxFontSize;
    CalculatedRatio();
    ApplyRatio();
}

// Every text in the list gets the same whole size, whatever its length.
void ResizeTextToFitContainer::ApplyRatio() {
    for (const Ref<Engine::Text>& text : _listOfText)
        if (text)
            text->fontSize = static_cast<int>(value);
}

// --- The press.

void TouchFeedback::WhenCreated() {
    if (const Ref<Engine::Button> button = Get<Engine::Button>())
        button->OnClick.Add<&TouchFeedback::OnButtonTouch>(this);
}

void TouchFeedback::OnButtonTouch() {
    Engine::StartRoutine(*this, ScaleButton(Engine::Time()));
}

Routine TouchFeedback::ScaleButton(float startTime) {
    const float endTime = startTime + _duration;
    while (Engine::Time() <= endTime) {
        // With a start of 10 and a duration of 0.2, time 10.05 gives t = 0.25. A duration of 0
        // would divide by zero, so the curve is then read at 0.
        const float t =
            endTime > startTime ? std::clamp((Engine::Time() - startTime) / (endTime - startTime), 0.f, 1.f) : 0.f;
        const float s = _ease.Evaluate(t);
        GetTransform().SetLocalScale({s, s, 0});
        co_await Engine::EndOfFrame();
    }
}

MW_COMPONENT(AnimationChainEnableElements, Core::MWBehaviour, objectsToEnable, elementsPerSecond);
MW_COMPONENT(AspectRatioCalculator, Core::MWBehaviour, minValue, maxValue, value, MinRation, MaxRation);
MW_COMPONENT(ResizeObject, AspectRatioCalculator, _minWidth, _maxWidth, _minHeight, _maxHeight, _width, _height);
MW_COMPONENT(ResizePadding, AspectRatioCalculator, _minPadding, _maxPadding);
MW_COMPONENT(ResizeTextToFitContainer, AspectRatioCalculator, _minFontSize, _maxFontSize, _listOfText);
// Registered in the longer form because OnButtonTouch is also made known by name, beside the
// fields.
MW_REGISTER(TouchFeedback, Core::MWBehaviour) {
    MW_FIELDS(TouchFeedback, _ease, _duration)
    type.Operation<&TouchFeedback::OnButtonTouch>("OnButtonTouch");
}

} // namespace Mirrowen::Features
