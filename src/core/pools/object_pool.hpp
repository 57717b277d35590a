// Reusable objects (in the game, the arrays that physics queries fill). Thread-safe: the stack has its own lock; the
// generator and the clean action run outside it. The pool never limits how many objects exist.
#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Mirrowen::Core {

template <class T>
class ObjectPool;

// A borrowed object, given back once when disposed (or destroyed). Move-only: two copies would return it twice.
template <class T>
class PooledObjectHandle {
public:
    PooledObjectHandle() = default;
    PooledObjectHandle(ObjectPool<T>* pool, T item) : _pool(pool), _item(std::move(item)) {}
    PooledObjectHandle(PooledObjectHandle&& o) noexcept
        : _pool(std::exchange(o._pool, nullptr)), _item(std::move(o._item)) {}
    PooledObjectHandle& operator=(PooledObjectHandle&& o) noexcept {
        if (this != &o) {
            Dispose();
            _pool = std::exchange(o._pool, nullptr);
            _item = std::move(o._item);
        }
        return *this;
    }
    ~PooledObjectHandle() { Dispose(); }

    void Dispose() {
        if (!_pool)
            return;
        std::exchange(_pool, nullptr)->PutObject(std::move(_item));
        _item = T();
    }
    T& Item() { return _item; }

private:
    ObjectPool<T>* _pool = nullptr;
    T _item{};
};

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> objectGenerator, std::function<void(T&)> cleanObject = nullptr)
        : _objectGenerator(std::move(objectGenerator)), _cleanObject(std::move(cleanObject)) {
        if (!_objectGenerator)
            throw std::invalid_argument("objectGenerator");
        objects_.reserve(32);
    }

    T GetObject() {
        {
            std::lock_guard lock(mutex_);
            if (!objects_.empty()) {
                T item = std::move(objects_.back());
                objects_.pop_back();
                return item;
            }
        }
        return _objectGenerator();
    }
    void PutObject(T item) {
        if (_cleanObject)
            _cleanObject(item);
        std::lock_guard lock(mutex_);
        objects_.push_back(std::move(item));
    }
    // Borrows for a scope: the handle gives the object back.
    PooledObjectHandle<T> Get(T*& item) {
        PooledObjectHandle<T> handle(this, GetObject());
        item = &handle.Item();
        return handle;
    }
    PooledObjectHandle<T> Get() { return PooledObjectHandle<T>(this, GetObject()); }

    std::size_t Stored() const {
        std::lock_guard lock(mutex_);
        return objects_.size();
    }

private:
    std::function<T()> _objectGenerator;
    std::function<void(T&)> _cleanObject;
    mutable std::mutex mutex_;
    std::vector<T> objects_;
};

} // namespace Mirrowen::Core
