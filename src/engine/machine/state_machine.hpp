// A state machine: named variables, states with actions, and transitions on named events.
//
// A named event is handled inside the call that sends it: the current state's transition on it (or, failing that,
// one of `anyState`) leaves the state, running its actions' exit steps, and enters the target, running the enter
// steps of the target's actions. Events sent while one is handled queue behind it and are handled in order before
// the call returns; unknown events are ignored. When every action of a state has finished, the machine sends itself
// "Done".
//
// The machine starts in `startState` (the first state when empty) at its start, or earlier when code sends it an
// event or forces a state. Disabling or deactivating leaves the current state; re-enabling restarts from the start
// state. Variables keep their values across restarts; they are registered data, so copies and saves take them.
// A machine with `keepState` also lets copies and saves take the state it is in: a door left open comes back open,
// its open state entered again so that what the state shows (a scale, a picture switched on) is shown again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/machine_state.hpp"
#include "engine/machine/machine_variable.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"

namespace Mirrowen::Engine {

class MachineAction;
class SceneObject;
class Sprite;

// The event a machine sends itself when all actions of its state have finished.
inline constexpr std::string_view DoneEvent = "Done";

class StateMachine : public Behaviour {
public:
    std::string machineName;
    std::string startState;
    std::vector<MachineVariable> variables;
    std::vector<MachineState> states;
    std::vector<MachineTransition> anyState; // transitions taken from whichever state is active
    bool keepState = false; // a copy or a restored save starts in the state the original was in, not `startState`
    std::string keptState;  // with `keepState`, the active state, kept for copies and saves; empty while stopped

    // A machine on this object by machine name; an empty name takes the first.
    static Ref<StateMachine> Find(const SceneObject& object, std::string_view name = {});
    // The nearest machine on this object or above it, by machine name; an empty name takes the first.
    static Ref<StateMachine> FindInParents(const SceneObject& object, std::string_view name = {});

    // The active state's name; empty while the machine is not running.
    const std::string& ActiveStateName() const;
    bool IsRunning() const { return current_ >= 0; }
    // Handles a named event inside the call; see above. Ignored while the object is inactive or the machine disabled.
    void SendEvent(std::string_view event);
    // Leaves the current state and enters the named one. An unknown name is logged and changes nothing.
    bool SetState(std::string_view state);

    // Variables by name; null when there is none.
    MachineVariable* FindVariable(std::string_view name);
    const MachineVariable* FindVariable(std::string_view name) const;
    // Typed reads: empty when the variable is missing, of another kind, or unset.
    std::optional<std::int32_t> GetInt(std::string_view name) const;
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::string> GetText(std::string_view name) const;
    std::optional<Vec3> GetVector(std::string_view name) const;
    std::optional<Color> GetColour(std::string_view name) const;
    Ref<SceneObject> GetSceneObject(std::string_view name) const;
    Ref<Object> GetObject(std::string_view name) const;
    // The pictures of a Pictures variable; none when it is of another kind or missing.
    std::vector<Ref<Sprite>> GetPictures(std::string_view name) const;
    // Typed writes: false, logged, when the variable is missing or of another kind (or the object of another type).
    bool SetInt(std::string_view name, std::int32_t value);
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    bool SetText(std::string_view name, std::string value);
    bool SetVector(std::string_view name, Vec3 value);
    bool SetColour(std::string_view name, Color value);
    bool SetSceneObject(std::string_view name, Ref<SceneObject> value);
    bool SetObject(std::string_view name, Ref<Object> value);
    // Makes a variable unset.
    bool ClearVariable(std::string_view name);

    // The state by name, or null.
    const MachineState* FindState(std::string_view name) const;
    // The actions of a state, in component order, into `out`, whose room a machine that keeps changing state reuses.
    void ActionsOf(std::string_view state, std::vector<Ref<MachineAction>>& out) const;

    // Raised with the new state's name after each state is entered.
    Event<std::string> StateEntered;

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

    struct Posted {
        std::string name;
        bool force = false; // a state forced by code, not an event
    };
    bool EnsureRunning();
    void Begin();
    void Stop();
    // Runs f, then, unless an outer call is already doing so, every posted event in order.
    template <class F>
    void Run(F&& f);
    int TargetOf(std::string_view event) const;
    void Handle(std::string_view event);
    void Go(int state);
    void Enter(int state);
    void ExitCurrent();
    void CheckDone();
    MachineVariable* Writable(std::string_view name, VariableKind kind);

    int current_ = -1;
    std::uint32_t serial_ = 0; // grows with every state entered
    bool doneSent_ = false;
    bool draining_ = false;
    bool stopping_ = false;
    int hops_ = 0; // states entered in one call, to stop a loop of instant transitions
    std::vector<Posted> queue_;
    std::vector<Ref<MachineAction>> active_;
    std::vector<Ref<MachineAction>> framed_; // the frame's copy of active_, kept so that steady frames reuse it
};

} // namespace Mirrowen::Engine
