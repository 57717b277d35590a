/*
 * Moves a cake from the store's plate to the party table, and also runs a name-filtered socket and
 * a balloon stand, three components that share no state. A tap on the send button records the cake
 * and starts a timed slide; the slide's end, or a save before it, goes through one arrival routine
 * that hands the cake over and resets plate, button and holds. The socket uses one mirroring step
 * for things that land on it and for those found there at start or after a load. The stand sets up
 * each spawned balloon once, then checks its height every frame.
 */
#include "locations/weddinghall/cake_store/cake_lift.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Locations {

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values, so each character passes through unsigned char
    // first.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

void Show(const Core::RGameObject& object, bool shown) {
    if (const Ref<Engine::SceneObject>& o = object.Target())
        o->SetActive(shown);
}

} // namespace

// --- The send button.

void MWCWeddingCakeTransport::WhenStarted() {
    // The resting place is read before any slide can start, because BackToOrigPos returns the
    // plate to it after each sending.
    if (storeSocket)
        socketOrigPos = storeSocket->GetTransform().LocalPosition();
    if (buttonOn.Target() && buttonOff.Target())
        Light(false);
    clickable->OnPointerDown.Add<&MWCWeddingCakeTransport::Clickable_OnPointerDown>(this);
    if (clickSound && !clickContr)
        clickContr = BorrowSound(*this, clickSound, {.keep = true, .at = this});
    if (teleportSound && !telepContr)
        telepContr = BorrowSound(*this, teleportSound, {.keep = true, .at = this});
}

void MWCWeddingCakeTransport::Light(bool on) {
    Show(buttonOn, on);
    Show(buttonOff, !on);
}

// The recorded cake doubles as the busy flag: while it is set, further taps do nothing. An empty
// plate gives neither click nor light.
void MWCWeddingCakeTransport::Clickable_OnPointerDown() {
    if (!storeSocket || cake)
        return;
    const Ref<MWDraggableObject> onPlate = storeSocket->FirstChild();
    if (!onPlate)
        return;
    if (clickContr)
        clickContr->Play();
    Light(true);
    cake = onPlate;
    // Both holds last until BackToOrigPos releases them. A cake without physics still travels,
    // with only the button held.
    if (const Ref<Core::MWPhysics> physics = cake->Physics())
        cakeHold = Hold(physics->DraggableCollider());
    buttonHold = Hold(clickable->EventCollider());
    slide.Restart(this, Slide(&storeSocket->GetTransform(), slideLimit));
}

// Moves x alone, in a straight line from wherever the plate stands. From x = -1 to 2, the plate is
// at -1 + 3 * 0.5 = 0.5 when t is 0.5.
Routine MWCWeddingCakeTransport::Slide(Ref<Engine::Transform> plate, float to) {
    const Vec3 from = plate->LocalPosition();
    co_await Over(SlideTime, [plate, from, to](float t) {
        if (!plate)
            return false;
        plate->SetLocalPosition({from.x + (to - from.x) * t, from.y, from.z});
        return true;
    });
    BackToOrigPos();
}

// Ends a sending from the slide's last step or from WhenSaving, and also copes with no cake on its
// way. The slide is stopped first, as during a save it would otherwise go on moving the plate
// after the reset.
void MWCWeddingCakeTransport::BackToOrigPos() {
    slide.Stop();
    if (telepContr)
        telepContr->Play();
    if (cake && storeSocket) {
        storeSocket->Discard(*cake);
        const Ref<Engine::SceneObject>& party = partySocket.Target();
        if (const Ref<MWSocket> table = party ? party->Get<MWSocket>() : nullptr) {
            // The old cake leaves before the new one is received, so FirstChild cannot pick the
            // newcomer for removal.
            if (const Ref<MWDraggableObject> old = table->FirstChild())
                old->DestroyMe();
            table->Receive(*cake);
            cake->SetLocalPosition({0, 0});
        }
    }
    if (storeSocket)
        storeSocket->GetTransform().SetLocalPosition(socketOrigPos);
    Light(false);
    cakeHold.Release();
    buttonHold.Release();
    // Cleared last, since the handover above needs it; from here the button takes a new tap and a
    // save has nothing to finish.
    cake = nullptr;
}

// A cake on its way when the game saves arrives now: the save holds it on the party table, and the plate and the
// button as they stand between two sendings.
void MWCWeddingCakeTransport::WhenSaving() {
    if (cake)
        BackToOrigPos();
}

// --- The name-filtered socket.

