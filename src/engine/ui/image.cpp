/*
 * Takes the preferred size of both picture widgets from the pixels of what they show;
 * SetNativeSize writes it to the RectTransform only when it is known.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Image, Graphic) {
    type.Field<&Image::sprite>("sprite");
    type.Field<&Image::fillAmount_>("fillAmount").Private();
}
MW_COMPONENT(RawImage, Graphic, texture, uvRect);

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

Vec2 Image::PreferredSize() const {
    return PictureSize(sprite.Get());
}

void Image::SetNativeSize() {
    if (const Vec2 s = PreferredSize(); s.x >= 0)
        Get<RectTransform>()->SetSize(s);
}

Vec2 RawImage::PreferredSize() const {
    const Vec2 s = PictureSize(texture.Get());
    // An unknown size is returned unscaled, so that it stays negative. A 128 by 64 texture under a
    // uvRect 2 wide and 1 high wants 256 by 64.
    return s.x < 0 ? s : Vec2(s.x * uvRect.width, s.y * uvRect.height);
}

void RawImage::SetNativeSize() {
    if (const Vec2 s = PreferredSize(); s.x >= 0)
        Get<RectTransform>()->SetSize(s);
}

} // namespace Mirrowen::Engine
