/*
 * Draws a random picture for each banner from a working list, from which the pictures to avoid are
 * struck before the draw and which is filled up again after it. The left banner is changed first,
 * so the right one can avoid the left's new picture as well as its own old one.
 */
#include "locations/museum/exterior/banners.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMuseumChangeBanner::WhenStarted() {
    // Must be copied while the list is still whole, as every draw restores it from here.
    resetList = availableList;
}

void MWCMuseumChangeBanner::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    changing.Restart(this, Change());
}

Ref<Engine::Sprite> MWCMuseumChangeBanner::DrawOtherThan(std::initializer_list<Ref<Engine::Sprite>> taken) {
    for (const Ref<Engine::Sprite>& t : taken)
        std::erase(availableList, t);
    Ref<Engine::Sprite> drawn;
    if (!availableList.empty())
        drawn = availableList[Engine::GameRandom().Range(0, static_cast<int>(availableList.size()))];
    availableList = resetList;
    return drawn;
}

Routine MWCMuseumChangeBanner::Change() {
    if (rightGameObject.IsAssigned() && rightGameObject.Target())
        right = rightGameObject.Target()->Get<Engine::SpriteRenderer>();
    if (leftGameObject.IsAssigned() && leftGameObject.Target())
        left = leftGameObject.Target()->Get<Engine::SpriteRenderer>();
    if (left)
        if (Ref<Engine::Sprite> picture = DrawOtherThan({left->GetSprite()}))
            left->SetSprite(picture);
    // With A on the left and B on the right out of A, B and C, a left draw of C leaves only A
    // here. When nothing is left, the banner keeps its picture.
    if (right)
        if (Ref<Engine::Sprite> picture = DrawOtherThan({left ? left->GetSprite() : nullptr, right->GetSprite()}))
            right->SetSprite(picture);
    co_await NextFrame();
}

MW_COMPONENT(MWCMuseumChangeBanner, MWInteractive, availableList, resetList, leftGameObject, rightGameObject);

} // namespace Mirrowen::Locations
