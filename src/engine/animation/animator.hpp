// The animator: plays the states of its controller on its object and the objects below it.
//
// It steps in the animation phase with the game clock, drawn or not. Play switches state inside the call, so the
// state's name, time and length read back at once; the pose follows in the next animation phase. Normalised time
// keeps growing past 1 after a one-shot ends, the pose holding its last key. Speed 0 pauses; a disabled animator
// freezes its pose.
//
//   door->Play("Base Layer.close");
//   if (door->IsInState("close") && door->NormalizedTime() >= 1) ...
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

struct FieldInfo;

class Animator;

// A behaviour that follows one state of the animator on its own object: it is told when the state begins, after each
// frame's pose while the state plays, and when the animator leaves it for another state (or plays it anew). Only
// enabled ones are told. A state's behaviours may play another state from these hooks.
class AnimatorStateBehaviour : public Behaviour {
public:
    std::string state; // the state's name, as the controller writes it

    AnimatorStateBehaviour() { ++instances; }
    ~AnimatorStateBehaviour() override { --instances; }
    // How many exist: while there are none, animators look for none.
    static inline std::size_t instances = 0;

    virtual void StateEntered(Animator&) {}
    virtual void StateUpdated(Animator&) {}
    virtual void StateExited(Animator&) {}
};

class Animator : public Behaviour {
public:
    AnimatorController controller;
    float speed = 1; // times every state's own speed

    Animator();
    ~Animator() override;
    // Every animator that exists, in no order: the few below an object are found among them without a walk over
    // every object of its tree.
    static std::span<Animator* const> All() { return Everyone(); }

    // Starts over with a new controller in its default state. A controller set as a field is taken up on first use.
    void SetController(AnimatorController c);

    // By name, or "<layer>.<name>"; normalisedTime 0 is the start, 1 the end. False when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    const std::string& StateName() const;
    bool IsInState(std::string_view state) const;
    // Seconds and cycles into the current state (both keep growing), and its clip's length in seconds.
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;
    float StateLength() const;
    float Speed() const { return speed; }
    void SetSpeed(float s) { speed = s; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Advances the state, fires the events passed, takes transitions, and poses the objects. The animation phase
    // calls it once a frame.
    void Advance(float seconds);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Setup();
    int FindState(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    void Pose();
    void FireEvents(float from, float to);
    // Tells the state behaviours of the state that they entered, stayed in or left it.
    template <class Hook>
    void TellStateBehaviours(int state, Hook hook);
    bool Holds(const AnimatorTransition& t) const;
    float* Parameter(std::string_view name);
    const float* Parameter(std::string_view name) const;

    // Where each track of the current clip writes.
    struct Binding {
        RefBase target;   // a transform, or the component holding the field
        int channel = -1; // 0-2 position, 3-5 rotation, 6-8 scale; -1 for a field
        const FieldInfo* field = nullptr;
        int element = 0; // which float of a vector or colour field
    };
    // Kept for the life of the program, so that an animator freed as it ends still finds it.
    static std::vector<Animator*>& Everyone() {
        static auto* everyone = new std::vector<Animator*>;
        return *everyone;
    }
    std::size_t everyoneSlot_ = 0; // where it stands in Everyone()

    std::vector<float> values_; // the parameters' values, in controller order
    std::vector<Binding> bindings_;
    int state_ = -1;
    float stateTime_ = 0;
    bool setUp_ = false;
    bool posePending_ = false;
};

} // namespace Mirrowen::Engine
