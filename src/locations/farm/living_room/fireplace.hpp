// The living room's fireplace and the log bucket beside it. A tap lights a small fire or puts it out; a log put on
// the hearth burns away, lighting the fire, or making a burning fire blaze; a fire goes out by itself two minutes
// after it was lit. The bucket shows as many drawn logs as logs have been put into it. A log is a thing whose name
// holds "Log"; anything else is thrown out of the hearth and the bucket.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

namespace FarmLog {
bool Is(const MWDraggableObject& draggable);
}

class MWCFirePlace : public MWBehaviour {
public:
    static constexpr float BurnTime = 120;

    Ref<MWSocket> logSocket;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> partInst;
    Ref<Extensions::MWEInstantiateParticleSystem> bigFire, bigFire1;
    Ref<Engine::AudioClip> sound;
    bool fireIsOn = false;
    std::vector<Ref<Engine::ParticleSystem>> particles; // the small flames, found again at each tap
    Ref<MWAudioController> ac;                          // the crackle

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    Routine StopFire();
    void Clickable_OnPointerDown();
    void HandleRecievedObject(Ref<MWDraggableObject> draggable);
    void TakeController();
    void Light();
    void PutOut();

    Ref<MWClickableObject> clickable;
    RoutineSlot timer;
};

class MWCLogBucket : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    std::vector<Ref<Engine::SpriteRenderer>> logSprites;
    int index = 0;

protected:
    void WhenStarted() override;

private:
    void HandleRecievedObject(Ref<MWDraggableObject> draggable);
    void HandleRemovedObject(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
