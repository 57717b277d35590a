// The perfume: held over a doll's outfit, it puffs.
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/global_scheduler.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Extensions {

using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

void MWEHotelPerfume::WhenStarted() {
    // With no such child the particle stays null, and the perfume then only makes its sound.
    if (Ref<MWEInstantiateParticleSystem> inst = GetInChildren<MWEInstantiateParticleSystem>(true))
        particle = inst->ParticleSystem();
}

void MWEHotelPerfume::OnOverSocketHold(Ref<Core::MWBehaviour>, Ref<MWSocket> socket) {
    // A hold is reported again and again, so alreadyCalled lets one puff through and swallows the
    // rest until the timer below clears it.
    if (!socket || socket->socketTag.name != "Default\\CharOutfit" || alreadyCalled)
        return;
    alreadyCalled = true;
    if (particle)
        particle->Emit(1);
    PlayOnce(*this, perfumeSound);
    Engine::CancelInvoke(*this);
    // The two waits add up to about 1.6 seconds between puffs. Held over an outfit for 5 seconds,
    // the perfume puffs four times, at about 0, 1.6, 3.2 and 4.8.
    After(*this, 0.1f, [this] { After(*this, 1.5f, [this] { alreadyCalled = false; }); });
}

MW_REGISTER(MWEHotelPerfume, Core::MWInteractive) {
    type.Field<&MWEHotelPerfume::perfumeSound>("perfumeSound");
}

} // namespace Mirrowen::Extensions
