/*
 * Runs the door as a chain of tweens joined by completion callbacks: opening turns the lever and
 * then slides, closing slides and then turns the lever. ClickedDoor starts either direction,
 * chosen by opened, which changes with the tap and not at the end of the move. BlockDoor uses the
 * same closing path but adds a second hold on the collider, so the tap's hold and the timed one
 * can overlap.
 */
#include "locations/airport/cabin/cabin_door.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/airport/flight/emergency_door.hpp"
#include "locations/airport/flight/plane_lookup.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCAirplaneDoor::WhenStarted() {
    if (openedInAirSound) {
        // DoStuffOpened plays this loop and DoStuffClosed stops it; with no clip set, ac stays
        // null and both skip it.
        ac = BorrowSound(*this, openedInAirSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(volume);
        }
    }
    if (!particles)
        Engine::LogError("The cabin door at {} has no wind to play", Path());
    doorColl = Get<Engine::Collider2D>();
    // The shut position is wherever the door stands now, so it must start shut; every closing
    // slides back to this x.
    moveBackPos = GetTransform().Position().x;
    if (GetTransform().ChildCount() > 0)
        lever = Ref<Engine::SceneObject>(&GetTransform().Child(0)->Owner());
    clickable->OnPointerDown.Add<&MWCAirplaneDoor::ClickedDoor>(this);
    ShowOpen(false);
}

bool MWCAirplaneDoor::Flying() {
    // The search runs only when there is no manager. Finding no plane counts as not flying.
    Ref<MWCAirportSpeedLever> plane = MWCAirportControlRoomPlaneManager::Instance
                                          ? MWCAirportControlRoomPlaneManager::Instance->plane()
                                          : MWCAirportSpeedLever::Find();
    return plane && plane->inAir;
}

void MWCAirplaneDoor::ShowOpen(bool open) {
    for (const Ref<Engine::SceneObject>& o : thingsToActivateWhileOpen)
        if (o)
            o->SetActive(open);
    for (const Ref<Engine::SceneObject>& o : thingsToDeactivateWhileOpen)
        if (o)
            o->SetActive(!open);
}

// The door hears no tap from the moment it is tapped until its last move has ended.
void MWCAirplaneDoor::ClickedDoor() {
    // Both branches below must lead to ReactivateCollider, which releases this hold; a path that
    // missed it would leave the door deaf.
    if (doorColl)
        deaf = Hold(doorColl);
    if (!opened) {
        PlayOnce(*this, rotateLever, {.at = this});
        Tween::Scale(*this, {0.98f, 0.98f, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
        if (lever)
            Tween::TurnBy(*lever, {0, 0, -2}, 1).OnComplete([this] { DoStuffOpened(); });
        else
            DoStuffOpened();
        opened = true;
        return;
    }
    PlayOnce(*this, openCloseDoor, {.at = this});
    Tween::Scale(*this, {1, 1, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    Tween::Move(*this, {moveBackPos, 0, 0}, time)
        .Axes(Engine::Axes::X)
        .Ease(Engine::Ease::InOutSine)
        .OnComplete([this] { DoStuffClosed(); });
    opened = false;
}

void MWCAirplaneDoor::DoStuffOpened() {
    // The flight is checked once, after the lever's turn, so a plane that takes off later does not
    // start the wind from here.
    if (particles && Flying()) {
        particles->PlayAllParticles();
        if (ac)
            ac->Play();
    }
    PlayOnce(*this, openCloseDoor, {.at = this});
    Tween::Move(*this, {movePos, 0, 0}, time).Axes(Engine::Axes::X).Ease(Engine::Ease::InOutSine).OnComplete([this] {
        ReactivateCollider();
    });
    // Shown as the opening slide starts and hidden only after the closing slide has ended, so
    // these things stay visible while the door is away from its shut place.
    ShowOpen(true);
}

void MWCAirplaneDoor::DoStuffClosed() {
    // Flying is not asked here, because the plane may have landed since the door was opened and
    // the wind must stop all the same.
    if (particles) {
        particles->StopAllParticles();
        if (ac)
            ac->Stop();
    }
    PlayOnce(*this, rotateLever, {.at = this});
    if (lever)
        Tween::TurnBy(*lever, {0, 0, 2}, 1).OnComplete([this] { ReactivateCollider(); });
    else
        ReactivateCollider();
    ShowOpen(false);
}

void MWCAirplaneDoor::ReactivateCollider() {
    deaf.Release();
}

// The manoeuvre's own hold: the door stays deaf for its whole length, even when its closing ends sooner.
Routine MWCAirplaneDoor::Block(float seconds) {
    if (opened)
        ClickedDoor();
    // With time at 1 and a lever, closing takes 2 s: one of sliding, one of turning. A block of 1
    // s therefore ends first, and deaf holds the door for the other second.
    if (doorColl)
        blocked = Hold(doorColl);
    co_await Seconds(seconds);
    blocked.Release();
}

void MWCAirplaneDoor::BlockDoor(float seconds) {
    // A new call replaces a wait still running, so the latest length counts.
    block.Restart(this, Block(seconds));
}

MW_REGISTER(MWCAirplaneDoor, MWBehaviour) {
    MW_FIELDS(MWCAirplaneDoor, movePos, time, particles, thingsToDeactivateWhileOpen, thingsToActivateWhileOpen,
              rotateLever, openCloseDoor, openedInAirSound, volume, opened)
    type.Operation<&MWCAirplaneDoor::BlockDoor>("BlockDoor");
    type.Operation<&MWCAirplaneDoor::DoStuffOpened>("DoStuffOpened");
    type.Operation<&MWCAirplaneDoor::DoStuffClosed>("DoStuffClosed");
    type.Operation<&MWCAirplaneDoor::ReactivateCollider>("ReactivateCollider");
}

} // namespace Mirrowen::Locations
