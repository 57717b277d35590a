// Veto<Args...>: the questions a thing asks before it acts ("may I go into this socket?"), each answered by a method of
// whoever cares. Invoke asks them in the order they were added and answers true at the first that says true.
//
//   draggable->socketIgnoreInterogations.Add<&MWEClothing::DoesNotFit>(this);
//
// As with Event, there is nothing to undo: an answerer that is destroyed is forgotten, so it is never asked again and
// nothing it holds is touched. Adding the same method of the same object twice changes nothing. An answerer that
// throws is logged and counts as no objection. Asking allocates nothing.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class VetoBase {
public:
    // Live answerers.
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }

protected:
    using AnyFn = void (*)();
    struct Entry {
        RefBase owner; // empty for free functions
        void* self = nullptr;
        AnyFn thunk = nullptr;
        bool hasOwner = false;
    };
    bool Has(const void* self, AnyFn thunk) const;
    void Append(Entry e);
    void RemoveMatching(const void* self, AnyFn thunk);
    // Whether an entry may be asked; forgets entries whose owner is gone (outside an ask).
    bool Askable(const Entry& e) const {
        if (!e.hasOwner)
            return true;
        const Object* owner = e.owner.Live();
        return owner && !owner->IsDeparting();
    }
    void Prune() const;
    static void Report(const Entry& e) noexcept;

    mutable std::vector<Entry> entries_;
    mutable int asking_ = 0;
};

template <class... A>
class Veto : public VetoBase {
public:
    using Thunk = bool (*)(void*, A...);

    template <auto Method, class C>
    void Add(C* self) {
        const AnyFn thunk = reinterpret_cast<AnyFn>(&MethodThunk<Method, C>);
        if (Has(self, thunk))
            return;
        Entry e;
        e.self = self;
        e.thunk = thunk;
        if constexpr (std::is_base_of_v<Object, C>) {
            e.owner = RefBase(self);
            e.hasOwner = true;
        }
        Append(std::move(e));
    }
    template <auto Method, class C>
    void Remove(C* self) {
        RemoveMatching(self, reinterpret_cast<AnyFn>(&MethodThunk<Method, C>));
    }
    void Add(bool (*fn)(A...)) {
        const AnyFn thunk = reinterpret_cast<AnyFn>(&FunctionThunk);
        if (Has(reinterpret_cast<void*>(fn), thunk))
            return;
        Append({{}, reinterpret_cast<void*>(fn), thunk, false});
    }
    void Remove(bool (*fn)(A...)) {
        RemoveMatching(reinterpret_cast<void*>(fn), reinterpret_cast<AnyFn>(&FunctionThunk));
    }

    // True when any answerer objects.
    bool Invoke(A... args) const {
        ++asking_;
        bool objected = false;
        for (std::size_t i = 0; i < entries_.size() && !objected; ++i) {
            const Entry& e = entries_[i];
            if (!Askable(e))
                continue;
            try {
                objected = reinterpret_cast<Thunk>(e.thunk)(e.self, args...);
            } catch (...) {
                Report(entries_[i]);
            }
        }
        if (--asking_ == 0)
            Prune();
        return objected;
    }

private:
    template <auto Method, class C>
    static bool MethodThunk(void* self, A... args) {
        return (static_cast<C*>(self)->*Method)(args...);
    }
    static bool FunctionThunk(void* fn, A... args) { return reinterpret_cast<bool (*)(A...)>(fn)(args...); }
};

} // namespace Mirrowen::Engine
