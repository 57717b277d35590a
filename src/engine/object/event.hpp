// Event<Args...>: a multicast event that behaviours subscribe to and never have to unsubscribe from.
//
// Handlers run in subscription order and duplicates count. A raise works on the list as it stood: handlers may add,
// remove or raise again. Removal is by object and method and drops the last matching entry. A subscriber that is
// destroyed is dropped by itself. Raising allocates nothing. A handler that throws is logged; the others still run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

struct OperationInfo;
struct ValueType;
template <class T>
const ValueType& ValueTypeOf();

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {} // listeners are never copied with their object
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    // Live handlers, the scene-bound ones included.
    std::size_t Count() const;
    bool HasHandlers() const { return Count() > 0; }
    // Drops every handler added by code; listeners bound in a scene stay.
    void RemoveAll();
    // Drops every handler whose subscriber is this object.
    void RemoveAllOf(const Object* subscriber);

    // A listener bound in a scene: an operation on a target, with an optional constant argument. Survives RemoveAll.
    void AddBound(Object* target, const OperationInfo& operation, std::shared_ptr<void> constant);

    // A handler for code that finds events by name and so cannot name their argument types: args[i] is the address
    // of the i-th argument, whose type the event's EventInfo gives. It goes with its owner, like a method.
    using UntypedHandler = void (*)(void* self, const void* const* args);
    void AddUntyped(Object* owner, void* self, UntypedHandler handler);
    void RemoveUntyped(const void* self, UntypedHandler handler) { RemoveLast(self, reinterpret_cast<AnyFn>(handler)); }

protected:
    using AnyFn = void (*)();
    struct Entry {
        RefBase owner;                            // empty for handlers that no object owns
        void* self = nullptr;                     // subscriber, or the closure
        AnyFn thunk = nullptr;                    // typed as Event<A...>::Thunk
        void (*dispose)(void*) = nullptr;         // frees an owned closure
        const OperationInfo* operation = nullptr; // scene-bound listeners
        std::shared_ptr<void> constant;
        bool hasOwner = false;
        bool removed = false;
        bool bound = false;
        bool untyped = false;
    };

    void Append(Entry e) { entries_.push_back(std::move(e)); }
    bool RemoveLast(const void* self, AnyFn thunk);
    // Whether an entry can be called now; marks entries of destroyed subscribers removed.
    bool Callable(Entry& e);
    void InvokeBound(Entry& e) noexcept;
    void BeginRaise() { ++raising_; }
    void EndRaise() {
        if (--raising_ == 0 && dirty_)
            Compact();
    }
    void Compact();
    static void Report(const Entry& e) noexcept;

    std::vector<Entry> entries_;
    int raising_ = 0;
    bool dirty_ = false;
};

template <class... A>
class Event : public EventBase {
public:
    static_assert(sizeof...(A) <= 4, "events take up to four arguments");
    using Thunk = void (*)(void*, A...);

    // Subscribes a method: `OnPointerDown.Add<&NightLamp::Toggle>(this)`.
    template <auto Method, class C>
    void Add(C* self) {
        Entry e;
        e.self = self;
        e.thunk = reinterpret_cast<AnyFn>(&MethodThunk<Method, C>);
        if constexpr (std::is_base_of_v<Object, C>) {
            e.owner = RefBase(self);
            e.hasOwner = true;
        }
        Append(std::move(e));
    }
    template <auto Method, class C>
    void Remove(C* self) {
        RemoveLast(self, reinterpret_cast<AnyFn>(&MethodThunk<Method, C>));
    }

    // Subscribes a free function.
    void Add(void (*fn)(A...)) {
        Entry e;
        e.self = reinterpret_cast<void*>(fn);
        e.thunk = reinterpret_cast<AnyFn>(&FunctionThunk);
        Append(std::move(e));
    }
    void Remove(void (*fn)(A...)) { RemoveLast(reinterpret_cast<void*>(fn), reinterpret_cast<AnyFn>(&FunctionThunk)); }

    // Subscribes a closure owned by an object: it goes when the object does, or with RemoveAllOf(owner).
    template <class F>
    requires std::is_invocable_v<F&, A...>
    void Add(Object* owner, F&& closure) {
        using Fn = std::decay_t<F>;
        Entry e;
        e.self = new Fn(std::forward<F>(closure));
        e.thunk = reinterpret_cast<AnyFn>(&ClosureThunk<Fn>);
        e.dispose = [](void* p) { delete static_cast<Fn*>(p); };
        if (owner) {
            e.owner = RefBase(owner);
            e.hasOwner = true;
        }
        Append(std::move(e));
    }

    void Raise(A... args) {
        BeginRaise();
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i)
            Call(i, args...);
        EndRaise();
    }
    void operator()(A... args) { Raise(args...); }

    // Handlers one by one: the count as it stands, and a call of one entry (skipped when it is gone).
    std::size_t Size() const { return entries_.size(); }
    void Invoke(std::size_t index, A... args) {
        if (index >= entries_.size())
            return;
        BeginRaise();
        Call(index, args...);
        EndRaise();
    }

    static std::vector<const ValueType*> ArgumentTypes() { return {&ValueTypeOf<std::remove_cvref_t<A>>()...}; }

private:
    void Call(std::size_t i, A&... args) {
        Entry& e = entries_[i];
        if (!Callable(e))
            return;
        if (e.bound)
            return InvokeBound(e);
        if (e.untyped)
            return CallUntyped(i, args...);
        const Thunk thunk = reinterpret_cast<Thunk>(e.thunk);
        void* self = e.self;
        try {
            thunk(self, args...);
        } catch (...) {
            Report(entries_[i]);
        }
    }

    void CallUntyped(std::size_t i, A&... args) {
        const void* const addresses[sizeof...(A) + 1] = {static_cast<const void*>(&args)..., nullptr};
        try {
            reinterpret_cast<UntypedHandler>(entries_[i].thunk)(entries_[i].self, addresses);
        } catch (...) {
            Report(entries_[i]);
        }
    }

    template <auto Method, class C>
    static void MethodThunk(void* self, A... args) {
        (static_cast<C*>(self)->*Method)(args...);
    }
    static void FunctionThunk(void* fn, A... args) { reinterpret_cast<void (*)(A...)>(fn)(args...); }
    template <class Fn>
    static void ClosureThunk(void* fn, A... args) {
        (*static_cast<Fn*>(fn))(args...);
    }
};

} // namespace Mirrowen::Engine
