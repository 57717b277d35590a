/*
 * Washing a doll is a chain of routines: the tap, an arrival or the regular check starts a
 * CleaningPass, which watches the doll, cleans it and starts the next pass. The chain ends when
 * the doll is found gone from the place, or when the tap is turned off and the routines are
 * stopped. Pets need no chain, as CheckShampoo cleans them on the spot.
 */
#include "locations/house/bathroom/shower.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCHomeShower::WhenStarted() {
    if (!place || !switcher) {
        SetEnabled(false);
        return;
    }
    switcher->OnPointerDown.Add<&MWCHomeShower::HandleToggle>(this);
    place->OnReceivedObject.Add<&MWCHomeShower::HandleArrival>(this);
    // HandleToggle runs on a tap alone, so a shower that starts with isTurnedOn already set gets
    // its first pass from this check or from an arrival.
    Engine::Every(*this, checkInterval, &MWCHomeShower::CheckShampoo);
}

void MWCHomeShower::HandleToggle(Ref<MWBehaviour>, Engine::Vec2) {
    isTurnedOn = !isTurnedOn;
    if (!isTurnedOn) {
        StopAllRoutines();
        return;
    }
    for (auto& doll : place->Owner().GetAllInChildren<MWECharacterController>())
        Engine::StartRoutine(*this, CleaningPass(doll, 0));
}

void MWCHomeShower::HandleArrival(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> object) {
    character = object ? object->Get<MWECharacterController>() : Ref<MWECharacterController>();
    if (character && isTurnedOn)
        Engine::StartRoutine(*this, CleaningPass(character, 0));
}

void MWCHomeShower::CheckShampoo() {
    if (!isTurnedOn || !place)
        return;
    Ref<Core::MWDraggableObject> first = place->FirstChild();
    if (!first)
        return;
    if (auto doll = first->Get<MWECharacterController>()) {
        character = doll;
        Engine::StartRoutine(*this, CleaningPass(doll, 0));
    } else if (auto pet = first->Get<Extensions::MWEPetController>()) {
        pet->removeShampooPS();
        pet->ResetDirtPatterns();
    }
}

Engine::Routine MWCHomeShower::CleaningPass(Ref<MWECharacterController> doll, float delay) {
    co_await Engine::Seconds(delay);
    // Taken after the delay, so each pass has its full watch. A doll without foam is done at the
    // first look and comes round again after the 1 second delay; one that keeps its foam under a
    // hat takes 1 + removeDuration, 2 seconds by default.
    const double end = Engine::Now().time + removeDuration;
    bool left = false, foamless = false;
    // Looked at in this frame first, then once a frame until the time is up.
    auto done = [&] {
        // The time is tested first, so at the deadline left and foamless still hold what the look
        // before found. That is why the doll and its foam are tested once more after the wait.
        if (Engine::Now().time >= end)
            return true;
        left = !doll || !place || doll->GetTransform().Parent() != &place->GetTransform();
        foamless = !left && !doll->hasShampooPS();
        return left || foamless;
    };
    if (!done())
        co_await Engine::Until(done);
    if (left || !doll)
        co_return; // the doll left the shower
    // Something in the hat socket keeps the foam on, but the make-up still goes and the next pass
    // still starts.
    if (!foamless && doll->hasShampooPS() && !(doll->socketData.hat && doll->socketData.hat->Count() > 0))
        doll->removeShampooPS();
    RemoveMakeup(*doll);
    Engine::StartRoutine(*this, CleaningPass(doll, 1));
}

void MWCHomeShower::RemoveMakeup(MWECharacterController& doll) {
    auto& visual = doll.visualData;
    if (visual.makeupRenderer) {
        Engine::Color c = visual.makeupRenderer->GetColor();
        // Just the alpha is changed, so the renderer keeps its colour.
        c.a = 0;
        visual.makeupRenderer->SetColor(c);
    }
    visual.isMakeupChanged = false;
    if (auto emotions = doll.GetInChildren<Extensions::MWEEmotions>())
        if (emotions->exterior)
            emotions->exterior->SetColor(visual.originalLipsColor);
    visual.isLipsColorChanged = false;
}

MW_REGISTER(MWCHomeShower, MWBehaviour) {
    MW_FIELDS(MWCHomeShower, place, switcher, removeDuration, isTurnedOn);
}

} // namespace Mirrowen::Locations
