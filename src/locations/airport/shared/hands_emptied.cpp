/*
 * One component empties and closes chosen places of a doll while she sits in its socket, the other
 * turns things away from a socket by name. Both act on the socket's before-received event. The
 * closed places are kept as a list of holds, so clearing the list opens them again; it is refilled
 * for each doll received and cleared when a doll is removed.
 */
#include "locations/airport/shared/hands_emptied.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCAirportDiscardSockets::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->OnBeforeReceivedObject.Add<&MWCAirportDiscardSockets::Received>(this);
    socket->OnRemovedObject.Add<&MWCAirportDiscardSockets::Removed>(this);
    // A doll already seated at start raised no event this object could hear, so she is put through
    // the same handler.
    if (Ref<MWDraggableObject> sitting = socket->FirstChild())
        Received(sitting);
}

// Pairs each flag with its place on the doll and keeps those that are both wanted and present, so
// a doll without, say, a glove socket is no trouble.
std::vector<Ref<MWSocket>> MWCAirportDiscardSockets::Chosen(Extensions::MWECharacterController& doll) const {
    const auto& s = doll.socketData;
    std::vector<Ref<MWSocket>> chosen;
    const std::pair<bool, Ref<MWSocket>> order[] = {
        {leftHand, s.leftHand},  {rightHand, s.rightHand}, {leftGlove, s.gloveLeft}, {rightGlove, s.gloveRight},
        {accessory, s.accesory}, {mask, s.mask},           {glasses, s.glasses},     {hat, s.hat},
    };
    for (const auto& [wanted, place] : order)
        if (wanted && place)
            chosen.push_back(place);
    return chosen;
}

void MWCAirportDiscardSockets::Received(Ref<MWDraggableObject> draggable) {
    // Anything but a doll sets this to none and changes nothing else.
    mwc = draggable->Get<Extensions::MWECharacterController>();
    if (!mwc)
        return;
    // Drops the holds of the doll before, so they do not pile up with the new ones.
    shut.clear();
    for (const Ref<MWSocket>& place : Chosen(*mwc)) {
        // Emptied before it is shut. A place without a box collider is still emptied, but stays
        // open.
        place->DiscardAll();
        if (Ref<Engine::BoxCollider2D> collider = place->Get<Engine::BoxCollider2D>())
            shut.push_back(Hold(Ref<Engine::Collider2D>(collider)));
    }
}

// Checked because things other than dolls can leave the socket too, and those must not open the
// doll's places.
void MWCAirportDiscardSockets::Removed(Ref<MWDraggableObject> draggable) {
    if (draggable->Get<Extensions::MWECharacterController>())
        shut.clear();
}

MW_COMPONENT(MWCAirportDiscardSockets, Core::MWInteractive, hat, mask, glasses, leftHand, rightHand, leftGlove,
             rightGlove, accessory);

void MWCAirportFakeSocketTag::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnBeforeReceivedObject.Add<&MWCAirportFakeSocketTag::BeforeReceived>(this);
}

void MWCAirportFakeSocketTag::BeforeReceived(Ref<MWDraggableObject> draggable) {
    // With no entries there is no filter, and the socket takes what it otherwise would.
    if (names.empty())
        return;
    std::string name = draggable->Owner().Name();
    // The character goes in as unsigned because tolower is undefined for negative values, which a
    // plain char can hold outside ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The entries are taken as they stand: one with a capital letter never matches a lower-cased name.
    if (std::ranges::any_of(names, [&](const std::string& part) { return name.find(part) != std::string::npos; }))
        return;
    // Reached when no entry fits: with the entry "cup", "Red_Cup" becomes "red_cup" and stays,
    // while "Hat" is removed.
    socket->Remove(*draggable);
}

MW_COMPONENT(MWCAirportFakeSocketTag, MWBehaviour, Tooltip, names);
MW_COMPONENT(MWCAirportOnReceiveDiscardFromHands, MWBehaviour);

} // namespace Mirrowen::Locations
