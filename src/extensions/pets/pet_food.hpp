// Feeding pets. A box of kibble (MWEPetFood) held over a food bowl tips over and pours, one portion each
// `stateChangeInterval` seconds, while its own look empties step by step; emptied, it drops from the finger, vanishes
// and comes back full where it first stood. The bowl (MWEPetFoodBowl) is carried too: held at a pet's or a doll's
// mouth it is eaten from, one portion each `eatDelay` seconds. Times are seconds of game time.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

class MWEPetFoodBowl : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::SpriteRenderer>> states; // the portions, filled from the first
    float eatDelay = 1.5f;
    Ref<Engine::AudioClip> eatSound, pourSound;
    Ref<Engine::ParticleSystem> eatEffect;
    Core::SensitiveType mouthSocket, charMouthSocket;
    bool canEat = true;

    bool hasFood() const { return _hasFood; }
    bool isFull() const { return _currentState >= static_cast<int>(states.size()); }
    int Portions() const { return _currentState; }
    void addFood(Ref<Engine::Sprite> sprite);
    void removeFood();
    static void SetSpritesInChildren(Engine::SceneObject& o, Ref<Engine::Sprite> sprite);

protected:
    void WhenStarted() override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnOverHoverExit(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWEPetFoodBowl);
    void BowlReset();

    TimedCall eating; // the portion a mouth at the bowl eats next

    Ref<Core::MWAudioController> _eatAudio, _pourAudio;
    Ref<Core::MWDraggableObject> _draggable;
    int _currentState = 0;
    bool _hasFood = false;
};

class MWEPetFood : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::SpriteRenderer>> states; // the fill looks, full first; one is shown
    std::vector<Ref<Engine::Sprite>> bowlFoodStateSprites;
    float stateChangeInterval = 1.5f;
    bool respawnAfter = true;
    bool destroyWhenEmpty = false;
    bool resetAfterEachState = false;
    float respwanInterval = 2;
    Vec2 offset{0.3f, 0.3f}; // where the picture is held from the bowl's region while pouring
    // The kibble falling at the end of each step, made at run time so that it is never saved with the room, and
    // the picture of one piece of it (none: the effect's own).
    Ref<MWEInstantiateParticleSystem> psInstance;
    Ref<Engine::Sprite> psPourTexture;
    Core::SensitiveType container; // the hover tag of the bowls' regions

    int CurrentState() const { return _currentState; }
    Ref<Engine::ParticleSystem> PourParticles() const { return _pourPS; }
    bool IsPouring() const { return _tweening; }
    void respawn();
    void ResetState();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnOverHoverExit(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWEPetFood);
    void Reset();
    void StartReset();
    void EndStep();
    void PoolReset() { ResetState(); }

    TimedCall respawning; // the emptied box coming back
    Engine::Routine Tilt();

    int _currentState = 0;
    Ref<MWEPetFoodBowl> _bowl;
    Ref<MWHovering> _hover;
    Ref<Core::MWDraggableObject> _draggable;
    Ref<Engine::ParticleSystem> _pourPS;
    bool _isEmpty = false, _tweening = false, hooked = true, respawnPending = false;
    Vec2 _initialWorldPosition;
    Engine::RoutineSlot tilt;
};

} // namespace Mirrowen::Extensions
