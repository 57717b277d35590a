// How a behaviour plays a sound: one call, safe with no clip and with no sound manager (it then plays nothing and
// returns none).
//
//   PlayOnce(*this, ring);                                   // flat, at full volume
//   PlayOnce(*this, splash, {.volume = 0.6f, .at = this});   // placed where this thing is
//   PlayOnce(*this, GeneralDropSoundClipsType::Glass);       // from the game's sound table
//
// A sound that a thing keeps and starts and stops (a hum, a motor) is an OwnSound; a pooled controller borrowed for
// the caller's own use comes from BorrowSound. Behaviours never reach the sound manager itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/own_sound.hpp"

namespace Mirrowen::Engine {
class Component;
}

namespace Mirrowen::Core {

using Engine::OwnSound;

struct PlayOptions {
    float volume = 1; // a table sound's own volume when negative
    float delay = 0;  // seconds
    bool loop = false;
    // Placed at this thing (a 3D sound that hangs under it); flat when none.
    const Engine::Component* at = nullptr;
    // A single fade (in or out, not both) over 1 s in place of the delay.
    bool fadeIn = false;
    bool fadeOut = false;
    float distance = 1;
};

Ref<MWAudioController> PlayOnce(const Engine::Component& host, Ref<Engine::AudioClip> clip, PlayOptions options = {});
// From the game's tables; the entry's own volume unless options say otherwise.
Ref<MWAudioController> PlayOnce(const Engine::Component& host, GeneralDropSoundClipsType kind,
                                PlayOptions options = {.volume = -1});
Ref<MWAudioController> PlayOnce(const Engine::Component& host, GeneralConsumingSound kind,
                                PlayOptions options = {.volume = -1});
// Prepared on a pooled controller and not started; the caller starts it.
Ref<MWAudioController> PrepareSound(const Engine::Component& host, Ref<Engine::AudioClip> clip,
                                    PlayOptions options = {});

struct BorrowOptions {
    // Kept for good: the controller leaves its pool and goes with its parent.
    bool keep = false;
    const Engine::Component* at = nullptr;
};
// A controller for the caller's own use, neither started nor moved.
Ref<MWAudioController> BorrowSound(const Engine::Component& host, Ref<Engine::AudioClip> clip,
                                   BorrowOptions options = {});

// The eating or drinking sound of a name in the game's table, drawn at random among its entries; null without one.
const SoundData* FoodSound(const std::string& name);
// The clip of the table's last eating sound named "Default", with no draw; none without one.
Ref<Engine::AudioClip> DefaultEatingSound();
// Whether the clip's controller that carries the play id is still playing it; and stopping it.
bool IsSoundPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID);
void StopSound(Ref<Engine::AudioClip> clip, std::int32_t playID);
// The reward and interface sounds by name ("Reset", ...).
void PlayGiftSound(const std::string& name);
// The jingle of the main menu's intro; none without the manager.
Ref<Engine::AudioClip> IntroJingle();
// The listener the sounds are placed for (none before the manager has one).
Ref<Engine::AudioListener> SoundListener();

} // namespace Mirrowen::Core
