// The fire engine's turning ladder. A tap on its lever raises it to eight degrees over a second, or lowers it back;
// the bucket at its end stays level, and slides along the ladder under the finger.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationFireTruckLadder : public MWBehaviour {
public:
    Ref<Engine::SceneObject> ladder;
    Ref<Engine::SpriteRenderer> ladderUpIndicator, ladderDownIndicator;
    Ref<Engine::SceneObject> bucket;
    bool isOpen = false;
    bool isPlaying = false;
    Ref<Engine::AudioClip> sound;

    void OnPointerDown();
    // Folds an open ladder at once into a new turn, whatever turn was running.
    void Fold();

protected:
    void WhenStarted() override;

private:
    Routine Turn();
    Required<MWClickableObject> lever{this};
    Ref<MWAudioController> ac;
    Held leverShut;
    RoutineSlot turning;
};

class MWCFireStationLadderBucket : public MWBehaviour {
public:
    Ref<Engine::SceneObject> bucket;
    static constexpr float reach = 2.85f;

protected:
    void WhenStarted() override;

private:
    void HandleDrag(Vec2 position);
    Required<MWClickableObject> click{this};
};

class MWCFireStationFireTruckBackDoors : public MWBehaviour {};

} // namespace Mirrowen::Locations
