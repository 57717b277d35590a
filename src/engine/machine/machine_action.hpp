// The base of every state-machine action. The game adds its own by registering a subclass:
//
//   class GlowAction : public MachineAction {
//   public:
//       Ref<SpriteRenderer> glow;
//   private:
//       void Enter() override { glow->SetAlpha(1); Finish(); }
//   };
//   MW_COMPONENT(GlowAction, MachineAction, glow);
//
// An action is a component on the machine's own object and names the state it belongs to, so that scenes write it
// like any component and copies and saves take its fields. A state's actions run in component order. The machine
// drives every step; an action has no hooks of its own from the world.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class StateMachine;
struct MachineProblem;

class MachineAction : public Component {
public:
    std::string state;   // the state whose actions this is one of
    std::string machine; // the machine it belongs to, by machine name; empty: the first machine on the object

    // The machine it belongs to, or none.
    Ref<StateMachine> Machine() const;
    bool Finished() const { return finished_; }
    bool IsEntered() const { return entered_; }

    // Reports names that do not resolve: unknown events, variables, operations. `field` names its own field.
    virtual void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const;

protected:
    MachineAction() = default;

    // Once, before the machine first enters any state.
    virtual void Prepare() {}
    // When its state is entered; may finish at once.
    virtual void Enter() {}
    // Every frame while its state is active, until it finishes.
    virtual void Frame() {}
    // When its state is left, finished or not.
    virtual void Exit() {}
    // Each time the machine starts or restarts: puts working values back so that it begins afresh.
    virtual void Reset() {}

    // Marks the action done; the state's "Done" event follows once all its actions are done.
    void Finish() { finished_ = true; }
    // Sends an event to its own machine; handled inside the call.
    void SendEvent(std::string_view event) const;
    // Adds a problem about one of its fields.
    void Report(std::vector<MachineProblem>& problems, std::string_view field, std::string message) const;

private:
    friend class StateMachine;
    bool finished_ = false;
    bool entered_ = false;
    bool prepared_ = false;
};

} // namespace Mirrowen::Engine
