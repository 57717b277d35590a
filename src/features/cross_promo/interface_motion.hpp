// Small pieces the promotion's views wear: elements revealed one after another, sizes, paddings and font sizes that
// follow the screen's shape between a narrow and a wide screen, and a short scale animation on a button's press.
#pragma once

#include <vector>

#include "engine/math/animation_curve.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class ColumnLayout;
class RectTransform;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

// Shows its objects one after another, elementsPerSecond of them a second, from the moment it is enabled; all are
// hidden first. Disabling it stops the reveal where it is.
class AnimationChainEnableElements : public Core::MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> objectsToEnable;
    float elementsPerSecond = 4;

    bool Revealing() const { return chainEnableRoutine.IsRunning(); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(AnimationChainEnableElements);
    Routine ChainEnableElements();
    RoutineSlot chainEnableRoutine;
};

// A value between a minimum and a maximum by the screen's aspect ratio: the minimum at 4:3 and narrower, the maximum
// at 2.33:1 and wider, linear in between. Each kind applies it to something of its object when it starts.
class AspectRatioCalculator : public Core::MWBehaviour {
public:
    float minValue = 0, maxValue = 0, value = 0;
    float MinRation = 1.33f, MaxRation = 2.33f; // kept with the component; the ratio's ends are fixed

    // Sets value from the screen's size now, and returns it.
    float CalculatedRatio();
    virtual void ApplyRatio() = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AspectRatioCalculator);
};

// The interface element's size: its height, then its width, each from its own range.
class ResizeObject : public AspectRatioCalculator {
public:
    float _minWidth = 0, _maxWidth = 0, _minHeight = 0, _maxHeight = 0, _width = 0, _height = 0;
    void ApplyRatio() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ResizeObject);
    Ref<Engine::RectTransform> _rectTransform;
};

// The left and right padding of the object's column layout, in whole units; nothing without one.
class ResizePadding : public AspectRatioCalculator {
public:
    float _minPadding = 0, _maxPadding = 0;
    void ApplyRatio() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ResizePadding);
    Ref<Engine::ColumnLayout> _verticalLayoutGroup;
};

// The font size of each of its texts.
class ResizeTextToFitContainer : public AspectRatioCalculator {
public:
    float _minFontSize = 0, _maxFontSize = 0;
    std::vector<Ref<Engine::Text>> _listOfText;
    void ApplyRatio() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ResizeTextToFitContainer);
};

// A press on the object's button plays the curve over the duration as the object's scale; presses in quick
// succession each start one, and the latest sets the scale. It ends on the curve's last value.
class TouchFeedback : public Core::MWBehaviour {
public:
    Engine::AnimationCurve _ease = Engine::AnimationCurve::Linear(0, 0.85f, 1, 1);
    float _duration = 0.2f;

    void OnButtonTouch();

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(TouchFeedback);
    Routine ScaleButton(float startTime);
};

} // namespace Mirrowen::Features
