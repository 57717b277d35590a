/*
 * Runs a paged dispenser whose stock is mirrored by pictures. A delayed set-up routine collects
 * the identifiers and page markers, attaches the handlers and then opens the buttons. A purchase
 * shuts the buttons, lets one picture fall and ends in FinishPurchase, which asks the page's
 * dispenser for the real item; the tray's events then work the flap and the buy button. Pictures,
 * dispensers and identifiers are linked by index alone, so the order of items, spawn and itemIds
 * matters. The fall can be cut short by a save, which finishes the purchase itself.
 */
#include "locations/hospital/hall/vending_machine.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {

// An object without an identifier counts as 0, so such objects all look alike to the lookups in
// HandleAdd.
int IdentifierOf(const Engine::SceneObject& o) {
    const Ref<Core::MWIdentifier> id = o.Get<Core::MWIdentifier>();
    return id ? id->ID : 0;
}

} // namespace

void MWCHospitalVendingMachine::SetButton(const Ref<MWClickableObject>& button, bool on) {
    if (button)
        button->SetColliders(on);
}

int MWCHospitalVendingMachine::spawnNum() {
    // An index outside the pages or an empty dispenser entry reads as sold out, which makes
    // HandleClick refuse the purchase.
    if (spawnId < 0 || spawnId >= Pages() || !spawn[static_cast<std::size_t>(spawnId)])
        return 0;
    return spawn[static_cast<std::size_t>(spawnId)]->AvailItemsCount();
}

void MWCHospitalVendingMachine::WhenStarted() {
    setUp.Restart(this, SetUp());
}

Routine MWCHospitalVendingMachine::SetUp() {
    anim = false;
    co_await Seconds(SetUpDelay);
    // The buttons stay shut until their handlers are attached and the tray has been looked at.
    SetButton(upButton, false);
    SetButton(downButton, false);
    SetButton(checkButton, false);
    // The pools are read once, page after page, so that a position in itemIds tells HandleAdd
    // which page an item belongs to. Later set-ups keep this list, whatever has left the pools
    // since.
    if (!loaded) {
        itemIds.clear();
        for (const Ref<Core::MWClickSpawner>& dispenser : spawn)
            if (dispenser)
                for (const Ref<Engine::Transform>& pooled : dispenser->PoolChildrens())
                    if (pooled)
                        itemIds.push_back(IdentifierOf(pooled->Owner()));
        loaded = true;
    }
    for (const Core::RGameObject& slot : items)
        if (Engine::SceneObject* picture = slot)
            picture->GetTransform().SetLocalPosition({0, 0, 0});
    markers.clear();
    if (Engine::SceneObject* shown = display)
        for (const Ref<Engine::Transform>& t : shown->GetAllInChildren<Engine::Transform>(true))
            if (t && t.Get() != &shown->GetTransform())
                markers.push_back(t);
    if (upButton)
        upButton->OnPointerUp.Add<&MWCHospitalVendingMachine::HandleClickUp>(this);
    if (downButton)
        downButton->OnPointerUp.Add<&MWCHospitalVendingMachine::HandleClickDown>(this);
    if (checkButton)
        checkButton->OnPointerUp.Add<&MWCHospitalVendingMachine::HandleClick>(this);
    dispenserIds.clear();
    for (const Ref<Core::MWClickSpawner>& dispenser : spawn)
        if (dispenser) {
            dispenserIds.push_back(IdentifierOf(dispenser->Owner()));
            dispenser->OnDraggableAdded.Add<&MWCHospitalVendingMachine::HandleAdd>(this);
        }
    if (dropPoint) {
        dropPoint->OnReceivedObject.Add<&MWCHospitalVendingMachine::HandleRecieve>(this);
        dropPoint->OnRemovedObject.Add<&MWCHospitalVendingMachine::HandleRemove>(this);
    }
    SetButton(upButton, true);
    SetButton(downButton, true);
    // A thing left in the tray before a restart must be taken out before the next purchase, as it must in play.
    SetButton(checkButton, !dropPoint || dropPoint->Count() == 0);
}

void MWCHospitalVendingMachine::HandleClickUp() {
    ChangeDisplay(true);
}

void MWCHospitalVendingMachine::HandleClickDown() {
    ChangeDisplay(false);
}

void MWCHospitalVendingMachine::ChangeDisplay(bool up) {
    const int n = Pages();
    if (n == 0)
        return;
    // Paging wraps at both ends: with 3 pages, up from page 2 gives (2 + 1) % 3 = 0, and down from
    // page 0 gives 2.
    spawnId = up ? (spawnId + 1) % n : (spawnId - 1 < 0 ? n - 1 : spawnId - 1);
    SetDisplay();
}

void MWCHospitalVendingMachine::SetDisplay() {
    // The limit here is the number of markers, not of pages. A page without a marker leaves the
    // previous one lit.
    if (spawnId < 0 || spawnId >= static_cast<int>(markers.size()))
        return;
    for (const Ref<Engine::Transform>& marker : markers)
        if (marker)
            marker->Owner().SetActive(false);
    if (const Ref<Engine::Transform>& shown = markers[static_cast<std::size_t>(spawnId)])
        shown->Owner().SetActive(true);
}

void MWCHospitalVendingMachine::HandleClick() {
    if (spawnNum() < 1)
        return;
    // Paging is shut as well, because spawnId must still name the same page when FinishPurchase
    // turns to the dispenser.
    SetButton(upButton, false);
    SetButton(downButton, false);
    SetButton(checkButton, false);
    fall.Restart(this, YSpawnItem());
}

