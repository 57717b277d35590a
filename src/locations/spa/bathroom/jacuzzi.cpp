/*
 * Switches the water between still and running, with `isOn` as the state that the rest follows. A
 * tap sets bubbles, hum and buttons at once and starts the in-between frames; HandleEnd or
 * HandleStart then swaps these for the matching loop, depending on which end they reach.
 * HandleAfterLoad skips the in-between frames and sets everything straight from `isOn`.
 */
#include "locations/spa/bathroom/jacuzzi.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// Stopped with its twins and hidden.
void Put(const Ref<Extensions::MWEObjectAnimation>& anim) {
    if (!anim)
        return;
    anim->StopAnimation(true);
    anim->Owner().SetActive(false);
}

// Shown and started.
void Run(const Ref<Extensions::MWEObjectAnimation>& anim) {
    if (!anim)
        return;
    anim->Owner().SetActive(true);
    anim->PlayTheAnimation();
}

} // namespace

void MWCSpaJacuzzi::WhenStarted() {
    clickable = customClikable ? customClikable : Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCSpaJacuzzi::HandleTap>(this);
    if (loop)
        loopContr = BorrowSound(*this, loop, {.keep = true, .at = this});
    if (loopContr)
        loopContr->SetLoop(true);
    // Removing before adding leaves one subscription per event even if this object was already
    // subscribed; a doubled one would run the swap twice.
    if (animGoingOn) {
        animGoingOn->onStartAnimReached.Remove<&MWCSpaJacuzzi::HandleStart>(this);
        animGoingOn->onEndAnimReached.Remove<&MWCSpaJacuzzi::HandleEnd>(this);
        animGoingOn->onStartAnimReached.Add<&MWCSpaJacuzzi::HandleStart>(this);
        animGoingOn->onEndAnimReached.Add<&MWCSpaJacuzzi::HandleEnd>(this);
    }
    rebuild = After(*this, rebuildDelay, &MWCSpaJacuzzi::HandleAfterLoad);
}

// Two of the four pictures show at a time: `on` shows OnOn and OffOff, otherwise OnOff and OffOn
// show.
void MWCSpaJacuzzi::ShowButtons(bool on) {
    Show(buttonOnOn, on);
    Show(buttonOffOff, on);
    Show(buttonOnOff, !on);
    Show(buttonOffOn, !on);
}

void MWCSpaJacuzzi::Bubbles(bool on) {
    if (part) {
        if (on)
            part->Play();
        else
            part->Stop();
    }
    // The hum is started only if it is silent, so a rebuild while the water runs does not start it
    // again.
    if (loopContr) {
        if (on && !loopContr->IsPlaying())
            loopContr->Play();
        else if (!on)
            loopContr->Stop();
    }
}

void MWCSpaJacuzzi::HandleTap() {
    Held deaf = Hold(Ref<Engine::Collider2D>(clickable->Get<Engine::BoxCollider2D>()));
    // Until the last line `isOn` still holds the state being left. From off, this calls
    // Bubbles(true) and ShowButtons(true), puts away animLoopOff and runs animGoingOn; flipping
    // the flag earlier would turn each of these round.
    Bubbles(!isOn);
    ShowButtons(!isOn);
    Put(isOn ? animLoopOn : animLoopOff);
    Run(animGoingOn);
    isOn = !isOn;
}

void MWCSpaJacuzzi::HandleEnd() {
    Put(animGoingOn);
    Run(animLoopOn);
}

void MWCSpaJacuzzi::HandleStart() {
    Put(animGoingOn);
    Run(animLoopOff);
}

// Reads `isOn` and never changes it, so it can run both from the timer and after a load with the
// same result.
void MWCSpaJacuzzi::HandleAfterLoad() {
    Bubbles(isOn);
    ShowButtons(isOn);
    if (isOn) {
        if (animGoingOn) {
            animGoingOn->StopAnimation(true);
            // Run hidden once to its last frame, so that its next run goes backward.
            if (animGoingOn->index == 0)
                animGoingOn->PlayTheAnimation();
            animGoingOn->Owner().SetActive(false);
        }
        Put(animLoopOff);
        Run(animLoopOn);
    } else {
        if (animGoingOn) {
            animGoingOn->StopAnimation(true);
            // Back at the first frame, so that the next tap plays forward and finishes in
            // HandleEnd.
            animGoingOn->ResetAnimation(true);
            animGoingOn->Owner().SetActive(false);
        }
        Run(animLoopOff);
        Put(animLoopOn);
    }
}

MW_REGISTER(MWCSpaJacuzzi, MWBehaviour) {
    MW_FIELDS(MWCSpaJacuzzi, part, buttonOnOn, buttonOnOff, buttonOffOn, buttonOffOff, loop, animLoopOff, animLoopOn,
              animGoingOn, isOn, customClikable)
    type.Operation<&MWCSpaJacuzzi::HandleAfterLoad>("HandleAfterLoad");
}

} // namespace Mirrowen::Locations