void MWCWeddingSocketReceiveNameRotate::WhenStarted() {
    sock->draggableIgnoreInterogations.Add<&MWCWeddingSocketReceiveNameRotate::DraggableInterogation>(this);
    sock->OnReceivedObject.Add<&MWCWeddingSocketReceiveNameRotate::Sock_OnReceivedObject>(this);
    DoAfterLoad();
}

// The name must already be in upper case, because only the words are converted here. With the word
// "Rose", "RED_ROSE" gives false and is taken, while "TULIP" gives true and is ignored; with no
// words at all, everything is ignored.
bool MWCWeddingSocketReceiveNameRotate::Checker(const std::string& name) const {
    for (const std::string& word : accepts)
        if (name.find(Upper(word)) != std::string::npos)
            return false;
    return true;
}

bool MWCWeddingSocketReceiveNameRotate::DraggableInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    return Checker(Upper(draggable->Owner().Name()));
}

// Sets a fixed scale instead of flipping the current one, so a second pass does not turn a thing
// back. With the socket at x = 3, a thing at 3.4 is mirrored; one at 2.6, or exactly at 3, is left
// as it is.
void MWCWeddingSocketReceiveNameRotate::Mirror(MWDraggableObject& draggable) {
    if (draggable.WorldPositionX() > WorldPositionX())
        draggable.SetScale({-1, 1});
}

void MWCWeddingSocketReceiveNameRotate::Sock_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Mirror(*draggable);
}

void MWCWeddingSocketReceiveNameRotate::WhenLoaded() {
    // The pass waits half a second after the load and then covers whatever the socket lists by
    // that time.
    After(*this, 0.5f, &MWCWeddingSocketReceiveNameRotate::DoAfterLoad);
}

void MWCWeddingSocketReceiveNameRotate::DoAfterLoad() {
    for (const Ref<MWDraggableObject>& d : sock->DraggablesList())
        if (d)
            Mirror(*d);
}

// --- The balloons.

void MWCWeddingBalloonSpawner::WhenStarted() {
    if (const Ref<Core::MWConstantSpawner> spwner = Get<Core::MWConstantSpawner>())
        spwner->OnDraggableSpawned.Add<&MWCWeddingBalloonSpawner::Spawned>(this);
}

void MWCWeddingBalloonSpawner::Spawned(Ref<MWDraggableObject> balloon) {
    if (const Ref<Core::MWPhysics> physics = balloon->Physics()) {
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetEnabled(false);
        if (const Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D()) {
            // Gravity moves only dynamic bodies, and the negative scale turns its pull upwards at
            // half strength.
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->SetGravityScale(Lift);
        }
    }
    balloon->draggableOffset = {0, -1.5f};
    // A balloon that is announced again stays listed once, so EachFrame handles it once per frame.
    if (std::find(balloons.begin(), balloons.end(), balloon) == balloons.end())
        balloons.push_back(balloon);
}

void MWCWeddingBalloonSpawner::EachFrame() {
    for (const Ref<MWDraggableObject>& balloon : balloons) {
        if (!balloon || balloon->WorldPosition().y <= ceiling)
            continue;
        if (const Ref<Core::MWPhysics> physics = balloon->Physics())
            if (const Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D()) {
                // Only upward speed is cut: 1.2 becomes 0 and -0.8 stays, so a balloon can still
                // sink or drift sideways. Without this it would climb past the ceiling again and
                // be pulled back frame after frame.
                const Vec2 v = body->Velocity();
                body->SetVelocity({v.x, std::min(v.y, 0.f)});
            }
        balloon->SetWorldPosition({balloon->WorldPosition().x, ceiling});
    }
}

MW_REGISTER(MWCWeddingCakeTransport, MWBehaviour) {
    MW_FIELDS(MWCWeddingCakeTransport, partySocket, storeSocket, slideLimit, buttonOn, buttonOff, clickSound,
              teleportSound);
    type.Operation<&MWCWeddingCakeTransport::BackToOrigPos>("BackToOrigPos");
}
MW_REGISTER(MWCWeddingSocketReceiveNameRotate, MWBehaviour) {
    MW_FIELDS(MWCWeddingSocketReceiveNameRotate, accepts);
    type.Operation<&MWCWeddingSocketReceiveNameRotate::DoAfterLoad>("DoAfterLoad");
}
MW_COMPONENT(MWCWeddingBalloonSpawner, MWBehaviour, ceiling);

} // namespace Mirrowen::Locations
