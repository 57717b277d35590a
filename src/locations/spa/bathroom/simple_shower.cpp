/*
 * Switches the water and turns the handle in one routine, started by a tap's release or by the
 * registered operation. Both ways in flip isOn and restart the same slot, so a new turn takes the
 * place of one still under way.
 */
#include "locations/spa/bathroom/simple_shower.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaShower::WhenStarted() {
    tap->OnPointerUp.Add<&MWCSpaShower::HandleRelease>(this);
}

void MWCSpaShower::HandleRelease() {
    isOn = !isOn;
    turn.Restart(this, ChangeState(isOn));
}

void MWCSpaShower::CallChangeState(bool active) {
    isOn = !isOn;
    turn.Restart(this, ChangeState(active));
}

Routine MWCSpaShower::ChangeState(bool active) {
    // The hold lives in the routine's own frame: it covers the whole turn and ends at whichever
    // exit is taken, at once if there is no handle.
    Held deaf = Hold(Ref<Engine::Collider2D>(tap->Get<Engine::BoxCollider2D>()));
    if (particle) {
        if (active)
            particle->Play();
        else
            particle->Stop();
    }
    const Ref<Engine::SceneObject> handle = rotateThis;
    if (!handle)
        co_return;
    const float from = handle->GetTransform().LocalEulerAngles().z;
    const float to = active ? 180.f : 0.f;
    // The turn starts from the handle's present angle: from 180 to 0, a quarter of the way gives
    // 135. The handle is tested at each step because it can go away between frames.
    co_await Over(1, [&](float f) {
        if (handle)
            handle->GetTransform().SetLocalEulerAngles({0, 0, from + (to - from) * f});
    });
    if (handle)
        handle->GetTransform().SetLocalEulerAngles({0, 0, to});
}

MW_REGISTER(MWCSpaShower, MWBehaviour) {
    MW_FIELDS(MWCSpaShower, isOn, particle, rotateThis)
    type.Operation<&MWCSpaShower::CallChangeState>("CallChangeState");
}

} // namespace Mirrowen::Locations
