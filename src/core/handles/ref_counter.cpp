/*
 * Counts handles and reports each change. A handle reaches its counter through a shared pointer
 * cell that the counter clears on destruction, so handles may outlive it.
 */
#include "core/handles/ref_counter.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(ScriptableHandle, Engine::DataAsset);

RefCounter::Handle::Handle(RefCounter& counter) : _machine(counter.self_) {
    ++counter._refCount;
    if (counter.CountChanged.HasHandlers())
        counter.CountChanged.Raise(&counter, counter._refCount);
}

void RefCounter::Handle::Dispose() {
    if (!_machine)
        return;
    // The handle is emptied before the count changes, so a listener that disposes it again has no
    // effect.
    RefCounter* counter = *std::exchange(_machine, nullptr);
    if (!counter)
        return; // the counter went first
    --counter->_refCount;
    if (counter->CountChanged.HasHandlers())
        counter->CountChanged.Raise(counter, counter->_refCount);
}

void HandleList::DisposeHandles() {
    auto copy = std::exchange(_handles, {});
    for (RefCounter::Handle& h : copy)
        h.Dispose();
}

void UniqueHandleList::Add(RefCounter& counter) {
    // Counters are told apart by address, and the list stays short enough to search only if few
    // are added.
    for (const auto& [c, h] : _handles)
        if (c == &counter)
            return;
    _handles.emplace_back(&counter, counter.GetHandle());
}

void UniqueHandleList::DisposeHandles() {
    auto copy = std::exchange(_handles, {});
    for (auto& [counter, h] : copy)
        h.Dispose();
}

} // namespace Mirrowen::Core
