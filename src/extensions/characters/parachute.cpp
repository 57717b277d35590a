/*
 * Switches a pack between four looks. Off the doll only offCharState shows, and worn only
 * onCharState; opened or let down, onCharState stays on beside openState or groundOpenState. While
 * enabled it follows the draggable's socket events, and a routine sets the first look. Opening
 * also switches off the sorting groups of the pack and its accessory socket, and removal from that
 * socket switches them on again.
 */
#include "extensions/characters/parachute.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* ParachuteAccessoryTag = "Default\\CharAccessory";
constexpr const char* ParachuteSetUpName = "parachute_setup";

// A look that is not assigned is passed over, so callers need not check.
void ShowLook(const Core::RGameObject& look, bool on) {
    if (look.IsAssigned())
        look.Target()->SetActive(on);
}

void ParachuteSortingGroupOn(Engine::SceneObject& o, bool on) {
    if (const Ref<Engine::SortingGroup> g = o.Get<Engine::SortingGroup>())
        g->SetEnabled(on);
}

} // namespace

void MWEParachuteFixer::WhenEnabled() {
    draggable = Get<Core::MWDraggableObject>();
    if (draggable) {
        draggable->OnOverSocketRecieve.Add<&MWEParachuteFixer::Received>(this);
        draggable->OnRemovedFromSocket.Add<&MWEParachuteFixer::Removed>(this);
    }
    // A setup still waiting from an earlier enabling is stopped first, so two never run side by
    // side.
    Engine::StopRoutine(*this, ParachuteSetUpName);
    Engine::StartRoutine(*this, SetUp(), ParachuteSetUpName);
}

void MWEParachuteFixer::WhenDisabled() {
    if (draggable) {
        draggable->OnOverSocketRecieve.Remove<&MWEParachuteFixer::Received>(this);
        draggable->OnRemovedFromSocket.Remove<&MWEParachuteFixer::Removed>(this);
    }
}

Engine::Routine MWEParachuteFixer::SetUp() {
    // The looks are bound before the start; one that is not yet waits for it.
    const auto looksBound = [this] {
        return groundOpenState.IsAssigned() && openState.IsAssigned() && onCharState.IsAssigned() &&
               offCharState.IsAssigned();
    };
    if (!looksBound())
        co_await Until(looksBound);
    Engine::Transform* first = GetTransform().ChildCount() > 0 ? GetTransform().Child(0) : nullptr;
    Engine::Transform* loose = first && first->ChildCount() > 0 ? first->Child(0) : nullptr;
    // The pack is kept only if the first child of its first child is the offCharState object.
    // Otherwise the whole object is destroyed and the routine ends before it touches a look.
    if (!loose || &loose->Owner() != offCharState.Target().Get()) {
        Engine::Destroy(Owner());
        co_return;
    }
    ShowLook(groundOpenState, false);
    ShowLook(openState, false);
    // Whether it is worn is read from the parents, so the first look is right without a receive
    // event.
    const bool worn = static_cast<bool>(GetInParent<MWECharacterController>(true));
    ShowLook(onCharState, worn);
    ShowLook(offCharState, !worn);
    EnableDragCollider();
}

void MWEParachuteFixer::Received(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    // Sockets with another tag, such as a hand, change no look.
    if (!socket || socket->socketTag.name != ParachuteAccessoryTag)
        return;
    // Kept so that opening can reach the sorting group on the socket's object.
    accessorySocket = socket;
    ShowLook(offCharState, false);
    ShowLook(onCharState, true);
    ShowLook(openState, false);
    ShowLook(groundOpenState, false);
    EnableDragCollider();
}

void MWEParachuteFixer::Removed(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != ParachuteAccessoryTag)
        return;
    ShowLook(offCharState, true);
    ShowLook(onCharState, false);
    ShowLook(openState, false);
    ShowLook(groundOpenState, false);
    // Must run before accessorySocket is cleared, or the socket's own group would stay off after
    // an opened pack is taken away.
    SetSortingGroups(true);
    accessorySocket = {};
    EnableDragCollider();
}

void MWEParachuteFixer::OpenParachute() {
    // A pack that is not worn has no accessory socket to sort with: only its own group goes off.
    SetSortingGroups(false);
    ShowLook(groundOpenState, false);
    ShowLook(openState, true);
    ShowLook(onCharState, true);
    ShowLook(offCharState, false);
}

// Leaves the sorting groups alone: after an opening they stay off until the pack is removed from
// its accessory socket.
void MWEParachuteFixer::LetDownParachute() {
    ShowLook(groundOpenState, true);
    ShowLook(onCharState, true);
    ShowLook(openState, false);
    ShowLook(offCharState, false);
}

void MWEParachuteFixer::SetSortingGroups(bool on) {
    ParachuteSortingGroupOn(Owner(), on);
    if (accessorySocket)
        ParachuteSortingGroupOn(accessorySocket->Owner(), on);
}

void MWEParachuteFixer::EnableDragCollider() {
    if (const Ref<Engine::BoxCollider2D> box = dragCollider.GetTarget<Engine::BoxCollider2D>())
        box->SetEnabled(true);
}

MW_REGISTER(MWEParachuteFixer, Core::MWBehaviour) {
    MW_FIELDS(MWEParachuteFixer, dragCollider, offCharState, onCharState, openState, groundOpenState);
    // Callers by name depend on these strings, so they must stay the same if the methods are
    // renamed.
    type.Operation<&MWEParachuteFixer::OpenParachute>("OpenParachute");
    type.Operation<&MWEParachuteFixer::LetDownParachute>("LetDownParachute");
}

} // namespace Mirrowen::Extensions
