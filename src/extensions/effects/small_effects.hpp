// Small effects that scenes put on objects: a burst where a thing is tapped, a puff where it disappears, effect
// objects that remove themselves, a ball's bounce sounds, a random variant of a group, a lipstick or hair dye, and a
// board whose top flips open. Effect objects made here are never saved with the room. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class AudioClip;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWECharacterController;
class MWEFoodItem;

// A short burst, with a sound, where the thing is tapped (a carried thing) or pressed (a button).
class MWEOnClickParticleSystem : public Core::MWInteractive {
public:
    DelegatePosition OnCreateParticleSystem; // the effect object, and where
    Delegate OnPlayParticleSystem;           // before an effect is made
    Engine::Ref<Engine::AudioClip> sound;
    Engine::Ref<Engine::SceneObject> ps; // the effect's template
    bool setRotationZero = true;

    // An effect at that world point; the event only when callEvent.
    void PlayParticleSystem(bool callEvent, float posX, float posY);

protected:
    void WhenStarted() override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnTapped(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    // Removes an effect once it has played; kinds of tap effect that keep theirs override it.
    virtual void DestroyCreatedPs(Engine::Ref<Engine::SceneObject> effect, float delay);

private:
    MW_REFLECTED(MWEOnClickParticleSystem);
    Engine::Ref<Core::MWDraggableObject> draggable;
    Engine::Ref<Core::MWClickableObject> clickable;
};

// A puff where the object disappears: deactivated, destroyed or pooled. With a countdown the object also leaves on
// its own some time after it was let go, unless it lies in a socket.
class MWEDestroyEffect : public Core::MWInteractive {
public:
    static inline std::vector<std::string> ignoredSocketTags{"Miscs\\TrashCan"};

    Engine::Ref<Engine::SceneObject> effectGO; // the template, kept inactive
    bool destroyIfInSocket = false;
    float countdown = 0; // 0: no countdown
    float effectDuration = 1;
    bool dontTrigger = false;

    // Takes the object out of play, unless it lies in a socket and destroyIfInSocket is clear.
    void Destroy();
    // Not in a socket, or in one whose tag is not ignored.
    bool Valid() const;

protected:
    void WhenEnabled() override { spawned = false; }
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEDestroyEffect);
    void Spawn();

    float timer = 0;
    bool inHand = false;
    bool spawned = false;
    Engine::Ref<MWEFoodItem> foodItem;
};

// An effect object that removes itself when its particles are done, or half a second after the doll it hangs on
// falls asleep, with its own sound while it lasts.
class DestroyParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioClip> sound;
    bool loop = false;

    // Stops the particles and removes the effect half a second later.
    void DestoryMe();

protected:
    void WhenEnabled() override;

private:
    MW_REFLECTED(DestroyParticle);
    void StateChanged(CharState state);
    void Remove();

    Engine::Ref<Core::MWAudioController> aud;
    Engine::Ref<MWECharacterController> dhc;
    bool start = false;
};

// Marks a particle object whose sorting keeps in step with the framework's depth sorting.
class MWEUpdateParticleSorting : public Core::IRequireOrderAndLayerUpdate {
private:
    MW_REFLECTED(MWEUpdateParticleSorting);
};

// A ball's contact sounds: one for the net, one for anything else.
class MWEOnGroundSound : public Core::MWInteractive {
public:
    Engine::Ref<Engine::AudioClip> ballHittingGround, ballInNet;

protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWEOnGroundSound);
};

// Shows one child of a group at random, and another at each press; the rest wait far above, out of sight.
class MWEEnableRandomObject : public Core::MWInteractive {
public:
    Core::RComponent enableChild; // the transform whose children are the variants

protected:
    void WhenStarted() override { Pick(); }
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEEnableRandomObject);
    void Pick();
};

// A lipstick or a hair dye: brought over a doll's hover region of its tag, it colours the lips or the hair.
class MWEColor : public Core::MWInteractive {
public:
    enum class Component : std::int32_t { Lipstick = 0, Hair = 1 };
    Component component = Component::Lipstick;
    Engine::Color color = Engine::Color::White();
    Core::MWHoverTag socket; // the hover regions that react
    Engine::Ref<Engine::AudioClip> sound;

protected:
    void OnOverHoverEnter(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEColor);
};

// A board whose top flips open and shut at each press, with a sound when it opens.
class MWEActionBoard : public Core::MWInteractive {
public:
    Engine::Ref<Engine::SpriteRenderer> topSprite;
    Engine::Ref<Engine::AudioClip> sound;
    bool isOpen = false;

protected:
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEActionBoard);
};

} // namespace Mirrowen::Extensions
