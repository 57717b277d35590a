/*
 * Reacts to the draggable entering and leaving listed sockets, and remembers in character the doll
 * that holds it in between. While a doll is remembered, its visibility events switch the chosen
 * items too. ShowHideObjects works on the remembered doll alone, so character has to be set before
 * hiding and cleared only after showing.
 */
#include "extensions/toolkit/hides_what_the_doll_wears.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWEDraggableContentManager::WhenStarted() {
    draggable = Get<Core::MWDraggableObject>();
    if (!draggable) {
        // Without a draggable there are no socket events to listen to, so the component turns
        // itself off.
        SetEnabled(false);
        return;
    }
    draggable->OnOverSocketRecieve.Add<&MWEDraggableContentManager::OnReceived>(this);
    draggable->OnRemovedFromSocket.Add<&MWEDraggableContentManager::OnRemoved>(this);
}

// Tags are compared by name. A null socket or an empty list gives false, so nothing is hidden
// then.
bool MWEDraggableContentManager::Listed(const Ref<Core::MWSocket>& socket) const {
    return socket && std::any_of(socketTags.begin(), socketTags.end(),
                                 [&](const auto& tag) { return tag.name == socket->socketTag.name; });
}

void MWEDraggableContentManager::OnReceived(Ref<Core::MWSocket> socket) {
    if (!Listed(socket))
        return;
    Ref<MWECharacterController> holder = draggable->GetInParent<MWECharacterController>(true);
    if (!holder)
        return;
    // Drops the handlers on a doll remembered earlier, so that Parked and Back are attached to one
    // doll at a time.
    Forget();
    character = holder;
    character->OnBecameInvisible.Add<&MWEDraggableContentManager::Parked>(this);
    character->OnBecameVisible.Add<&MWEDraggableContentManager::Back>(this);
    ShowHideObjects(false);
}

void MWEDraggableContentManager::OnRemoved(Ref<Core::MWSocket> socket) {
    if (!Listed(socket) || !character)
        return;
    character->OnBecameInvisible.Remove<&MWEDraggableContentManager::Parked>(this);
    character->OnBecameVisible.Remove<&MWEDraggableContentManager::Back>(this);
    // This has to run before character is cleared, since without a doll it returns at once and the
    // items would stay hidden.
    ShowHideObjects(true);
    character = nullptr;
}

void MWEDraggableContentManager::Parked() {
    // With showHiddenObjectsInMenu false this hides the items again, so they stay out of sight;
    // with true they show until Back hides them.
    ShowHideObjects(showHiddenObjectsInMenu);
}

void MWEDraggableContentManager::Back() {
    ShowHideObjects(false);
}

void MWEDraggableContentManager::Forget() {
    if (!character)
        return;
    character->OnBecameInvisible.Remove<&MWEDraggableContentManager::Parked>(this);
    character->OnBecameVisible.Remove<&MWEDraggableContentManager::Back>(this);
    character = nullptr;
}

void MWEDraggableContentManager::ShowHideObjects(bool show) {
    if (!character)
        return;
    auto& s = character->socketData;
    auto set = [show](const auto& region) {
        if (region)
            region->Owner().SetActive(show);
    };
    // The flags add up and are tested one by one: hideTags 10 is 2 + 8, so hair and hat are
    // handled and the rest is left as it is.
    if (hideTags & CharacterGloves) {
        set(s.gloveLeft);
        set(s.gloveRight);
    }
    // Hair is not an object to switch off like the others; the doll's visualData changes it
    // between two looks.
    if (hideTags & CharacterHair) {
        if (show)
            character->visualData.NormalHair();
        else
            character->visualData.SafeHair(true);
    }
    if (hideTags & CharacterWig)
        set(s.wig);
    if (hideTags & CharacterHat)
        set(s.hat);
    if (hideTags & CharacterItems) {
        set(s.leftHand);
        set(s.rightHand);
    }
    if (hideTags & CharacterAccessory)
        set(s.accesory);
    if (hideTags & CharacterGlasses)
        set(s.glasses);
    if (hideTags & CharacterMask)
        set(s.mask);
    if (hideTags & CharacterMouth)
        set(s.mouth);
}

MW_REGISTER(MWEDraggableContentManager, Engine::Behaviour) {
    using T = MWEDraggableContentManager;
    MW_FIELDS(T, hideTags, socketTags, showHiddenObjectsInMenu, draggable, character)
    type.Operation<&T::ShowHideObjects>("ShowHideObjects");
}

} // namespace Mirrowen::Extensions
