// A juice machine of the selling room: a cup put under it starts it, a tap switches it on or off. Switched on with a
// cup in place it fills the cup with its juice, one serving a cup; on with no cup it pours into nothing for two
// seconds, and a cup slid under that stream fills for free. Run out of servings, it refills by itself after a wait.
// The level bar shows the servings left; the lever shows whether it runs.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECup;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBakeryJuiceMachine : public MWInteractive {
public:
    static constexpr float NoCupPour = 2, FillSpeed = 0.05f;

    Delegate OnIsFull;  // a pour into a cup has ended
    Delegate OnFilling; // a cup starts filling
    Engine::Color32 liquidColor{255, 160, 40, 255};
    Ref<Engine::SceneObject> liquidLevel;
    Ref<Engine::AudioClip> sound, soundWithNoGlass;
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    int refills = 10;
    float refillInterval = 30;
    bool isOn = false;
    bool refillWhenEmpty = true;
    Ref<Engine::SceneObject> leverOn, leverOff;
    bool autoStart = true;
    Ref<MWSocket> _socket;

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);
    void ToggleMachine();
    void StopPouring();
    void Refill();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryJuiceMachine);
    Color Juice() const { return liquidColor.ToColor(); }
    bool RefusesCup(Ref<MWDraggableObject> draggable, Vec2 position);
    Ref<MWDraggableObject> ActiveInSocket() const;
    Ref<Extensions::MWECup> CupInSocket() const;
    void Lever(bool on);
    void SwitchOff();
    void StopStream(bool clear = false);
    void ScheduleRefill();
    void CupIn(Ref<MWDraggableObject> draggable);
    void CupOut(Ref<MWDraggableObject> draggable);
    void Controller_OnIsFull();
    void RaiseIsFull() { OnIsFull.Raise(Ref<MWBehaviour>(this)); }

    Ref<MWAudioController> _audio;
    int _currentLevel = 0;
    TimedCall stopPouring;
    std::vector<TimedCall> pendingRefills;
};

// The steam of the coffee machine between the two juice machines: it rises while either of them fills a cup.
class MWCBakeryCoffeeMachineParticleSystem : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> psInst;
    Ref<MWCBakeryJuiceMachine> left, right;
    bool leftIsOn = false, rightIsOn = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryCoffeeMachineParticleSystem);
    void Filling(Ref<MWBehaviour> machine);
    void Full(Ref<MWBehaviour> machine);
    void Steam(bool on);
};

} // namespace Mirrowen::Locations
