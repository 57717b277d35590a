/*
 * Slides pages of goods in and out by tween, while categoryIndex and pageIndex name the page in
 * view. A button press reaches MovePage or MoveCategory, which bar further presses, remember the
 * old page in pageToDisable, change the indices and then slide the old page out and the new one
 * in. When the old page has gone, MovingDone parks it and lets the buttons work again. The old
 * page has to be remembered before the indices change, since PageInView looks it up through them.
 */
#include "locations/beautycontest/flower_shop/cabinet.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

void Place(const Ref<Engine::SceneObject>& page, Vec3 at) {
    if (page)
        page->GetTransform().SetLocalPosition(at);
}

} // namespace

void MWCBeautyContestCategoryCabinetController::WhenEnabled() {
    // This order is what categoryIndex counts in, and so the order in which the wheel steps: 0 is
    // baskets, 3 is bows.
    categories = {baskets, wrappings, boxes, bows};
    for (const Category& category : categories)
        for (const Ref<Engine::SceneObject>& page : category.pages)
            Place(page, Parked);
    // Comes after the parking, which has just sent this page away with the rest.
    Place(PageInView(), {});
}

void MWCBeautyContestCategoryCabinetController::WhenStarted() {
    Engine::StartRoutine(*this, WaitForButtons());
}

// Returns nothing for an index out of range, including before categories is filled and for the -1
// that an empty category can give.
Ref<Engine::SceneObject> MWCBeautyContestCategoryCabinetController::PageInView() const {
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categories.size()))
        return {};
    const auto& pages = categories[static_cast<std::size_t>(categoryIndex)].pages;
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size()))
        return {};
    return pages[static_cast<std::size_t>(pageIndex)];
}

Routine MWCBeautyContestCategoryCabinetController::WaitForButtons() {
    // No button is hooked up until all three are assigned; one that stays unassigned keeps the
    // others waiting too.
    while (!leftButton.IsAssigned() || !rightButton.IsAssigned() || !categoryWheelBttn.IsAssigned())
        co_await NextFrame();
    _categoryWheelBttn = categoryWheelBttn.GetTarget<MWClickableObject>();
    _leftButton = leftButton.GetTarget<MWClickableObject>();
    _rightButton = rightButton.GetTarget<MWClickableObject>();
    if (_categoryWheelBttn)
        _categoryWheelBttn->OnPointerDown
            .Add<&MWCBeautyContestCategoryCabinetController::CategoryWheelBttn_OnPointerDown>(this);
    if (_leftButton)
        _leftButton->OnPointerDown.Add<&MWCBeautyContestCategoryCabinetController::LeftButton_OnPointerDown>(this);
    if (_rightButton)
        _rightButton->OnPointerDown.Add<&MWCBeautyContestCategoryCabinetController::RightButton_OnPointerDown>(this);
}

void MWCBeautyContestCategoryCabinetController::CategoryWheelBttn_OnPointerDown() {
    if (canClick)
        MoveCategory(MoveDirection::Right);
}

void MWCBeautyContestCategoryCabinetController::LeftButton_OnPointerDown() {
    if (canClick)
        MovePage(MoveDirection::Left);
}

void MWCBeautyContestCategoryCabinetController::RightButton_OnPointerDown() {
    if (canClick)
        MovePage(MoveDirection::Right);
}

// Subtracting the direction's value steps the index: Right is -1, so page 0 becomes 1. With three
// pages, Right from page 2 would give 3, and Left from page 0 gives -1; both go to MoveCategory
// instead.
void MWCBeautyContestCategoryCabinetController::MovePage(MoveDirection direction) {
    const int d = static_cast<int>(direction);
    canClick = false;
    const int pages = static_cast<int>(categories[static_cast<std::size_t>(categoryIndex)].pages.size());
    if (pageIndex - d < 0 || pageIndex - d >= pages) {
        MoveCategory(direction);
        return;
    }
    pageToDisable = PageInView();
    pageIndex -= d;
    SlideOut(static_cast<float>(d));
    SlideIn(PageInView(), static_cast<float>(d));
}

void MWCBeautyContestCategoryCabinetController::MoveCategory(MoveDirection direction) {
    const int d = static_cast<int>(direction);
    // Must come before SlideOut, which may call MovingDone at once and set canClick again.
    canClick = false;
    pageToDisable = PageInView();
    PlayOnce(*this, wheelRotateSound);
    if (categoryWheel.IsAssigned())
        Engine::Tween::TurnBy(*categoryWheel.Target(), {0, 0, -0.25f * static_cast<float>(d)}, moveDuration)
            .Ease(Engine::Ease::Linear);
    SlideOut(static_cast<float>(d));
    const int count = static_cast<int>(categories.size());
    categoryIndex -= d;
    if (direction == MoveDirection::Left) {
        if (categoryIndex < 0)
            categoryIndex = count - 1;
        // Going left enters a category at its last page, so that paging back runs on without a
        // jump; going right enters at page 0. Left from the baskets wraps to the bows.
        pageIndex = static_cast<int>(categories[static_cast<std::size_t>(categoryIndex)].pages.size()) - 1;
    } else {
        if (categoryIndex >= count)
            categoryIndex = 0;
        pageIndex = 0;
    }
    SlideIn(PageInView(), static_cast<float>(d));
}

void MWCBeautyContestCategoryCabinetController::SlideOut(float d) {
    // With no old page there is no tween to call MovingDone, so it is called here; otherwise the
    // buttons would stay off.
    if (!pageToDisable) {
        MovingDone();
        return;
    }
    Engine::Tween::MoveBy(*pageToDisable, {moveAmount * d, 0, 0}, moveDuration)
        .Ease(Engine::Ease::Linear)
        .OnComplete(*this, "MovingDone");
}

void MWCBeautyContestCategoryCabinetController::SlideIn(Ref<Engine::SceneObject> page, float d) {
    if (!page)
        return;
    // With a moveAmount of 4, Right starts the new page at 4 and moves it by -4 to 0, while the
    // old one goes from 0 to -4.
    page->GetTransform().SetLocalPosition({-moveAmount * d, 0, 0});
    Engine::Tween::MoveBy(*page, {moveAmount * d, 0, 0}, moveDuration).Ease(Engine::Ease::Linear);
}

void MWCBeautyContestCategoryCabinetController::MovingDone() {
    canClick = true;
    Place(pageToDisable, Parked);
    pageToDisable = {};
}

MW_STRUCT(MWCBeautyContestCategoryCabinetController::Category, pages);
MW_REGISTER(MWCBeautyContestCategoryCabinetController, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestCategoryCabinetController, moveAmount, moveDuration, categoryWheel, categoryWheelBttn,
              leftButton, rightButton, baskets, wrappings, boxes, bows, wheelRotateSound);
    type.Operation<&MWCBeautyContestCategoryCabinetController::MovingDone>("MovingDone");
}

} // namespace Mirrowen::Locations
