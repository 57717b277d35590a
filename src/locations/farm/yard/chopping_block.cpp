/*
 * Lets an axe split a log lying on the block. One socket takes the log or a resting axe; the
 * other, for the swinging axe, is open while a log lies on the block. An axe coming over that
 * second socket holds the log and starts Swing, which ends in DestroyingLog: the log is destroyed,
 * the spawners make new items and the axe is discarded from its socket. Taking the axe away
 * earlier cancels the swing, while a save completes it at once.
 */
#include "locations/farm/yard/chopping_block.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/farm/touch_area.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* AxeName = "Axe_";
constexpr const char* LogName = "Log_big";

void SetBoxCollider(MWSocket& socket, bool enabled) {
    if (Ref<Engine::BoxCollider2D> box = socket.Owner().Get<Engine::BoxCollider2D>())
        box->SetEnabled(enabled);
}
} // namespace

bool MWCLogAndAxeSocket::IsAxe(const MWDraggableObject& d) {
    return d.Owner().Name().find(AxeName) != std::string::npos;
}

// The answer is whether to ignore the thing, so true means refused: a name containing Axe_ or
// Log_big gives false and is let in, and other names give true. The comparison is case-sensitive.
bool MWCLogAndAxeSocket::LogOrAxe_SocketValidateDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    const std::string& name = draggable->Owner().Name();
    return name.find(AxeName) == std::string::npos && name.find(LogName) == std::string::npos;
}

bool MWCLogAndAxeSocket::Axe_SocketValidateDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !IsAxe(*draggable);
}

void MWCLogAndAxeSocket::WhenCreated() {
    if (logorAxeSocket)
        logorAxeSocket->draggableIgnoreInterogations.Add<&MWCLogAndAxeSocket::LogOrAxe_SocketValidateDraggable>(this);
    if (axeSocket)
        axeSocket->draggableIgnoreInterogations.Add<&MWCLogAndAxeSocket::Axe_SocketValidateDraggable>(this);
}

void MWCLogAndAxeSocket::WhenStarted() {
    if (logorAxeSocket) {
        logorAxeSocket->OnReceivedObject.Add<&MWCLogAndAxeSocket::BlockReceived>(this);
        logorAxeSocket->OnRemovedObject.Add<&MWCLogAndAxeSocket::BlockRemoved>(this);
    }
    if (axeSocket) {
        axeSocket->OnDraggableEnterOverMe.Add<&MWCLogAndAxeSocket::AxeEntered>(this);
        axeSocket->OnRemovedObject.Add<&MWCLogAndAxeSocket::AxeRemoved>(this);
        // The axe's place is open while a log lies on the block, also after a restart.
        bool log = false;
        // Looks at all the things on the block and not just the first, because an axe may be there
        // too and does not count as a log.
        if (logorAxeSocket)
            for (const Ref<MWDraggableObject>& d : logorAxeSocket->Owner().GetAllInChildren<MWDraggableObject>())
                log = log || (d && !IsAxe(*d));
        SetBoxCollider(*axeSocket, log);
    }
}

// The first child of the sprites is the free axe and the second the axe stuck in the wood; exactly
// one of them is active afterwards. With fewer than two children the look is left alone.
void MWCLogAndAxeSocket::ShowStuck(MWDraggableObject& axe, bool stuck) {
    Ref<MWSprites> sprites = axe.Sprites();
    if (!sprites || sprites->GetTransform().ChildCount() < 2)
        return;
    sprites->GetTransform().Child(0)->Owner().SetActive(!stuck);
    sprites->GetTransform().Child(1)->Owner().SetActive(stuck);
}

// A log opens the axe's place. An axe laid here is only moved into position and shown stuck; it
// opens nothing and starts no swing.
void MWCLogAndAxeSocket::BlockReceived(Ref<MWDraggableObject> draggable) {
    if (!IsAxe(*draggable)) {
        if (axeSocket)
            SetBoxCollider(*axeSocket, true);
        return;
    }
    draggable->SetLocalPosition(axePosInLogSock);
    ShowStuck(*draggable, true);
}

// Undoes BlockReceived: without its log the block closes the axe's place, and an axe gets its free
// look back. resetPosForAxe is used as an angle about z, not as a position.
void MWCLogAndAxeSocket::BlockRemoved(Ref<MWDraggableObject> draggable) {
    if (!IsAxe(*draggable)) {
        if (axeSocket)
            SetBoxCollider(*axeSocket, false);
        return;
    }
    draggable->GetTransform().SetLocalEulerAngles({0, 0, resetPosForAxe});
    ShowStuck(*draggable, false);
}

