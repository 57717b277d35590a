/*
 * Wires the tap and the horse sockets, and runs the duel as a routine that moves the two horse
 * transforms. WhenStarted brings the toy to its resting state, whatever state its fields were in.
 * DuelHandler switches off the tap target and the riders' menu flag, Duel switches off their
 * colliders, and the end of Duel turns all three on again. The socket events stand apart from this
 * and only turn the armour of a rider who gets on or off.
 */
#include "extensions/museum/joust.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/museum/armour.hpp"

namespace Mirrowen::Extensions {

namespace {
void Armour(const Ref<Core::MWDraggableObject>& rider, bool onHorse) {
    if (!rider)
        return;
    for (const Ref<MWEArmory>& a : rider->Owner().GetAllInChildren<MWEArmory>(true)) {
        // The search for a socket begins at the armour's parent, so one on the armour's own object
        // is passed over. Armour without a parent hands on an empty reference.
        const Ref<Core::MWSocket> hand = a->GetTransform().Parent()
                                             ? a->GetTransform().Parent()->Owner().GetInParent<Core::MWSocket>(true)
                                             : Ref<Core::MWSocket>();
        if (onHorse)
            a->ChangeRotation(hand);
        else
            a->ChangeRotationBack(hand);
    }
}
} // namespace

void MWEJoust::WhenStarted() {
    if (joust)
        joust->OnPointerDown.Add<&MWEJoust::DuelHandler>(this);
    if (leftHorseSocket) {
        leftHorseSocket->OnReceivedObject.Add<&MWEJoust::LeftReceive>(this);
        leftHorseSocket->OnRemovedObject.Add<&MWEJoust::LeftRemove>(this);
    }
    if (rightHorseSocket) {
        rightHorseSocket->OnReceivedObject.Add<&MWEJoust::RightReceive>(this);
        rightHorseSocket->OnRemovedObject.Add<&MWEJoust::RightRemove>(this);
    }
    HideSigns();
    for (const Ref<Engine::ParticleSystem>& p : Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        p->Stop();
        p->Clear();
    }
    // A duel cut short by a save or a restart ends here: horses home, riders and lists touchable again.
    if (Rider(leftHorse) && Rider(rightHorse))
        SetRidersTouchable(true);
    SetTapTarget(true);
    // A rest place never given is where the horse stands: a joust placed by a template cannot know its world place.
    if (leftHorse && endLeftGlobal == Vec3{})
        endLeftGlobal = leftHorse->Position();
    // The zero vector stands for a place never given, so a rest place exactly at the world origin
    // is also replaced by the horse's current position.
    if (rightHorse && endRightGlobal == Vec3{})
        endRightGlobal = rightHorse->Position();
    if (leftHorse)
        leftHorse->SetPosition(endLeftGlobal);
    if (rightHorse)
        rightHorse->SetPosition(endRightGlobal);
    SetRidersInMenu(true);
}

// The rider is looked up below the horse at each call and not stored, so a changed doll is picked
// up at once; a missing horse gives an empty reference.
Ref<MWECharacterController> MWEJoust::Rider(const Ref<Engine::Transform>& horse) const {
    return horse ? horse->Owner().GetInChildren<MWECharacterController>() : Ref<MWECharacterController>();
}

// A horse without a rider, or a rider without physics or a draggable collider, is passed over
// without affecting the other side.
void MWEJoust::SetRidersTouchable(bool touchable) {
    for (const Ref<Engine::Transform>* horse : {&leftHorse, &rightHorse})
        if (const Ref<MWECharacterController> rider = Rider(*horse))
            if (const Ref<Core::MWPhysics> physics = rider->Get<Core::MWPhysics>())
                if (const Ref<Engine::Collider2D> c = physics->DraggableCollider())
                    c->SetEnabled(touchable);
}

void MWEJoust::SetRidersInMenu(bool inMenu) {
    for (const Ref<Engine::Transform>* horse : {&leftHorse, &rightHorse})
        if (const Ref<MWECharacterController> rider = Rider(*horse))
            rider->addToMenu = inMenu;
}

void MWEJoust::SetTapTarget(bool on) {
    if (joust)
        if (const Ref<Engine::BoxCollider2D> box = joust->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

// Alpha goes back to 1 here because a fade that was cut short leaves its sign partly transparent,
// and Duel only enables the sign.
void MWEJoust::HideSigns() {
    for (const Ref<Engine::SpriteRenderer>* sign : {&leftWinner, &rightWinner})
        if (*sign) {
            (*sign)->SetAlpha(1);
            (*sign)->SetEnabled(false);
        }
}

void MWEJoust::LeftReceive(Ref<Core::MWDraggableObject> item) {
    Armour(item, true);
}
void MWEJoust::LeftRemove(Ref<Core::MWDraggableObject> item) {
    Armour(item, false);
}
void MWEJoust::RightReceive(Ref<Core::MWDraggableObject> item) {
    Armour(item, true);
}
void MWEJoust::RightRemove(Ref<Core::MWDraggableObject> item) {
    Armour(item, false);
}

void MWEJoust::DuelHandler() {
    if (!Rider(leftHorse) || !Rider(rightHorse))
        return;
    // This also ends a sign still fading from the last duel: the fade takes 5 seconds and the ride
    // back 3, so a new tap can come about 2 seconds before the sign is gone.
    StopAllRoutines();
    HideSigns();
    PlayOnce(*this, horseWhining);
    duel = Engine::StartRoutine(*this, Duel());
    // With the tap target off, no second tap can restart the duel from the middle of a charge,
    // where Duel would take the horses' positions as their rest places.
    SetTapTarget(false);
    SetRidersInMenu(false);
}

Engine::Routine MWEJoust::Duel() {
    SetRidersTouchable(false);
    // The starting positions are copied since the transforms move during the charge; they also
    // become the rest places for the ride back.
    const Vec3 leftStart = leftHorse ? leftHorse->Position() : Vec3{};
    const Vec3 rightStart = rightHorse ? rightHorse->Position() : Vec3{};
    endLeftGlobal = leftStart;
    endRightGlobal = rightStart;
    PlayOnce(*this, horseRun);
    // The charge's first pose is where the horses stand, so its first step comes a frame later.
    co_await Over(ChargeTime, [&](float s) {
        // With ChargeTime at 0.5 the factor 2 * ChargeTime is 1, so t equals s: s = 0.25 gives
        // 0.25. A longer charge would first hold the horses still; at 1 second, t would stay 0
        // until s passes 0.5.
        const float t = Engine::Clamp01(1 - 2 * ChargeTime * (1 - s));
        if (leftHorse && leftImpactPlace)
            leftHorse->SetPosition(Engine::Slerp(leftStart, leftImpactPlace->Position(), t));
        if (rightHorse && rightImpactPlace)
            rightHorse->SetPosition(Engine::Slerp(rightStart, rightImpactPlace->Position(), t));
    });

    for (const Ref<Engine::ParticleSystem>& p : Owner().GetAllInChildren<Engine::ParticleSystem>())
        p->Play();
    // A draw above 50 picks the left sign and any other, 50 included, the right one. The result
    // has no effect on how the horses move.
    const Ref<Engine::SpriteRenderer> winner = Engine::GameRandom().Range(0, 100) > 50 ? leftWinner : rightWinner;
    if (winner) {
        winner->SetEnabled(true);
        // The fade is a routine of its own, so the ride back starts at once and the duel can end
        // before the sign has gone.
        Engine::StartRoutine(*this, FadeSign(winner));
    }
    PlayOnce(*this, horseImpact);

    // Without an impact place the clash point is the start, so that horse stays where it is
    // through both the charge and the ride back.
    const Vec3 leftClash = leftImpactPlace ? leftImpactPlace->Position() : leftStart;
    const Vec3 rightClash = rightImpactPlace ? rightImpactPlace->Position() : rightStart;
    if (leftHorse)
        leftHorse->SetPosition(leftClash);
    if (rightHorse)
        rightHorse->SetPosition(rightClash);
    co_await Over(RideBackTime, [&](float t) {
        if (leftHorse)
            leftHorse->SetPosition(Engine::Slerp(leftClash, endLeftGlobal, t));
        if (rightHorse)
            rightHorse->SetPosition(Engine::Slerp(rightClash, endRightGlobal, t));
    });
    // The horses are put exactly on their rest places, whatever the last blend step left.
    if (leftHorse)
        leftHorse->SetPosition(endLeftGlobal);
    if (rightHorse)
        rightHorse->SetPosition(endRightGlobal);

    SetRidersInMenu(true);
    // Riders are looked up afresh after the waits, and those without a visibility marker are
    // skipped.
    for (const Ref<Engine::Transform>* horse : {&leftHorse, &rightHorse})
        if (const Ref<MWECharacterController> rider = Rider(*horse))
            if (const Ref<MWEVisibility> marker = rider->Visibility())
                marker->isVisibleStatus = MWEVisibility::VisibleStatus::Visible;
    SetTapTarget(true);
    SetRidersTouchable(true);
}

Engine::Routine MWEJoust::FadeSign(Ref<Engine::SpriteRenderer> sign) {
    // It shows at full strength when the fade begins.
    co_await Over(SignFadeTime, [&](float t) {
        if (sign)
            sign->SetAlpha(1 - t);
    });
    // The sign stays enabled until the end of the frame; only then is it switched off and its
    // alpha set back to 1, ready for the next duel.
    co_await Engine::EndOfFrame();
    if (sign) {
        sign->SetEnabled(false);
        sign->SetAlpha(1);
    }
}

// The duel handle is not among the registered fields, while the two rest places are; WhenStarted
// relies on those to bring the horses home and does not resume a duel.
MW_REGISTER(MWEJoust, MWBehaviour) {
    MW_FIELDS(MWEJoust, horseWhining, horseRun, horseImpact, leftHorse, rightHorse, leftImpactPlace, rightImpactPlace,
              leftHorseSocket, rightHorseSocket, joust, endLeftGlobal, endRightGlobal, leftWinner, rightWinner);
}

} // namespace Mirrowen::Extensions
