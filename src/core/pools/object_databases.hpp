// Registries of objects that they do not own: live engine objects of one type by id, with added and removed events
// (main thread), and weakly held plain objects (thread-safe).
#pragma once

#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Core {

template <class T>
class WeakObjectDatabase {
public:
    Engine::Event<Engine::Ref<T>> ObjectAdded;
    Engine::Event<Engine::Ref<T>> ObjectRemoved;

    // Destroyed or empty objects are ignored; the events fire only when membership changes.
    void Add(T* obj) {
        if (!obj || obj->IsDestroyed())
            return;
        if (_currentObjects.insert(obj->Id()).second)
            ObjectAdded.Raise(Engine::Ref<T>(obj));
    }
    void Remove(T* obj) {
        if (!obj || obj->IsDestroyed())
            return;
        if (_currentObjects.erase(obj->Id()))
            ObjectRemoved.Raise(Engine::Ref<T>(obj));
    }
    // The live members; the ids of members that are gone are forgotten, without ObjectRemoved.
    std::vector<Engine::Ref<T>> GetObjects() {
        std::vector<Engine::Ref<T>> out;
        std::vector<Engine::ObjectId> gone;
        for (Engine::ObjectId id : _currentObjects) {
            if (T* o = dynamic_cast<T*>(FindObjectFromInstanceId(id)))
                out.emplace_back(o);
            else
                gone.push_back(id);
        }
        for (Engine::ObjectId id : gone)
            _currentObjects.erase(id);
        return out;
    }
    static Engine::Object* FindObjectFromInstanceId(Engine::ObjectId id) { return Engine::Object::FindById(id); }

private:
    std::unordered_set<Engine::ObjectId> _currentObjects;
};

template <class T>
class ObjectDatabase {
public:
    void Register(const std::shared_ptr<T>& instance) {
        std::lock_guard lock(mutex_);
        _references.push_back(instance);
    }
    // Each live instance once, newest registrations first (the order is perturbed where dead ones were dropped).
    std::vector<std::shared_ptr<T>> GetAllAlive() {
        std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<T>> out;
        out.reserve(_references.size());
        for (std::size_t i = _references.size(); i-- > 0;) {
            if (std::shared_ptr<T> alive = _references[i].lock()) {
                out.push_back(std::move(alive));
            } else {
                _references[i] = std::move(_references.back());
                _references.pop_back();
            }
        }
        return out;
    }
    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return _references.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<T>> _references;
};

} // namespace Mirrowen::Core
