// The birds of the sky above the aeroplane, while a doll floats down on her parachute. Two birds fly at a time,
// each from its resting place to its own point across the sky; one that arrives goes back to rest and another
// takes its turn. A bird that bumps into the doll turns cross, the doll pulls a face, and after a second the bird
// flies off; two seconds later the doll smiles again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEEmotions;
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAirportBirdTriggerer;

class MWCAirportBirdSpawner : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> birds;     // each with its triggerer
    std::vector<Ref<Engine::SceneObject>> positions; // each bird's point across the sky, in the same order
    Vec2 randomTime{};
    float flySpeed = 3; // world units a second
    int index = 0;      // the bird flying first
    int index2 = 1;     // the bird flying second
    std::vector<Vec3> startpositions;

    // Both birds set off, flapping.
    void StartStartSpawn(float t, Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans);
    void StartStartSpawnSecondTime(float t, Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans,
                                   bool isSecondBird);
    // No more birds are sent and the flapping stops; those on their way fly on.
    void StopSpawn();
    // Every bird back at rest, at once: the sky is left.
    void Rest();
    void CompletedFlight();
    void CompletedFlight2();
    int SafeIndex(int i) const;

protected:
    void WhenStarted() override;

private:
    Routine StartSpawn(Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans);
    Routine StartSpawn2(Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans);
    Routine StartSpawnSecondTime(Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans, bool isSecondBird);
    void Fly(Engine::SceneObject& bird, Vec3 to, bool second);
    void Completed(int which);
    Ref<MWCAirportBirdTriggerer> Bird(int i) const;
};

class MWCAirportBirdTriggerer : public MWBehaviour {
public:
    Ref<MWCAirportBirdSpawner> spawnerScript;
    Ref<Engine::SceneObject> normalBird, angryBird; // the usual and the cross look
    float resetTime = 0;
    Ref<Extensions::MWEInstantiateParticleSystem> inst; // the puff of a bump
    Ref<Engine::Transform> moveToPos;                   // where it flies off to after a bump
    Ref<Engine::AudioClip> birdFlappingSound, birdCollisionSound;
    bool secondBird = false;

    void StartFlapping();
    void StopFlapping();
    // The bird has bumped into this doll.
    void CollidedWithCharacter(Ref<MWDraggableObject> doll);
    void ResetAnimation();
    bool Bumped() const { return bumped.Holding(); }

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCAirportBirdTriggerer);
    Routine CollWithChar();
    Routine Waits(float time);

    Ref<MWAudioController> flappingSound, collisionSound;
    Ref<Engine::Collider2D> birdColl;
    Ref<Extensions::MWEObjectAnimation> normalAnim, angryAnim;
    Ref<Extensions::MWEEmotions> emotions;
    Held bumped; // the bird's collider, off from a bump until it rests again
};

} // namespace Mirrowen::Locations
