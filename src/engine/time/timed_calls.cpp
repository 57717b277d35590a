#include "engine/time/timed_calls.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/component.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

namespace {
// Repeating calls catch up when frames are longer than their rate, but never spin.
constexpr int MaxCatchUp = 16;

const OperationInfo* FindCallable(Component& host, std::string_view operation) {
    const OperationInfo* op = host.Type().FindOperation(operation);
    if (!op)
        LogWarning("cannot call \"{}\" on {}: it has no such operation", operation, Describe(&host));
    else if (op->argument) {
        LogWarning("cannot call \"{}\" on {} later: it takes an argument", operation, Describe(&host));
        return nullptr;
    }
    return op;
}
} // namespace

TimedCalls::TimedCalls(World& world) {
    // Room for the calls of a whole location at once (every figure's blink, every arrow's wait): the list then does
    // not grow, and allocate, in the middle of play when more of them happen to be pending than ever before.
    calls_.reserve(1024);
    world.AddPhaseHandler(FramePhase::TimedCalls, [this] { Fire(); });
}

std::uint64_t TimedCalls::Add(Component& host, std::string_view name, const OperationInfo* operation,
                              std::function<void()> call, float delay, float rate) {
    if (host.IsDestroyPending())
        return 0;
    Call c;
    c.host = RefBase(&host);
    c.name = std::string(name);
    c.operation = operation;
    if (call)
        c.call = std::make_shared<std::function<void()>>(std::move(call));
    c.at = SecondsOf(Now().ticks + TicksOf(std::max(delay, 0.f))); // on a tick, as the clock is
    c.rate = rate;
    c.order = nextOrder_++;
    nextDue_ = std::min(nextDue_, c.at);
    calls_.push_back(std::move(c));
    return calls_.back().order;
}

std::uint64_t TimedCalls::AddMember(Component& host, const MemberCall& call, float delay, float rate) {
    if (host.IsDestroyPending())
        return 0;
    Call c;
    c.host = RefBase(&host);
    c.member = call;
    c.at = SecondsOf(Now().ticks + TicksOf(std::max(delay, 0.f))); // on a tick, as the clock is
    c.rate = rate;
    c.order = nextOrder_++;
    nextDue_ = std::min(nextDue_, c.at);
    calls_.push_back(std::move(c));
    return calls_.back().order;
}

void TimedCalls::Cancel(std::uint64_t order) {
    for (Call& c : calls_)
        if (c.order == order)
            c.cancelled = true;
    if (!firing_)
        std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool TimedCalls::Has(std::uint64_t order) const {
    for (const Call& c : calls_)
        if (c.order == order)
            return !c.cancelled && c.host.Live();
    return false;
}

void TimedCalls::Cancel(const Component& host, std::string_view name, bool all) {
    const RefBase who(&host);
    for (Call& c : calls_)
        if (c.host == who && (all || c.name == name))
            c.cancelled = true;
    if (!firing_)
        std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool TimedCalls::Has(const Component& host, std::string_view name, bool any) const {
    const RefBase who(&host);
    for (const Call& c : calls_)
        if (!c.cancelled && c.host == who && (any || c.name == name) && c.host.Live())
            return true;
    return false;
}

void TimedCalls::Fire() {
    if (calls_.empty())
        return;
    const double now = Now().time;
    // Cancelled calls leave the list at once outside a pass, so with nothing due and no host gone, a pass would call
    // nothing and drop nothing.
    if (now < nextDue_ && ComponentChangeCount() == sweptAt_)
        return;
    firing_ = true;
    // Calls due now go earliest first, then in the order asked; calls added meanwhile wait for the next pass.
    for (;;) {
        Call* next = nullptr;
        for (Call& c : calls_)
            if (!c.cancelled && c.at <= now &&
                (!next || c.at < next->at || (c.at == next->at && c.order < next->order)))
                next = &c;
        if (!next)
            break;
        Object* host = next->host.Live();
        if (!host) {
            next->cancelled = true;
            continue;
        }
        // Entries are only appended while firing, so the index stays good through the call.
        const std::size_t index = static_cast<std::size_t>(next - calls_.data());
        if (next->rate > 0) {
            next->at = SecondsOf(TicksOf(next->at) + TicksOf(next->rate));
            if (next->at <= now - MaxCatchUp * static_cast<double>(next->rate))
                next->at = SecondsOf(Now().ticks + TicksOf(next->rate));
        } else {
            next->cancelled = true;
        }
        // The call may add to the list (moving it), so what it needs is taken out of the entry first.
        const OperationInfo* op = next->operation;
        const std::shared_ptr<std::function<void()>> call = next->call;
        const MemberCall member = next->member;
        try {
            if (op)
                op->invoke(op->declaringType->Cast(host), nullptr);
            else if (member.invoke)
                member.invoke(*static_cast<Component*>(host), member.method);
            else if (call)
                (*call)();
        } catch (...) {
            ReportException(host, calls_[index].name);
        }
    }
    firing_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.host.Live(); });
    sweptAt_ = ComponentChangeCount();
    nextDue_ = 1e300;
    for (const Call& c : calls_)
        nextDue_ = std::min(nextDue_, c.at);
}

