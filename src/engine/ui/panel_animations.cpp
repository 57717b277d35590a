/*
 * Runs two tweened effects: one starts afresh whenever its window is enabled, the other on each
 * click of its button. WhenCreated looks up the widget each depends on, and without it nothing is
 * animated.
 */
#include "engine/ui/panel_animations.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_operations.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

void AnimateRectFromBottom::WhenCreated() {
    _rectTransform = Get<RectTransform>();
}

void AnimateRectFromBottom::WhenEnabled() {
    if (!_rectTransform)
        return;
    RectTransform& rect = *_rectTransform;
    Transform& t = Owner().GetTransform();
    // Tweens left from an earlier showing would fight the new ones over position and scale, so
    // they are ended before the starting pose is set.
    PropertyTween::Kill(rect);
    PropertyTween::Kill(t);
    RectOperations::RectTransformExtension::MoveBottomOutside(rect, 0);
    // The window comes to rest at an anchored position of zero, wherever it was laid out before.
    PropertyTween::AnchoredPosition(rect, {0, 0}, _moveDuration).Ease(_moveEase);
    t.SetLocalScale({0.4f, 0.4f, 0.4f});
    const float popDuration = _scalePopDuration;
    // The callback runs later, so it holds a reference it can test and its own copy of the
    // duration instead of reaching into this behaviour.
    Ref<Transform> target(&t);
    PropertyTween::LocalScale(t, 1.f, _scaleDuration).Ease(Ease::InExpo).OnComplete([target, popDuration] {
        if (target)
            PropertyTween::PunchScale(*target, {0.15f, 0.1f, 0}, popDuration, 2, 1);
    });
}

void ButtonClickAnimate::WhenCreated() {
    _button = Get<Button>();
    if (_button)
        _button->OnClick.Add<&ButtonClickAnimate::Clicked>(this);
}

void ButtonClickAnimate::Clicked() {
    // A punch still swinging ends at rest first, so that taps in quick succession never leave the scale off.
    PropertyTween::Kill(Owner().GetTransform(), true);
    PropertyTween::PunchScale(Owner().GetTransform(), _punch, _duration, _vibrato, _elasticity).Ease(_ease);
}

MW_COMPONENT(AnimateRectFromBottom, Behaviour, _moveDuration, _moveEase, _scaleDuration, _scalePopDuration);
MW_COMPONENT(ButtonClickAnimate, Behaviour, _punch, _duration, _vibrato, _elasticity, _ease);

} // namespace Mirrowen::Engine
