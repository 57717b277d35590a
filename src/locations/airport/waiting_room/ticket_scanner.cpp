/*
 * Runs a ticket through the scanner as one long routine and keeps a separate arrow animation going
 * while the camera is in the room. A dropped ticket is first discarded from the socket, moved by
 * tweens and then received again by the routine itself, so the socket hooks run for the scanner's
 * own steps as well as for the child's. Two flags tell these apart: notYetReceived lets only the
 * first receive start a scan, and feeding marks the scanner's own discard. Removing the ticket
 * resets the screens at any time, and also cancels a scan that is still running.
 */
#include "locations/airport/waiting_room/ticket_scanner.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {

void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The collider a finger takes the ticket by.
Ref<Engine::Collider2D> TicketCollider(MWDraggableObject& ticket) {
    // The physics' own collider comes first and the box collider is the fallback; the result is
    // null when the ticket has neither.
    if (Ref<Core::MWPhysics> physics = ticket.Physics())
        if (Ref<Engine::Collider2D> sensing = physics->DraggableCollider())
            return sensing;
    return ticket.Get<Engine::BoxCollider2D>();
}

} // namespace

void MWCAirportWaitingRoomTicketScanner::WhenStarted() {
    // Taken before any scan has moved the socket; Scan and OnRemovedObject both bring it back to
    // this point.
    socketHome = socket->GetTransform().Position();
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportWaitingRoomTicketScanner::RoomChanged>(this);
}

void MWCAirportWaitingRoomTicketScanner::ShowDestination(const Ref<Engine::SceneObject>& screen, int index,
                                                         bool shown) {
    // An index without a matching child is ignored, so a screen with fewer children than
    // Destinations stays blank for the missing ones.
    if (screen && index >= 0 && index < screen->GetTransform().ChildCount())
        screen->GetTransform().Child(index)->Owner().SetActive(shown);
}

void MWCAirportWaitingRoomTicketScanner::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // The child's own drop is silent; the scanner's taking the ticket back in makes the slot's sound.
    socket->recieveVolume = notYetReceived ? 0.f : 1.f;
}

void MWCAirportWaitingRoomTicketScanner::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> ticket) {
    // False while a scan holds the ticket, so the Receive inside Scan ends here instead of
    // starting another scan.
    if (!notYetReceived)
        return;
    // The discard leads to OnRemovedObject, which must not take it for a child pulling the ticket
    // out. It also sets notYetReceived to true there, so Scan may clear that flag only after this
    // step.
    feeding = true;
    socket->Discard(*ticket);
    feeding = false;
    if (Ref<Core::MWPhysics> physics = ticket->Physics())
        physics->SetKinematic(true);
    Engine::Transform& t = ticket->GetTransform();
    // Moves along the ticket's own up axis, so a tilted ticket backs out along its tilt; an
    // upright one at y 2 goes to 1.8.
    t.SetPosition(t.Position() - t.Up() * 0.2f);
    scan.Restart(this, Scan(ticket));
}

void MWCAirportWaitingRoomTicketScanner::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> ticket) {
    notYetReceived = true;
    ticket->GetTransform().SetLocalScale({1, 1, 1});
    if (RticketResultScreen) {
        Tween::Move(*RticketResultScreen, {0, screenBotCoord, 0}, 0.5f)
            .Axes(Engine::Axes::Y)
            .Ease(Engine::Ease::Linear);
        Tween::Scale(*RticketResultScreen, {1, 0, 1}, 0.5f).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    }
    Show(Rmonitor, false);
    // The scanner's own discard and a ticket taken after a finished scan need only the reset
    // above.
    if (feeding || !scan.IsRunning())
        return;
    // Taken out by hand before the scan was over: the scan ends, and the ticket and the slot are as before it.
    scan.Stop();
    // Tweens run on without the routine that started them, so each one is stopped by itself;
    // otherwise the socket would glide away again after being put home.
    Tween::Stop(*ticket);
    Tween::Stop(socket->Owner());
    socket->GetTransform().SetPosition(socketHome);
    if (RscanLaser)
        Tween::Stop(*RscanLaser);
    ticket->GetTransform().SetEulerAngles({0, 0, 0});
}

