// Care items: small carried props that change a doll or a pet when held over, or put on, one of its sockets or
// hover regions. A diaper for babies, shampoo, a toothbrush, a make-up remover, a hair dye, a perfume, a gas mask
// that breathes, and a pillow that shows whether a head rests on it. They act through the doll's and the pet's own
// operations and records. Times are seconds, angles degrees.
#pragma once

#include <string>

#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFadeObject;

using SensitiveType = Core::MWTagsDefinitions::SensitiveType;

// Put on a baby (its outfit socket, or a hand), it turns used, fades and falls from the baby. It is clean again in
// every save and when it comes back from its pool.
class MWEDiaper : public Core::MWInteractive {
public:
    SensitiveType mySocketTag{"Default\\CharOutfit"};
    Engine::Ref<Engine::SpriteRenderer> mySpriteRenderer; // the first below when not set
    Engine::Ref<Engine::Sprite> usedSprite;               // without it the diaper does nothing
    bool disableScriptAfterUse = true;

    void UpdateSprite(Engine::Ref<Engine::Sprite> sprite);

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnOverSocketEnter(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnOverSocketUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnOverSocketRecieve(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEDiaper);
    void BackToPool();

    Engine::Ref<Core::MWPhysics> physics;
    Engine::Ref<Core::MWSocket> currentSocket;
    // The socket the finger let go over: leaving its region comes before the release itself.
    Engine::Ref<Core::MWSocket> releasedOver;
    Engine::Ref<MWEFadeObject> fadeObject;
    Engine::Ref<Engine::Sprite> defaultSprite;
    Engine::Ref<Core::MWDraggableObject> draggable;
};

// Held over a doll's or a pet's hat socket, it tilts and foams the hair.
class MWEShampoo : public Core::MWInteractive {
public:
    // The foam's template: kept beside the rooms, as particles are never saved, and found again by its identifier
    // after a restart.
    Core::RGameObject bubbles;
    Engine::Ref<Engine::Sprite> closed, opened;
    Engine::Ref<Engine::AudioClip> bubbleSound;
    float resetAfter = 30;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOverSocketHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnOverSocketExit(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEShampoo);
    void Tilt(const char* tag, float angle);
    void Cancel(const char* tag);
    void ShowBottle(const Engine::Ref<Engine::Sprite>& look);
    std::string Tag(const char* tag) const;

    Engine::Ref<Core::MWDraggableObject> draggable;
};

// Held at a mouth, its bristles snap to it and, after brushDelay, it scrubs with toothpaste foam and a sound.
class MWEToothbrush : public Core::MWInteractive {
public:
    float leftSideRotate = 0;
    bool leftMirror = false;
    bool left = true;
    float rightSideRotate = 0;
    bool rightMirror = false;
    float brushDelay = 1.2f;
    float brushLength = 0.5f;
    float brushSpeed = 10;
    Engine::Vec2 brushLocation; // the bristles, in the brush's own space
    Engine::Ref<Engine::SceneObject> toothpasteParticle;
    Engine::Ref<Engine::AudioClip> brushSound;
    SensitiveType mouthSocket{"DefaultHover\\CharMouth"};
    bool canBrush = true;

    Engine::Vec2 BrushPoint() const;
    Engine::Ref<Core::MWDraggableObject> Draggable() const { return mwo; }
    bool Scrubbing() const { return scrub.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnOverHoverEnter(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;
    void OnOverHoverHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;
    void OnOverHoverExit(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEToothbrush);
    void StopBrushing();
    void SetMirrored(bool mirrored);
    Engine::Routine YScrub();

    Engine::Ref<Core::MWDraggableObject> mwo;
    Engine::Ref<Engine::SceneObject> tempPart;
    Engine::Ref<Core::MWAudioController> aud;
    Engine::RoutineSlot scrub;
};

// Wiped over a doll's face socket it takes off make-up, lip colour and the face mask; over a pet's empty wear
// socket it washes the pet. Once used it does nothing until it has been back to its pool.
class MWEMakeupRemover : public Core::MWInteractive {
public:
    SensitiveType target;
    Engine::Ref<Engine::SceneObject> used; // the used look
    Engine::Ref<Engine::AudioClip> sound;
    Engine::Ref<MWEInstantiateParticleSystem> effect;
    float removeFacialDuration = 0.5f;
    bool wasUsed = false;

    void SetSprites(bool fresh);

protected:
    void WhenStarted() override;
    void OnOverSocketEnter(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEMakeupRemover);
    void UseEffect();
    void Rearm();
    Engine::Routine YFadeOut(Engine::Ref<Engine::SpriteRenderer> facial);

    Engine::Ref<Core::MWSprites> sprites;
    Engine::Ref<Core::MWDraggableObject> draggable;
};

// A hair dye (or, with removeColor, a shampoo that washes the dye out) dragged over a doll's socket of its tag.
class MWEHairColor : public Core::MWInteractive {
public:
    SensitiveType myTag;
    Engine::Color myColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> ps;
    Engine::Ref<Engine::AudioClip> effectSound;
    bool removeColor = false;
    Engine::Ref<MWECharacterController> charController;

protected:
    void WhenDestroyed() override;
    void OnOverSocketDrag(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEHairColor);
    void CreateParticleSystem(Core::MWSocket& socket, Engine::Color color);
    Engine::Ref<Engine::SceneObject> createdPs;
};

// Held over a doll's outfit, it puffs at most once every 1.6 s.
class MWEHotelPerfume : public Core::MWInteractive {
public:
    Engine::Ref<Engine::AudioClip> perfumeSound;
    bool alreadyCalled = false;

protected:
    void WhenStarted() override;
    void OnOverSocketHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEHotelPerfume);
    Engine::Ref<Engine::ParticleSystem> particle;
};

// Put on a doll's mask socket, it breathes for 3 s.
class MWEGasMaskSound : public Core::MWInteractive {
public:
    Engine::Ref<Engine::AudioClip> darthSound;

    bool Breathing() const;

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGasMaskSound);
    void DisableSound();
    Engine::Ref<Core::MWAudioController> ac;
};

// A pillow with two looks: flat while a head rests on it, plump otherwise.
class MWEPillow : public Core::MWInteractive {
public:
    Engine::Ref<Engine::Sprite> sprite0, sprite1; // with something resting on it, and with nothing

    // state: the number of things resting on the pillow's spot.
    void SetState(int state, bool isinBed);
    Engine::Ref<Core::MWDraggableObject> MWO() const { return mwo; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEPillow);
    Engine::Ref<Core::MWDraggableObject> mwo;
};

} // namespace Mirrowen::Extensions
