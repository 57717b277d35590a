// A state-machine action that listens, while its state is active, to an event of another object found by name, and
// turns each firing into a machine event, copying the event's arguments into machine variables first.
#pragma once

#include <string>
#include <vector>

#include "engine/machine/machine_action.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {
struct EventInfo;
}

namespace Mirrowen::Core {

class EventListener : public Engine::MachineAction {
public:
    // The Object variable holding the object to listen to; its declared type is where the event is looked up.
    std::string targetObject;
    std::string eventName;
    // Variables that take the event's arguments by position; an empty name skips its argument.
    std::vector<std::string> results;
    // Sent to its own machine each time the event fires.
    std::string calledEvent;

    // Subscribe to the object the variable holds, or drop that subscription, without finishing.
    void SubscribeEvent();
    void UnsubscribeEvent();

    void Check(const Engine::StateMachine& machine, std::vector<Engine::MachineProblem>& problems) const override;

private:
    void Prepare() override;
    void Enter() override;
    void Exit() override;

    static void Fired(void* self, const void* const* args);
    void Take(const void* const* args);

    const Engine::EventInfo* eventInfo_ = nullptr;
    bool lookedUp_ = false;
    // The object subscribed to: the one to unsubscribe from, whatever the variable holds by then. The subscription
    // is the action's own, so it also goes when the action is destroyed.
    Engine::RefBase subscribed_;
};

} // namespace Mirrowen::Core
