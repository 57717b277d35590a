// The small tap and frame reactions of props: a renderer that flips through sprites, a carried thing that shows
// another picture in the hand, on the ground and in chosen sockets, a tap that toggles an animator between two
// states, a switch with an on and an off sound, and a tap that kicks a body. Times are seconds of game time,
// angles degrees.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEStackable;

// Swaps the sprite of one renderer, frame by frame. There is no start event; a second PlayAnimation while playing
// adds a second chain of steps.
class MWESpriteAnimation : public MWBehaviour {
public:
    Delegate onEndAnim;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::Sprite>> sprites;
    float frameSpeed = 0.1f;
    bool loop = false, circularPlay = false, playFromStart = false;
    int index = 0;
    bool isPlaying = false, inverse = false;

    bool IsPlaying() const { return isPlaying; }
    void PlayAnimation();
    void StopAnimation();
    // Shows the first sprite; the index stays.
    void ResetAnimation();
    // Runs to the next end and stops there.
    void StopLooping();
    void Step();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESpriteAnimation);
};

// A carried thing's picture by where it is: held, on the ground, or in a socket of one of the listed tags.
class MWESpriteManager : public Core::MWInteractive {
public:
    bool setDragStateOnDestroy = false;
    Ref<Engine::Sprite> onDrag;
    float onDragRotation = 0;
    bool setGroundStateOnDestroy = false;
    Ref<Engine::Sprite> onGround;
    float onGroundRotation = 0;
    Ref<Engine::Sprite> inSocket;
    float inSocketRotation = 0;
    std::vector<Core::SensitiveType> sockets; // the socket tags that take the in-socket picture
    bool noStackInGivenSockets = false;       // in those sockets the thing does not stack

    // Nothing while things are stacked on it.
    void SetMainSprite(Ref<Engine::Sprite> newSprite, float newRotation, bool updateColliders);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnBeforeSocketReceive(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverHoverUp(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWESpriteManager);
    bool Listed(const Core::SensitiveType& tag) const;
    void DraggableDestroyed(Ref<MWBehaviour> sender);

    Ref<Core::MWSprites> spritesSet;
    Ref<MWEStackable> stackable;
    Ref<Core::MWDraggableObject> draggable;
};

// A tap alternates an animator between two states, each with its sound.
class MWEToggleAnimation : public MWBehaviour {
public:
    Ref<Core::MWClickableObject> clk;
    bool closed = true;
    Ref<Engine::Animator> Anim;
    std::string AnimationName1, AnimationName2;
    Ref<Engine::AudioClip> sound1, sound2;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEToggleAnimation);
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);
};

// A switch: each release turns it on or off, with the animator's "click" and "Default" states and their sounds.
class MWEClick : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> onSound;
    float onSoundVolume = 1;
    bool isLoop = false;
    Ref<Engine::AudioClip> offSound;
    float offSoundVolume = 1;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEClick);
    void On();
    void Off();
    Ref<Core::MWAudioController> aud;
    Ref<Engine::Animator> anim;
};

// A tap kicks the object's body: an impulse, or a spin.
class MWEForceClick : public Core::MWInteractive {
public:
    bool addTorque = false;
    float torque = 0;
    Vec2 force;

    Ref<Engine::Rigidbody2D> Rigid();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEForceClick);
    Ref<Engine::Rigidbody2D> _rigid;
};

} // namespace Mirrowen::Extensions
