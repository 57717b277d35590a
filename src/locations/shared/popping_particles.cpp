/*
 * Removes the live particles around a pressed point and leaves a burst with a sound in place of
 * each. A press travels from the camera manager's onPointerDown to HandlePointerDown, where PopAt
 * takes the hit particles out and calls back for each one. The callback makes a copy with Burst
 * and hands it to Popped, which starts the copy's sound and its timed removal. Listening is
 * switched by one delayed routine, and isEnabled changes only when that delay is over.
 */
#include "locations/shared/popping_particles.hpp"

#include <cmath>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnClickParticle::WhenStarted() {
    ps = GetInChildren<Engine::ParticleSystem>();
}

void MWCHomeOnClickParticle::EnableListener(float delay) {
    // The stop comes before the test because a waiting switch has not touched isEnabled yet. From
    // off, EnableListener(2) followed a second later by DisableListener(0) cancels the first and
    // starts nothing, so listening stays off.
    StopAllRoutines();
    if (!isEnabled)
        Engine::StartRoutine(*this, SetListener(delay));
}

void MWCHomeOnClickParticle::DisableListener(float delay) {
    StopAllRoutines();
    if (isEnabled)
        Engine::StartRoutine(*this, SetListener(delay));
}

void MWCHomeOnClickParticle::ModifyListener(float delay) {
    StopAllRoutines();
    Engine::StartRoutine(*this, SetListener(delay));
}

Engine::Routine MWCHomeOnClickParticle::SetListener(float delay) {
    co_await Engine::Seconds(delay);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        // The direction is read after the wait, from the state as it then stands; two switches
        // left running together would undo each other.
        if (isEnabled)
            cameras->onPointerDown.Remove<&MWCHomeOnClickParticle::HandlePointerDown>(this);
        else
            cameras->onPointerDown.Add<&MWCHomeOnClickParticle::HandlePointerDown>(this);
    }
    isEnabled = !isEnabled;
}

void MWCHomeOnClickParticle::HandlePointerDown(Vec2 position) {
    if (!ps)
        return;
    // The count is stored after the callbacks have run, so an override of Popped still sees the
    // count of the press before.
    particlesCount = Popping::PopAt(*ps, position, [this](Engine::Vec3 at) {
        Engine::SceneObject* copy = Popping::Burst(*ps, at, GetTransform());
        if (!copy)
            return;
        Ref<Engine::ParticleSystem> system = copy->Get<Engine::ParticleSystem>();
        // A copy without a particle system of its own gets 0 seconds.
        Popped(*copy, system ? system->Duration() : 0);
    });
}

void MWCHomeOnClickParticle::Popped(Engine::SceneObject& burst, float seconds) {
    if (Ref<MWCHomeDestroyParticle> end = burst.Get<MWCHomeDestroyParticle>())
        end->DestroyMe(seconds);
}

namespace Popping {

int PopAt(Engine::ParticleSystem& ps, Vec2 position, const std::function<void(Engine::Vec3)>& popped) {
    std::vector<Engine::Particle> particles(static_cast<std::size_t>(ps.ParticleCount()));
    // GetParticles returns how many it filled in; the rest of the buffer is cut off so that blank
    // entries are not tested.
    particles.resize(static_cast<std::size_t>(ps.GetParticles(particles)));
    // A system that keeps its particles in its own space is measured in the world, where the finger is.
    const bool local = ps.space == Engine::ParticleSpace::Local;
    const Engine::Transform& space = ps.GetTransform();
    std::vector<Engine::Vec3> hits;
    // The index moves on only when a particle is kept, since erasing one brings the next into the
    // same index.
    for (std::size_t i = 0; i < particles.size();) {
        const Engine::Vec3 at = local ? space.TransformPoint(particles[i].position) : particles[i].position;
        const float d =
            std::sqrt((at.x - position.x) * (at.x - position.x) + (at.y - position.y) * (at.y - position.y));
        // Depth plays no part. A particle of size 0.3 is hit up to 0.15 away: one that lies 0.1
        // across and 0.1 up is about 0.141 away and pops.
        if (d <= 0.5f * particles[i].size) {
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            hits.push_back(at);
        } else {
            ++i;
        }
    }
    // The survivors are written back before the first callback, so a callback already finds the
    // popped particles gone.
    ps.SetParticles(particles);
    for (const Engine::Vec3& at : hits)
        popped(at);
    return static_cast<int>(particles.size());
}

Engine::SceneObject* Burst(Engine::ParticleSystem& ps, Engine::Vec3 at, Engine::Transform& parent) {
    if (ps.subEmitters.empty() || !ps.subEmitters.front().system)
        return nullptr;
    Engine::ParticleSystem& sub = *ps.subEmitters.front().system;
    // Emission is switched on in the sub-emitter itself so that the copy takes it over; the
    // sub-emitter keeps it on afterwards.
    sub.emission = true;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(sub.Owner(), &parent);
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(at);
    copy->GetTransform().SetEulerAngles({0, 0, 0});
    // Removed immediately, not at the end of the frame, so the identifier is gone before the copy
    // is switched on and played.
    if (Ref<Core::MWIdentifier> id = copy->Get<Core::MWIdentifier>())
        Engine::DestroyImmediate(*id);
    copy->SetActive(true);
    if (Ref<Engine::ParticleSystem> system = copy->Get<Engine::ParticleSystem>())
        system->Play();
    return copy;
}

void KeepSound(Ref<Core::MWAudioController> sound, const Engine::Component& burst) {
    if (!sound)
        return;
    // Without a clickable above the burst, the sound keeps the parent it has.
    if (Ref<Core::MWClickableObject> clickable = burst.GetInParent<Core::MWClickableObject>())
        Core::MWUtilities::SetParent(*sound, clickable.Get());
    sound->SetLockZToCamera(true);
}

} // namespace Popping

MW_REGISTER(MWCHomeOnClickParticle, Core::MWBehaviour) {
    type.Operation<&MWCHomeOnClickParticle::EnableListener>("EnableListener");
    type.Operation<&MWCHomeOnClickParticle::DisableListener>("DisableListener");
    type.Operation<&MWCHomeOnClickParticle::ModifyListener>("ModifyListener");
    type.Field<&MWCHomeOnClickParticle::particlesCount>("particlesCount").NotStored();
}

void MWCHomeDestroyParticle::DestroyMe(float delay) {
    // The sound is moved away before the wait for the removal begins.
    Popping::KeepSound(Core::PlayOnce(*this, sound, {.at = this}), *this);
    Engine::StartRoutine(*this, Destroy(delay));
}

Engine::Routine MWCHomeDestroyParticle::Destroy(float delay) {
    co_await Engine::Seconds(delay);
    Engine::Destroy(Owner());
}

MW_COMPONENT(MWCHomeDestroyParticle, Core::MWBehaviour, sound);

} // namespace Mirrowen::Locations
