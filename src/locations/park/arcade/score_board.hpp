// The counters of an arcade machine: the score and the round's clock. Each takes a value at once, or carried by a
// flying "+N" label that starts where it was earned, flies to the counter, shrinks away there and only then counts.
#pragma once

#include <string>

#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1Game;

class MWCBrisko1Transaction : public MWBehaviour {
public:
    Ref<Engine::SceneObject> transactionPrefab; // the label, with a text below it
    Ref<Engine::Transform> transactionInstanceParent;
    Engine::Ease easeType = Engine::Ease::Linear;
    float transactionSpeed = 2; // world units a second
    bool useColors = false;
    Color positiveValueColor{1, 1, 1, 1};
    Color negativeValueColor{1, 0, 0, 1};

    virtual void Add(int value) = 0;
    // Sends a label from moveFrom; without a label template the value counts at once.
    void Add(int value, Vec3 moveFrom);

private:
    Routine Fly(Ref<Engine::SceneObject> label);
};

class MWCBrisko1Points : public MWCBrisko1Transaction {
public:
    Ref<Engine::WorldText> textField;
    std::string defaultText;
    std::string afterText = "p";
    Ref<MWCBrisko1Game> game; // only its rounds count; none: every value counts
    int currentPoints = 0;

    using MWCBrisko1Transaction::Add;
    void Add(int value) override;
    int CurrentPoints() const { return currentPoints; }
    void Reset();

protected:
    void WhenStarted() override { Reset(); }
    virtual Ref<Engine::WorldText> TextField() const { return textField; }

private:
};

class MWCBrisko1Timer : public MWCBrisko1Transaction {
public:
    using OnTimerFinishEvent = Engine::Event<Ref<MWBehaviour>>;
    static constexpr const char* ScaleTween = "scale";

    OnTimerFinishEvent onTimerFinish;
    Ref<Engine::WorldText> textField;
    std::string defaultText;
    bool isTimerRunning = false;
    float currentTime = 0;

    using MWCBrisko1Transaction::Add;
    // Only while it runs; never below 0.
    void Add(int value) override;
    void StartTimer(float time);
    void StopTimer();

private:
    Routine CountDown(float time);
    void Show(const std::string& text) const;

    RoutineSlot countRoutine;
};

} // namespace Mirrowen::Locations
