/*
 * Picks one of two sound managers by looking for a character below the owners of the sockets, and
 * plays or stops its entry 0. The choice is kept in playing between the two calls, because the
 * seats may have changed by the time of the stop.
 */
#include "locations/park/roller_coaster/ride_sound.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

bool MWCBrisko1RollerCoasterLoopSound::HasCharacter() const {
    for (const Ref<MWSocket>& socket : sockets)
        if (socket && socket->Owner().GetInChildren<Extensions::MWECharacterController>(true))
            return true;
    return false;
}

void MWCBrisko1RollerCoasterLoopSound::PlaySound() {
    playing = HasCharacter() ? characterSoundManager : emptySoundManager;
    if (playing)
        playing->Play(0);
}

void MWCBrisko1RollerCoasterLoopSound::StopSound() {
    Ref<Extensions::MWCMallSoundManager> voice = playing;
    // A stop with no remembered loop, such as one before the first PlaySound, picks its manager
    // from the present riders instead.
    if (!voice)
        voice = HasCharacter() ? characterSoundManager : emptySoundManager;
    playing = {};
    if (voice)
        voice->Stop(0);
}

MW_REGISTER(MWCBrisko1RollerCoasterLoopSound, MWBehaviour) {
    MW_FIELDS(MWCBrisko1RollerCoasterLoopSound, sockets, emptySoundManager, characterSoundManager);
    type.Operation<&MWCBrisko1RollerCoasterLoopSound::PlaySound>("PlaySound");
    type.Operation<&MWCBrisko1RollerCoasterLoopSound::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