Routine MWCHospitalVendingMachine::YSpawnItem() {
    anim = true;
    // Each page owns as many slots as there are pages, and the last one still in stock falls. With
    // 4 pages, page 2 and 3 items left, that is 2 * 4 + 3 - 1 = 10. The slot is kept in a member
    // so that WhenSaving can find the picture after stopping this routine.
    fallingSlot = spawnId * Pages() + spawnNum() - 1;
    Engine::SceneObject* picture = fallingSlot >= 0 && fallingSlot < static_cast<int>(items.size())
                                       ? static_cast<Engine::SceneObject*>(items[static_cast<std::size_t>(fallingSlot)])
                                       : nullptr;
    // A page without its picture, or a picture too high to arrive, still sells its thing at once.
    if (!picture || !dropPoint) {
        FinishPurchase(picture);
        co_return;
    }
    Ref<Engine::SceneObject> falling(picture);
    const float y1 = dropPoint->WorldPositionY();
    const Vec3 from = falling->GetTransform().Position();
    const float d = from.y - y1;
    // At this height the factor FallReach - d below is zero or negative, so t would never grow and
    // the loop would never end.
    if (d >= FallReach) {
        FinishPurchase(picture);
        co_return;
    }
    float t = 0;
    while (t < 1) {
        // The fall is faster the nearer the picture starts to the tray. For d = 2.5 the rate is 2
        // * (4 - 2.5) = 3 per second, about a third of a second in all; the clamp keeps the last
        // step from passing the tray.
        t = std::clamp(t + 2 * Engine::DeltaTime() * (FallReach - d), 0.f, 1.f);
        // The picture may be gone after a frame's wait; the purchase is still completed without
        // it.
        if (!falling)
            break;
        falling->GetTransform().SetPosition({from.x, from.y + t * (y1 - from.y), from.z});
        co_await NextFrame();
    }
    FinishPurchase(falling.Get());
}

void MWCHospitalVendingMachine::FinishPurchase(Engine::SceneObject* picture) {
    if (picture)
        picture->SetActive(false);
    bool putOut = false;
    if (spawnId >= 0 && spawnId < Pages())
        if (const Ref<Core::MWClickSpawner>& dispenser = spawn[static_cast<std::size_t>(spawnId)])
            putOut = dispenser->GenerateNewItem();
    SetButton(upButton, true);
    SetButton(downButton, true);
    // Nothing came out: nothing in the tray will give the green button back.
    if (!putOut && (!dropPoint || dropPoint->Count() == 0))
        SetButton(checkButton, true);
    anim = false;
    fallingSlot = -1;
}

void MWCHospitalVendingMachine::HandleRecieve() {
    if (door)
        door->Owner().SetActive(false);
}

void MWCHospitalVendingMachine::HandleRemove() {
    // With several things in the tray, only the removal of the last one shows the flap and opens
    // the buy button.
    if (!dropPoint || dropPoint->Count() != 0)
        return;
    if (door)
        door->Owner().SetActive(true);
    SetButton(checkButton, true);
}

void MWCHospitalVendingMachine::HandleAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour> object) {
    if (!sender || !object)
        return;
    // Both the dispenser and the item are matched by identifier, and anything unknown to the
    // set-up is ignored. A match here also means that spawn had an entry at set-up, which the
    // division by n below relies on.
    if (std::find(dispenserIds.begin(), dispenserIds.end(), IdentifierOf(sender->Owner())) == dispenserIds.end())
        return;
    const auto found = std::find(itemIds.begin(), itemIds.end(), IdentifierOf(object->Owner()));
    if (found == itemIds.end())
        return;
    const int n = Pages();
    const int index = static_cast<int>(found - itemIds.begin());
    // Integer division finds the page's first slot, counting n pooled items to a page: with n = 4,
    // item 6 gives 4 * (6 / 4) = 4. With a spawnSize of 4, slots 4 to 7 are searched and the first
    // hidden picture returns.
    const int start = n * (index / n);
    const int end = std::min(start + spawnSize, static_cast<int>(items.size()));
    for (int slot = start; slot < end; ++slot)
        if (Engine::SceneObject* picture = items[static_cast<std::size_t>(slot)]; picture && !picture->ActiveSelf()) {
            picture->GetTransform().SetLocalPosition({0, 0, 0});
            picture->SetActive(true);
            return;
        }
}

// The set-up goes on: a pause in the machine's first moments must not leave it deaf to its buttons.
void MWCHospitalVendingMachine::WhenSaving() {
    // Stopping the routine leaves anim set, and it alone tells whether a purchase was under way.
    // The routine is stopped first so that it cannot finish the same purchase a second time.
    const bool falling = anim;
    fall.Stop();
    if (!falling)
        return;
    Engine::SceneObject* picture = fallingSlot >= 0 && fallingSlot < static_cast<int>(items.size())
                                       ? static_cast<Engine::SceneObject*>(items[static_cast<std::size_t>(fallingSlot)])
                                       : nullptr;
    FinishPurchase(picture);
}

MW_REGISTER(MWCHospitalVendingMachine, MWBehaviour) {
    MW_FIELDS(MWCHospitalVendingMachine, items, spawn, upButton, downButton, checkButton, display, dropPoint, spawnSize,
              spawnId, door);
}

} // namespace Mirrowen::Locations
