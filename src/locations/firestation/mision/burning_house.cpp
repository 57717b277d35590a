/*
 * Ties a fire's health, the size of its flames and its sound together through one value from 0 to
 * 1. The fireSize setter clamps the value, starts or ends the burning and writes the health back,
 * while the getter reads the health afresh, as the fire can change it by itself.
 */
#include "locations/firestation/mision/burning_house.hpp"

#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Locations {

void MWCMissionFire::WhenStarted() {
    Engine::Random& random = Engine::GameRandom();
    size1 = random.Range(1.34f, 1.46f) * flameScale;
    size2 = random.Range(0.34f, 0.46f) * flameScale;
    flames = Owner().GetAllInChildren<Engine::ParticleSystem>(true);
    // Must be set before the call below, because the setter ignores every value until then.
    started = true;
    fire->OnFireEnd.Add<&MWCMissionFire::HandleFireEnd>(this);
    // A saved size comes back with the fire's health.
    fireSize(fire->fireHealth);
}

float MWCMissionFire::fireSize() {
    size = fire->fireHealth;
    return size;
}

// Borrowed on first need and then kept. Sounding() does not go through here, so asking never
// borrows a sound.
Ref<MWAudioController> MWCMissionFire::Sound() {
    if (!sound && fire->sound)
        sound = BorrowSound(*this, fire->sound, {.at = this});
    if (sound)
        sound->SetLoop(true);
    return sound;
}

void MWCMissionFire::SetSound(bool play) {
    const auto ac = Sound();
    if (!ac)
        return;
    if (play && !ac->IsPlaying())
        ac->Play();
    else if (!play && ac->IsPlaying())
        ac->Stop();
}

bool MWCMissionFire::Sounding() const {
    return sound && const_cast<MWAudioController&>(*sound).IsPlaying();
}

void MWCMissionFire::fireSize(float value) {
    if (!started)
        return;
    // Taken before the new health is written further down, or a fire being lit again could not be
    // told from one already burning.
    const bool wasOut = fire->fireHealth <= 0.1f;
    bool out = false;
    // For example 1.3 becomes 1 with sound, and -0.2 becomes 0 and goes out. 0.05 is kept as the
    // size yet counts as out, and 0.5 leaves the sound as it is.
    if (value < 0) {
        size = 0;
        out = true;
    } else if (value > 1) {
        size = 1;
        SetSound(true);
    } else {
        size = value;
        if (size <= 0.1f)
            out = true;
        else if (size == 1)
            SetSound(true);
    }
    if (wasOut && !out)
        Engine::StopAllRoutines(*fire); // lit again: its dying down is over
    // The fire is told to die down first and its size written after, so the size stands as written until the dying
    // down takes its next step.
    if (out) {
        fire->StopFire(0.5f);
        SetSound(false);
    }
    fire->fireHealth = size;
    for (std::size_t i = 0; i < flames.size() && i < 2; ++i)
        if (flames[i]) {
            // Only the first two particle systems are scaled, each from its own random base: a
            // base of 1.4 at size 0.5 gives 0.7.
            const float s = (i == 0 ? size1 : size2) * size;
            flames[i]->startSize = {s, s};
            if (!out && !flames[i]->IsPlaying())
                flames[i]->Play(false);
        }
}

void MWCMissionFire::HandleFireEnd() {
    SetSound(false);
}

void MWCMissionFire::EnableCollider() {
    if (const auto c = Get<Engine::BoxCollider2D>())
        c->SetEnabled(true);
}

void MWCMissionFire::DisableCollider() {
    if (const auto c = Get<Engine::BoxCollider2D>())
        c->SetEnabled(false);
}

MW_COMPONENT(MWCMissionFire, MWBehaviour, speed, flameScale);

} // namespace Mirrowen::Locations
