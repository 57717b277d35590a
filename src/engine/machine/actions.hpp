// The engine's own state-machine actions. Each runs on the machine's object unless given another target; an empty
// event name sends nothing.
#pragma once

#include <string>

#include "engine/machine/machine_action.hpp"
#include "engine/machine/machine_variable.hpp"
#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class StateMachine;

// Waits, then finishes and sends `doneEvent`. Even 0 s costs a frame.
class WaitAction : public MachineAction {
public:
    float seconds = 1;
    bool unscaled = false; // counts time that ignores the time scale
    std::string doneEvent;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
    void Frame() override;
    double startedAt_ = 0;
    std::uint64_t startFrame_ = 0;
};

// Activates or deactivates an object, and optionally undoes it when the state is left.
class ActivateAction : public MachineAction {
public:
    Ref<SceneObject> target; // empty: the machine's own object
    bool active = true;
    bool undoOnExit = false;

private:
    void Enter() override;
    void Exit() override;
};

// Moves an object to a position (or by an offset) in a time, linearly; finishes and sends `doneEvent` on arrival.
class MoveAction : public MachineAction {
public:
    Ref<SceneObject> target; // empty: the machine's own object
    Vec3 to;
    bool relative = false; // `to` is an offset from where the object stands on entry
    bool local = false;    // local position rather than world
    float seconds = 0;     // 0: at once
    std::string doneEvent;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
    void Frame() override;
    void Place(Vec3 p) const;
    Vec3 from_, dest_;
    double startedAt_ = 0;
};

// Plays a sound by calling the registered operation "Play" of a component (an audio source).
class PlaySoundAction : public MachineAction {
public:
    Ref<Component> source;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
};

// Gives a variable a value: the one of `value` for the variable's kind, or that of another variable.
class SetVariableAction : public MachineAction {
public:
    std::string variable;
    MachineVariable value;
    std::string fromVariable; // when set, copies this variable's value instead
    bool everyFrame = false;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
    void Frame() override;
    void Apply() const;
};

// Calls a registered operation by name on every component of an object (and its parents when `upwards`), with
// the argument of `argument` (a set value of its kind) or of a variable. Having no receiver is fine.
class CallOperationAction : public MachineAction {
public:
    Ref<SceneObject> target; // empty: the machine's own object
    std::string operation;
    MachineVariable argument;
    std::string argumentVariable;
    bool upwards = false;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
};

// Sends an event to its own machine or to another, at once or after a delay.
class SendEventAction : public MachineAction {
public:
    std::string event;
    Ref<StateMachine> target; // empty: its own machine
    float delay = 0;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
    void Frame() override;
    void Send();
    double startedAt_ = 0;
};

// Calls a registered operation by name on the components of an object, and of its parents when asked; returns how
// many received it. A receiver whose argument type the value cannot give is skipped.
int CallByName(const SceneObject& target, std::string_view operation, const MachineVariable* argument, bool upwards);

} // namespace Mirrowen::Engine
