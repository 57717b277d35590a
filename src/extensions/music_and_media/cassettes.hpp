// Media to put into players. A cassette plays its music while it sits in a cassette player; the grandparents'
// player is a place that takes only its own cassettes and drives the player's door and speaker. A disc carries the
// number of the film it holds for the house's disc players. A toy video camera says "recording" when a character
// takes it in a hand.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

// Whether a saved reference names the object: the object itself, or its identifier once a load has bound it anew.
bool NamesObject(const Core::RGameObject& r, const Engine::SceneObject& o);

// The player's door and speaker: opened, closed, playing and still.
class MWEGrandparentsCassettePlayerSprites : public Engine::Behaviour {
public:
    Ref<Engine::Animator> door, speaker;
    Ref<MWEInstantiateParticleSystem> part1, part2; // the notes from the speaker
    Ref<Engine::AudioClip> openSound, closeSound, playSound;
    bool isSoundPlaying = false; // the door's open sound has played and it has not closed since

    void OpenDoor();
    void CloseDoor();
    void PlaySpeaker();
    void StopSpeaker();

private:
    MW_REFLECTED(MWEGrandparentsCassettePlayerSprites);
};

// Sits on the player's place: it takes only the cassettes listed, closes the door on one and starts the speaker.
class MWECassettePlayerSocket : public MWBehaviour {
public:
    Core::RComponent cassettePlayerSprites;
    std::vector<Core::RGameObject> cassette; // the cassettes this player takes

    bool CanBeAccepted(const Core::MWDraggableObject& d) const;
    Ref<MWEGrandparentsCassettePlayerSprites> Sprites() const { return cassPlayerSprites; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWECassettePlayerSocket);
    void HandleReceived(Ref<Core::MWDraggableObject> d);
    void HandleRemoved();

    Ref<MWSocket> sock;
    Ref<MWEGrandparentsCassettePlayerSprites> cassPlayerSprites;
};

class MWECassette : public Core::MWInteractive {
public:
    Core::RGameObject cassettePlayer; // the player whose place shows the open door as it comes near
    Core::MWSocketTag sock;
    Ref<Engine::AudioClip> openCasetteSound, closeCassetteSound;
    bool cassetteOpened = false, cassetteClosed = false;
    Ref<Engine::Sprite> inCassettePlayer;
    Ref<Engine::AudioClip> music;

    Ref<Core::MWAudioController> Music() const { return musicAc; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWECassette);
    bool AtItsPlayer(MWSocket& socket);
    void Look(const Ref<Engine::Sprite>& s);

    Ref<Engine::Sprite> defaultSprite;
    Ref<Core::MWAudioController> musicAc;
};

// A disc: only the number of the film it holds.
class MWEDisc : public MWBehaviour {
public:
    int clipIndex = 0;

private:
    MW_REFLECTED(MWEDisc);
};

class MWEVideoCamera : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> startRecording, recordingSound;
    Core::MWSocketTag rightHand, leftHand;

protected:
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEVideoCamera);
};

} // namespace Mirrowen::Extensions
