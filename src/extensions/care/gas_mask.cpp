// The gas mask: put on a doll's mask socket, it breathes for 3 s.
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;

// A looping sound is borrowed once at start and kept; being received on a doll's mask socket plays
// it and schedules its stop, while leaving a socket cancels pending calls and stops it at once.
// Without a clip no sound is borrowed, and the later handlers find nothing to play or stop.
void MWEGasMaskSound::WhenStarted() {
    if (!darthSound)
        return;
    ac = BorrowSound(*this, darthSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
}

bool MWEGasMaskSound::Breathing() const {
    return ac && const_cast<Core::MWAudioController&>(*ac).IsPlaying();
}

void MWEGasMaskSound::OnOverSocketRecieve(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != "Default\\CharMask" || !socket->GetInParent<MWECharacterController>(true))
        return;
    if (ac)
        ac->Play();
    // The sound loops, so this delayed call is what ends the breathing while the mask stays on.
    After(*this, 3, &MWEGasMaskSound::DisableSound);
}

void MWEGasMaskSound::OnRemovedFromSocket(Ref<Core::MWBehaviour>, Ref<MWSocket>) {
    // Cancelled first, so that a stop left from this wearing cannot cut short the next one.
    Engine::CancelInvoke(*this);
    DisableSound();
}

void MWEGasMaskSound::DisableSound() {
    if (ac && ac->IsPlaying())
        ac->Stop();
}

MW_REGISTER(MWEGasMaskSound, Core::MWInteractive) {
    type.Field<&MWEGasMaskSound::darthSound>("darthSound");
}

} // namespace Mirrowen::Extensions
