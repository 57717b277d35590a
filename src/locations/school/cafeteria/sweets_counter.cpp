/*
 * Runs a counter with several categories of treats and a row of pages, showing one of each by
 * moving it to the local origin and the others out of sight. Begin hooks up the buttons, arrows
 * and gifts, waits a second, then lays out the first page and the saved category. After that the
 * arrows step through the pages, and a gift unlocked by the player switches to its category.
 * ChangeCategory and ShowPage do all the moving.
 */
#include "locations/school/cafeteria/sweets_counter.hpp"

#include <algorithm>
#include <cctype>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEDataHolder;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A stand's second and third treats stand beside its first.
void PlaceTargets(Core::MWConstantSpawner& spawner) {
    // Target 0 is left where it is; a spawner with fewer targets, or with an unset one, is passed
    // over.
    if (spawner.spawnTargets.size() > 1 && spawner.spawnTargets[1])
        spawner.spawnTargets[1]->SetLocalPosition(MWCSchoolGiftsManager::SecondTarget);
    if (spawner.spawnTargets.size() > 2 && spawner.spawnTargets[2])
        spawner.spawnTargets[2]->SetLocalPosition(MWCSchoolGiftsManager::ThirdTarget);
}

} // namespace

void MWCSchoolGiftsManager::WhenStarted() {
    begin.Restart(this, Begin());
}

Routine MWCSchoolGiftsManager::Begin() {
    co_await Engine::EndOfFrame();
    for (const Ref<MWClickableObject>& button : {stickIceCream, coneIceCream, doughnut})
        if (button) {
            if (button == stickIceCream)
                button->OnPointerDown.Add<&MWCSchoolGiftsManager::StickIceCream_OnPointerDown>(this);
            else if (button == coneIceCream)
                button->OnPointerDown.Add<&MWCSchoolGiftsManager::ConeIceCream_OnPointerDown>(this);
            else
                button->OnPointerDown.Add<&MWCSchoolGiftsManager::Doughnut_OnPointerDown>(this);
        }
    // Events are hooked before the one-second wait, so a tap or an unlock can already arrive
    // during it; the layout after the wait then sets page 0 regardless.
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCSchoolGiftsManager::LeftArrow_OnPointerDown>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCSchoolGiftsManager::RightArrow_OnPointerDown>(this);
    giftList = Core::MWUtilities::FindAllComponentsOfType<Features::MWGiftItem>();
    for (const Ref<Features::MWGiftItem>& gift : giftList)
        gift->GiftUnlocked.Add<&MWCSchoolGiftsManager::HandleGiftUnlocked>(this);
    // Counted once here; without a parent the count is 0, which makes both arrows do nothing.
    pagesNumber = objectsParent ? objectsParent->GetTransform().ChildCount() : 0;
    co_await Seconds(1);
    // The arrows start from the page shown.
    index = 0;
    ShowPage(0);
    ChangeCategory(presentCategory, false);
    ready = true;
}

// Parents' names are lowered before the search but the category is not, so it must be passed in
// lower case: "stick" matches a parent named "StickStand". Parents that do not match are moved
// away rather than switched off.
void MWCSchoolGiftsManager::ChangeCategory(const std::string& category, bool fromAllocate) {
    presentCategory = category;
    for (const Ref<Engine::SceneObject>& parent : categoryParents) {
        if (!parent)
            continue;
        for (const Ref<Core::MWConstantSpawner>& spawner : parent->GetAllInChildren<Core::MWConstantSpawner>(true))
            PlaceTargets(*spawner);
        Engine::Transform& t = parent->GetTransform();
        if (Lower(parent->Name()).find(category) != std::string::npos) {
            t.SetLocalPosition({0, 0, 0});
            // The sign shows when the chosen category has no data holder below it. An unlock
            // passes fromAllocate as true, because its handler has already hidden the sign.
            if (!fromAllocate && closedSign.IsAssigned())
                closedSign.Target()->SetActive(!parent->GetInChildren<MWEDataHolder>());
        } else {
            t.SetLocalPosition(OutOfView);
        }
    }
}

void MWCSchoolGiftsManager::ShowPage(int pageIndex) {
    if (!objectsParent)
        return;
    Engine::Transform& pages = objectsParent->GetTransform();
    // Bounded by the live child count as well, since pages may have gone since pagesNumber was
    // taken.
    for (int i = 0; i < pagesNumber && i < pages.ChildCount(); ++i)
        pages.Child(i)->SetLocalPosition(i == pageIndex ? Vec3{0, 0, 0} : PageAway);
}

void MWCSchoolGiftsManager::LeftArrow_OnPointerDown() {
    if (pagesNumber <= 0)
        return;
    // Wraps around: with 3 pages, left from 0 goes to 2.
    index = index == 0 ? pagesNumber - 1 : index - 1;
    ShowPage(index);
}

void MWCSchoolGiftsManager::RightArrow_OnPointerDown() {
    if (pagesNumber <= 0)
        return;
    // The same wrap the other way: with 3 pages, right from 2 gives 3, which is past the end, so
    // 0.
    index = index + 1 >= pagesNumber ? 0 : index + 1;
    ShowPage(index);
}

// Only a stand won on the gift screen brings its kind forward: unlocks restored from the save change nothing here.
void MWCSchoolGiftsManager::HandleGiftUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated) {
    if (!userInitiated)
        return;
    const Ref<MWEDataHolder> holder = gift->Get<MWEDataHolder>();
    // The holder tells which category the gift belongs to; without one nothing on the counter
    // changes.
    if (!holder)
        return;
    if (closedSign.IsAssigned())
        closedSign.Target()->SetActive(false);
    // The stand's own extra targets are placed here as well, since the gift need not sit under one
    // of the category parents that ChangeCategory goes through.
    if (Ref<Core::MWConstantSpawner> spawner = gift->Get<Core::MWConstantSpawner>())
        PlaceTargets(*spawner);
    const std::string& kinds = holder->strings;
    // The first match wins, so a holder naming both "stick" and "cone" counts as stick. This
    // search is case-sensitive, unlike the one on parents' names.
    if (kinds.find("stick") != std::string::npos) {
        ChangeCategory("stick", true);
        // Only stick treats also pick a page: ints of 1 opens the first page, any other value the
        // second.
        ShowPage(holder->ints == 1 ? 0 : 1);
    } else if (kinds.find("doughnut") != std::string::npos) {
        ChangeCategory("doughnut", true);
    } else if (kinds.find("cone") != std::string::npos) {
        ChangeCategory("cone", true);
    }
}

MW_COMPONENT(MWCSchoolGiftsManager, MWBehaviour, stickIceCream, coneIceCream, doughnut, leftArrow, rightArrow,
             categoryParents, objectsParent, index, closedSign, presentCategory);

} // namespace Mirrowen::Locations
