// The living room's stand mixer. A tap lowers its head when it is up; with a cup in its place the whisk goes into
// the cup, the motor starts and runs, and the head rises again by itself; without a cup the head only nods. The
// kitchen's recipe bowls drive the same mixer when a recipe is made. While the head moves it takes no tap; a save
// meanwhile finds the head up and the mixer free.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/recipes/stand_mixer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseMixer : public Extensions::MWEStandMixer {
public:
    static constexpr float Up = 90, Down = 0;
    static constexpr float TurnTime = 1;
    static constexpr float RiseWithCup = 3.3f, RiseWithoutCup = 1.1f;

    Ref<Engine::Transform> top, mixerhand;
    Vec2 mixerHandInCup{0, 0}, mixerHandOnMixer{0, 0};
    Ref<Engine::AudioClip> offSound, onSound, loopSound;
    bool isUp = true;
    bool isCupInside = true;

    bool IsCupInside() const override { return isCupInside; }
    void StartMixer() override;
    void MoveDown() override;
    void MoveUp();
    // Whether a cup really stands in the place: the flag alone may be left over from a room without one.
    bool HasCup() const;
    bool Busy() const { return lock.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandlePointerDown();
    void HandleReceivedObject(Ref<MWDraggableObject> cup);
    void HandleRemovedObject();
    void Raised();
    void MoveMixer(Ref<MWDraggableObject> cup);
    Routine Check(Ref<MWDraggableObject> cup);
    Routine WaitForItemToSpawn(Ref<MWDraggableObject> cup);
    void HoldCup();
    void Turn(Engine::Transform& t, float z, Engine::Ease ease, bool raise);

    Ref<MWSocket> socket;
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> ac;
    Held lock, cupStill;
    TimedCall rise;
    RoutineSlot check;
};

} // namespace Mirrowen::Locations
