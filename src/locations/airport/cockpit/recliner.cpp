/*
 * Keeps a seat's back rest, lamps and two sockets in step with one flag, sit. A press on the
 * button flips the flag and ChangeCharState hands it to Place, which WhenStarted also calls to set
 * up the starting state. Place brings the fitting socket within reach, turns the back rest, moves
 * a doll across and only then puts the other socket away.
 */
#include "locations/airport/cockpit/recliner.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr Vec3 InPlace{0, 0, 0}, OutOfReach{0, 200, 0};

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
// A turn read back between -180 and 180, so that the back rest turns the short way.
float Upright(float z) {
    // A back rest at -60 that reads back as 300 gives -60, so a turn up to 0 covers 60 degrees and
    // not 300.
    return z > 180 ? z - 360 : z;
}
void Put(const Ref<MWSocket>& socket, Vec3 at) {
    if (socket)
        socket->GetTransform().SetLocalPosition(at);
}
} // namespace

void MWCAirportReclinerChair::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCAirportReclinerChair::ClickedButton>(this);
    Place(sit, true);
}

void MWCAirportReclinerChair::SetBack(float angle) {
    if (recliner)
        recliner->GetTransform().SetLocalEulerAngles({1, 1, angle});
}

void MWCAirportReclinerChair::Move(MWSocket& from, MWSocket& to, bool openEyes) {
    const Ref<MWDraggableObject> item = from.FirstChild();
    if (!item)
        return;
    from.Remove(*item);
    to.Receive(*item, true, true);
    if (openEyes)
        if (Ref<Extensions::MWECharacterController> doll = item->Get<Extensions::MWECharacterController>())
            doll->OpenCharacterEyes(false);
}

// Upright or lying. At start, and whenever a doll goes along, the back rest is set at once; an empty seat's back
// rest turns over a third of a second.
void MWCAirportReclinerChair::Place(bool upright, bool atStart) {
    const Ref<MWSocket>& from = upright ? socketSleep : socketSit;
    const Ref<MWSocket>& to = upright ? socketSit : socketSleep;
    Show(socketGOSleep, !upright);
    if (!upright)
        Show(blanket, false);
    Show(layButtonOn, !upright);
    Show(sitButtonOn, upright);
    Put(to, InPlace);
    const float angle = upright ? reclinerRotUp : reclinerRotDown;
    // Read before Move empties the socket; it decides both how the back rest turns and whether
    // there is anything to move.
    const bool carrying = from && from->Count() > 0;
    if (atStart || carrying)
        SetBack(angle);
    else if (recliner)
        Engine::Tween::Value(*recliner, Upright(recliner->GetTransform().LocalEulerAngles().z), angle, 0.3f,
                             [this](float z) { SetBack(z); })
            .Ease(Engine::Ease::OutSine);
    if (carrying && to) {
        Move(*from, *to, upright);
        // The way down hides the blanket first, so it comes back only for a seat that starts lying
        // with something in its sitting socket.
        if (atStart && !upright)
            Show(blanket, true);
    }
    Put(from, OutOfReach);
}

void MWCAirportReclinerChair::ClickedButton() {
    const float now = Engine::Time();
    // The gap of 0.65 seconds is longer than the 0.3-second turn, and clickTime starts at -1000 so
    // that the first press is taken.
    if (now - clickTime < clickDelta)
        return;
    clickTime = now;
    sit = !sit;
    ChangeCharState();
}

void MWCAirportReclinerChair::ChangeCharState() {
    Place(sit, false);
}

MW_COMPONENT(MWCAirportReclinerChair, MWBehaviour, reclinerRotUp, reclinerRotDown, layButtonOn, sitButtonOn, clickable,
             socketGOSit, socketGOSleep, recliner, blanket, socketSit, socketSleep, sit);

} // namespace Mirrowen::Locations
