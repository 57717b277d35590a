// Ordered callback lists: callbacks with an order, called from the lowest order up (equal orders in the order they
// were added). In an OrderedAction each callback may stop the ones after it for that one call; an
// OrderedActionOf<T> passes a value and has no stop flag.
//
// A callback is known by its target and method, so that it can be removed again: `Add<&Game::Pause>(100, this)`.
// A target that is an engine object and has been destroyed is skipped.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Core {

namespace Detail {
template <auto Method>
inline constexpr char MethodTag = 0;

struct OrderedEntry {
    int order = 0;
    const void* target = nullptr;
    const void* method = nullptr;
    Engine::RefBase owner; // set when the target is an engine object
    bool hasOwner = false;
};

// Where an entry of this order goes: after every entry of equal or lower order.
template <class E>
typename std::vector<E>::iterator InsertionPoint(std::vector<E>& list, int order) {
    auto it = list.begin();
    while (it != list.end() && it->key.order <= order)
        ++it;
    return it;
}

template <class C>
OrderedEntry MakeKey(int order, C* self, const void* method) {
    OrderedEntry key{order, self, method, {}, false};
    if constexpr (std::is_base_of_v<Engine::Object, C>) {
        key.owner = Engine::RefBase(self);
        key.hasOwner = true;
    }
    return key;
}
} // namespace Detail

class OrderedAction {
public:
    // Setting the flag ends this invocation after the callback that set it.
    using Delegate = std::function<void(bool& stopNextCallbacks)>;

    template <auto Method, class C>
    void Add(int order, C* self) {
        Insert(Detail::MakeKey(order, self, &Detail::MethodTag<Method>), [self](bool& stop) { (self->*Method)(stop); });
    }
    template <auto Method, class C>
    void Remove(C* self) {
        RemoveFirst(self, &Detail::MethodTag<Method>);
    }
    void Add(int order, void (*fn)(bool&));
    void Remove(void (*fn)(bool&));

    // Calls every callback in order until one sets the stop flag. A callback that throws is logged; the next runs.
    void Invoke();

    std::size_t Count() const { return orderedActions.size(); }

private:
    struct Entry {
        Detail::OrderedEntry key;
        Delegate call;
    };
    void Insert(Detail::OrderedEntry key, Delegate call);
    void RemoveFirst(const void* target, const void* method);
    std::vector<Entry> orderedActions;
};

template <class T>
class OrderedActionOf {
public:
    using Delegate = std::function<void(const T&)>;

    template <auto Method, class C>
    void Add(int order, C* self) {
        Entry e{Detail::MakeKey(order, self, &Detail::MethodTag<Method>), [self](const T& v) { (self->*Method)(v); }};
        orderedActions.insert(Detail::InsertionPoint(orderedActions, order), std::move(e));
    }
    template <auto Method, class C>
    void Remove(C* self) {
        for (auto it = orderedActions.begin(); it != orderedActions.end(); ++it)
            if (it->key.target == self && it->key.method == &Detail::MethodTag<Method>) {
                orderedActions.erase(it);
                return;
            }
    }

    // Calls every callback in order with the value. A failure ends the invocation and reaches the caller.
    void Invoke(const T& value) {
        const std::vector<Entry> snapshot = orderedActions;
        for (const Entry& e : snapshot)
            if (e.call && (!e.key.hasOwner || e.key.owner.Live()))
                e.call(value);
    }

    std::size_t Count() const { return orderedActions.size(); }

private:
    struct Entry {
        Detail::OrderedEntry key;
        Delegate call;
    };
    std::vector<Entry> orderedActions;
};

} // namespace Mirrowen::Core
