// Small things of the house that answer a tap: the next animation, the next picture, pictures switched on or off, a
// set of places shown or hidden, the next sound, a puff of particles. The MWInteractive ones hear the tap of the input
// object they sit on; the others subscribe to the clickable on their own object at start.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}
namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

// Each tap runs the next animation state of the list, with that state's looping sound; an empty name goes back to
// rest ("default") and silences them all. Taps within disableTime of the last are ignored.
class MWCHomeOnClickAnim : public MWBehaviour {
public:
    std::vector<std::string> animStateNames;
    std::vector<Ref<Engine::AudioClip>> audios; // by state; may hold empty entries
    int currentState = 0;                       // the state the next tap runs
    float disableTime = 0;                      // seconds
    std::string currentStateName;               // the state run last; empty at rest

    void Enable() { disabled = false; }
    void PlayDefault();
    void StopSound();
    // For animation events: switches the box collider, alternately off and on.
    void SetBoxCollider();
    bool Disabled() const { return disabled; }
    const std::vector<Ref<Core::MWAudioController>>& Sounds() const { return sounds; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickAnim);
    void InitSounds();
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::Animator> anim;
    bool disabled = false;
    std::vector<Ref<Core::MWAudioController>> sounds;
    Ref<Engine::BoxCollider2D> boxCollider;
    bool value = false;
};

// Each tap runs the next state of the list; the first tap runs the second (the first when there is only one).
class MWCHomeClickAnimator : public Core::MWInteractive {
public:
    std::vector<std::string> state;
    int index = 0;

    // For animation events: flips every 2D collider on the object and below it, each by itself.
    void SetCollider();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickAnimator);
    Ref<Engine::Animator> anim;
};

// Each tap shows the next picture of the list on the renderer.
class MWCHomeOnClickSprite : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> sprites;
    int currentSprite = 0; // the picture shown first
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickSprite);
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    Ref<Core::MWClickableObject> clickable;
};

// Each tap switches a set of pictures on or off together. With setBackDelay the state is applied again that many
// seconds after each change, which puts back a picture something else switched meanwhile.
class MWCHomeOnClickSpriteOn : public Core::MWInteractive {
public:
    bool isOn = false;
    std::vector<Ref<Engine::SpriteRenderer>> spriteRenderers;
    float setBackDelay = 0;

protected:
    void WhenStarted() override { SetSprites(); }
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeOnClickSpriteOn);
    void SetSprites();
    void SetBack();
    Engine::Routine StartSetBack();
};

// Each tap shows or hides a set of objects (places, doors, drawers), after the delay of the tap's turn; the object
// cannot be tapped again until that is done.
class MWCHomeOnClickSockets : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> sockets;
    std::vector<float> onClickSetDelays; // seconds, by turn
    bool disableOnStart = false;         // the first switch comes right after start

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickSockets);
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    Engine::Routine SetSockets(float delay);

    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> boxCollider;
    int clicksCount = -1;
};

// Each tap plays the next sound of the list, or one at random.
class MWCHomeClickSound : public Core::MWInteractive {
public:
    enum class Style : std::int32_t { sequence = 0, random = 1 };
    std::vector<Ref<Engine::AudioClip>> sounds;
    Style sequence = Style::sequence;
    int clickCount = 0;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickSound);
};

// A tap puffs the particles of its emitter (the first on its object or below when none is set), at most once for as
// long as the tap's own sound lasts; a tappable without a tap sound never puffs.
class MWCHomeClickableParticleSystem : public Core::MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiater;
    bool onCooldown = false;

    void ResetCooldown() { onCooldown = false; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickableParticleSystem);
    Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
