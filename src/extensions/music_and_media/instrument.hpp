// Instruments a character plays while holding them: a guitar or a trumpet plays its music and its notes fly while
// it is in a character's hand or accessory place, and falls silent when the character is parked in the bottom menu,
// coming back in when the character does. It can take the holder's hands out of play (disableHands). The drum
// sounds only while the same character also holds drumsticks; the flute turns to point from the hand to the mouth.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

class MWEInstrument : public Core::MWInteractive {
public:
    enum class DisableHands : std::uint8_t { None = 0, Left = 1, Right = 2, Both = 3 };

    Ref<Engine::AudioClip> loopSound; // the music; none is a silent instrument
    bool isPlaying = false;
    DisableHands disableHands = DisableHands::None;
    float volume = 1;
    Ref<MWECharacterController> character; // the one holding it

    // Music and notes on, unless its character is parked in the bottom menu.
    void PlayEffects();
    void StopEffects();
    void play();
    void pause();
    void stop();
    Ref<Core::MWAudioController> Controller() const { return ac; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenSaved() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEInstrument);
    void HolderFrom(Engine::Component& from);
    void Listen(bool on);
    void Hands(bool enable);
    void Particles(bool on);
    void HandleVisible();
    void HandleInvisible();

    Ref<Core::MWAudioController> ac;
    Ref<MWEInstantiateParticleSystem> psInst;
    Ref<MWECharacterController> listened; // the character whose visibility it follows
};

// A drum worn in a character's accessory place; it sounds while that character holds drumsticks in a hand.
class MWEDrum : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> loopSound;
    bool isPlaying = false;

    void PlayMusic();
    void StopMusic();
    float Volume() const;
    // Whether the character wears a drum in its accessory place.
    static bool WornBy(const MWECharacterController& c);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenLoaded() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEDrum);
    void Sound(bool on);
    void Follow(Ref<MWECharacterController> who);
    void Silence();
    void HandleVisible();
    void HandleInvisible();

    Ref<Core::MWAudioController> ac;
    Ref<MWECharacterController> tempChar;
};

// Drumsticks: in a hand of a character who wears a drum, they play it.
class MWEDrumSticks : public Core::MWInteractive {
protected:
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEDrumSticks);
};

// A flute that, held by a character, keeps pointing from the hand to the mouth.
class MWEFlute : public Core::MWInteractive {
public:
    Core::MWSocketTag rightHand;

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEFlute);
    Engine::Routine Aim(Ref<MWECharacterController> who, Ref<MWSocket> socket);
    Engine::RoutineSlot aiming;
};

} // namespace Mirrowen::Extensions
