/*
 * Turns the sticks laid in sock into a fire, and can undo it again. HandleReceived counts the
 * sticks, locks them, sets isOn and starts YStartFire, which lights fire after catchDelay;
 * HandleRemoved calls that wait off. After a load YAfterLoad picks from hasBeenDestroyed and isOn
 * whether to empty the plank or relight it. FireIsOn tells the plank's own draggable which sockets
 * to pass over.
 */
#include "extensions/fire_and_water/fire_plank.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Extensions {

namespace {
// A plank that goes into hands goes into every socket.
constexpr const char* handsTag = "Default\\CharLeftHand || Default\\CharRightHand";
} // namespace

void MWEMuseumMakeFire::WhenCreated() {
    draggable = Get<MWDraggableObject>();
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWEMuseumMakeFire::FireIsOn>(this);
}

void MWEMuseumMakeFire::WhenStarted() {
    if (sock) {
        sock->OnReceivedObject.Add<&MWEMuseumMakeFire::HandleReceived>(this);
        sock->OnRemovedObject.Add<&MWEMuseumMakeFire::HandleRemoved>(this);
    }
    ac = BorrowSound(*this, startingFireSound, {.at = this});
    ac2 = BorrowSound(*this, intoSocketSound, {.at = this});
    Engine::StartRoutine(*this, YAfterLoad());
}

// A frame on, when a restored room has put the sticks back into their place.
Routine MWEMuseumMakeFire::YAfterLoad() {
    co_await NextFrame();
    // Tested before isOn, so a plank that gave its fire away is emptied and not relit.
    if (hasBeenDestroyed) {
        Empty();
    } else if (isOn && fire) {
        fire->EnsureStarted();
        fire->FireUp();
    }
}

// The sticks go back to where they were found, touchable again: let fall, they would land in the plank once more.
void MWEMuseumMakeFire::Empty() {
    if (const Ref<MWSocket> first = GetInChildren<MWSocket>(true)) {
        // The loop walks its own copy of the list, since Remove takes each stick out of the socket
        // meanwhile.
        const std::vector<Ref<MWDraggableObject>> sticks = first->DraggablesList();
        for (const Ref<MWDraggableObject>& stick : sticks) {
            if (!stick)
                continue;
            // Undoes the lock from HandleReceived, which switches off the sticks' draggable
            // colliders.
            for (const Ref<Engine::BoxCollider2D>& c : stick->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
                c->SetEnabled(true);
            first->Remove(*stick);
            stick->ResetToInitialPosition(false);
        }
    }
    isOn = false;
    // A fire that now hangs under another parent burns on.
    if (fire && fire->GetTransform().IsChildOf(&GetTransform()))
        fire->Douse();
}

int MWEMuseumMakeFire::Sticks() const {
    if (!sock)
        return 0;
    int count = 0;
    Engine::Transform& t = sock->GetTransform();
    for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
        if (const Ref<Core::MWSimpleSensitiveTarget> anchor = t.Child(i)->Owner().Get<Core::MWSimpleSensitiveTarget>())
            count += anchor->NumOfChilds();
    return count;
}

// With nrOfObjects at 2, the first stick makes Sticks() 1 and the method ends; the second makes it
// 2, and the fire is prepared.
void MWEMuseumMakeFire::HandleReceived() {
    if (Sticks() != nrOfObjects)
        return;
    Engine::Transform& t = sock->GetTransform();
    for (int i = 0; i < 2 && i < t.ChildCount(); ++i)
        if (const Ref<MWDraggableObject> stick = t.Child(i)->Owner().GetInChildren<MWDraggableObject>())
            if (const Ref<Core::MWPhysics> physics = stick->Physics())
                if (const Ref<Engine::Collider2D> c = physics->DraggableCollider())
                    c->SetEnabled(false);
    isOn = true;
    if (ac2)
        ac2->Play();
    // From here on a restored plank has to be relit, not emptied.
    hasBeenDestroyed = false;
    Engine::StartRoutine(*this, YStartFire(), "StartFire");
}

Routine MWEMuseumMakeFire::YStartFire() {
    co_await Seconds(catchDelay);
    if (ac)
        ac->Play();
    if (fire)
        fire->FireUp();
}

// Something leaving sock 0.5 s after the last stick prevents the flames, as catchDelay is 1 s; a
// fire already lit is not touched.
void MWEMuseumMakeFire::HandleRemoved() {
    Engine::StopAllRoutines(*this);
}

// True makes the plank pass the socket over. A FirePlace_Socket is refused unless sock holds
// exactly two: one stick gives true, two give false. Other sockets, a null one and a plank tagged
// for hands are not refused here.
bool MWEMuseumMakeFire::FireIsOn(Ref<MWSocket> socket) {
    if (socketTag.name == handsTag || !socket)
        return false;
    return socket->Owner().Name() == "FirePlace_Socket" && (!sock || sock->Count() != 2);
}

MW_COMPONENT(MWEMuseumMakeFire, MWBehaviour, sock, nrOfObjects, isOn, hasBeenDestroyed, startingFireSound,
             intoSocketSound, socketTag, fire);

} // namespace Mirrowen::Extensions
