// A relay through which one state machine fetches variable values from machines on other objects: a Get names the
// variables it wants and broadcasts an event; the first machine that answers with a Set fills them. Events are
// handled inside the call, so the values have arrived when the Get's state has been entered.
#pragma once

#include <string>
#include <vector>

#include "engine/machine/machine_action.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Core {

enum class TransferType : std::int32_t { Get = 0, Set = 1 };

class FsmVarTransfer : public Engine::MachineAction {
public:
    TransferType transferType = TransferType::Get;
    // The event a Get broadcasts.
    std::string eventName;
    // Variables of its own machine: the ones asked for (Get) or the ones given (Set).
    std::vector<std::string> vars;

    // The request a Get left that no Set has answered yet; it lasts until the next Set anywhere consumes it.
    static bool HasPendingRequest() { return requestVar().pending; }

private:
    void Prepare() override;
    void Enter() override;
    void Get();
    void Set();

    struct Request {
        Engine::Ref<Engine::StateMachine> machine;
        std::vector<std::string> vars;
        bool pending = false;
    };
    static Request& requestVar();
};

// Sits beside the machines that answer requests and passes the broadcast events on to them.
class FsmVarTransferCaller : public Engine::Behaviour {
public:
    // Every live caller, in creation order.
    static const std::vector<Engine::Ref<FsmVarTransferCaller>>& Instances() { return instances_; }

    // Sends the event to each machine of its object, in order.
    void CallEvent(std::string_view event);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    std::vector<Engine::Ref<Engine::StateMachine>> fsms;
    static inline std::vector<Engine::Ref<FsmVarTransferCaller>> instances_;
};

} // namespace Mirrowen::Core
