/*
 * Starts and stops the tune, the particle effects and the speaker animations together, driven by
 * the two events of the socket on the same object.
 */
#include "locations/danceschool/ballet/piano.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolPianoWithSpeakers, MWBehaviour, sound, particles, speakersAnim);

void MWCDanceSchoolPianoWithSpeakers::WhenStarted() {
    audContr = KeptSound(*this, sound);
    socket->OnReceivedObject.Add<&MWCDanceSchoolPianoWithSpeakers::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCDanceSchoolPianoWithSpeakers::Socket_OnRemovedObject>(this);
}

void MWCDanceSchoolPianoWithSpeakers::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    // A character controller on the object is what marks it as a dancer; without one the method
    // returns before anything starts.
    if (!object->Get<Extensions::MWECharacterController>())
        return;
    if (audContr)
        audContr->Play();
    PlayEffects(particles, true);
    PlayAnimations(speakersAnim, true);
}

void MWCDanceSchoolPianoWithSpeakers::Socket_OnRemovedObject() {
    // The removal event doesn't say what left, so this also runs for an object that started
    // nothing, and the sound is asked first whether it plays. Stopping the animations also rewinds
    // them to their first frame.
    if (audContr && audContr->IsPlaying())
        audContr->Stop();
    PlayEffects(particles, false);
    PlayAnimations(speakersAnim, false);
}

} // namespace Mirrowen::Locations
