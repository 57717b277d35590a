// A list of predicates used as a veto: Invoke asks them in the order they were added and answers true at the first
// that says true. A predicate is added once: a second add of the same method on the same object changes nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Mirrowen::Core {

template <class... A>
class ObjectInterogation {
public:
    struct Predicate {
        std::function<bool(A...)> call;
        const void* self = nullptr; // the object, or the function
        const void* method = nullptr;
        bool operator==(const Predicate& o) const { return self == o.self && method == o.method; }
    };

    // A method on an object: `list + Predicate::Of<&Socket::ShouldIgnore>(this)`.
    template <auto Method, class C>
    static Predicate Of(C* object) {
        static const char tag = 0;
        return {[object](A... a) { return (object->*Method)(a...); }, object, &tag};
    }
    static Predicate Of(bool (*function)(A...)) { return {function, reinterpret_cast<const void*>(function), nullptr}; }

    std::vector<Predicate> interogations;

    bool Invoke(A... a) const {
        for (const Predicate& p : interogations)
            if (p.call(a...))
                return true;
        return false;
    }

    friend ObjectInterogation& operator+(ObjectInterogation& list, Predicate p) {
        if (std::find(list.interogations.begin(), list.interogations.end(), p) == list.interogations.end())
            list.interogations.push_back(std::move(p));
        return list;
    }
    friend ObjectInterogation& operator-(ObjectInterogation& list, const Predicate& p) {
        const auto it = std::find(list.interogations.begin(), list.interogations.end(), p);
        if (it != list.interogations.end())
            list.interogations.erase(it);
        return list;
    }
    ObjectInterogation& operator+=(Predicate p) { return *this + std::move(p); }
    ObjectInterogation& operator-=(const Predicate& p) { return *this - p; }
};

} // namespace Mirrowen::Core
