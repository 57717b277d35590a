// The milk machine: a full bucket carried over its funnel tips over and pours into the tank; a glass or a cup in its
// glass place fills from the full tank when the start button is pressed (or at once, for a machine that starts by
// itself). A funnel that has just taken a bucket waits a moment before it takes another.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseMilkMachine : public MWBehaviour {
public:
    static constexpr float CooldownTime = 0.8f;
    static constexpr float FillTime = 0.7f;

    Ref<MWClickableObject> startButton;
    Ref<MWSocket> bucketSucket, glassSocket;
    Ref<Engine::Transform> milkQuantity; // the tank's level: its height, 1 for full
    Ref<Engine::AudioClip> finishSound, pourMilk;
    Vec2 bucketOffsetOnSocket{0.2f, -0.3f};
    bool autoStart = false;
    bool canPour = false, cooldown = false, hasBeenClicked = false;

    void Cooldown() {
        canPour = true;
        cooldown = false;
    }
    bool Filling() const { return fill.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void BucketSucket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void GlassSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void StartButton_OnPointerDown();
    Routine FinishFill();
    Routine MoveBack(Ref<MWDraggableObject> bucket);
    Routine FillBottle(Ref<Extensions::MWEFoodItem> glass);
    float Tank() const;

    TimedCall cooling;
    RoutineSlot pour, fill;
    std::vector<Held> glassHeld;
};

} // namespace Mirrowen::Locations
