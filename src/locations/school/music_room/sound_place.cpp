/*
 * Turns a socket's received and removed events into starting and stopping one kept sound and an
 * optional effect. Only a character starts them, while a removal stops them without asking what
 * was taken off.
 */
#include "locations/school/music_room/sound_place.hpp"

#include "core/objects/character_marks.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSchoolSocketAcceptPlaySound::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSchoolSocketAcceptPlaySound::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCSchoolSocketAcceptPlaySound::Socket_OnRemovedObject>(this);
    controller = BorrowSound(*this, sound, {.keep = true, .at = this});
}

bool MWCSchoolSocketAcceptPlaySound::IsPlaying() const {
    return controller && controller->IsPlaying();
}

void MWCSchoolSocketAcceptPlaySound::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // Anything but a character leaves sound and effect as they are.
    if (!Core::IsACharacter(draggable->Owner()))
        return;
    if (controller) {
        // Set at each start, so a change to the loop field counts from the next character placed.
        controller->SetLoop(loop);
        controller->Play();
    }
    if (part)
        part->Play();
}

void MWCSchoolSocketAcceptPlaySound::Socket_OnRemovedObject() {
    if (controller)
        controller->Stop();
    if (part)
        part->Stop();
}

MW_COMPONENT(MWCSchoolSocketAcceptPlaySound, MWBehaviour, sound, loop, part);

} // namespace Mirrowen::Locations
