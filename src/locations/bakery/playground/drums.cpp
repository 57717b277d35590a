/*
 * Ties a repeating timer to the seat socket: a doll arriving starts it, a doll leaving cancels it.
 * On a beat one random index selects a clip, a drum and a particle effect together, so audios,
 * drums and psInstances have to be in the same order.
 */
#include "locations/bakery/playground/drums.hpp"

#include <algorithm>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float NotesOverDrum = 0.5f;
}

void MWCBakeryPlayDrums::WhenStarted() {
    if (!_charSocket)
        return;
    _charSocket->OnReceivedObject.Add<&MWCBakeryPlayDrums::StartSequence>(this);
    _charSocket->OnRemovedObject.Add<&MWCBakeryPlayDrums::StopSequence>(this);
}

void MWCBakeryPlayDrums::StartSequence() {
    // Cancels a running timer first, so starting twice does not give two beats. The first sound
    // then plays at once, ahead of the timer.
    beat.Cancel();
    PlaySoundAndPS();
    beat = Every(*this, soundIntervalChange, [this] { PlaySoundAndPS(); });
}

void MWCBakeryPlayDrums::StopSequence() {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& ps : psInstances)
        if (ps)
            ps->Stop();
    beat.Cancel();
}

void MWCBakeryPlayDrums::PlaySoundAndPS() {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& ps : psInstances)
        if (ps)
            ps->Stop();
    if (audios.empty())
        return;
    const auto a = static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(audios.size())));
    PlayOnce(*this, audios[a], {.at = this});
    // The lists may differ in length: with four clips and three drums, index 3 still sounds but
    // shows no notes.
    if (a < psInstances.size() && a < drums.size() && psInstances[a] && drums[a]) {
        const Vec3 drum = drums[a]->GetTransform().Position();
        psInstances[a]->GetTransform().SetPosition({drum.x, drum.y + NotesOverDrum, 0});
        psInstances[a]->Play();
    }
}

MW_REGISTER(MWCBakeryPlayDrums, MWBehaviour) {
    MW_FIELDS(MWCBakeryPlayDrums, audios, drums, psInstances, _charSocket, soundIntervalChange);
    type.Operation<&MWCBakeryPlayDrums::StartSequence>("StartSequence");
    type.Operation<&MWCBakeryPlayDrums::StopSequence>("StopSequence");
    type.Operation<&MWCBakeryPlayDrums::PlaySoundAndPS>("PlaySoundAndPS");
}

} // namespace Mirrowen::Locations
