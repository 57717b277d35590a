// Objects shown and hidden by counters: one that hides itself while its own counter is above zero, one that hides
// through it while any of several shared counters is, one that is active only while a shared counter is at zero,
// and one that holds a handle while its object is enabled.
#pragma once

#include <vector>

#include "core/handles/ref_counter.hpp"
#include "engine/object/component.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

// Holds one handle on its counter from the end of the frame in which its object was enabled until it is disabled.
// Callers add it at run time and set the counter right after, in the same frame.
class GameObjectEnableRefCounter : public Engine::Behaviour {
public:
    Engine::Ref<ScriptableHandle> RefCounter() const { return _scriptableRefCounter; }
    void SetRefCounter(Engine::Ref<ScriptableHandle> counter) { _scriptableRefCounter = counter; }
    bool HoldsHandle() const { return _handle.IsHeld(); }

    Engine::Ref<ScriptableHandle> _scriptableRefCounter;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Engine::Routine TakeAtEndOfFrame();
    Core::RefCounter::Handle _handle;
    Engine::RoutineSlot _take;
};

// Its object is active only while nobody holds a hide handle on its own counter.
class RefCountedHideBehaviour : public Engine::Behaviour {
public:
    [[nodiscard]] RefCounter::Handle GetHideHandle() { return _counter.GetHandle(); }
    // Active: gives back the handle in the caller's slot. Inactive: takes one into it unless it holds one already.
    void SetActive(RefCounter::Handle& slot, bool active);
    std::uint32_t HideCount() const { return _counter.RefCount(); }

private:
    void WhenCreated() override;
    void OnCountChanged(RefCounter* counter, std::uint32_t count);
    RefCounter _counter;
};

// Hides its object, through the RefCountedHideBehaviour beside it, while any listed counter is above zero. It holds at
// most one hide handle.
class RefCounterHideBehaviourScriptable : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<ScriptableHandle>> _handles;

private:
    void WhenStarted() override;
    void OnCountChanged(RefCounter*, std::uint32_t) { UpdateVisibility(); }
    void UpdateVisibility();
    Engine::Ref<RefCountedHideBehaviour> _refCountedHideBehaviour;
    RefCounter::Handle _handle;
};

// Its object is active only while nobody holds a handle on the watched counter.
class CanShow : public Engine::Behaviour {
public:
    Engine::Ref<ScriptableHandle> _canShowHandle;

private:
    void WhenEnabled() override;
    void OnCountChanged(RefCounter*, std::uint32_t) { Check(); }
    void Check();
    bool subscribed_ = false;
};

} // namespace Mirrowen::Core
