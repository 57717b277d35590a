// Pictures on a canvas: an image shows a sprite, a raw image a texture.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/graphic.hpp"

namespace Mirrowen::Engine {

class Image : public Graphic {
public:
    Ref<Object> sprite;

    // The drawn share of a filled image, kept within 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the widget to its sprite's pixels.
    void SetNativeSize();
    Vec2 PreferredSize() const override;

private:
    MW_REFLECTED(Image);
    float fillAmount_ = 1;
};

class RawImage : public Graphic {
public:
    Ref<Object> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    Vec2 PreferredSize() const override;
};

} // namespace Mirrowen::Engine
