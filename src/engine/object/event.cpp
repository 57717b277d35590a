/*
 * Keeps an event's handlers as entries in one heap block and decides which of them may still be
 * called. Subscribing goes through Append. A raise walks the entries by index, so removal during a
 * raise only marks an entry and sets dirty, and the outermost raise to end then runs Compact;
 * outside a raise the removing methods compact at once. An entry whose owner is departing or gone
 * is passed over, without the owner having to unsubscribe.
 */
#include "engine/object/event.hpp"

#include <new>

#include "engine/log/log.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

EventBase::~EventBase() {
    if (!list_)
        return;
    Entry* entries = list_->Entries();
    for (std::uint32_t i = 0; i < list_->size; ++i) {
        if (entries[i].dispose)
            entries[i].dispose(entries[i].self);
        entries[i].~Entry();
    }
    ::operator delete(list_);
}

void EventBase::Append(Entry e) {
    // Capacity runs 2, 4, 8: a third handler finds size 2 equal to capacity 2 and moves everything
    // to a block for 4. A reference to an entry taken before such a move dangles after it.
    if (!list_ || list_->size == list_->capacity) {
        // A new block twice the size: the entries move to it, and the state of the raises under way with them.
        const std::uint32_t capacity = list_ ? list_->capacity * 2 : 2;
        auto* grown = new (::operator new(sizeof(List) + capacity * sizeof(Entry))) List;
        grown->capacity = capacity;
        if (List* old = list_) {
            // EndRaise counts down on whatever block list_ points to. Without this copy, a handler
            // that subscribes during a raise would leave the count at -1, and the entries marked
            // meanwhile would not be compacted.
            grown->raising = old->raising;
            grown->dirty = old->dirty;
            Entry* from = old->Entries();
            for (std::uint32_t i = 0; i < old->size; ++i) {
                new (grown->Entries() + i) Entry(std::move(from[i]));
                from[i].~Entry();
            }
            grown->size = old->size;
            ::operator delete(old);
        }
        list_ = grown;
    }
    new (list_->Entries() + list_->size) Entry(std::move(e));
    ++list_->size;
}

bool EventBase::Hears(const Entry& e) {
    if (e.removed)
        return false;
    if (!e.hasOwner || e.checked == Detail::departures)
        return true;
    const Object* o = e.owner.Live();
    return o && !o->IsDeparting();
}

std::size_t EventBase::Count() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < EntryCount(); ++i)
        if (Hears(EntryAt(i)))
            ++n;
    return n;
}

bool EventBase::HasHandlers() const {
    for (std::size_t i = 0; i < EntryCount(); ++i)
        if (Hears(EntryAt(i)))
            return true;
    return false;
}

void EventBase::RemoveAll() {
    if (!list_)
        return;
    for (std::size_t i = 0; i < EntryCount(); ++i)
        if (!EntryAt(i).bound)
            EntryAt(i).removed = true;
    MarkDirty();
    if (!Raising())
        Compact();
}

void EventBase::RemoveAllOf(const Object* subscriber) {
    if (!list_)
        return;
    const RefBase who(subscriber);
    for (std::size_t i = 0; i < EntryCount(); ++i)
        if (Entry& e = EntryAt(i); e.hasOwner && e.owner == who)
            e.removed = true;
    MarkDirty();
    if (!Raising())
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
    // Entries already marked are skipped, so when a handler was added twice, two removals within
    // one raise drop both, the later one first.
    for (std::size_t i = EntryCount(); i-- > 0;)
        if (Entry& e = EntryAt(i); !e.removed && e.self == self && e.thunk == thunk) {
            e.removed = true;
            MarkDirty();
            if (!Raising())
                Compact();
            return true;
        }
    return false;
}

bool EventBase::StillLive(Entry& e) {
    if (e.hasOwner && (!e.owner.Live() || e.owner.Live()->IsDeparting())) {
        e.removed = true;
        MarkDirty();
        return false;
    }
    e.checked = Detail::departures;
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
    if (!list_)
        return;
    list_->dirty = false;
    // What stays closes up in order; the block keeps its size for the handlers to come.
    Entry* entries = list_->Entries();
    // With entries A, B, C and B removed, C moves to slot 1, kept ends at 2, and the moved-from
    // slot 2 is destroyed below.
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < list_->size; ++i) {
        Entry& e = entries[i];
        // An owner that is departing but still live keeps its entry here unless something has
        // marked it; until then Hears and StillLive are what silence it.
        if (!e.removed && (!e.hasOwner || e.owner.Live())) {
            if (kept != i)
                entries[kept] = std::move(e);
            ++kept;
            continue;
        }
        // Entry's destructor does not free the closure, so this must happen before a later entry
        // is moved over the slot and self is lost.
        if (e.dispose)
            e.dispose(e.self);
        e.dispose = nullptr;
    }
    for (std::uint32_t i = kept; i < list_->size; ++i)
        entries[i].~Entry();
    list_->size = kept;
}

void EventBase::Report(const Entry& e) noexcept {
    ReportException(e.hasOwner ? e.owner.Live() : nullptr, "event handler");
}

} // namespace Mirrowen::Engine