Routine MWCAirportWaitingRoomTicketScanner::Scan(Ref<MWDraggableObject> ticket) {
    notYetReceived = false;
    Show(Rmonitor, false);
    // lastCountry still holds the previous result here, so this must come before the new draw, or
    // the old picture would stay on beside the new one.
    ShowDestination(Rmonitor, lastCountry, false);
    const Vec3 slot = socket->GetTransform().Position();
    Tween::Move(*ticket, {slot.x, slot.y - 0.2f, 0}, 0.4f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    Tween::Turn(*ticket, {0, 0, -90}, 0.4f).Ease(Engine::Ease::Linear);
    Tween::Scale(*ticket, {0.76f, 1.2f, 1}, 0.4f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    // The waits are 0.01 s longer than the 0.4 s tweens, so one move is over before the next
    // begins. A whole scan takes 0.41 + 0.41 + 1 + 2 + 1 = 4.82 s and a frame.
    co_await Seconds(0.41f);

    Tween::Turn(*ticket, {0, 0, 0}, 0.01f).Ease(Engine::Ease::Linear);
    // Back into the socket, now with notYetReceived false: the slot sounds at full volume and
    // OnReceivedObject does nothing.
    socket->Receive(*ticket);
    Tween::Scale(*ticket, {0.83f, 0.83f, 1}, 0.1f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    Tween::Move(*ticket, slot, 0.4f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
    co_await Seconds(0.41f);

    // Inside the machine the ticket cannot be taken.
    Held untouchable;
    if (Ref<Engine::Collider2D> box = TicketCollider(*ticket))
        untouchable = Hold(box);
    // It is the socket that moves, 0.21 above its home; from a home at y 2 it rises to 2.21.
    Tween::Move(socket->Owner(), socketHome + Vec3{0, 0.21f, 0}, 1).Ease(Engine::Ease::InSine);
    co_await Seconds(1);

    // Each laser move is given 1 s but the next is ordered after 0.5 s, so the two sweeps last 2 s
    // in all.
    for (int sweep = 0; sweep < 2; ++sweep) {
        PlayOnce(*this, scanSound, {.delay = 0.25f});
        if (RscanLaser)
            Tween::Move(*RscanLaser, {0, topCoordinate, 0}, 1).Axes(Engine::Axes::Y);
        co_await Seconds(0.5f);
        PlayOnce(*this, scanSound, {.delay = 0.25f});
        if (RscanLaser)
            Tween::Move(*RscanLaser, {0, botCoordinate, 0}, 1).Axes(Engine::Axes::Y);
        co_await Seconds(0.5f);
    }

    // Off before on: when the same number is drawn twice, the reverse order would leave the screen
    // blank.
    ShowDestination(RticketResultScreen, lastCountry, false);
    lastCountry = Engine::GameRandom().Range(0, Destinations);
    ShowDestination(RticketResultScreen, lastCountry, true);
    PlayOnce(*this, printSound);
    if (RticketResultScreen) {
        Tween::Move(*RticketResultScreen, {0, screenTopCoord, 0}, 0.3f)
            .Axes(Engine::Axes::Y)
            .Ease(Engine::Ease::Linear);
        Tween::Scale(*RticketResultScreen, {1, 1, 1}, 0.3f).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    }
    Show(Rmonitor, true);
    ShowDestination(Rmonitor, lastCountry, true);
    Tween::Move(socket->Owner(), socketHome, 1);
    co_await Seconds(1);

    untouchable.Release();
    // The scan still counts as running for this frame, although the ticket can be taken again.
    co_await NextFrame();
}

void MWCAirportWaitingRoomTicketScanner::RoomChanged(const Core::RoomInformations& info) {
    if (info.RoomName == room.RoomName) {
        // A fade of no length hides the arrows at once, so the chase starts from dark.
        for (const Ref<Engine::SceneObject>& arrow : arrows)
            if (arrow)
                Tween::Fade(*arrow, 0, 0);
        if (goldenTicket) {
            Tween::Fade(*goldenTicket, 0, 1).PingPong().Ease(Engine::Ease::Linear);
            Tween::Fade(*goldenTicket, 1, 1).Delay(1).PingPong().Ease(Engine::Ease::Linear);
        }
        chase.Restart(this, ArrowChase());
        animating = true;
    } else if (animating) {
        // This only keeps further arrows from starting; fades already under way have to be stopped
        // one by one.
        chase.Stop();
        for (const Ref<Engine::SceneObject>& arrow : arrows)
            if (arrow)
                Tween::Stop(*arrow);
        if (goldenTicket)
            Tween::Stop(*goldenTicket);
    }
}

Routine MWCAirportWaitingRoomTicketScanner::ArrowChase() {
    // The loop keeps its place in the vector across waits, so arrows must not gain or lose entries
    // while it runs. Arrow 3 starts to light after 3 * 0.3 + 0.3 = 1.2 s, and an empty entry still
    // takes up its 0.3 s.
    for (const Ref<Engine::SceneObject>& arrow : arrows) {
        if (arrow)
            Tween::Fade(*arrow, 1, 0.3f).Delay(0.3f).PingPong().Ease(Engine::Ease::Linear);
        co_await Seconds(0.3f);
    }
}

MW_COMPONENT(MWCAirportWaitingRoomTicketScanner, MWResponse, RscanLaser, botCoordinate, topCoordinate,
             RticketResultScreen, screenTopCoord, screenBotCoord, arrows, goldenTicket, Rmonitor, scanSound, printSound,
             room, animating, notYetReceived, lastCountry);

} // namespace Mirrowen::Locations
