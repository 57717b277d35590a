#include "engine/object/event.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

EventBase::~EventBase() {
    for (Entry& e : entries_)
        if (e.dispose)
            e.dispose(e.self);
}

std::size_t EventBase::Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.removed && (!e.hasOwner || (e.owner.Live() && !e.owner.Live()->IsDeparting())))
            ++n;
    return n;
}

void EventBase::RemoveAll() {
    for (Entry& e : entries_)
        if (!e.bound)
            e.removed = true;
    dirty_ = true;
    if (!raising_)
        Compact();
}

void EventBase::RemoveAllOf(const Object* subscriber) {
    const RefBase who(subscriber);
    for (Entry& e : entries_)
        if (e.hasOwner && e.owner == who)
            e.removed = true;
    dirty_ = true;
    if (!raising_)
        Compact();
}

void EventBase::AddBound(Object* target, const OperationInfo& operation, std::shared_ptr<void> constant) {
    Entry e;
    e.owner = RefBase(target);
    e.hasOwner = true;
    e.self = target;
    e.operation = &operation;
    e.constant = std::move(constant);
    e.bound = true;
    Append(std::move(e));
}

void EventBase::AddUntyped(Object* owner, void* self, UntypedHandler handler) {
    Entry e;
    if (owner) {
        e.owner = RefBase(owner);
        e.hasOwner = true;
    }
    e.self = self;
    e.thunk = reinterpret_cast<AnyFn>(handler);
    e.untyped = true;
    Append(std::move(e));
}

bool EventBase::RemoveLast(const void* self, AnyFn thunk) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (!it->removed && it->self == self && it->thunk == thunk) {
            it->removed = true;
            dirty_ = true;
            if (!raising_)
                Compact();
            return true;
        }
    return false;
}

bool EventBase::Callable(Entry& e) {
    if (e.removed)
        return false;
    if (e.hasOwner && (!e.owner.Live() || e.owner.Live()->IsDeparting())) {
        e.removed = true;
        dirty_ = true;
        return false;
    }
    return true;
}

void EventBase::InvokeBound(Entry& e) noexcept {
    Object* target = e.owner.Live();
    const OperationInfo* op = e.operation;
    try {
        if (op->argument && !e.constant)
            return; // a bound operation that needs an argument it was not given
        op->invoke(op->declaringType->Cast(target), e.constant.get());
    } catch (...) {
        ReportException(target, "event handler " + op->name);
    }
}

void EventBase::Compact() {
    dirty_ = false;
    std::erase_if(entries_, [](Entry& e) {
        if (!e.removed && (!e.hasOwner || e.owner.Live()))
            return false;
        if (e.dispose)
            e.dispose(e.self);
        return true;
    });
}

void EventBase::Report(const Entry& e) noexcept {
    ReportException(e.hasOwner ? e.owner.Live() : nullptr, "event handler");
}

} // namespace Mirrowen::Engine
