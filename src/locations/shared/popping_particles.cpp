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
    std::vector<Engine::Particle> particles(static_cast<std::size_t>(ps->ParticleCount()));
    particles.resize(static_cast<std::size_t>(ps->GetParticles(particles)));
    particlesCount = static_cast<int>(particles.size());
    // A system that keeps its particles in its own space is measured in the world, where the finger is.
    const bool local = ps->space == Engine::ParticleSpace::Local;
    const Engine::Transform& space = ps->GetTransform();
    for (std::size_t i = 0; i < particles.size();) {
        const Engine::Vec3 at = local ? space.TransformPoint(particles[i].position) : particles[i].position;
        const float d =
            std::sqrt((at.x - position.x) * (at.x - position.x) + (at.y - position.y) * (at.y - position.y));
        if (d <= 0.5f * particles[i].size) {
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            --particlesCount;
            Burst(at);
        } else {
            ++i;
        }
    }
    ps->SetParticles(particles);
}

void MWCHomeOnClickParticle::Burst(Engine::Vec3 at) {
    if (ps->subEmitters.empty() || !ps->subEmitters.front().system)
        return;
    Engine::ParticleSystem& sub = *ps->subEmitters.front().system;
    sub.emission = true;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(sub.Owner(), &GetTransform());
    if (!copy)
        return;
    copy->GetTransform().SetPosition(at);
    copy->GetTransform().SetEulerAngles({0, 0, 0});
    // A burst is never taken for a saved object.
    if (Ref<Core::MWIdentifier> id = copy->Get<Core::MWIdentifier>())
        Engine::DestroyImmediate(*id);
    copy->SetActive(true);
    Ref<Engine::ParticleSystem> system = copy->Get<Engine::ParticleSystem>();
    if (system)
        system->Play();
    if (Ref<MWCHomeDestroyParticle> end = copy->Get<MWCHomeDestroyParticle>())
        end->DestroyMe(system ? system->Duration() : 0);
}

MW_REGISTER(MWCHomeOnClickParticle, Core::MWBehaviour) {
    type.Operation<&MWCHomeOnClickParticle::EnableListener>("EnableListener");
    type.Operation<&MWCHomeOnClickParticle::DisableListener>("DisableListener");
    type.Operation<&MWCHomeOnClickParticle::ModifyListener>("ModifyListener");
    type.Field<&MWCHomeOnClickParticle::particlesCount>("particlesCount").NotStored();
}

void MWCHomeDestroyParticle::DestroyMe(float delay) {
    if (Ref<Core::MWAudioController> c = Core::PlayOnce(*this, sound, {.at = this})) {
        // It outlives the burst under the nearest clickable above it.
        if (Ref<Core::MWClickableObject> clickable = GetInParent<Core::MWClickableObject>())
            Core::MWUtilities::SetParent(*c, clickable.Get());
        c->SetLockZToCamera(true);
    }
    Engine::StartRoutine(*this, Destroy(delay));
}

Engine::Routine MWCHomeDestroyParticle::Destroy(float delay) {
    co_await Engine::Seconds(delay);
    Engine::Destroy(Owner());
}

MW_COMPONENT(MWCHomeDestroyParticle, Core::MWBehaviour, sound);

} // namespace Mirrowen::Locations
