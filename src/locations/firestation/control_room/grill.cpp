/*
 * Switches the heat and keeps a list of delayed cooks for the food on the socket. A change of heat
 * passes through TurnOnTheHeat, which drops the running routines and pending cooks before it
 * starts the coals' new animation. Food enters the list when laid on the hot grill or when the
 * heat is lit under it, and leaves it when it is cooked, taken off or the heat changes.
 */
#include "locations/firestation/control_room/grill.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEFoodItem;

void MWCFireStationBBQ::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCFireStationBBQ::Start() {
    smoke = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCFireStationBBQ::HandleClick>(this);
    while (!rSocket.IsAssigned())
        co_await NextFrame();
    socket = rSocket.GetTarget<MWSocket>();
    if (socket) {
        socket->draggableIgnoreInterogations.Add<&MWCFireStationBBQ::IgnoreFood>(this);
        socket->OnReceivedObject.Add<&MWCFireStationBBQ::CookFood>(this);
        socket->OnRemovedObject.Add<&MWCFireStationBBQ::HandleOnRemovedObject>(this);
    }
    if (loopSound) {
        ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
        if (ac) {
            // The loop plays from the start at volume 0, and PlayLoopSound only raises or lowers
            // it.
            ac->SetLoop(true);
            ac->SetVolume(0);
            ac->Play();
        }
    }
    // This stays the last step: TurnOnTheHeat stops the grill's routines, this one among them.
    TurnOnTheHeat(isOn);
}

void MWCFireStationBBQ::HandleClick() {
    isOn = !isOn;
    TurnOnTheHeat(isOn);
    // Cooking comes after TurnOnTheHeat, which empties the list, and after isOn is set, since
    // CookFood refuses a cold grill.
    if (isOn && socket && socket->Count() > 0)
        if (const Ref<MWDraggableObject> first = socket->FirstChild())
            CookFood(first);
}

void MWCFireStationBBQ::PlayLoopSound(bool state) {
    if (loopSound && ac)
        ac->SetVolume(state ? 1.f : 0.f);
}

// Stopping every routine and pending cook of the grill: a change of heat starts afresh.
void MWCFireStationBBQ::StopAll() {
    Engine::StopAllRoutines(*this);
    for (Cooking& c : cooking)
        c.call.Cancel();
    cooking.clear();
}

void MWCFireStationBBQ::TurnOnTheHeat(bool state) {
    PlayLoopSound(state);
    if (smoke) {
        if (state)
            smoke->Play();
        else
            smoke->Stop();
    }
    // The old animation is stopped before the new one starts; the other way round, the new one
    // would be stopped too.
    StopAll();
    Engine::StartRoutine(*this, state ? StartAnimation(4) : StopAnimation(2));
}

void MWCFireStationBBQ::CookFood(Ref<MWDraggableObject> draggable) {
    const Ref<MWEFoodItem> food = draggable->Get<MWEFoodItem>();
    if (!food) {
        if (socket)
            socket->DiscardAll();
        return;
    }
    if (!isOn || food->isCooked)
        return;
    // Laying the same food down again replaces its entry, so a food has one at most; entries whose
    // food is gone are dropped too.
    std::erase_if(cooking, [&](const Cooking& c) { return !c.food || c.food == draggable; });
    // The field cookingSpeed is a wait, so a larger value cooks later.
    cooking.push_back({draggable, After(*this, cookingSpeed, [this, food, draggable] {
                           std::erase_if(cooking, [&](const Cooking& c) { return !c.food || c.food == draggable; });
                           if (food)
                               food->CookFood(false);
                       })});
}

void MWCFireStationBBQ::HandleOnRemovedObject(Ref<MWDraggableObject> draggable) {
    if (!isOn)
        return;
    std::erase_if(cooking, [&](Cooking& c) {
        if (c.food && c.food != draggable)
            return false;
        c.call.Cancel();
        return true;
    });
}

bool MWCFireStationBBQ::IsCooking(const MWDraggableObject& food) const {
    return std::ranges::any_of(cooking, [&](const Cooking& c) { return c.food.Get() == &food; });
}

bool MWCFireStationBBQ::IgnoreFood(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable->Get<MWEFoodItem>();
}

// The coals light one after another, each glowing a while before it dims.
Routine MWCFireStationBBQ::StartAnimation(float speed) {
    // An empty list would break both the index and the modulo below.
    if (coals.empty())
        co_return;
    std::size_t counter = 0;
    while (true) {
        // At speed 4, the first coal starts to dim at 4 seconds, just as the second starts to
        // glow.
        Engine::StartRoutine(*this, FadeImage(coals[counter], speed, false));
        co_await Seconds(speed);
        Engine::StartRoutine(*this, FadeImage(coals[counter], speed, true));
        counter = (counter + 1) % coals.size();
    }
}

Routine MWCFireStationBBQ::StopAnimation(float speed) {
    for (const Ref<Engine::SpriteRenderer>& coal : coals)
        Engine::StartRoutine(*this, FadeImage(coal, speed, true));
    co_await NextFrame();
}

// Alpha runs over the fade's whole length, and shows full above 1: a long fade stays bright most of the time.
Routine MWCFireStationBBQ::FadeImage(Ref<Engine::SpriteRenderer> coal, float speed, bool fadeAway) {
    // With a length of 4, a glowing coal is full after 1 second; a dimming one stays full for 3
    // and fades in the last.
    float a = fadeAway ? speed : 0;
    while (fadeAway ? a >= 0 : a <= speed) {
        if (coal)
            coal->SetColor({1, 1, 1, std::clamp(a, 0.f, 1.f)});
        a += fadeAway ? -Engine::DeltaTime() : Engine::DeltaTime();
        co_await NextFrame();
    }
    // The loop steps by whole frames and can miss the limit by part of one, so the exact end value
    // is set here.
    if (coal)
        coal->SetColor({1, 1, 1, fadeAway ? 0.f : 1.f});
}

MW_REGISTER(MWCFireStationBBQ, MWInteractive) {
    MW_FIELDS(MWCFireStationBBQ, cookingSpeed, isOn, rSocket, coals, loopSound)
}

} // namespace Mirrowen::Locations
