/*
 * Opens and closes a bed on a tap and keeps the colliders of its sockets in step. HandleClick
 * flips open, and ChangeBedState plays the animation and the sound and switches the sockets.
 * SetColliderState, registered under that name through an int wrapper, then sets sockets and
 * tappability again according to open and the state passed in.
 */
#include "locations/hotel/guest_room/red_bed.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/anchors.hpp"

namespace Mirrowen::Locations {

namespace {

void SocketCollider(const Ref<MWSocket>& socket, bool on) {
    if (socket)
        if (const Ref<Engine::Collider2D> c = socket->Collider())
            c->SetEnabled(on);
}

// An unassigned target counts as empty, so it does not keep the bed from closing.
bool Empty(const Ref<Extensions::MWEMultipleSocketTarget>& target) {
    return !target || target->DraggablesList().empty();
}

} // namespace

// Looked up on first use and then kept, so SetTappable can rely on it even before WhenStarted has
// run.
Ref<MWClickableObject> MWCRedbed::Click() {
    if (!click)
        click = Get<MWClickableObject>();
    return click;
}

void MWCRedbed::WhenStarted() {
    Init();
    if (Click())
        Click()->OnPointerUp.Add<&MWCRedbed::HandleClick>(this);
    // The registered field open decides how the bed starts; sockets and animation follow it,
    // without a sound.
    if (open) {
        ShowSockets();
        if (anim)
            anim->Play("Open");
    } else {
        HideSockets();
        if (anim)
            anim->Play("Close");
    }
}

void MWCRedbed::HandleClick() {
    if (open && !Checksockets())
        return;
    // Flipped before the animation starts, because SetColliderState reads open as the state the
    // bed is going to.
    open = !open;
    ChangeBedState(open);
}

void MWCRedbed::ChangeBedState(bool toOpen) {
    if (toOpen) {
        if (anim)
            anim->Play("Open");
        ShowSockets();
        PlayOnce(*this, openSound);
    } else if (Checksockets()) {
        if (anim)
            anim->Play("Close");
        HideSockets();
        PlayOnce(*this, closeSound);
    }
}

bool MWCRedbed::Checksockets() const {
    if (!Empty(target1) || !Empty(target2))
        return false;
    for (const Ref<MWSocket>& s : sitSockets)
        if (s && s->Count() > 0)
            return false;
    return Empty(pillowTarget1) && Empty(pillowTarget2);
}

void MWCRedbed::ShowSockets() {
    SocketCollider(sleepSocket, true);
    for (const Ref<MWSocket>& s : sitSockets)
        SocketCollider(s, true);
    SocketCollider(pillowSocket, true);
}

// Sleepers and sitters are discarded before their colliders go off. The pillow socket only loses
// its collider; its contents are not touched here.
void MWCRedbed::HideSockets() {
    if (sleepSocket)
        sleepSocket->DiscardAll();
    SocketCollider(sleepSocket, false);
    for (const Ref<MWSocket>& s : sitSockets)
        if (s) {
            s->DiscardAll();
            SocketCollider(s, false);
        }
    SocketCollider(pillowSocket, false);
}

// Switching off keeps a hold on the click collider in untappable, and switching on releases it.
// Without a clickable or a collider there is nothing to hold.
void MWCRedbed::SetTappable(bool on) {
    if (on)
        untappable.Release();
    else if (Click())
        if (const Ref<Engine::Collider2D> c = Click()->Get<Engine::Collider2D>())
            untappable = Hold(c);
}

// The sockets go on only for END with open set; every other case hides them. Taps depend on the
// direction: an open bed takes them at END, a closed one at START.
void MWCRedbed::SetColliderState(AnimState state) {
    if (!open) {
        HideSockets();
        SetTappable(state == AnimState::START);
    } else if (state == AnimState::END) {
        ShowSockets();
        SetTappable(true);
    } else {
        HideSockets();
        SetTappable(false);
    }
}

MW_REGISTER(MWCRedbed, Extensions::MWEBed) {
    MW_FIELDS(MWCRedbed, openSound, closeSound, open, anim);
    type.Operation<&MWCRedbed::SetColliderStateInt>("SetColliderState");
}

} // namespace Mirrowen::Locations