void TimedCall::Cancel() const {
    if (order_)
        World::Current().Service<TimedCalls>().Cancel(order_);
}

bool TimedCall::Pending() const {
    return order_ && World::Current().Service<TimedCalls>().Has(order_);
}

TimedCall After(Component& host, float seconds, std::function<void()> f) {
    return TimedCall(World::Current().Service<TimedCalls>().Add(host, {}, nullptr, std::move(f), seconds, 0));
}

TimedCall Every(Component& host, float seconds, std::function<void()> f) {
    // A rate of 0 would never repeat: the shortest repeat is a frame.
    const float rate = seconds > 0 ? seconds : 1.f / 60;
    return TimedCall(World::Current().Service<TimedCalls>().Add(host, {}, nullptr, std::move(f), seconds, rate));
}

TimedCall After(Component& host, float seconds, const MemberCall& call) {
    return TimedCall(World::Current().Service<TimedCalls>().AddMember(host, call, seconds, 0));
}

TimedCall Every(Component& host, float seconds, const MemberCall& call) {
    const float rate = seconds > 0 ? seconds : 1.f / 60;
    return TimedCall(World::Current().Service<TimedCalls>().AddMember(host, call, seconds, rate));
}

void Invoke(Component& host, std::string_view operation, float delay) {
    if (const OperationInfo* op = FindCallable(host, operation))
        World::Current().Service<TimedCalls>().Add(host, operation, op, {}, delay, 0);
}

void InvokeRepeating(Component& host, std::string_view operation, float delay, float rate) {
    if (const OperationInfo* op = FindCallable(host, operation))
        World::Current().Service<TimedCalls>().Add(host, operation, op, {}, delay, rate);
}

void Invoke(Component& host, std::string_view name, float delay, std::function<void()> call) {
    World::Current().Service<TimedCalls>().Add(host, name, nullptr, std::move(call), delay, 0);
}

void InvokeRepeating(Component& host, std::string_view name, float delay, float rate, std::function<void()> call) {
    World::Current().Service<TimedCalls>().Add(host, name, nullptr, std::move(call), delay, rate);
}

void CancelInvoke(Component& host, std::string_view name) {
    World::Current().Service<TimedCalls>().Cancel(host, name, false);
}

void CancelInvoke(Component& host) {
    World::Current().Service<TimedCalls>().Cancel(host, {}, true);
}

bool IsInvoking(const Component& host, std::string_view name) {
    return World::Current().Service<TimedCalls>().Has(host, name, false);
}

bool IsInvoking(const Component& host) {
    return World::Current().Service<TimedCalls>().Has(host, {}, true);
}

} // namespace Mirrowen::Engine
