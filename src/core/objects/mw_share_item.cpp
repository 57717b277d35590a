/*
 * Records which game last handled an object and takes the object out of the scene without losing
 * what it carries. Once loading is over, presses and socket changes stamp the current save
 * folder's name on the item and the share items below it. LeaveToRestore hands the object to the
 * sharing service before destroying it, while ProperDestroy first sends carried objects back to
 * their starting places. Both set imDone, which makes a later ProperDestroy return at once.
 */
#include "core/objects/mw_share_item.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/shared_character.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWShareItem, MWBehaviour) {
    type.Fields<&MWShareItem::shareInformations, &MWShareItem::enabledSharing>("shareInformations", "enabledSharing");
    type.Field<&MWShareItem::imDone>("imDone").NotStored();
    type.Operation<&MWShareItem::UpdateCurrentGame>("UpdateCurrentGame");
    type.Operation<&MWShareItem::ProperDestroy>("ProperDestroy");
}

namespace {

// The first carried objects below t: a carried object ends the search on its branch.
void FirstDraggablesBelow(Engine::Transform& t, std::vector<Ref<MWDraggableObject>>& out) {
    // On a table that carries a doll holding a cup, only the doll is listed, since the cup goes
    // wherever the doll goes. The object of t itself is not tested.
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::Transform& child = *t.Child(i);
        if (const Ref<MWDraggableObject> d = child.Owner().Get<MWDraggableObject>())
            out.push_back(d);
        else
            FirstDraggablesBelow(child, out);
    }
}

} // namespace

bool MWShareItem::IsFromThisGame() const {
    return shareInformations.IsFromThisGame();
}

bool MWShareItem::LeaveToRestore() {
    // Things of a third origin held in its sockets go their own way first; each destroy changes the sockets, so the
    // scan starts again until none is left.
    for (bool found = true; found;) {
        found = false;
        for (const Ref<MWSocket>& socket : Owner().GetAllInChildren<MWSocket>(false)) {
            for (const Ref<MWDraggableObject>& held : socket->DraggablesList()) {
                const Ref<MWShareItem> share = held ? held->Owner().Get<MWShareItem>() : Ref<MWShareItem>();
                if (!share || share->shareInformations.originGame == shareInformations.originGame)
                    continue;
                // Removed from the socket before it is destroyed; if it were still listed, the
                // next scan could find it again and the loop might not end.
                socket->Remove(*held);
                held->DestroyMe();
                found = true;
                break;
            }
            if (found)
                break;
        }
    }
    bool written = false;
    // An exception is logged and counts as not written, the same as having no sharing service. The
    // method then returns false and leaves this object in the scene with imDone unset.
    try {
        written = GameServices::sharing && GameServices::sharing->SaveToRestoreFolder(*this);
    } catch (const std::exception& e) {
        Engine::LogError("{} could not be handed back to its game: {}", shareInformations.ToString(), e.what());
    }
    if (!written)
        return false;
    imDone = true;
    Engine::Destroy(Owner());
    return true;
}

std::vector<Ref<MWShareItem>> MWShareItem::FindAllShareItems(const Engine::Scene& scene) {
    std::vector<Ref<MWShareItem>> result;
    result.reserve(512);
    for (Engine::SceneObject* root : scene.Roots())
        root->VisitTree<MWShareItem>([&](const Engine::SceneObject& o) {
            o.EachComponent<MWShareItem>([&](MWShareItem& item) { result.emplace_back(&item); });
            return true;
        });
    return result;
}

std::vector<Ref<MWShareItem>> MWShareItem::FindAllCharacters(const Engine::Scene& scene) {
    std::vector<Ref<MWShareItem>> result;
    for (Engine::SceneObject* root : scene.Roots())
        root->VisitTree<MWShareItem>([&](const Engine::SceneObject& o) {
            const ISharedCharacter* character = nullptr;
            // The character is looked up at most once for each object, and only when the object
            // has a share item at all.
            bool looked = false;
            o.EachComponent<MWShareItem>([&](MWShareItem& item) {
                if (!looked) {
                    looked = true;
                    character = ISharedCharacter::Of(o);
                }
                if (character)
                    result.emplace_back(&item);
            });
            return true;
        });
    return result;
}

