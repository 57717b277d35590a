/*
 * Fills a caption from a translation key, and swaps posters by moving them between a parked and a
 * shown place. A tap draws the next poster, holds the collider and starts two tweens. The end of
 * the outgoing one calls ResetPos, which makes the new poster current and allows taps again.
 */
#include "locations/airport/entrance/billboards.hpp"

#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/world_text.hpp"
#include "engine/tween/tween.hpp"
#include "features/services/translation.hpp"

namespace Mirrowen::Locations {

void MWCAirportBillboardText::WhenStarted() {
    std::string found;
    if (!Features::TranslationManager::GetDataFromKey(transKey, found))
        return; // the caption keeps the scene's text
    translation = found;
    if (text)
        text->text = translation;
}

void MWCAirportBillboardImageChange::WhenStarted() {
    for (const Ref<Engine::SceneObject>& ad : ads)
        if (ad)
            ad->GetTransform().SetPosition(parkedPos);
    if (ads.empty())
        return;
    // The upper bound is exclusive: 3 posters give 0, 1 or 2.
    index = Engine::GameRandom().Range(0, static_cast<int>(ads.size()));
    if (ads[static_cast<std::size_t>(index)])
        ads[static_cast<std::size_t>(index)]->GetTransform().SetPosition(shownPos);
}

void MWCAirportBillboardImageChange::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // With a single poster there is no other to scroll to.
    if (ads.size() < 2 || scrolling.Holding())
        return;
    // Until ResetPos runs, index still names the outgoing poster and helpMyIndex the incoming one.
    // With index 1 and a draw of 2, ResetPos parks poster 1 and then sets index to 2.
    const Ref<Engine::SceneObject> out = ads[static_cast<std::size_t>(index)];
    helpMyIndex = Engine::GameRandom().OtherThan(index, static_cast<int>(ads.size()));
    const Ref<Engine::SceneObject> in = ads[static_cast<std::size_t>(helpMyIndex)];
    scrolling = Hold(Get<Engine::Collider2D>());
    if (out)
        Engine::Tween::Move(*out, {0, outY, 0}, 1.5f)
            .Axes(Engine::Axes::Y)
            .Ease(Engine::Ease::InOutSine)
            .OnComplete(*this, "ResetPos");
    else
        ResetPos();
    if (in)
        Engine::Tween::Move(*in, {0, shownPos.y, 0}, 1.5f).Axes(Engine::Axes::Y).Ease(Engine::Ease::InOutSine);
}

// Parking must come before index changes, or the new poster would be parked. An empty outgoing
// slot has no tween to finish, so OnPointerDown then calls this directly.
void MWCAirportBillboardImageChange::ResetPos() {
    if (index >= 0 && index < static_cast<int>(ads.size()) && ads[static_cast<std::size_t>(index)])
        ads[static_cast<std::size_t>(index)]->GetTransform().SetPosition(parkedPos);
    index = helpMyIndex;
    scrolling.Release();
}

MW_REGISTER(MWCAirportBillboardText, MWBehaviour) {
    MW_FIELDS(MWCAirportBillboardText, text, transKey);
}

MW_REGISTER(MWCAirportBillboardImageChange, MWInteractive) {
    MW_FIELDS(MWCAirportBillboardImageChange, ads, shownPos, parkedPos, outY);
    // The tween finds ResetPos by this name, so both strings must match.
    type.Operation<&MWCAirportBillboardImageChange::ResetPos>("ResetPos");
}

} // namespace Mirrowen::Locations
