/*
 * Moves sockets between parents, puts them back after a load, and changes the pose of the
 * characters in them. A text command is split, parsed and range-checked in full before the
 * socket's transform is touched. The places to return to are recorded once at start and used by
 * ResetToDefault. Two socket responses complete it: one makes a discarded character stand, and the
 * other builds on that and seats the characters below it one frame after it is enabled.
 */
#include "locations/park/roller_coaster/seats.hpp"

#include <charconv>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

using Extensions::MWECharacterController;

// Succeeds only if the number fills the whole text: "12" passes, while "12a" and "1,5" stop early
// and fail. The output may already hold the part that was read when this returns false, so callers
// must not use it then.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// At most `count` parts; the last keeps whatever follows its separator.
std::vector<std::string_view> SplitAtSpaces(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    // Stops one part short, so that surplus text stays in the last part. With a count of 5, "0 1 2
    // 3 4 5" ends in "4 5", which ParseWhole refuses; a double space gives an empty part, refused
    // as well. The parts are views into the input and are valid only as long as it is.
    while (parts.size() + 1 < count) {
        const std::size_t space = text.find(' ');
        if (space == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, space));
        text.remove_prefix(space + 1);
    }
    parts.push_back(text);
    return parts;
}

void SitIfOutOfMenu(MWECharacterController& character) {
    if (!character.IsInMenu())
        character.ChangeToSit();
}

} // namespace

void MWCBrisko1SocketPositioning::WhenStarted() {
    // resetOnLoad has to be set before the start, because the parents and positions are recorded
    // only here.
    if (!resetOnLoad)
        return;
    for (const Ref<MWSocket>& socket : sockets)
        if (socket)
            defaultStates.emplace_back(
                socket, DefaultState{socket->GetTransform().Parent(), socket->GetTransform().LocalPosition()});
}

void MWCBrisko1SocketPositioning::WhenLoaded() {
    if (HasStarted() && resetOnLoad)
        ResetToDefault();
}

void MWCBrisko1SocketPositioning::ResetToDefault() {
    for (const auto& [socket, state] : defaultStates)
        if (socket)
            SetSocketPosition(*socket, state.parent.Get(), state.position);
}

void MWCBrisko1SocketPositioning::SetSocketPosition(std::string_view input) {
    const std::vector<std::string_view> parts = SplitAtSpaces(input, 5);
    if (parts.size() != 5)
        return;
    int socketIndex = 0, parentIndex = 0;
    Vec3 position{};
    if (!ParseWhole(parts[0], socketIndex) || !ParseWhole(parts[1], parentIndex) || !ParseWhole(parts[2], position.x) ||
        !ParseWhole(parts[3], position.y) || !ParseWhole(parts[4], position.z))
        return;
    // Both indices count from zero: "2 0 1.5 -0.25 0" puts sockets[2] under possibleParents[0] at
    // the local position (1.5, -0.25, 0).
    if (socketIndex < 0 || socketIndex >= static_cast<int>(sockets.size()) || parentIndex < 0 ||
        parentIndex >= static_cast<int>(possibleParents.size()))
        return;
    const Ref<MWSocket>& socket = sockets[static_cast<std::size_t>(socketIndex)];
    if (socket)
        SetSocketPosition(*socket, possibleParents[static_cast<std::size_t>(parentIndex)].Get(), position);
}

void MWCBrisko1SocketPositioning::SetSocketPosition(MWSocket& socket, Engine::Transform* parent, Vec3 position) {
    // The parent goes first because the position is meant in the new parent's space.
    socket.GetTransform().SetParent(parent);
    socket.GetTransform().SetLocalPosition(position);
}

void MWCBrisko1SocketPositioning::SitCharactersInSocket(MWSocket* socket) {
    if (!socket)
        return;
    // Searches the hierarchy below the socket's owner, whereas SitCharactersInAllSocket goes by
    // the socket's own list of held things.
    for (const Ref<MWECharacterController>& character : socket->Owner().GetAllInChildren<MWECharacterController>(true))
        SitIfOutOfMenu(*character);
}

void MWCBrisko1SocketPositioning::SitCharactersInAllSocket() {
    for (const Ref<MWSocket>& socket : sockets) {
        if (!socket)
            continue;
        // Walks a local list, so a change to the socket's contents while a character sits down
        // cannot upset the loop.
        const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
        for (const Ref<MWDraggableObject>& item : held)
            if (item)
                if (Ref<MWECharacterController> character = item->Get<MWECharacterController>())
                    SitIfOutOfMenu(*character);
    }
}

void MWCBrisko1SocketPositioning::SitCharactersInSocketByIndex(int index) {
    if (index >= 0 && index < static_cast<int>(sockets.size()))
        SitCharactersInSocket(sockets[static_cast<std::size_t>(index)].Get());
}

void MWCBrisko1CharacterDiscard::OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    MWResponse::OnDiscardObject(sender, draggable);
    // Draggables that are not characters get only the base handling.
    if (draggable)
        if (Ref<MWECharacterController> character = draggable->Get<MWECharacterController>())
            character->ChangeToStanding();
}

void MWCBrisko1CharacterReceive::WhenEnabled() {
    sitting.Restart(this, SitEveryone());
}

Routine MWCBrisko1CharacterReceive::SitEveryone() {
    co_await NextFrame();
    // The search comes after the wait, so it finds the characters that are there in the next
    // frame. Unlike SitIfOutOfMenu it does not ask about the menu.
    for (const Ref<MWECharacterController>& character : Owner().GetAllInChildren<MWECharacterController>(true))
        character->ChangeToSit();
}

MW_REGISTER(MWCBrisko1SocketPositioning, MWBehaviour) {
    MW_FIELDS(MWCBrisko1SocketPositioning, sockets, possibleParents, resetOnLoad);
    using S = MWCBrisko1SocketPositioning;
    // The cast chooses the text overload; the bare name would be ambiguous between the two
    // SetSocketPosition methods.
    type.Operation<static_cast<void (S::*)(std::string_view)>(&S::SetSocketPosition)>("SetSocketPosition");
    type.Operation<&S::SitCharactersInAllSocket>("SitCharactersInAllSocket");
    type.Operation<&S::SitCharactersInSocketByIndex>("SitCharactersInSocketByIndex");
}
MW_COMPONENT(MWCBrisko1CharacterDiscard, MWResponse);
MW_COMPONENT(MWCBrisko1CharacterReceive, MWCBrisko1CharacterDiscard);

} // namespace Mirrowen::Locations
