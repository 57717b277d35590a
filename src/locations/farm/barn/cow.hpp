// The barn's cow moos when tapped, one of two moos, and not again until three seconds have passed. A bucket held
// under her udder fills while it is held there, with the milking sound and three jets of milk in a row, until it is
// full; taking it away stops the milking.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// What the cow and the milk machine know of a bucket: a thing named "Bucket", whose milk shows as the height of the
// level drawn inside it (its first child's third child; 1 is full, 0.01 empty).
namespace FarmBucket {
bool Is(const MWDraggableObject& draggable);
Ref<Engine::Transform> Level(const MWDraggableObject& bucket);
} // namespace FarmBucket

class MWCFarmHouseCow : public MWBehaviour {
public:
    static constexpr float Step = 0.01f;

    Ref<Engine::AudioClip> sound, sound2, milkingSound;
    Ref<Extensions::MWEInstantiateParticleSystem> part1, part2, part3;
    bool isPlaying = false, isPlayingMilking = false;

    void NotPlaying() { isPlaying = false; }
    static void Fill(Engine::Transform& milk);
    void StopAC();

protected:
    void WhenStarted() override;

private:
    void Cow_OnPointerDown();
    void UdderSocket_OnDraggableHoldOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void UdderSocket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void StopMilking(MWDraggableObject& bucket);
    Routine DelayParticles(Ref<MWDraggableObject> bucket);

    Required<MWDraggableObject> cow{this};
    Ref<MWSocket> udderSocket;
    Ref<MWAudioController> milkingAC;
    Ref<Engine::Transform> milk;
    TimedCall quiet;
    RoutineSlot jets; // the cow's only routine: the three jets in a row
};

} // namespace Mirrowen::Locations
