/*
 * Turns the changes of a shared counter into paired Do and Undo calls. The base subscribes when
 * started and remembers in _done whether the effect is applied; the subclasses supply the effect
 * and keep whatever they need to restore.
 */
#include "core/handles/handle_execute_action.hpp"

#include "engine/object/world.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {

MW_REGISTER(HandleExecuteAction, Engine::Behaviour) {
    type.Field<&HandleExecuteAction::_handle>("_handle");
    type.Field<&HandleExecuteAction::_done>("_done").Internal();
}
MW_COMPONENT(HandleFramerateIncrease, HandleExecuteAction, _framerate);
MW_COMPONENT(HandleDisablePhysics, HandleExecuteAction);
MW_REGISTER(HandleDisableCameraRendering, HandleExecuteAction) {
    type.Field<&HandleDisableCameraRendering::_camera>("_camera");
    type.Field<&HandleDisableCameraRendering::_mask>("_mask").Internal();
}

// The handler is called once by hand after subscribing, because a count raised earlier is not
// reported again.
void HandleExecuteAction::WhenStarted() {
    RefCounter& counter = _handle->Counter();
    counter.CountChanged.Add<&HandleExecuteAction::OnCountChanged>(this);
    OnCountChanged(&counter, counter.RefCount());
}

// Changes between non-zero counts are ignored: counts 1, 2, 1, 0 cause one Do and one Undo.
void HandleExecuteAction::OnCountChanged(RefCounter*, std::uint32_t count) {
    if (count != 0 && !_done) {
        Do();
        _done = true;
    } else if (count == 0 && _done) {
        Undo();
        _done = false;
    }
}

void HandleFramerateIncrease::Do() {
    Engine::Clock& clock = Engine::World::Current().GetClock();
    _framerate = clock.targetFrameRate;
    clock.targetFrameRate = 999;
}

// Restores the rate saved by the last Do, so a rate set by others in the meantime is overwritten.
void HandleFramerateIncrease::Undo() {
    Engine::World::Current().GetClock().targetFrameRate = _framerate;
}

void HandleDisableCameraRendering::WhenStarted() {
    if (!_camera)
        _camera = Engine::Camera::Main();
    // The mask must be read before the base starts, as that may call Do at once and clear it.
    if (_camera)
        _mask = _camera->cullingMask;
    HandleExecuteAction::WhenStarted();
}

void HandleDisableCameraRendering::Do() {
    if (_camera)
        _camera->cullingMask = Engine::LayerMask{0};
}

void HandleDisableCameraRendering::Undo() {
    if (_camera)
        _camera->cullingMask = _mask;
}

void HandleDisablePhysics::Do() {
    Engine::Physics2D::SetAutoSimulation(false);
}

void HandleDisablePhysics::Undo() {
    Engine::Physics2D::SetAutoSimulation(true);
}

// The check leaves the simulation setting alone when this component has not switched it off.
void HandleDisablePhysics::WhenDestroyed() {
    if (IsApplied())
        Undo();
}

} // namespace Mirrowen::Core
