// The bird's nest: eggs that show up a while after the room opens and hatch at a tap, a chick blinking in each; at
// every fourth hatching the mother bird celebrates, the flowers round the nest open, and later they close again
// and the eggs are whole and hidden once more.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolEgg : public MWInteractive {
public:
    static constexpr float blinkMin = 2, blinkMax = 6, blinkTime = 0.2f;

    std::vector<Ref<Engine::Sprite>> frames; // the hatching; 0 is the whole egg
    float animationSpeed = 0.1f;
    Ref<Engine::AudioClip> sound;
    float activateIn = 2;
    bool clickable = false;

    void Despawn(float timer);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine Spawn();
    Routine Hatch();
    Routine ResetEgg(float timer);
    Routine Blink();
    void Whole();

    Ref<Engine::SpriteRenderer> spr, eye;
    RoutineSlot life, blinking;
};

class MWCPreschoolMotherBird : public MWBehaviour {
public:
    static inline Ref<MWCPreschoolMotherBird> Instance;
    static constexpr int eggsToCelebrate = 4;

    Ref<Engine::SceneObject> decorations, eggs;
    std::vector<Ref<Engine::Sprite>> frames;
    Ref<Engine::AudioClip> soundOnAllEggsHatch;
    float despawnTime = 8;
    float animationSpeed = 0.1f;
    int eggsHatched = 0;

    void EggHatched();

protected:
    void WhenStarted() override;

private:
    void Blossom();
    Routine PlayAnim();
    Routine Blink();

    Ref<Engine::SpriteRenderer> spr, eye;
    RoutineSlot anim, blinking;
};

class MWCPreschoolFlower : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> frames; // closed first, open last
    float animationSpeed = 0.1f;

    void TriggerBlossom(float timer);

protected:
    void WhenStarted() override;

private:
    Routine Blossom();
    Routine UnBlossom(float timer);
    void Show(std::size_t i);

    Ref<Engine::SpriteRenderer> spr;
    RoutineSlot opening, closing;
};

} // namespace Mirrowen::Locations
