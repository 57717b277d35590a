/*
 * Gives an effect object a limited life. Enabling it starts its sound and schedules Remove for
 * when its longest particle system ends; if the doll above it falls asleep, DestoryMe brings that
 * forward. Both routes end in Remove, which stops the sound, unsubscribes and destroys the object.
 */
#include "extensions/effects/effect_removes_itself.hpp"

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {
// Systems of 1 and 2.5 seconds give 2.5; with none the result is 0.
float LongestEffectDuration(const Engine::SceneObject& o) {
    float longest = 0;
    for (const Ref<Engine::ParticleSystem>& ps : o.GetAllInChildren<Engine::ParticleSystem>(true))
        longest = std::max(longest, ps->duration);
    return longest;
}
} // namespace

void DestroyParticle::WhenEnabled() {
    bool anyActive = false;
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>())
        anyActive = anyActive || static_cast<bool>(ps);
    if (!anyActive) {
        Remove();
        return;
    }
    // The search for a doll starts at the parent, so an effect without one doesn't follow any
    // doll's state.
    if (Engine::Transform* parent = GetTransform().Parent()) {
        dhc = parent->Owner().GetInParent<MWECharacterController>(true);
        // Enabling can happen more than once; start keeps the handler from being added twice.
        if (dhc && !start) {
            dhc->OnStateChanged.Add<&DestroyParticle::StateChanged>(this);
            start = true;
        }
    }
    if (sound) {
        if (aud)
            aud->Play();
        else if ((aud = PlayOnce(*this, sound, {.loop = loop, .at = this})))
            aud->SetLockZToCamera(true);
    }
    Engine::Invoke(*this, "Remove", LongestEffectDuration(Owner()), [this] { Remove(); });
}

void DestroyParticle::StateChanged(CharState state) {
    if (state == CharState::Sleeping)
        DestoryMe();
}

void DestroyParticle::DestoryMe() {
    // Cancels the call set on enabling, which shares this name. A 3-second effect whose doll falls
    // asleep after 1 second is then removed at 1.5 seconds, its emission already off.
    Engine::CancelInvoke(*this, "Remove");
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        ps->emission = false;
        ps->Stop(false);
    }
    Engine::Invoke(*this, "Remove", 0.5f, [this] { Remove(); });
}

void DestroyParticle::Remove() {
    if (aud) {
        aud->Stop();
        aud = nullptr;
    }
    // The doll can outlive the effect, and its event must not keep a handler bound to a destroyed
    // object.
    if (dhc)
        dhc->OnStateChanged.Remove<&DestroyParticle::StateChanged>(this);
    Engine::Destroy(Owner());
}

MW_REGISTER(DestroyParticle, Engine::Behaviour) {
    MW_FIELDS(DestroyParticle, sound, loop);
    type.Operation<&DestroyParticle::DestoryMe>("DestoryMe");
}

} // namespace Mirrowen::Extensions
