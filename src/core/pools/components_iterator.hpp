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
            if (Engine::ComponentAs<T>(c) && !c->IsDestroyed())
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
        Detail::SearchComponents<T>(o, recursive, includeInactive, reverse, _internalList);
    }
    void Search(const Engine::Component& c, bool recursive, bool includeInactive, bool reverse) {
        Search(c.Owner(), recursive, includeInactive, reverse);
    }

    T* operator[](int i) const { return dynamic_cast<T*>(_internalList.at(static_cast<std::size_t>(i))); }
    int GetCount() const { return static_cast<int>(_internalList.size()); }
    int IndexOf(const T* c) const {
        for (std::size_t i = 0; i < _internalList.size(); ++i)
            if (dynamic_cast<T*>(_internalList[i]) == c)
                return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T* c) const { return IndexOf(c) != -1; }
    void Reverse() {
        if (!borrowed_)
            throw std::logic_error("Iterator was not created properly!");
        std::reverse(_internalList.begin(), _internalList.end());
    }
    void Clear() { _internalList.clear(); }
    // Gives the list back; the iterator counts 0 and may search again.
    void Dispose() {
        if (!borrowed_)
            return;
        borrowed_ = false;
        ObjectListPool::Return(std::move(_internalList));
        _internalList = {};
    }

    // Gathers the components of several objects into this iterator, one insert per object.
    class Inserter {
    public:
        Inserter(const Inserter&) = delete;
        ~Inserter() { ObjectListPool::Return(std::move(_buffer)); }
        void Insert(const Engine::SceneObject& o, bool recursive, bool includeInactive, bool reverse) {
            Detail::SearchComponents<T>(o, recursive, includeInactive, reverse, _buffer);
            _iterator.reserve(_iterator.size() + _buffer.size());
            for (Engine::Object* c : _buffer)
                if (c)
                    _iterator.push_back(c);
        }
        void Insert(const Engine::Component& c, bool recursive, bool includeInactive, bool reverse) {
            Insert(c.Owner(), recursive, includeInactive, reverse);
        }

    private:
        friend class ComponentsIterator;
        explicit Inserter(ObjectListPool::List& target) : _buffer(ObjectListPool::Rent()), _iterator(target) {}
        ObjectListPool::List _buffer;
        ObjectListPool::List& _iterator;
    };
    Inserter GetInserter() {
        Borrow();
        return Inserter(_internalList);
    }

private:
    void Borrow() {
        if (borrowed_)
            return;
        _internalList = ObjectListPool::Rent();
        borrowed_ = true;
    }
    ObjectListPool::List _internalList;
    bool borrowed_ = false;
};

} // namespace Mirrowen::Core
