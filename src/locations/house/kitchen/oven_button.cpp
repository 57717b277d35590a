/*
 * Runs a baking from the door's two end positions. The shut door calls TurnOn, which switches
 * lamps and hum and starts one StartCooking routine per object inside; each routine waits, cooks
 * its foods and ends in TurnOff. Opening the door stops those routines before they cook. isOn ties
 * the paths together: OnDoorClosed acts while it is false, OnDoorOpened while it is true.
 */
#include "locations/house/kitchen/oven_button.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<Core::MWAudioController> Controller(MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    // A missing clip gives an empty Ref, which is why the uses of audioSource1 and audioSource2
    // test it first.
    if (!clip)
        return {};
    auto c = Core::BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(loop);
    return c;
}
} // namespace

bool MWCHomeOvenButton::isOpen() const {
    return ovenDoorAnimation && ovenDoorAnimation->index == 0;
}

void MWCHomeOvenButton::WhenStarted() {
    for (const OvenLight& l : rOvenLights)
        if (l.Light)
            ovenLights.push_back(l);
    if (rOvenDoor) {
        ovenDoorAnimation = rOvenDoor->Get<Extensions::MWEClickObjectAnimation>();
        ovenDoorClickable = rOvenDoor->Get<Core::MWClickableObject>();
    }
    audioSource1 = Controller(*this, ovenSound, true);
    audioSource2 = Controller(*this, ovenFinishedSound, false);
    if (ovenDoorAnimation) {
        ovenDoorAnimation->onStartAnimReached.Add<&MWCHomeOvenButton::OnDoorClosed>(this);
        ovenDoorAnimation->onEndAnimReached.Add<&MWCHomeOvenButton::OnDoorOpened>(this);
    }
    // A room saved with the oven on: what is inside is cooked at once, once the socket has taken it back in.
    if (isOn)
        Engine::StartRoutine(*this, ResumeCooking());
}

Engine::Routine MWCHomeOvenButton::ResumeCooking() {
    co_await Engine::NextFrame();
    TurnOn(0);
}

void MWCHomeOvenButton::OnDoorClosed(Ref<MWBehaviour>) {
    Engine::LogDebug("HandleDoorOnPointerDown {}", isOpen() ? "True" : "False");
    if (!isOn)
        TurnOn(cookTime);
}

void MWCHomeOvenButton::OnDoorOpened(Ref<MWBehaviour>) {
    if (!isOn)
        return;
    // Ends the StartCooking waits still pending; TurnOff alone would leave them to cook the food
    // and ring the finish sound with the door open.
    StopAllRoutines();
    TurnOff();
}

void MWCHomeOvenButton::TurnOn(float seconds) {
    if (!ovenSocket || ovenSocket->Count() == 0) {
        isOn = false;
        return;
    }
    // Set before the door is moved: should the animation report the shut door, OnDoorClosed sees
    // isOn and starts no second cooking.
    isOn = true;
    if (ovenDoorAnimation && ovenDoorAnimation->index > 0)
        ovenDoorAnimation->PlayAnimation(true);
    for (const OvenLight& l : ovenLights)
        if (l.Light)
            l.Light->SetActive(l.EnableWhenOn);
    if (audioSource1 && !audioSource1->IsPlaying())
        audioSource1->Play();
    auto inside = ovenSocket->Owner().GetAllInChildren<Core::MWDraggableObject>();
    // The socket can count something while no draggable is found below it. No StartCooking would
    // then run to end the baking, so the lamps and the hum just started are undone here.
    if (inside.empty()) {
        TurnOff();
        return;
    }
    for (auto& object : inside)
        Engine::StartRoutine(*this, StartCooking(object, seconds));
    if (heatParticle)
        heatParticle->Play();
}

Engine::Routine MWCHomeOvenButton::StartCooking(Ref<Core::MWDraggableObject> object, float seconds) {
    if (!object) {
        TurnOff();
        co_return;
    }
    co_await Engine::Seconds(seconds);
    if (object) {
        for (auto& food : object->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true)) {
            // Food that is already cooked shows its effect again but is not cooked a second time.
            if (food->isCooked)
                food->PlayCookingParticleSystem();
            else
                food->CookFood(false);
        }
        // An object whose number is 0 does not match, even if the mould's ID is 0 too.
        if (cookieMold && static_cast<int>(*object) != 0 && cookieMold->Get<Core::MWIdentifier>() &&
            static_cast<int>(*object) == cookieMold->Get<Core::MWIdentifier>()->ID)
            if (auto machine = cookieMold->Get<Engine::StateMachine>()) {
                machine->SendEvent("OnTrigger");
                machine->SendEvent("isTrue");
            }
    }
    // Three objects inside mean three routines ending together after 4 s. The test keeps the later
    // ones from restarting a finish sound still playing, and repeating TurnOff changes nothing.
    if (audioSource2 && !audioSource2->IsPlaying())
        audioSource2->Play();
    TurnOff();
}

void MWCHomeOvenButton::TurnOff() {
    isOn = false;
    for (const OvenLight& l : ovenLights)
        if (l.Light)
            l.Light->SetActive(!l.EnableWhenOn);
    if (audioSource1 && audioSource1->IsPlaying())
        audioSource1->Stop();
}

MW_STRUCT(MWCHomeOvenButton::OvenLight, Light, EnableWhenOn);
MW_COMPONENT(MWCHomeOvenButton, MWBehaviour, rOvenLights, rOvenDoor, ovenSocket, ovenSound, ovenFinishedSound, isOn,
             cookieMold, heatParticle);

} // namespace Mirrowen::Locations
