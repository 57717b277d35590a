/*
 * Switches off chosen body sockets of a doll while it sits in this socket, and on again when it
 * leaves. Received remembers the doll and hides, Removed shows and then forgets it. Both go
 * through ShowHideObjects, which the save hooks also call, so it must cope with there being no
 * doll.
 */
#include "extensions/sockets/socket_hides_worn_things.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

void MWESocketContentManager::WhenStarted() {
    // Without a socket, listening stays false and the save hooks do nothing.
    if (!Fill(socket)) {
        SetEnabled(false);
        return;
    }
    socket->OnReceivedObject.Add<&MWESocketContentManager::Received>(this);
    socket->OnRemovedObject.Add<&MWESocketContentManager::Removed>(this);
    listening = true;
}

void MWESocketContentManager::Received(Ref<MWDraggableObject> draggable) {
    Ref<MWECharacterController> c = draggable ? draggable->Get<MWECharacterController>() : nullptr;
    if (!c)
        return;
    character = c;
    ShowHideObjects(false);
}

void MWESocketContentManager::Removed(Ref<MWDraggableObject> draggable) {
    // Something else leaving the socket must not bring the doll's things back.
    if (!character || !draggable || draggable->Get<MWECharacterController>() != character)
        return;
    // Shown before character is cleared, because ShowHideObjects returns at once without it.
    ShowHideObjects(true);
    character = nullptr;
}

void MWESocketContentManager::ShowHideObjects(bool show) {
    if (!character)
        return;
    MWECharacterController::CharacterSocketData& s = character->socketData;
    auto act = [&](const Ref<MWSocket>& body) {
        if (!body)
            return;
        // Discarding happens on hide and show calls alike, before the switch.
        if (discard)
            body->DiscardAll();
        body->Owner().SetActive(show);
    };
    const struct {
        HideTag flag;
        std::vector<Ref<MWSocket>> sockets;
    } table[] = {
        {CharacterGloves, {s.gloveLeft, s.gloveRight}},
        {CharacterWig, {s.wig}},
        {CharacterHat, {s.hat}},
        {CharacterItems, {s.leftHand, s.rightHand}},
        {CharacterAccessory, {s.accesory}},
        {CharacterGlasses, {s.glasses}},
        {CharacterMask, {s.mask}},
        {CharacterShoes, {s.shoes}},
    };
    // With hideTags 10 (8 + 2), the hat row matches 8 and its socket is switched; the remaining 2
    // is hair, which is handled below since it is no socket.
    for (const auto& row : table)
        if (hideTags & row.flag)
            for (const Ref<MWSocket>& body : row.sockets)
                act(body);
    if (hideTags & CharacterHair) {
        if (show)
            character->visualData.NormalHair();
        else
            character->visualData.SafeHair(true);
    }
}
MW_COMPONENT(MWESocketContentManager, Core::MWBehaviour, hideTags, discard, character);

} // namespace Mirrowen::Extensions
