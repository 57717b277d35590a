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
    PooledObjectHandle(ObjectPool<T>* pool, T item) : pool_(pool), item_(std::move(item)) {}
    PooledObjectHandle(PooledObjectHandle&& o) noexcept
        : pool_(std::exchange(o.pool_, nullptr)), item_(std::move(o.item_)) {}
    PooledObjectHandle& operator=(PooledObjectHandle&& o) noexcept {
        if (this != &o) {
            Dispose();
            pool_ = std::exchange(o.pool_, nullptr);
            item_ = std::move(o.item_);
        }
        return *this;
    }
    ~PooledObjectHandle() { Dispose(); }

    void Dispose() {
        if (!pool_)
            return;
        std::exchange(pool_, nullptr)->PutObject(std::move(item_));
        item_ = T();
    }
    T& Item() { return item_; }

private:
    ObjectPool<T>* pool_ = nullptr;
    T item_{};
};

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> objectGenerator, std::function<void(T&)> cleanObject = nullptr)
        : generator_(std::move(objectGenerator)), clean_(std::move(cleanObject)) {
        if (!generator_)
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
        return generator_();
    }
    void PutObject(T item) {
        if (clean_)
            clean_(item);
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
    std::function<T()> generator_;
    std::function<void(T&)> clean_;
    mutable std::mutex mutex_;
    std::vector<T> objects_;
};

} // namespace Mirrowen::Core
