// A state that holds while anybody wants it, as a counter of handles: whoever wants the state takes a handle and
// disposes it when done. Every change of the count is reported, with the count already changed; each listener decides
// what zero and non-zero mean to it. Disposing a handle twice does nothing. A handle that is dropped without being
// disposed keeps its count for the rest of the run. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

class RefCounter {
public:
    class Handle {
    public:
        Handle() = default; // holds nothing
        explicit Handle(RefCounter& counter);
        Handle(Handle&& o) noexcept : _machine(std::move(o._machine)) {}
        Handle& operator=(Handle&& o) noexcept {
            _machine = std::move(o._machine);
            return *this;
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() = default;

        // Gives the handle back once; later calls do nothing.
        void Dispose();
        bool IsHeld() const { return _machine && *_machine; }
        RefCounter* Counter() const { return _machine ? *_machine : nullptr; }

    private:
        std::shared_ptr<RefCounter*> _machine; // empty once disposed; points at nothing once the counter is gone
    };

    RefCounter() : self_(std::make_shared<RefCounter*>(this)) {}
    RefCounter(const RefCounter&) = delete;
    RefCounter& operator=(const RefCounter&) = delete;
    ~RefCounter() { *self_ = nullptr; }

    std::uint32_t RefCount() const { return _refCount; }
    [[nodiscard]] Handle GetHandle() { return Handle(*this); }

    // (the counter, the new count) on every change.
    Engine::Event<RefCounter*, std::uint32_t> CountChanged;

private:
    std::uint32_t _refCount = 0;
    std::shared_ptr<RefCounter*> self_;
};

// A counter that unrelated objects share by referring to the same data asset.
class ScriptableHandle : public Engine::DataAsset {
public:
    RefCounter& Counter() { return _counter; }
    [[nodiscard]] RefCounter::Handle GetHandle() { return _counter.GetHandle(); }

private:
    RefCounter _counter;
};

// Handles kept together and given back together, in the order they were taken.
class HandleList {
public:
    explicit HandleList(std::size_t capacity = 0) { _handles.reserve(capacity); }
    void Add(RefCounter::Handle handle) { _handles.push_back(std::move(handle)); }
    // The list is emptied first, so a handle added while they are given back stays.
    void DisposeHandles();
    std::size_t Count() const { return _handles.size(); }

private:
    std::vector<RefCounter::Handle> _handles;
};

// At most one handle per counter.
class UniqueHandleList {
public:
    explicit UniqueHandleList(std::size_t capacity = 0) { _handles.reserve(capacity); }
    // Takes a handle on the counter unless one is held on it already.
    void Add(RefCounter& counter);
    void DisposeHandles();
    std::size_t Count() const { return _handles.size(); }

private:
    std::vector<std::pair<RefCounter*, RefCounter::Handle>> _handles;
};

// Handles, each with the value it was taken for.
template <class T>
class HandleListOf {
public:
    explicit HandleListOf(std::size_t capacity = 0) { _entries.reserve(capacity); }
    void Add(RefCounter::Handle handle, T value) { _entries.emplace_back(std::move(handle), std::move(value)); }

    // Gives back every handle taken for this value, from the last taken to the first. With removeAll they leave the
    // list first and are disposed after; otherwise each is disposed as it is found.
    void Dispose(const T& value, bool removeAll) {
        std::vector<RefCounter::Handle> removed;
        for (std::size_t i = _entries.size(); i-- > 0;) {
            if (i >= _entries.size() || !(_entries[i].second == value))
                continue;
            RefCounter::Handle h = std::move(_entries[i].first);
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            if (removeAll)
                removed.push_back(std::move(h));
            else
                h.Dispose();
        }
        for (RefCounter::Handle& h : removed)
            h.Dispose();
    }
    void DisposeHandles() {
        auto copy = std::exchange(_entries, {});
        for (auto& [handle, value] : copy)
            handle.Dispose();
    }
    std::size_t Count() const { return _entries.size(); }

private:
    std::vector<std::pair<RefCounter::Handle, T>> _entries;
};

} // namespace Mirrowen::Core
