/*
 * Hands the draggables found under each socket to that socket, lifts what the sockets receive in
 * the drawing order, and turns the list to the page of a gift the user unlocks. Begin does the
 * wiring at the end of the first frame; after that, the handlers run on events. The page is worked
 * out from the gift's own state machine.
 */
#include "locations/cinema/magic_studio/gift_shelf.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations {

void MWCCinemaGiftsManager::WhenStarted() {
    begin.Restart(this, Begin());
}

Routine MWCCinemaGiftsManager::Begin() {
    co_await Engine::EndOfFrame();
    for (const Ref<MWSocket>& socket : sockets) {
        if (!socket)
            continue;
        // Subscribed before the Receive calls below, so that whatever they report reaches
        // HandleReceived too.
        socket->OnReceivedObject.Add<&MWCCinemaGiftsManager::HandleReceived>(this);
        for (const Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>(true)) {
            // With several matching tags the last one wins; with none, the object is still handed
            // over, with a null tag.
            const Core::MWSocketTag* tag = nullptr;
            for (const Core::MWSocketTag& t : d->socketTags)
                if (socket->HasTag(t.socketTag))
                    tag = &t;
            socket->Receive(*d, tag, true, {}, false);
        }
    }
    giftList = Features::MWGiftItem::GetAllEnabledGifts();
    for (const Ref<Features::MWGiftItem>& gift : giftList)
        gift->GiftUnlocked.Add<&MWCCinemaGiftsManager::HandleUnlocked>(this);
}

void MWCCinemaGiftsManager::HandleReceived(Ref<MWDraggableObject> object) {
    Engine::StartRoutine(*this, RaiseOrder(object));
}

Routine MWCCinemaGiftsManager::RaiseOrder(Ref<MWDraggableObject> object) {
    co_await Engine::EndOfFrame();
    // The object may be gone by the end of the frame, hence the check after the wait.
    if (object)
        if (Ref<Engine::SortingGroup> group = object->Get<Engine::SortingGroup>())
            group->SetSortingOrder(group->SortingOrder() + 1000);
}

void MWCCinemaGiftsManager::HandleUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated) {
    if (!userInitiated)
        return;
    list->slideIn = list->slideOut = Menus::enumSlideType::None;
    if (gift) {
        const Ref<Engine::StateMachine> machine = gift->Get<Engine::StateMachine>();
        // A missing machine or value leaves the optional empty, which equals no number, so the
        // page stays as it is. A value of 3 shows page 1, a value of 1 shows page 0.
        const std::optional<std::int32_t> socket = machine ? machine->GetInt("socket") : std::nullopt;
        if (socket == 2 || socket == 3)
            list->ShowPage(1, 1, false, false);
        else if (socket == 0 || socket == 1)
            list->ShowPage(0, 1, false, false);
    }
    list->slideIn = list->slideOut = Menus::enumSlideType::HorizontalLerp;
}

MW_COMPONENT(MWCCinemaGiftsManager, MWBehaviour, sockets);

} // namespace Mirrowen::Locations
