/*
 * Connects reference counts to the active state of scene objects. Listeners react to CountChanged
 * and also check the current count when they begin, since handles may have been taken before they
 * subscribed. Hiding goes through handle slots owned by the callers, so several reasons to hide
 * can overlap.
 */
#include "core/handles/hide_handles.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(GameObjectEnableRefCounter, Engine::Behaviour, _scriptableRefCounter);
MW_COMPONENT(RefCountedHideBehaviour, Engine::Behaviour);
MW_COMPONENT(RefCounterHideBehaviourScriptable, Engine::Behaviour, _handles);
MW_COMPONENT(CanShow, Engine::Behaviour, _canShowHandle);

void GameObjectEnableRefCounter::WhenEnabled() {
    _take.Restart(this, TakeAtEndOfFrame());
}

Engine::Routine GameObjectEnableRefCounter::TakeAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    // The counter is read after the wait, so one set later in the frame is used. A held handle
    // must not be replaced, because assigning over it would not give its count back.
    if (ScriptableHandle* counter = _scriptableRefCounter.Get(); counter && !_handle.IsHeld())
        _handle = counter->GetHandle();
}

void GameObjectEnableRefCounter::WhenDisabled() {
    // Stopped first, so that a take still waiting cannot leave a disabled object holding a handle.
    _take.Stop();
    _handle.Dispose();
}

void RefCountedHideBehaviour::WhenCreated() {
    _counter.CountChanged.Add<&RefCountedHideBehaviour::OnCountChanged>(this);
    if (_counter.RefCount() > 0)
        Owner().SetActive(false);
}

void RefCountedHideBehaviour::OnCountChanged(RefCounter*, std::uint32_t count) {
    Owner().SetActive(count == 0);
}

// Each caller keeps its own slot: if two have hidden the object, it stays hidden until both have
// passed true.
void RefCountedHideBehaviour::SetActive(RefCounter::Handle& slot, bool active) {
    if (active)
        slot.Dispose();
    else if (!slot.IsHeld())
        slot = GetHideHandle();
}

void RefCounterHideBehaviourScriptable::WhenStarted() {
    for (const auto& h : _handles)
        if (ScriptableHandle* handle = h.Get())
            handle->Counter().CountChanged.Add<&RefCounterHideBehaviourScriptable::OnCountChanged>(this);
    _refCountedHideBehaviour = Get<RefCountedHideBehaviour>();
    UpdateVisibility();
}

// One non-zero counter is enough to hide, so the search stops there. Repeated calls neither stack
// handles nor release twice.
void RefCounterHideBehaviourScriptable::UpdateVisibility() {
    for (const auto& h : _handles)
        if (ScriptableHandle* handle = h.Get(); handle && handle->Counter().RefCount() != 0) {
            _refCountedHideBehaviour->SetActive(_handle, false);
            return;
        }
    _refCountedHideBehaviour->SetActive(_handle, true);
}

void CanShow::WhenEnabled() {
    // Subscribes once, however often the object is enabled. The subscription is kept while
    // disabled, so that a count back at zero can activate the object again.
    if (!subscribed_) {
        _canShowHandle->Counter().CountChanged.Add<&CanShow::OnCountChanged>(this);
        subscribed_ = true;
    }
    Check();
}

void CanShow::Check() {
    Owner().SetActive(_canShowHandle->Counter().RefCount() == 0);
}

} // namespace Mirrowen::Core