void MWShareItem::WhenStarted() {
    Engine::StartRoutine(*this, ListenOnceLoaded());
}

// Listening starts two frames after the restore is over, so that the placing of restored objects into their
// sockets stamps nothing.
Engine::Routine MWShareItem::ListenOnceLoaded() {
    while (MWSharingHooks::isLoading)
        co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    if (const Ref<MWDraggableObject> d = Get<MWDraggableObject>()) {
        d->OnPointerDown.Add<&MWShareItem::Pressed>(this);
        d->OnRemovedFromSocket.Add<&MWShareItem::SocketChanged>(this);
        d->OnOverSocketRecieve.Add<&MWShareItem::SocketChanged>(this);
    }
}

void MWShareItem::Pressed(Ref<MWBehaviour>, Vec2) {
    UpdateCurrentGame();
}

void MWShareItem::SocketChanged(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (MWSharingHooks::isLoading)
        return;
    // A cup put into a doll's socket stamps the doll too, as the doll has changed as well. The
    // item's own stamp follows separately, because after a removal the cup need no longer be below
    // the doll.
    if (socket)
        if (const Ref<MWShareItem> holder = socket->GetInParent<MWShareItem>(true))
            holder->UpdateCurrentGame();
    UpdateCurrentGame();
}

void MWShareItem::UpdateCurrentGame() {
    for (const Ref<MWShareItem>& item : Owner().GetAllInChildren<MWShareItem>(true))
        item->shareInformations.currentGame = SaveFolderNameBehaviour::SaveFolderName();
}

void MWShareItem::ProperDestroy() {
    if (IsDestroyed() || imDone)
        return;
    imDone = true;
    // An object under an inactive parent stays inactive even when switched on itself, so it leaves
    // its parent first.
    if (!Owner().ActiveInHierarchy()) {
        MWUtilities::FreeTransform(*this);
        Owner().SetActive(true);
    }
    // Gathered into a list before anything moves, because the resets below can change the children
    // that the search walks over.
    std::vector<Ref<MWDraggableObject>> carried;
    FirstDraggablesBelow(GetTransform(), carried);
    for (const Ref<MWDraggableObject>& d : carried) {
        if (!d)
            continue;
        // Kept as it has always been: true when the parent holds no socket, so a carried object that sat in a
        // socket goes back to its start place without being put into its start socket.
        const Engine::Transform* parent = d->GetTransform().Parent();
        // Read before the removal, which may change the parent.
        const bool noSocketParent = !parent || !parent->Owner().Get<MWSocket>();
        if (const Ref<MWSocket> socket = d->CurrentSocketParent(); socket && d->HaveASocketParent())
            socket->Remove(*d);
        d->ResetToInitialPosition(noSocketParent);
    }
    if (const Ref<MWDraggableObject> self = Get<MWDraggableObject>())
        if (const Ref<MWSocket> socket = self->CurrentSocketParent(); socket && self->HaveASocketParent())
            socket->Remove(*self);
    MWUtilities::SetParent(*this, nullptr);
    // The identifiers go at once, ahead of the object, and their WhenDestroyed takes them out of
    // the pool manager, so a look-up there no longer finds an object that is about to go.
    for (const Ref<MWIdentifier>& id : Owner().GetAllInChildren<MWIdentifier>(true))
        if (id)
            Engine::DestroyImmediate(*id);
    Engine::Destroy(Owner());
}

// Covers an object destroyed in some other way: ProperDestroy then has nothing left to do.
void MWShareItem::WhenDestroyed() {
    imDone = true;
}

} // namespace Mirrowen::Core
