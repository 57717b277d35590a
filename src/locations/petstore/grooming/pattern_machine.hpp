// The grooming room's pattern machine. A cat or a dog set in its place shows in the machine's window as it is: its
// body, its fur pattern and, for a cat, its third layer, in their colours. The left and right arrows step through
// the fur patterns of the pet's kind, round at either end; the down arrow puts the pattern shown on the pet, which
// stands up while the new pattern fades in, with stars and a sound. Other pets leave the window empty.
#pragma once

#include <vector>

#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstorePatternChanger : public MWBehaviour {
public:
    // One fur pattern, as the pet wears it sitting and standing.
    struct sitandstandPatterns {
        Ref<Engine::Sprite> sitPattern, standPattern;
    };
    // Where the window shows the pattern and the body of a kind (local places).
    struct PatternAndBodyPos {
        Vec2 patternPos, bodyPos;
    };

    std::vector<sitandstandPatterns> catPatterns, dogPatterns;
    PatternAndBodyPos dog, cat;
    Ref<Engine::SpriteRenderer> pattern, body, catBodyPattern; // the window's layers
    Ref<MWClickableObject> leftArrow, rightArrow, downArrow;
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> stars;
    Ref<Engine::AudioClip> sound;

    int current = 0;             // the pattern shown, in the list of the pet's kind
    bool isSmthInSocket = false; // a cat or a dog stands in the place

    // The first pattern whose standing picture is this one; the last when none is.
    static int CurrentSpriteIndex(const std::vector<sitandstandPatterns>& list, const Ref<Engine::Sprite>& stand);

protected:
    void WhenStarted() override;

private:
    void HandleReceived();
    void HandleRemoved(Ref<MWDraggableObject> draggable);
    void HandleColorChanged();
    void HandleLeft();
    void HandleRight();
    void HandleDown();
    void Step(int by);
    void ShowCurrent();
    // The cat or dog in the place, and the patterns of its kind.
    Ref<Extensions::MWEPetController> Groomed() const;
    const std::vector<sitandstandPatterns>& PatternsOf(const Extensions::MWEPetController& pet) const;
    Routine Apply(int index, std::vector<sitandstandPatterns> list, Ref<Extensions::MWEPetController> pet);

    Ref<Extensions::MWEPetController> watched; // whose colour changes the window follows
    RoutineSlot applying;
};

} // namespace Mirrowen::Locations
