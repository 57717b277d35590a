/*
 * Works on the sprite renderers of an object: colours, showing and mirroring. Creation records the
 * colours of the cached list unless some are already set, and ResetColors writes them back by
 * position, so both depend on the order Renderers gives. Tinting uses that list too, while
 * DisableAll and EnableAll walk the tree afresh. Mirroring touches no renderer, only the signs of
 * the parent's scale.
 */
#include "core/objects/mw_sprites.hpp"

#include <cmath>

#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

Ref<Engine::SpriteRenderer> MWSprites::MainSprite() {
    if (!mainSprite)
        mainSprite = GetInChildren<Engine::SpriteRenderer>(true);
    return mainSprite;
}

const std::vector<Ref<Engine::SpriteRenderer>>& MWSprites::Renderers() {
    // An empty list counts as valid only once it has been set, so an object without renderers is
    // walked once and not on every call. A single entry that is gone or has moved elsewhere has
    // the whole list rebuilt.
    bool valid = renderersSet_ || !renderers_.empty();
    for (const Ref<Engine::SpriteRenderer>& r : renderers_)
        if (!valid || !r || !MWUtilities::IsChildOf(*r, *this)) {
            valid = false;
            break;
        }
    if (!valid) {
        renderers_ = Owner().GetAllInChildren<Engine::SpriteRenderer>(false);
        renderersSet_ = true;
    }
    return renderers_;
}

void MWSprites::SetRenderers(std::vector<Ref<Engine::SpriteRenderer>> r) {
    renderers_ = std::move(r);
    renderersSet_ = true;
}

void MWSprites::WhenCreated() {
    if (!mainSprite)
        mainSprite = GetInChildren<Engine::SpriteRenderer>(false);
    if (!colors.empty())
        return;
    for (const Ref<Engine::SpriteRenderer>& r : Renderers())
        colors.push_back(r->GetColor());
}

void MWSprites::DisableAll() {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(false);
}

void MWSprites::EnableAll() {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(true);
}

void MWSprites::SetMirror(FlipDirection direction) {
    Engine::Transform* parent = GetTransform().Parent();
    if (static_cast<int>(direction) > 3 || !parent)
        return;
    Vec3 s = parent->LocalScale();
    const bool x = direction == FlipDirection::FlipX || direction == FlipDirection::Both;
    const bool y = direction == FlipDirection::FlipY || direction == FlipDirection::Both;
    // Going through the absolute value makes a repeated call harmless, where negating would flip
    // back. An axis not named keeps its sign: FlipY on (-2, 3) gives (-2, -3), and only None turns
    // both positive.
    if (direction == FlipDirection::None) {
        s.x = std::fabs(s.x);
        s.y = std::fabs(s.y);
    }
    if (x)
        s.x = -std::fabs(s.x);
    if (y)
        s.y = -std::fabs(s.y);
    parent->SetLocalScale({s.x, s.y, 1});
}

void MWSprites::ResetColors() {
    const auto& renderers = Renderers();
    // Stops at the shorter list: with three renderers and two colours the third keeps the colour
    // it has.
    for (std::size_t i = 0; i < renderers.size() && i < colors.size(); ++i)
        if (renderers[i])
            renderers[i]->SetColor(colors[i]);
}

void MWSprites::TintColors(Engine::Color color) {
    for (const Ref<Engine::SpriteRenderer>& r : Renderers())
        if (r)
            r->SetColor(color);
}

MW_ENUM(FlipDirection, None, FlipX, FlipY, Both);

MW_REGISTER(MWSprites, MWBehaviour) {
    type.Fields<&MWSprites::mainSprite, &MWSprites::colors>("mainSprite", "colors");
    type.Field<&MWSprites::renderers_>("renderers").Private();
}

} // namespace Mirrowen::Core
