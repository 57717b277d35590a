/*
 * Ties three lists set in the scene to one socket: its received event switches them all on, its
 * removed event switches them all off, and no state is kept here.
 */
#include "locations/danceschool/hiphop/cd_player.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolCdPlayer, MWBehaviour, particles, speakersAnim, gosToActivate);

void MWCDanceSchoolCdPlayer::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDanceSchoolCdPlayer::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCDanceSchoolCdPlayer::Socket_OnRemovedObject>(this);
}

void MWCDanceSchoolCdPlayer::Socket_OnReceivedObject() {
    // Shown first, so an effect or animation placed under one of these objects is already visible
    // when told to play.
    ShowAll(gosToActivate, true);
    PlayEffects(particles, true);
    PlayAnimations(speakersAnim, true);
}

void MWCDanceSchoolCdPlayer::Socket_OnRemovedObject() {
    ShowAll(gosToActivate, false);
    PlayEffects(particles, false);
    PlayAnimations(speakersAnim, false);
}

} // namespace Mirrowen::Locations
