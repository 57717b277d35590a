/*
 * Pairs a Get with a Set through one request slot shared by the whole program. Get fills the slot
 * and then sends its event through the live callers, and a Set run in answer empties the slot and
 * writes into the asking machine. Callers join a static list when created and leave it when
 * destroyed.
 */
#include "core/machines/fsm_var_transfer.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_ENUM(TransferType, Get, Set);
MW_COMPONENT(FsmVarTransfer, MachineAction, transferType, eventName, vars);
MW_COMPONENT(FsmVarTransferCaller, Behaviour);

FsmVarTransfer::Request& FsmVarTransfer::requestVar() {
    static Request request;
    return request;
}

void FsmVarTransfer::Prepare() {
    // An existing caller is reused, since a second one on the same object would send each event to
    // its machines twice.
    if (transferType != TransferType::Set || Owner().Get<FsmVarTransferCaller>())
        return;
    // Made for this run only: a scene that is saved does not keep it.
    Owner().Add<FsmVarTransferCaller>().SetHideFlags(HideFlags::DontSave);
}

void FsmVarTransfer::Enter() {
    if (transferType == TransferType::Get)
        Get();
    else
        Set();
    Finish();
}

void FsmVarTransfer::Get() {
    // Written before the broadcast because the answering Set runs inside CallEvent. It replaces a
    // request that is still unanswered.
    requestVar() = Request{Machine(), vars, true};
    // Copied: a machine that answers may add or remove callers.
    const std::vector<Ref<FsmVarTransferCaller>> callers = FsmVarTransferCaller::Instances();
    for (const Ref<FsmVarTransferCaller>& c : callers)
        if (c)
            c->CallEvent(eventName);
}

void FsmVarTransfer::Set() {
    Request request = std::move(requestVar());
    // Emptied before the checks, so even a Set that returns early uses the request up, and a
    // second Set finds nothing pending.
    requestVar() = Request{};
    Ref<StateMachine> own = Machine();
    if (!request.pending || request.vars.empty() || !request.machine || !own)
        return;
    // Names pair by position: three asked for and two given fill the first two and leave the third
    // untouched.
    const std::size_t n = std::min(request.vars.size(), vars.size());
    for (std::size_t i = 0; i < n; ++i) {
        MachineVariable* to = request.machine->FindVariable(request.vars[i]);
        const MachineVariable* from = own->FindVariable(vars[i]);
        if (!to || !from || to->kind != from->kind)
            continue;
        if (!to->TakeValueFrom(*from))
            to->Clear();
    }
}

void FsmVarTransferCaller::WhenCreated() {
    // The list is taken once, so machines added to the object later get no events from this
    // caller.
    fsms.clear();
    for (Component* c : Owner().Components())
        if (auto* m = dynamic_cast<StateMachine*>(c))
            fsms.emplace_back(m);
    instances_.emplace_back(this);
}

void FsmVarTransferCaller::WhenDestroyed() {
    const Ref<FsmVarTransferCaller> self(this);
    // Dead references are swept out along with this one.
    std::erase_if(instances_, [&](const Ref<FsmVarTransferCaller>& c) { return c == self || !c; });
}

void FsmVarTransferCaller::CallEvent(std::string_view event) {
    for (const Ref<StateMachine>& m : fsms)
        if (m)
            m->SendEvent(event);
}

} // namespace Mirrowen::Core
