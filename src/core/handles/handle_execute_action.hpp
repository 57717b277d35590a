// Components that apply an effect while a shared counter is above zero: Do when the count leaves zero, Undo when it
// comes back. Started while the count is already above zero, they apply at once.
#pragma once

#include "core/handles/ref_counter.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {
class Camera;
}

namespace Mirrowen::Core {

class HandleExecuteAction : public Engine::Behaviour {
public:
    Engine::Ref<ScriptableHandle> _handle; // required
    bool IsApplied() const { return _done; }

protected:
    void WhenStarted() override;
    // Stops listening; an effect applied at this moment stays applied unless the subclass undoes it.
    virtual void Do() = 0;
    virtual void Undo() = 0;

private:
    MW_REFLECTED(HandleExecuteAction);
    void OnCountChanged(RefCounter* counter, std::uint32_t count);
    bool _done = false;
};

// Raises the target frame rate to 999 while held, and puts back the rate it found.
class HandleFramerateIncrease : public HandleExecuteAction {
public:
    int _framerate = 0;

protected:
    void Do() override;
    void Undo() override;
};

// Makes a camera render nothing while held, and gives it back the layers it drew when the effect started.
class HandleDisableCameraRendering : public HandleExecuteAction {
public:
    Engine::Ref<Engine::Camera> _camera; // the main camera when left empty

protected:
    void WhenStarted() override;
    void Do() override;
    void Undo() override;

private:
    MW_REFLECTED(HandleDisableCameraRendering);
    Engine::LayerMask _mask; // the camera's layers at the start
};

// Stops the engine stepping 2D physics by itself while held. Destroyed while applied, it gives the stepping back, so
// that physics never stays stopped for the run.
class HandleDisablePhysics : public HandleExecuteAction {
protected:
    void Do() override;
    void Undo() override;
    void WhenDestroyed() override;
};

} // namespace Mirrowen::Core
