// The bedroom's small reactions: an alarm clock that wakes the dolls asleep in the beds, a wall picture that swings
// and shows the next picture at each tap, a crib toy that turns and plays its tune until tapped again, a music box
// that plays its tunes in turn, and a crib that takes only dolls of one body type. Times are seconds of game time.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
}
namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWECharacterController;
class MWEObjectAnimation;
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

// A tap opens the eyes of every doll asleep in the listed beds, each after its own short while.
class MWCHomeWakeUp : public MWBehaviour {
public:
    std::vector<Ref<Core::MWSocket>> rsockets; // the beds
    Ref<Core::MWClickableObject> clickable;
    Vec2 delayInterval{0.2f, 1.f}; // shortest and longest wait before a doll opens its eyes

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    Engine::Routine WakeUp(Ref<Extensions::MWECharacterController> doll);
};

// A picture on a hinge: a tap gives it a push to one side and shows the next of its pictures.
class MWCHomePainting : public MWBehaviour {
public:
    static constexpr float push = 10;

    std::vector<Ref<Engine::SceneObject>> frames; // exactly one shows
    int index = 0;                                // the picture the next change shows
    bool isStatic = false;                        // changes without swinging

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    void ShowNext();

    Ref<Engine::Rigidbody2D> rigidBody;
};

// A crib toy: a tap sets it turning with its looping tune, the next stops both.
class MWCHomeCribToy : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool isRunning = false;

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<Core::MWAudioController> ac;
};

// A tap starts a sprite animation with its sound; a second stops a looping one, a one-shot plays to its end.
class MWCHomeSpriteAnimation : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    float volume = 1;
    bool is3D = true;
    bool loop = true;
    float delay = 0; // before the sound starts

    void EndSound();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void StartSound();

    Ref<Core::MWAudioController> ac;
    Ref<Extensions::MWESpriteAnimation> spriteAnimation;
};

// Tunes in turn: each tap stops the one playing and plays the next, with an effect while one plays.
class MWCHomeOnClickAudios : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> audios; // at least one
    int currentSound = 0;                       // the one playing; lowered by one at start
    bool loop = true;
    bool playOnStart = true;
    float minDistance = 1, maxDistance = 500;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;

    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);

protected:
    void WhenStarted() override;

private:
    std::vector<Ref<Core::MWAudioController>> sounds; // one a clip, none for a missing clip
};

// A place that senses and takes only dolls of one body type: a crib for babies.
class MWCHomeReceiveThat : public MWBehaviour {
public:
    Extensions::CharacterBodyType characterType = Extensions::CharacterBodyType::Baby;

protected:
    void WhenStarted() override;

private:
    bool Ignore(Ref<Core::MWDraggableObject> draggable, Vec2 position);

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
