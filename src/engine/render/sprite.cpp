/*
 * Builds sprites from a rectangle of a texture and derives their local bounds and texture
 * coordinates. Nothing derived is stored: the coordinates are divided by the current texture's
 * size on each call, so they still fit after MoveTo has changed texture and rectangle.
 */
#include "engine/render/sprite.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

Sprite* Sprite::Create(Ref<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
    auto* s = new Sprite();
    s->texture_ = texture;
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Size() divides by this value, so zero, negative and NaN all become 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border_ = border;
    if (texture)
        s->SetName(texture->Name());
    return s;
}

Sprite* Sprite::Create(Ref<Texture> texture, float pixelsPerUnit) {
    const Rect r{0, 0, texture ? static_cast<float>(texture->Width()) : 0.f,
                 texture ? static_cast<float>(texture->Height()) : 0.f};
    return Create(texture, r, {0.5f, 0.5f}, pixelsPerUnit);
}

Bounds Sprite::GetBounds() const {
    const Vec2 size = Size();
    // 200 x 100 pixels at 100 per unit with pivot (0.5, 0) span x -1 to 1, y 0 to 1.
    const Vec2 min{-pivot_.x * size.x, -pivot_.y * size.y};
    return Bounds::FromMinMax({min, 0}, {min + size, 0});
}

Vec2 Sprite::UvMin() const {
    Texture* t = texture_.Get();
    if (!t || t->Width() == 0 || t->Height() == 0)
        return {};
    return {rect_.x / t->Width(), rect_.y / t->Height()};
}

Vec2 Sprite::UvMax() const {
    Texture* t = texture_.Get();
    if (!t || t->Width() == 0 || t->Height() == 0)
        return {1, 1};
    return {(rect_.x + rect_.width) / t->Width(), (rect_.y + rect_.height) / t->Height()};
}

MW_REGISTER(Sprite, Object) {}

} // namespace Mirrowen::Engine
