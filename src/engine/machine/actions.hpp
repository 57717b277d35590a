// The engine's own state-machine actions. Each runs on the machine's object unless given another target; an empty
// event name sends nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/machine/machine_action.hpp"
#include "engine/machine/machine_variable.hpp"
#include "engine/math/vec.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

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

// The base of the actions that drive an object with an object tween: it runs for `seconds` with `ease`, finishes and
// sends `doneEvent` at its end. Leaving the state stops the tween where it is; 0 s lands at once, inside the entry.
// Being object tweens, they replace a running tween of their kind on the object; one that is itself replaced or
// stopped (Tween::StopAll) by other code does not finish.
class TweenAction : public MachineAction {
public:
    Ref<SceneObject> target; // empty: the machine's own object
    float seconds = 0;
    Engine::Ease ease = Engine::Ease::Linear;
    std::string doneEvent;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

protected:
    TweenAction() = default;
    // Starts the tween on the object; `seconds` is above 0.
    virtual Tween Begin(SceneObject& o) = 0;
    // Puts the object where the tween would end, for a 0 s action.
    virtual void Land(SceneObject& o) = 0;

private:
    void Enter() override;
    void Exit() override;
    void Arrived();
    Tween tween_;
};

// Moves an object to a position, or by an offset from where it stands on entry.
class MoveAction : public TweenAction {
public:
    Vec3 to;
    bool relative = false; // `to` is an offset (in the parent's axes when local, the world's otherwise)
    bool local = false;    // local position rather than world

private:
    Tween Begin(SceneObject& o) override;
    void Land(SceneObject& o) override;
    Vec3 Destination(const SceneObject& o) const;
};

// Scales an object to a local scale, or by factors of the scale it has on entry.
class ScaleAction : public TweenAction {
public:
    Vec3 to{1, 1, 1};
    bool relative = false; // `to` multiplies the scale on entry

private:
    Tween Begin(SceneObject& o) override;
    void Land(SceneObject& o) override;
};

// Knocks an object by an amount and springs it back: a bounce on a tap, a wobble, a nudge.
enum class PunchKind : std::uint8_t { Scale, Position, Rotation };

class PunchAction : public TweenAction {
public:
    PunchKind kind = PunchKind::Scale;
    Vec3 amount{0.2f, 0.2f, 0}; // added scale, units, or degrees at the peak

    PunchAction() { seconds = 0.5f; }

private:
    Tween Begin(SceneObject& o) override;
    void Land(SceneObject&) override {} // a punch ends where it began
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
