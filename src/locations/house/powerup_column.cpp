/*
 * Turns pointer events on a column and its buttons into one of two motions: scrolling the column
 * or sliding a single button out. Button presses and drags pass through the column's own handlers
 * first, so both share prevPos and direction, and a gesture that has scrolled can no longer pull a
 * button. The column is moved in world positions and the buttons in local ones, so their resting
 * places hold while it scrolls. The two save hooks work as a pair: one parks the column at its
 * start, the other brings it back.
 */
#include "locations/house/powerup_column.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// --- A button.

void PowerupButtonController::WhenStarted() {
    if (!borderSprite)
        borderSprite = Get<Engine::SpriteRenderer>();
    startPos = GetTransform().LocalPosition();
}

void PowerupButtonController::SetIsMasked(bool masked) {
    const auto how = masked ? Engine::SpriteMaskInteraction::VisibleInsideMask : Engine::SpriteMaskInteraction::None;
    for (auto& r : {borderSprite, powerupSprite})
        if (r)
            r->SetMaskInteraction(how);
}

// --- The column.

void ScrollRectController::UpdateButtonsList() {
    // The first tap target in hierarchy order is the column's own drag area.
    const auto all = Owner().GetAllInChildren<Core::MWClickableObject>();
    // An empty result gets an offset of 0, as stepping past the end of an empty vector is
    // undefined.
    powerUps.assign(all.begin() + (all.empty() ? 0 : 1), all.end());
}

void ScrollRectController::WhenStarted() {
    direction = directions::none;
    if (Fill(clickable)) {
        clickable->OnPointerDrag.Add<&ScrollRectController::HandleDrag>(this);
        clickable->OnPointerDown.Add<&ScrollRectController::HandleDown>(this);
        clickable->OnPointerUp.Add<&ScrollRectController::HandleUp>(this);
    }
    for (std::size_t i = 0; i < powerUps.size(); ++i) {
        auto& b = powerUps[i];
        if (!b)
            continue;
        // The slot comes from the index, so an empty entry leaves a gap in the column. With a
        // listGap of 1.92 the third button sits 3.84 below the list start.
        b->GetTransform().SetLocalPosition(
            {listStartLocalPosition.x, listStartLocalPosition.y - listGap * static_cast<float>(i), 0});
        // Started only after it is placed, because a button records its resting place when it
        // starts.
        if (auto button = b->Get<PowerupButtonController>())
            button->EnsureStarted();
        b->OnPointerDown.Add<&ScrollRectController::HandleButtonDown>(this);
        b->OnPointerDrag.Add<&ScrollRectController::HandleButtonDrag>(this);
        b->OnPointerUp.Add<&ScrollRectController::HandleButtonUp>(this);
    }
    startPos = GetTransform().Position();
}

void ScrollRectController::WhenSaved() {
    if (HasStarted())
        ScrollBackAfterSave();
}

void ScrollRectController::WhenSaving() {
    // Before the start, startPos does not yet hold the column's place, and moving there would
    // displace it.
    if (HasStarted())
        UnscrollForSave();
}

void ScrollRectController::UnscrollForSave() {
    scrolledBeforeSave = GetTransform().Position();
    GetTransform().SetPosition(startPos);
}

void ScrollRectController::ScrollBackAfterSave() {
    GetTransform().SetPosition(scrolledBeforeSave);
}

void ScrollRectController::HandleDown(Ref<MWBehaviour>, Vec2 position) {
    prevPos = position;
    pointerDown = true;
}

void ScrollRectController::HandleDrag(Ref<MWBehaviour>, Vec2 position) {
    const Vec2 move = position - prevPos;
    if (std::fabs(move.y) <= std::fabs(move.x) || direction == directions::horizontal || isScrollLocked)
        return;
    // Five buttons give (5 - 3) * 1.92 = 3.84 units of travel, three give none.
    const float top = startPos.y + static_cast<float>(static_cast<int>(powerUps.size()) - 3) * buttonPitch;
    float y = position.y + WorldPositionY() - prevPos.y;
    y = y < startPos.y ? startPos.y : std::min(y, top);
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x, y, 0});
    direction = directions::vertical;
    // Taken over even when a limit cut the step short, so the column follows at once when the
    // finger turns back. A step ignored above leaves prevPos alone and so adds to the next one.
    prevPos = position;
}

void ScrollRectController::HandleUp(Ref<MWBehaviour>, Vec2) {
    pointerDown = false;
    direction = directions::none;
}

void ScrollRectController::HandleButtonDown(Ref<MWBehaviour> sender, Vec2 position) {
    HandleDown(sender, position);
    // Kept apart from prevPos, which moves on with each scroll step, while a sideways pull is
    // measured from the press.
    buttonPress = position;
    if (auto button = sender ? sender->Get<PowerupButtonController>() : Ref<PowerupButtonController>())
        button->SetIsMasked(false);
}

void ScrollRectController::HandleButtonDrag(Ref<MWBehaviour> sender, Vec2 position) {
    HandleDrag(sender, position);
    // A pull to the side slides the button out by up to a unit; a vertical one scrolled the column above.
    const Vec2 pull = position - buttonPress;
    if (direction == directions::vertical || std::fabs(pull.x) <= std::fabs(pull.y))
        return;
    auto button = sender ? sender->Get<PowerupButtonController>() : Ref<PowerupButtonController>();
    if (!button)
        return;
    const Vec3 rest = button->StartPos();
    const Vec3 local = sender->GetTransform().LocalPosition();
    // With a rest at -4, a pull of 0.4 gives -3.6, one of 1.7 stops at -3 and one to the left
    // stays at -4.
    sender->GetTransform().SetLocalPosition({std::clamp(rest.x + pull.x, rest.x, rest.x + 1), local.y, 0});
}

void ScrollRectController::HandleButtonUp(Ref<MWBehaviour> sender, Vec2) {
    pointerDown = false;
    if (auto button = sender ? sender->Get<PowerupButtonController>() : Ref<PowerupButtonController>())
        if (!button->isActivated) {
            sender->GetTransform().SetLocalPosition(button->StartPos());
            button->SetIsMasked(true);
        }
    direction = directions::none;
}

MW_COMPONENT(PowerupButtonController, MWBehaviour, borderSprite, powerupSprite, isActivated);
MW_ENUM(ScrollRectController::directions, none, vertical, horizontal);
MW_REGISTER(ScrollRectController, MWBehaviour) {
    MW_FIELDS(ScrollRectController, listStartLocalPosition, listGap, powerUps, isScrollLocked);
    type.Operation<&ScrollRectController::UpdateButtonsList>("UpdateButtonsList");
}

} // namespace Mirrowen::Locations
