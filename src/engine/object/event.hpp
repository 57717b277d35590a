// Event<Args...>: a multicast event that behaviours subscribe to and never have to unsubscribe from.
//
// Handlers run in subscription order and duplicates count. A raise works on the list as it stood: handlers may add,
// remove or raise again. Removal is by object and method and drops the last matching entry. A subscriber that is
// destroyed is dropped by itself. Raising allocates nothing. A handler that throws is logged; the others still run.
//
// A handler says only what it uses: it may leave out leading arguments (most leave out the sender) or trailing
// ones, or take none. `void Received(Ref<MWDraggableObject> object)` hears an Event<Ref<MWBehaviour>,
// Ref<MWDraggableObject>>; `void Ring()` hears any event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

struct OperationInfo;
struct ValueType;
template <class T>
const ValueType& ValueTypeOf();

namespace Detail {
template <class T>
struct Params;
template <class R, class C, class... P>
struct Params<R (C::*)(P...)> {
    using Type = std::tuple<P...>;
};
template <class R, class C, class... P>
struct Params<R (C::*)(P...) const> {
    using Type = std::tuple<P...>;
};
template <class R, class C, class... P>
struct Params<R (C::*)(P...) noexcept> {
    using Type = std::tuple<P...>;
};
template <class R, class C, class... P>
struct Params<R (C::*)(P...) const noexcept> {
    using Type = std::tuple<P...>;
};
// A closure's parameters, through its call operator.
template <class F>
concept PlainCallable = requires {
    &F::operator();
};
template <class F>
struct ClosureParams {
    using Type = void;
};
template <PlainCallable F>
struct ClosureParams<F> {
    using Type = typename Params<decltype(&F::operator())>::Type;
};

// Which of an event's arguments a handler with parameters P takes: all of them, or, when it has fewer, the last ones
// (most handlers leave out the sender) or else the first ones. A shortened list must match the arguments' types
// exactly, so that a payload is never handed to a parameter meant for the sender.
template <class P, class... A>
struct Fitting {
    static constexpr std::size_t N = sizeof...(A);
    static constexpr std::size_t Count = std::tuple_size_v<P>;
    using Args = std::tuple<A&...>;

    template <std::size_t Skip, std::size_t... I>
    static constexpr bool Exact(std::index_sequence<I...>) {
        return (std::is_same_v<std::remove_cvref_t<std::tuple_element_t<I, P>>,
                               std::remove_cvref_t<std::tuple_element_t<Skip + I, std::tuple<A...>>>> &&
                ...);
    }
    static constexpr std::size_t Skip() {
        if constexpr (Count > N)
            return 0;
        else if constexpr (Count == N)
            return 0;
        else if constexpr (Exact<N - Count>(std::make_index_sequence<Count>{}))
            return N - Count;
        else
            return 0;
    }
    static constexpr bool Accepts = Count == N || (Count < N && (Exact<N - Count>(std::make_index_sequence<Count>{}) ||
                                                                 Exact<0>(std::make_index_sequence<Count>{})));

    template <class F, std::size_t... I>
    static void CallSlice(F& f, [[maybe_unused]] Args args, std::index_sequence<I...>) {
        f(std::get<Skip() + I>(args)...);
    }
    template <class F>
    static void Call(F& f, A&... args) {
        CallSlice(f, Args(args...), std::make_index_sequence<Count>{});
    }
};
// A callable whose parameters cannot be read (a generic lambda) takes every argument.
template <class... A>
struct Fitting<void, A...> {
    static constexpr bool Accepts = true;
    template <class F>
    static void Call(F& f, A&... args) {
        f(args...);
    }
};
} // namespace Detail

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {} // listeners are never copied with their object
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    // Live handlers, the scene-bound ones included.
    std::size_t Count() const;
    bool HasHandlers() const;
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
        // The departures' count when the subscriber was last found live and staying; 0 before it ever was.
        std::uint32_t checked = 0;
        bool hasOwner = false;
        bool removed = false;
        bool bound = false;
        bool untyped = false;
    };

    void Append(Entry e);
    bool RemoveLast(const void* self, AnyFn thunk);
    // Whether an entry can be called now; marks entries of destroyed subscribers removed. The subscriber's liveness
    // is read again only after something somewhere has departed since it was last found live.
    bool Callable(Entry& e) { return !e.removed && (e.checked == Detail::departures || StillLive(e)); }
    bool StillLive(Entry& e);
    // Whether an entry would be called, without marking anything.
    static bool Hears(const Entry& e);
    void InvokeBound(Entry& e) noexcept;
    // Only an event that has handlers is raised, so the block is there.
    void BeginRaise() { ++list_->raising; }
    void EndRaise() {
        if (--list_->raising == 0 && list_->dirty)
            Compact();
    }
    void Compact();
    static void Report(const Entry& e) noexcept;

    // The entries, read afresh at each use: a handler that adds one may move them all.
    std::size_t EntryCount() const { return list_ ? list_->size : 0; }
    Entry& EntryAt(std::size_t i) const { return list_->Entries()[i]; }

