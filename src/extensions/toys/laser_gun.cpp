/*
 * Fires the beam through named timed calls. Pressing starts a repeating showLaser, each flash
 * schedules its own resetLaser, and letting go ends both. isShowingLaser keeps flashes from
 * overlapping.
 */
#include "extensions/toys/laser_gun.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWELaserGun::WhenStarted() {
    MWDraggableObject::WhenStarted();
    isShowingLaser = false; // a flash is never saved half-way: its end was a timed call
    lineRenderer = Get<Engine::LineRenderer>();
    // The handlers are added only when a beam is found, so a gun without one does not react to
    // being held or put in a hand.
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        OnPointerDown.Add<&MWELaserGun::onPointerDown>(this);
        OnPointerUp.Add<&MWELaserGun::onPointerUp>(this);
        OnOverSocketRecieve.Add<&MWELaserGun::onOverSocketRecieve>(this);
    }
    if (shootSound)
        _audio = BorrowSound(*this, shootSound, {.keep = true, .at = this});
}

void MWELaserGun::onPointerDown(Ref<MWBehaviour>, Vec2) {
    Engine::InvokeRepeating(*this, "showLaser", startShootingAfter, fireInterval);
}

void MWELaserGun::showLaser() {
    // A call during a flash is skipped. If a flash lasted 3 s with a fireInterval of 2, one begun
    // at 2 s would swallow the call at 4 s.
    if (isShowingLaser)
        return;
    if (_audio)
        _audio->Play();
    isShowingLaser = true;
    if (lineRenderer)
        lineRenderer->SetEnabled(true);
    Engine::Invoke(*this, "resetLaser", visibleDuration);
}

void MWELaserGun::resetLaser() {
    if (lineRenderer)
        lineRenderer->SetEnabled(false);
    isShowingLaser = false;
}

void MWELaserGun::onPointerUp(Ref<MWBehaviour>, Vec2) {
    // The beam is switched off by hand because the cancelling below also drops a pending
    // resetLaser, which would leave it lit.
    resetLaser();
    Engine::CancelInvoke(*this);
}

// Held in a right hand it turns round, so that it points away from the doll.
void MWELaserGun::onOverSocketRecieve(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket)
        return;
    // The tag has to match in full; a socket with another tag leaves the gun turned as it was.
    if (socket->socketTag.name == "Default\\CharRightHand")
        GetTransform().SetLocalScale({-1, 1, 0});
    else if (socket->socketTag.name == "Default\\CharLeftHand")
        GetTransform().SetLocalScale({1, 1, 1});
}

MW_REGISTER(MWELaserGun, Core::MWDraggableObject) {
    MW_FIELDS(MWELaserGun, startShootingAfter, fireInterval, visibleDuration, shootSound, lineRenderer, isShowingLaser);
    type.Operation<&MWELaserGun::showLaser>("showLaser");
    type.Operation<&MWELaserGun::resetLaser>("resetLaser");
}

} // namespace Mirrowen::Extensions
