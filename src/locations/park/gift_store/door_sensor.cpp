/*
 * Keeps a list of the dolls over the socket and turns the first arrival and the last departure
 * into door movements. IEOpen() and IEClose() wait on isOnCd, which Move() sets and IEResetCd()
 * clears once the animation's length has passed. The opening and closing flags keep either routine
 * from being queued twice.
 */
#include "locations/park/gift_store/door_sensor.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/animated_prop.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1DetectCharacter::Socket_OnDraggableDragOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    if (!character)
        return;
    // Tested before the doll is listed, so a second doll joining the first starts nothing.
    if (characters.empty() && !opening) {
        opening = true;
        Engine::StartRoutine(*this, IEOpen());
    }
    // Drag-over can be reported repeatedly; a doll listed twice would outlast its single erase and
    // hold the door open.
    if (std::find(characters.begin(), characters.end(), character) == characters.end())
        characters.push_back(character);
}

// The socket reports a doll let go over it as leaving, too.
void MWCBrisko1DetectCharacter::Socket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWECharacterController> character = draggable->Get<Extensions::MWECharacterController>();
    if (character)
        if (auto at = std::find(characters.begin(), characters.end(), character); at != characters.end())
            characters.erase(at);
    if (characters.empty() && !closing) {
        closing = true;
        Engine::StartRoutine(*this, IEClose());
    }
}

void MWCBrisko1DetectCharacter::Move(bool open) {
    isOnCd = true;
    float length = 0;
    if (animManager) {
        if (open)
            animManager->PlayInteractiveState();
        else
            animManager->PlayDefaultState();
        // Read after the state change, since it is the current state's length; without an
        // animManager it stays 0.
        length = animManager->GetCurrentStateLength();
    }
    Engine::StartRoutine(*this, IEResetCd(length));
}

// Once started it opens the door, even if the doll has gone again while it waited.
Routine MWCBrisko1DetectCharacter::IEOpen() {
    while (isOnCd)
        co_await NextFrame();
    Move(true);
    opening = false;
}

Routine MWCBrisko1DetectCharacter::IEClose() {
    while (isOnCd)
        co_await NextFrame();
    // Looked at again after the wait: a doll that came back meanwhile keeps the door open.
    if (characters.empty())
        Move(false);
    closing = false;
}

Routine MWCBrisko1DetectCharacter::IEResetCd(float delay) {
    co_await Seconds(delay);
    isOnCd = false;
}

MW_COMPONENT(MWCBrisko1DetectCharacter, Extensions::MWCMallDetectCharacter, animManager);

} // namespace Mirrowen::Locations