private:
    // The handlers and the state of the raises under way, in one block made with the first handler: an event that
    // nobody listens to, as most of a thing's events are, is one pointer wide and frees nothing.
    struct List {
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        int raising = 0;
        bool dirty = false;
        Entry* Entries() { return reinterpret_cast<Entry*>(this + 1); }
    };
    static_assert(sizeof(List) % alignof(Entry) == 0);
    static_assert(sizeof(Entry) <= 64, "an entry read by a raise fits a cache line's width");
    void MarkDirty() { list_->dirty = true; }
    bool Raising() const { return list_->raising > 0; }
    List* list_ = nullptr;
};

template <class... A>
class Event : public EventBase {
public:
    static_assert(sizeof...(A) <= 4, "events take up to four arguments");
    using Thunk = void (*)(void*, A...);

    // Subscribes a method: `OnPointerDown.Add<&NightLamp::Toggle>(this)`. The method may leave out arguments.
    template <auto Method, class C>
    void Add(C* self) {
        static_assert(Detail::Fitting<typename Detail::Params<decltype(Method)>::Type, A...>::Accepts,
                      "the handler takes arguments that this event does not give, in this order");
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

    // Subscribes a closure owned by an object: it goes when the object does, or with RemoveAllOf(owner). The
    // closure may leave out arguments, as a method may.
    template <class F>
    requires Detail::Fitting<typename Detail::ClosureParams<std::decay_t<F>>::Type, A...>::Accepts void
    Add(Object* owner, F&& closure) {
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
        const std::size_t n = EntryCount();
        if (n == 0)
            return;
        BeginRaise();
        for (std::size_t i = 0; i < n; ++i)
            Call(i, args...);
        EndRaise();
    }
    void operator()(A... args) { Raise(args...); }

    // Handlers one by one: the count as it stands, and a call of one entry (skipped when it is gone).
    std::size_t Size() const { return EntryCount(); }
    void Invoke(std::size_t index, A... args) {
        if (index >= EntryCount())
            return;
        BeginRaise();
        Call(index, args...);
        EndRaise();
    }

    static std::vector<const ValueType*> ArgumentTypes() { return {&ValueTypeOf<std::remove_cvref_t<A>>()...}; }

private:
    void Call(std::size_t i, A&... args) {
        Entry& e = EntryAt(i);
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
            Report(EntryAt(i));
        }
    }

    void CallUntyped(std::size_t i, A&... args) {
        const void* const addresses[sizeof...(A) + 1] = {static_cast<const void*>(&args)..., nullptr};
        try {
            reinterpret_cast<UntypedHandler>(EntryAt(i).thunk)(EntryAt(i).self, addresses);
        } catch (...) {
            Report(EntryAt(i));
        }
    }

    template <auto Method, class C>
    static void MethodThunk(void* self, A... args) {
        auto bound = [s = static_cast<C*>(self)](auto&&... p) { (s->*Method)(std::forward<decltype(p)>(p)...); };
        Detail::Fitting<typename Detail::Params<decltype(Method)>::Type, A...>::Call(bound, args...);
    }
    static void FunctionThunk(void* fn, A... args) { reinterpret_cast<void (*)(A...)>(fn)(args...); }
    template <class Fn>
    static void ClosureThunk(void* fn, A... args) {
        Detail::Fitting<typename Detail::ClosureParams<Fn>::Type, A...>::Call(*static_cast<Fn*>(fn), args...);
    }
};

} // namespace Mirrowen::Engine