// Other things, an empty block and a swing already running are all turned away here, so one log
// cannot be struck twice at the same time.
void MWCLogAndAxeSocket::AxeEntered(Ref<MWDraggableObject> draggable, Vec2) {
    if (!IsAxe(*draggable) || !logorAxeSocket || swing.IsRunning())
        return;
    Ref<MWDraggableObject> log = logorAxeSocket->FirstChild();
    if (!log)
        return;
    // The log must stay put during the swing, because DestroyingLog looks up whatever lies on the
    // block at the end.
    logHeld = Hold(TouchArea(*log));
    draggable->SetLocalPosition(axePosInAxeSock);
    // Kept beside the routine's own copy so that WhenSaving can reach the axe after stopping the
    // routine.
    swinging = draggable;
    swing.Restart(this, Swing(draggable));
}

Routine MWCLogAndAxeSocket::Swing(Ref<MWDraggableObject> axe) {
    co_await Seconds(SwingDelay);
    float start = axe ? axe->LocalRotation() : 0;
    co_await OverAngle(
        SwingTime, start, RaisedAngle,
        [&](float angle) {
            if (!axe)
                return false;
            axe->SetLocalRotation(angle);
            return true;
        },
        Engine::Ease::InOutSine);
    // BackDelay counts from the start of the routine, so the time already spent on the first wait
    // and the raising is taken off.
    co_await Seconds(BackDelay - SwingDelay - SwingTime);
    start = axe ? axe->LocalRotation() : 0;
    co_await OverAngle(
        BackTime, start, 0.f,
        [&](float angle) {
            if (!axe)
                return false;
            axe->SetLocalRotation(angle);
            return true;
        },
        Engine::Ease::InSine);
    // Reached even if the axe vanished on the way: the angle callbacks give up, but the log is
    // still split and its hold released.
    DestroyingLog(axe);
}

void MWCLogAndAxeSocket::DestroyingLog(Ref<MWDraggableObject> axe) {
    if (puffPart)
        puffPart->Play();
    Engine::Transform* parent = GetTransform().Parent();
    PlayOnce(*this, chopSound, {.at = parent ? static_cast<const Engine::Component*>(parent) : this});
    logHeld.Release();
    swinging = {};
    if (logorAxeSocket)
        if (Ref<MWDraggableObject> log = logorAxeSocket->FirstChild())
            log->DestroyMe();
    // The old log is destroyed before the new items are made, and a spawner left unassigned is
    // passed over.
    for (const Ref<Core::MWClickSpawner>& s : {logSpawner1, logSpawner2, logSpawner3})
        if (s)
            s->GenerateNewItem();
    // The axe may be gone or its socket already empty, so both are checked before it is discarded.
    if (axeSocket && axe && axeSocket->Count() > 0)
        axeSocket->Discard(*axe);
}

// Pulling the axe out in mid-swing leaves the log whole: the routine stops before DestroyingLog,
// the log can be taken again and the axe returns to its resting angle.
void MWCLogAndAxeSocket::AxeRemoved(Ref<MWDraggableObject> draggable) {
    swing.Stop();
    logHeld.Release();
    swinging = {};
    draggable->GetTransform().SetLocalEulerAngles({0, 0, resetPosForAxe});
}

// A swing a save would catch half-way ends first: the log is split.
void MWCLogAndAxeSocket::WhenSaving() {
    if (!swing.IsRunning())
        return;
    // Stopped first, so that the routine cannot go on to split the log a second time after the
    // call below.
    swing.Stop();
    if (swinging)
        swinging->SetLocalRotation(0);
    // DestroyingLog clears swinging, but it receives the axe by value and can still discard it.
    DestroyingLog(swinging);
}

// Plays the chop with splinters instead of the puff and changes nothing on the block. It is
// registered below as an operation under its name.
void MWCLogAndAxeSocket::PlaySound() {
    if (splinterPart)
        splinterPart->Play();
    Engine::Transform* parent = GetTransform().Parent();
    PlayOnce(*this, chopSound, {.at = parent ? static_cast<const Engine::Component*>(parent) : this});
}

// The swing, the held log and the swinging axe are not among the fields, so a swing could not be
// picked up again after a save; WhenSaving therefore finishes it.
MW_REGISTER(MWCLogAndAxeSocket, MWBehaviour) {
    MW_FIELDS(MWCLogAndAxeSocket, axeSocket, logorAxeSocket, logSpawner1, logSpawner2, logSpawner3, puffPart,
              splinterPart, resetPosForAxe, axePosInLogSock, axePosInAxeSock, chopSound);
    type.Operation<&MWCLogAndAxeSocket::PlaySound>("PlaySound");
}

} // namespace Mirrowen::Locations
