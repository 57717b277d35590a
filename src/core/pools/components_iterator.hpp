// The components of a type on an object and below it, held in a list borrowed from the list pool and given back
// when disposed (or destroyed), so that searches made every frame allocate nothing. Main thread only; the entries
// are for use within the caller's scope.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "core/pools/object_list_pool.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

namespace Detail {
// Appends the T of an object (and its descendants when recursive) in hierarchy order, or reversed.
template <class T>
void SearchComponents(const Engine::SceneObject& o, bool recursive, bool includeInactive, bool reverse,
                      ObjectListPool::List& out) {
    out.clear();
    auto visit = [&](auto& self, const Engine::SceneObject& at) -> void {
        if (!includeInactive && !at.ActiveInHierarchy())
            return;
        for (Engine::Component* c : at.Components())
            if (dynamic_cast<T*>(c) && !c->IsDestroyed())
                out.push_back(c);
        if (recursive)
            for (Engine::Transform* child : at.GetTransform().Children())
                self(self, child->Owner());
    };
    visit(visit, o);
    if (reverse)
        std::reverse(out.begin(), out.end());
}
} // namespace Detail

template <class T>
class ComponentsIterator {
public:
    ComponentsIterator() = default;
    ComponentsIterator(const Engine::SceneObject& o, bool recursive, bool includeInactive, bool reverse) {
        Search(o, recursive, includeInactive, reverse);
    }
    ComponentsIterator(const Engine::Component& c, bool recursive, bool includeInactive, bool reverse) {
        Search(c.Owner(), recursive, includeInactive, reverse);
    }
    ComponentsIterator(const ComponentsIterator&) = delete;
    ComponentsIterator& operator=(const ComponentsIterator&) = delete;
    ~ComponentsIterator() { Dispose(); }

    // Replaces the entries by a new search.
    void Search(const Engine::SceneObject& o, bool recursive, bool includeInactive, bool reverse) {
        Borrow();
        Detail::SearchComponents<T>(o, recursive, includeInactive, reverse, list_);
    }
    void Search(const Engine::Component& c, bool recursive, bool includeInactive, bool reverse) {
        Search(c.Owner(), recursive, includeInactive, reverse);
    }

    T* operator[](int i) const { return dynamic_cast<T*>(list_.at(static_cast<std::size_t>(i))); }
    int GetCount() const { return static_cast<int>(list_.size()); }
    int IndexOf(const T* c) const {
        for (std::size_t i = 0; i < list_.size(); ++i)
            if (dynamic_cast<T*>(list_[i]) == c)
                return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T* c) const { return IndexOf(c) != -1; }
    void Reverse() {
        if (!borrowed_)
            throw std::logic_error("Iterator was not created properly!");
        std::reverse(list_.begin(), list_.end());
    }
    void Clear() { list_.clear(); }
    // Gives the list back; the iterator counts 0 and may search again.
    void Dispose() {
        if (!borrowed_)
            return;
        borrowed_ = false;
        ObjectListPool::Return(std::move(list_));
        list_ = {};
    }

    // Gathers the components of several objects into this iterator, one insert per object.
    class Inserter {
    public:
        Inserter(const Inserter&) = delete;
        ~Inserter() { ObjectListPool::Return(std::move(buffer_)); }
        void Insert(const Engine::SceneObject& o, bool recursive, bool includeInactive, bool reverse) {
            Detail::SearchComponents<T>(o, recursive, includeInactive, reverse, buffer_);
            target_.reserve(target_.size() + buffer_.size());
            for (Engine::Object* c : buffer_)
                if (c)
                    target_.push_back(c);
        }
        void Insert(const Engine::Component& c, bool recursive, bool includeInactive, bool reverse) {
            Insert(c.Owner(), recursive, includeInactive, reverse);
        }

    private:
        friend class ComponentsIterator;
        explicit Inserter(ObjectListPool::List& target) : buffer_(ObjectListPool::Rent()), target_(target) {}
        ObjectListPool::List buffer_;
        ObjectListPool::List& target_;
    };
    Inserter GetInserter() {
        Borrow();
        return Inserter(list_);
    }

private:
    void Borrow() {
        if (borrowed_)
            return;
        list_ = ObjectListPool::Rent();
        borrowed_ = true;
    }
    ObjectListPool::List list_;
    bool borrowed_ = false;
};

} // namespace Mirrowen::Core
