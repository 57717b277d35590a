/*
 * Listens to a child socket and, for each thing put there, makes a running copy of the effect
 * object under this one. The timing field decides which of the socket's two events leads to the
 * shared handler, and the handler can also remove the thing afterwards.
 */
#include "locations/house/yard/effect_when_placed.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- An effect where a thing is put.

void MWCHomeOnReceiveEffect::WhenStarted() {
    socket = GetInChildren<MWSocket>();
    if (!socket) {
        // With no socket among the children there is nothing to listen to, so the component
        // switches itself off.
        SetEnabled(false);
        return;
    }
    // Each test excludes the opposite choice, so Both passes the two of them and a single thing
    // sets off two effects, one before and one after it is received.
    if (timing != Timing::BeforeReceive)
        socket->OnReceivedObject.Add<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
    if (timing != Timing::AfterReceive)
        socket->OnBeforeReceivedObject.Add<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
}

void MWCHomeOnReceiveEffect::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    // The position is read while the thing is still in place, ahead of DestroyMe.
    PlayParticleSystem(draggable->WorldPosition3());
    if (destroyMe)
        draggable->DestroyMe();
}

void MWCHomeOnReceiveEffect::PlayParticleSystem(Engine::Vec3 position) {
    if (!effect)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*effect, &GetTransform());
    if (!copy)
        return;
    copy->SetActive(true);
    if (useDefaultTransform) {
        // A local position, so the copy keeps the original's offset and moves with this object.
        copy->GetTransform().SetLocalPosition(effect->GetTransform().LocalPosition());
    } else {
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    effects.push_back(Ref<Engine::SceneObject>(copy));
    if (Ref<Engine::ParticleSystem> ps = copy->Get<Engine::ParticleSystem>())
        if (!ps->IsPlaying())
            ps->Play();
}

MW_ENUM(MWCHomeOnReceiveEffect::Timing, BeforeReceive, AfterReceive, Both);

MW_COMPONENT(MWCHomeOnReceiveEffect, MWBehaviour, effect, useDefaultTransform, destroyMe, timing);

} // namespace Mirrowen::Locations
