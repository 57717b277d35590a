/*
 * Adds a filter to the socket's ignore questions, so the choice of dolls is made there and nothing
 * has to be thrown out after arrival.
 */
#include "locations/house/bedroom/crib.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// --- The crib.

void MWCHomeReceiveThat::WhenStarted() {
    if (Fill(socket))
        socket->draggableIgnoreInterogations.Add<&MWCHomeReceiveThat::Ignore>(this);
}

bool MWCHomeReceiveThat::Ignore(Ref<Core::MWDraggableObject> draggable, Vec2) {
    // True means ignore. A null object or one without a doll component leaves doll empty and is
    // ignored like a doll of another type; with Baby chosen, only a Baby doll gives false.
    auto doll = draggable ? draggable->Get<MWECharacterController>() : Ref<MWECharacterController>();
    return !doll || doll->bodyType != characterType;
}

MW_COMPONENT(MWCHomeReceiveThat, MWBehaviour, characterType);

} // namespace Mirrowen::Locations
