/*
 * Steps through stations and a row of lamps with two buttons, one going up and one going down. A
 * press first calls Tune, which changes the station and starts the sound, and then moves the light
 * by one lamp or, past the end of the row, calls SwitchOff. Station and lamp are counted
 * separately, in soundToPlay and current, since the two lists may differ in length. hasBeenClicked
 * tells whether the radio is on.
 */
#include "locations/grandparents/living_room/radio.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

std::vector<Ref<Engine::SpriteRenderer>> Pictures(const Engine::Transform& lamp) {
    return lamp.Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
}

} // namespace

void MWCGrandparentsRadioController::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCGrandparentsRadioController::StartUp() {
    // The buttons are connected only after this wait, so a press cannot arrive before the lamps
    // have been put out.
    co_await Engine::EndOfFrame();
    soundToPlay = 0;
    // The radio starts off: a lamp stored lit would stay lit beside the one the next press lights.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[static_cast<std::size_t>(i)] && Lit(*buttons[static_cast<std::size_t>(i)]))
            Toggle(i);
    if (left)
        left->OnPointerDown.Add<&MWCGrandparentsRadioController::Left>(this);
    if (right)
        right->OnPointerDown.Add<&MWCGrandparentsRadioController::Right>(this);
    if (!radioSounds.empty() && radioSounds.front()) {
        ac = BorrowSound(*this, radioSounds.front(), {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
            ac->SetVolume(0.7f);
        }
    }
}

bool MWCGrandparentsRadioController::Lit(const Engine::Transform& lamp) {
    const std::vector<Ref<Engine::SpriteRenderer>> pictures = Pictures(lamp);
    // The sense is reversed: a lamp is lit when its first picture is disabled. One without
    // pictures counts as unlit.
    return !pictures.empty() && !pictures.front()->Enabled();
}

// Flips the pictures one by one, so a pair in opposite states swaps. An index out of range is
// ignored, which makes LitLamp's -1 harmless here.
void MWCGrandparentsRadioController::Toggle(int lamp) {
    if (lamp < 0 || lamp >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(lamp)])
        return;
    for (const Ref<Engine::SpriteRenderer>& r : Pictures(*buttons[static_cast<std::size_t>(lamp)]))
        r->SetEnabled(!r->Enabled());
}

int MWCGrandparentsRadioController::LitLamp(bool lowest) const {
    const int n = static_cast<int>(buttons.size());
    for (int k = 0; k < n; ++k) {
        // With 4 lamps the search runs 0, 1, 2, 3 for the lowest and 3, 2, 1, 0 for the highest.
        const int i = lowest ? k : n - 1 - k;
        if (buttons[static_cast<std::size_t>(i)] && Lit(*buttons[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

void MWCGrandparentsRadioController::Music(bool on) {
    if (!ac)
        return;
    if (on)
        ac->Play();
    else
        ac->Stop();
}

void MWCGrandparentsRadioController::Tune(int station, const Ref<Engine::AudioClip>& sound) {
    soundToPlay = station;
    if (part)
        part->Play();
    // With no stations Left passes 0 and Right passes -1; this check turns both away, while the
    // button sounds still play.
    if (ac && station >= 0 && station < static_cast<int>(radioSounds.size())) {
        // Playback is stopped around the change of clip and started again on the new one.
        ac->Stop();
        if (Ref<Engine::AudioSource> source = ac->Source())
            source->SetClip(radioSounds[static_cast<std::size_t>(station)]);
        ac->Play();
    }
    PlayOnce(*this, button, {.at = this});
    PlayOnce(*this, sound, {.at = this});
}

void MWCGrandparentsRadioController::SwitchOff(bool lowest) {
    const int lit = LitLamp(lowest);
    if (lit >= 0) {
        Toggle(lit);
        // Tune has already started the new station and the effect for this same press, so both
        // have to be stopped here.
        Music(false);
        if (part)
            part->Stop();
    }
    // The next press counts as a first one: Left begins again at lamp 0, Right at the last lamp.
    hasBeenClicked = false;
}

void MWCGrandparentsRadioController::Left() {
    const int stations = static_cast<int>(radioSounds.size());
    // Wraps upwards: with 3 stations, 2 is followed by 0.
    Tune(soundToPlay + 1 >= stations ? 0 : soundToPlay + 1, leftSound);
    const int last = static_cast<int>(buttons.size()) - 1;
    if (!hasBeenClicked) {
        hasBeenClicked = true;
        current = 0;
        Toggle(current);
        // With 3 lamps, presses of Left light 0, 1 and 2, and the fourth switches the radio off.
        Music(true);
    } else if (current >= last) {
        SwitchOff(true);
    } else {
        ++current;
        // The new lamp is lit before the old one is put out, so for a moment two are lit. Going
        // from 1 to 2, the lowest lit lamp is 1, the one to put out.
        Toggle(current);
        Music(true);
        Toggle(LitLamp(true)); // the one lit before, left of it
        Music(true);
    }
}

void MWCGrandparentsRadioController::Right() {
    const int stations = static_cast<int>(radioSounds.size());
    // Wraps downwards: with 3 stations, 0 is followed by 2.
    Tune(soundToPlay - 1 < 0 ? stations - 1 : soundToPlay - 1, rightSound);
    const int last = static_cast<int>(buttons.size()) - 1;
    if (!hasBeenClicked) {
        hasBeenClicked = true;
        current = last;
        Toggle(current);
        Music(true);
    } else if (current < 1) {
        SwitchOff(false);
    } else {
        --current;
        // Mirrors Left: going from 2 to 1, lamps 1 and 2 are both lit, and the highest, 2, is put
        // out.
        Toggle(current);
        Music(true);
        Toggle(LitLamp(false)); // the one lit before, right of it
        Music(true);
    }
}

MW_COMPONENT(MWCGrandparentsRadioController, MWBehaviour, buttons, left, right, button, leftSound, rightSound, part,
             radioSounds, soundToPlay, current);

} // namespace Mirrowen::Locations
