// Two small decorations of interface windows: a window that slides up from below its parent's lower edge each time
// it is shown, growing with a little pop, and a button that gives a springy punch of its scale on every tap.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/tween/ease.hpp"

namespace Mirrowen::Engine {

class RectTransform;
class Button;

class AnimateRectFromBottom : public Behaviour {
public:
    float _moveDuration = 1;
    Ease _moveEase = Ease::Linear;
    float _scaleDuration = 0.3f;
    float _scalePopDuration = 0.35f;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    Ref<RectTransform> _rectTransform;
};

class ButtonClickAnimate : public Behaviour {
public:
    Vec3 _punch{0.1f, 0.1f, 0};
    float _duration = 0.3f;
    int _vibrato = 6;
    float _elasticity = 1;
    Ease _ease = Ease::OutQuad;

protected:
    void WhenCreated() override;

private:
    void Clicked();
    Ref<Button> _button;
};

} // namespace Mirrowen::Engine
