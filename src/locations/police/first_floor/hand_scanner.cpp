/*
 * Turns taps on the scanner into moves of the lift. Start waits for the hand's clickable before
 * subscribing; HandClick then refuses, or flips isUp and calls GoUp or GoDown, which share their
 * common work in Travel. On the way down the racks are placed at once, while on the way up they
 * are parked by DisableThings, which the aquarium's tween calls by name when it ends. The coffee
 * machine's isPouring flag is what blocks a scan.
 */
#include "locations/police/first_floor/hand_scanner.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/police/first_floor/coffee_machine.hpp"

namespace Mirrowen::Locations {

void MWCPoliceLiftDown::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceLiftDown::Start() {
    const Core::BorrowOptions own{.keep = true, .at = this};
    goDownAc = BorrowSound(*this, goDownSound, own);
    goUpAc = BorrowSound(*this, goUpSound, own);
    accessDeniedAc = BorrowSound(*this, accessDeniadSound, own);
    // The reference may not resolve at first, so the routine polls until it does; handClick is
    // therefore not null at the subscription below. The hatch's animation is read only once and
    // may be null, which Travel checks.
    co_await Until([this] { return static_cast<bool>(handClickR.GetTarget<MWClickableObject>()); });
    handClick = handClickR.GetTarget<MWClickableObject>();
    coffeeMachineAnim = coffeeMachineR.GetTarget<Extensions::MWEClickObjectAnimation>();
    handClick->OnPointerDown.Add<&MWCPoliceLiftDown::HandClick>(this);
    if (clickableBg)
        clickableBg->SetEnabled(isUp);
}

void MWCPoliceLiftDown::HandClick() {
    if (coffeMachine && coffeMachine->isPouring) {
        if (accessDeniedAc) {
            accessDeniedAc->SetPitch(pitch);
            accessDeniedAc->Play();
        }
        // A refused scan leaves before isUp is flipped and before the short lock begins, so the
        // lift's state is untouched.
        return;
    }
    // The holder is emptied before the move in either direction, so no cup stays in a machine that
    // is about to be put away.
    if (coffeMachine && coffeMachine->socketMachine)
        coffeMachine->socketMachine->DiscardAll();
    Engine::StartRoutine(*this, WaitForClick());
    // isUp is flipped first and then names the new direction: from the default true, the first
    // accepted scan makes it false and calls GoDown.
    isUp = !isUp;
    if (isUp)
        GoUp();
    else
        GoDown();
}

// The hold lives in this routine's frame: it keeps the scanner's collider off for ScanPause
// seconds and is given up when the routine ends, with no line needed to switch the collider back
// on.
Routine MWCPoliceLiftDown::WaitForClick() {
    Held deaf;
    if (handClick)
        if (Ref<Engine::BoxCollider2D> box = handClick->Get<Engine::BoxCollider2D>())
            deaf = Hold(Ref<Engine::Collider2D>(box));
    co_await Seconds(ScanPause);
}

void MWCPoliceLiftDown::MoveAquarium(float y, bool parkWhenUp) {
    if (!aquariumTransform)
        return;
    Engine::Tween move = Engine::Tween::Move(aquariumTransform->Owner(), {0, y, 0})
                             .Axes(Engine::Axes::Y)
                             .Local()
                             .Speed(2)
                             .Ease(Engine::Ease::InSine);
    // Only the way up has something to do on arrival, so the racks stay in view until the aquarium
    // has risen.
    if (parkWhenUp)
        move.OnComplete(Owner(), "DisableThings");
}

void MWCPoliceLiftDown::EnableMachineColliders() {
    if (coffeMachine)
        for (const Ref<Engine::BoxCollider2D>& box : coffeMachine->Owner().GetAll<Engine::BoxCollider2D>())
            box->SetEnabled(true);
}

// What both ways do: the coffee machine, the taps on the hatch and the aquarium, the sound, the aquarium's move and
// the hatch's animation.
void MWCPoliceLiftDown::Travel(bool up) {
    if (coffeMachine)
        coffeMachine->SetActive(up);
    if (clickableBg)
        clickableBg->SetEnabled(up);
    if (fishTank)
        fishTank->SetEnabled(up);
    if (const Ref<MWAudioController>& sound = up ? goUpAc : goDownAc)
        sound->Play();
    MoveAquarium(up ? AquariumUpY : AquariumDownY, up);
    if (coffeeMachineAnim)
        coffeeMachineAnim->PlayAnimation(true);
}

void MWCPoliceLiftDown::GoDown() {
    Travel(false);
    EnableMachineColliders();
    // Only the height is chosen here: x is kept as it is and z is set to 0.
    if (socketsGo)
        socketsGo->SetLocalPosition({socketsGo->LocalPosition().x, socketsPos, 0});
    if (socketUpTransform)
        socketUpTransform->SetLocalPosition({socketUpTransform->LocalPosition().x, socketUpPos, 0});
    // Calling an empty std::function throws, so the callback is tested first.
    if (OnRobocopRevealed)
        OnRobocopRevealed();
}

void MWCPoliceLiftDown::GoUp() {
    Travel(true);
}

void MWCPoliceLiftDown::DisableThings() {
    if (socketsGo)
        socketsGo->SetLocalPosition({socketsGo->LocalPosition().x, ParkedY, 0});
    if (socketUpTransform)
        socketUpTransform->SetLocalPosition({socketUpTransform->LocalPosition().x, ParkedY, 0});
    EnableMachineColliders();
}

MW_REGISTER(MWCPoliceLiftDown, MWBehaviour) {
    MW_FIELDS(MWCPoliceLiftDown, handClickR, coffeeMachineR, isUp, aquariumTransform, socketsGo, socketUpTransform,
              coffeMachine, clickableBg, fishTank, pitch, socketsPos, socketUpPos, goDownSound, goUpSound,
              accessDeniadSound);
    // This text must match the one MoveAquarium gives to its tween.
    type.Operation<&MWCPoliceLiftDown::DisableThings>("DisableThings");
    type.Operation<&MWCPoliceLiftDown::GoDown>("GoDown");
    type.Operation<&MWCPoliceLiftDown::GoUp>("GoUp");
}

} // namespace Mirrowen::Locations
