/*
 * Switches socket colliders to decide which of three sockets can take things. StartUp waits for
 * the socket references one after another, then adds the handlers; from there the lid animation's
 * end and start events open and shut all three, while the seat's and the brush's events shut the
 * other two during use. The open flag, set by the lid events, tells StoodUp what to restore. The
 * second toilet works apart from this: a press flips isOpen and plays the matching animation and
 * sound.
 */
#include "locations/grandparents/bathroom/toilet.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

// A socket with its collider off receives nothing.
void Open(const Ref<MWSocket>& socket, bool on) {
    // A null socket is skipped, so callers can pass their sockets without a check.
    if (socket)
        Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(&socket->Owner(), on);
}

} // namespace

// --- The toilet.

void MWCGrandparentsToilet::WhenStarted() {
    starting.Restart(this, StartUp());
}

Routine MWCGrandparentsToilet::StartUp() {
    co_await Until([this] { return rSittingSocket.IsAssigned(); });
    sittingSocket = rSittingSocket.GetTarget<MWSocket>();
    co_await Until([this] { return rBrushSocket.IsAssigned(); });
    brushSocket = rBrushSocket.GetTarget<MWSocket>();
    co_await Until([this] { return rTrashSocket.IsAssigned(); });
    trashSocket = rTrashSocket.GetTarget<MWSocket>();
    if (brushSocket)
        brushAnimator = brushSocket->Get<Engine::Animator>();
    toiletLidAnimation = GetInChildren<Extensions::MWEClickObjectAnimation>(true);
    if (toiletLidAnimation) {
        const auto& frames = toiletLidAnimation->objects;
        // The lid counts as shut unless its last frame is visible. The test for an empty list has
        // to come first, since back() on an empty vector is undefined.
        if (frames.empty() || !frames.back() || !frames.back()->ActiveInHierarchy()) {
            Open(brushSocket, false);
            Open(trashSocket, false);
            Open(sittingSocket, false);
        }
        toiletLidAnimation->onEndAnimReached.Add<&MWCGrandparentsToilet::LidOpened>(this);
        toiletLidAnimation->onStartAnimReached.Add<&MWCGrandparentsToilet::LidClosed>(this);
    }
    if (sittingSocket) {
        sittingSocket->OnReceivedObject.Add<&MWCGrandparentsToilet::SatDown>(this);
        sittingSocket->OnRemovedObject.Add<&MWCGrandparentsToilet::StoodUp>(this);
    }
    if (brushSocket) {
        brushSocket->OnReceivedObject.Add<&MWCGrandparentsToilet::BrushIn>(this);
        brushSocket->OnRemovedObject.Add<&MWCGrandparentsToilet::BrushOut>(this);
    }
}

void MWCGrandparentsToilet::LidOpened() {
    open = true;
    Open(brushSocket, true);
    Open(trashSocket, true);
    Open(sittingSocket, true);
}

void MWCGrandparentsToilet::LidClosed() {
    // Cleared before the sockets are emptied: if discarding a sitter runs StoodUp, it then reads
    // false and leaves the other two sockets shut.
    open = false;
    // The brush holder goes first. Should emptying it run BrushOut, which opens the seat and the
    // rubbish socket, both are shut again later in this loop.
    for (const Ref<MWSocket>& socket : {brushSocket, trashSocket, sittingSocket}) {
        if (!socket)
            continue;
        socket->DiscardAll();
        Open(socket, false);
    }
}

void MWCGrandparentsToilet::SatDown() {
    Open(brushSocket, false);
    Open(trashSocket, false);
}

void MWCGrandparentsToilet::StoodUp(Ref<MWDraggableObject> character) {
    // A thing without a character controller has no pose to change, but its leaving still restores
    // the other sockets.
    if (Ref<Extensions::MWECharacterController> doll = character->Get<Extensions::MWECharacterController>())
        doll->ChangeToStanding();
    Open(brushSocket, open);
    Open(trashSocket, open);
}

void MWCGrandparentsToilet::BrushIn() {
    Open(sittingSocket, false);
    Open(trashSocket, false);
    if (brushAnimator && !brushAnimation.empty())
        brushAnimator->Play(brushAnimation);
}

void MWCGrandparentsToilet::BrushOut() {
    Open(sittingSocket, true);
    Open(trashSocket, true);
}

// --- The second toilet.

void MWCGrandparentsToiletCap::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Whoever sits is counted by the seat: sounds it plays hang under its object too.
    if (sittingSocket && sittingSocket->Count() > 0)
        return;
    // The old state is kept because isOpen flips before the choice is made: pressed while shut,
    // wasOpen is false, so the opening animation and sound play.
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    Ref<Engine::Animator> animator = Get<Engine::Animator>();
    if (animator)
        animator->Play(wasOpen ? close : open);
    PlayOnce(*this, wasOpen ? closeSound : openSound);
}

MW_COMPONENT(MWCGrandparentsToilet, Core::MWInteractive, rSittingSocket, rTrashSocket, rBrushSocket, brushAnimation);
MW_COMPONENT(MWCGrandparentsToiletCap, Core::MWInteractive, sittingSocket, open, close, openSound, closeSound);

} // namespace Mirrowen::Locations
