// A mould such as a sand bucket. It fills level by level, by taps or by a tool from outside (the sand shovel adds a
// level per load), and a full mould tapped where it stands turns over, empties and leaves a shape behind: a sand
// castle. The emptying is a short motion of animationLength seconds along two curves; the mould is not simulated
// while it runs and falls onto the surface below at its end.
#pragma once

#include <vector>

#include "engine/math/animation_curve.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFillAndSpawn : public Core::MWInteractive {
public:
    // Who takes a step: a tap on the mould, or only a call from outside.
    enum class ReactionType : std::int32_t { Tap = 0, Extarnal = 1 };

    Delegate OnSpawned;                              // an emptying begins
    int state = 0;                                   // fill level: 0 empty, states.size() - 1 full
    std::vector<Ref<Engine::SpriteRenderer>> states; // one look per level
    ReactionType stateChangeBy = ReactionType::Tap;
    Ref<Engine::SceneObject> spawnObject; // the shape left behind, kept inactive
    Vec2 offset;                          // of the shape from the mould, world units
    float spawnPause = 0;                 // seconds the emptying waits once the shape is made
    ReactionType spawnBy = ReactionType::Tap;
    float animationLength = 1;
    float animationStrength = 1;
    Engine::AnimationCurve animationX, animationY;            // offsets from the rest position over time 0..1
    std::vector<Ref<Engine::SpriteRenderer>> animationStates; // the frames of the turning over
    Ref<Engine::SceneObject> spawnedObject;                   // the shape made last, until the pause is over

    // One level more, up to full; nothing while it empties.
    void AdvanceState();
    // Starts the emptying of a full mould that stands free.
    void Spawn();
    bool Emptying() const { return coSpawn.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEFillAndSpawn);
    void SetState(int s);
    void SetAnimationState(int i);
    void Animate(float t);
    void SpawnObject();
    void HandleDestroy();
    Engine::Routine IE_Spawn();

    Engine::RoutineSlot coSpawn;
    Ref<Core::MWDraggableObject> draggable;
    Vec2 oPos;
};

} // namespace Mirrowen::Extensions
