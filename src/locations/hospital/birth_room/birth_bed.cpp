/*
 * Runs a birth with two routines: SetUp resolves the references and subscribes to the sockets, and
 * YStart plays the birth itself. SpawnBaby stands between them, called when the bed receives
 * something or the basket loses something, and starts YStart only if the bed is taken, the basket
 * is empty and the dress's machine says pregnant. The machine it finds stays in fsm for YStart to
 * read and change, and isAnim bars a second birth while one runs. Early exits from YStart go
 * through Finish, while the full course gives things back in two steps.
 */
#include "locations/hospital/birth_room/birth_bed.hpp"

#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
constexpr float setUpLimit = 5, birthWait = 3;

Ref<Engine::Collider2D> DragColliderOf(const Ref<MWDraggableObject>& d) {
    if (!d)
        return {};
    const Ref<Core::MWPhysics> physics = d->Physics();
    return physics ? physics->DraggableCollider() : Ref<Engine::Collider2D>{};
}

// A missing machine, or one that has no "preg" value, counts as not pregnant.
bool Pregnant(const Ref<Engine::StateMachine>& fsm) {
    return fsm && fsm->GetBool("preg").value_or(false);
}
} // namespace

void MWCHospitalPregnant::WhenStarted() {
    // A birth is never saved: a bed stored in the middle of one starts idle.
    isAnim = false;
    setUpRoutine.Restart(this, SetUp());
}

Routine MWCHospitalPregnant::SetUp() {
    float elapsed = 0;
    // Looks once a frame until all three references are assigned, for at most about five seconds.
    // They are taken together or not at all: if only the two sockets are assigned at the limit,
    // neither is used and no birth can start.
    while (true) {
        elapsed += Engine::Now().deltaTime;
        const bool bound = RbedSocket.IsAssigned() && RbabySocket.IsAssigned() && nav.IsAssigned();
        if (bound || elapsed >= setUpLimit) {
            if (bound) {
                bedSocket = RbedSocket.Target()->Get<MWSocket>();
                babySocket = RbabySocket.Target()->Get<MWSocket>();
                _nav = nav.GetTarget<Core::MWRoomNavigator>();
            }
            break;
        }
        co_await NextFrame();
    }
    if (bedSocket) {
        if (const Ref<MWDraggableObject> occupant = bedSocket->FirstChild()) {
            bedSocket->OnRemovedObject.Add<&MWCHospitalPregnant::HandleRemove>(this);
            if (const Ref<Engine::Collider2D> c = DragColliderOf(occupant))
                c->SetEnabled(true);
        }
        // Subscribed after the check of the present occupant, so a mother who already lies here at
        // start does not set off a birth through this event.
        bedSocket->OnReceivedObject.Add<&MWCHospitalPregnant::SpawnBaby>(this);
    }
    // Emptying the basket is also a reason to look again, because a full basket is what makes
    // SpawnBaby turn back.
    if (babySocket)
        babySocket->OnRemovedObject.Add<&MWCHospitalPregnant::SpawnBaby>(this);
    co_await NextFrame();

    if (rbutton.IsAssigned()) {
        button = rbutton.GetTarget<Engine::Behaviour>();
        SetButton(true);
    }
    anim = Get<Engine::Animator>();
    if (anim)
        anim->SetBool("open", false);
    // Set even when the wait above ran out, so it tells that setting up is over and not that the
    // sockets were found.
    setUp = true;
    if (!_nav)
        co_return;
    if (const Ref<Engine::Collider2D> c = _nav->EventCollider())
        c->SetEnabled(true);
    if (anim) {
        anim->Play("Base Layer.close");
        anim->SetBool("open", false);
    }
    co_await NextFrame();
}

Ref<MWDraggableObject> MWCHospitalPregnant::Mother() const {
    return bedSocket ? bedSocket->FirstChild() : Ref<MWDraggableObject>{};
}

void MWCHospitalPregnant::HandleRemove() {
    SendClock("isFalse");
    fsm = {};
}

void MWCHospitalPregnant::SendClock(const char* event) {
    if (const Ref<Engine::SceneObject>& clock = clockFsm.Target())
        if (const Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(*clock))
            machine->SendEvent(event);
}

void MWCHospitalPregnant::SpawnBaby() {
    if (!bedSocket || !babySocket) {
        Engine::Log(Engine::LogLevel::Info, "sockets are null", this);
        return;
    }
    if (bedSocket->Count() == 0) {
        Engine::Log(Engine::LogLevel::Info, "character in bed", this);
        return;
    }
    if (babySocket->Count() > 0) {
        Engine::Log(Engine::LogLevel::Info, "baby in bed", this);
        return;
    }
    const Ref<MWDraggableObject> first = bedSocket->FirstChild();
    if (const Ref<MWECharacterController> mother =
            first ? first->Owner().GetInChildren<MWECharacterController>(true) : Ref<MWECharacterController>{}) {
        const Ref<MWSocket>& outfit = mother->socketData.outfit;
        // The machine belongs to the outfit worn, not to the mother, so it is looked up again
        // through her outfit socket for each attempt.
        fsm = outfit ? outfit->Owner().GetInChildren<Engine::StateMachine>(true) : Ref<Engine::StateMachine>{};
        if (!fsm) {
            Engine::Log(Engine::LogLevel::Info, "fsm null", this);
            return;
        }
    }
    // Both sockets can call in here during a birth. Without the isAnim test such a call would
    // restart the routine halfway through.
    if (!Pregnant(fsm) || isAnim)
        return;
    SendClock("isTrue");
    isAnim = true;
    birth.Restart(this, YStart());
}

void MWCHospitalPregnant::SetButton(bool on) {
    if (button)
        button->SetEnabled(on);
}

void MWCHospitalPregnant::PlaySound() {
    if (sound)
        PlayOnce(*this, sound, {.at = this, .fadeOut = true, .distance = 3});
}

// Serves the early exits, at any point of the routine: the clock, the button and both holds are
// put back whether or not the bed has opened yet.
void MWCHospitalPregnant::Finish() {
    motherShut.Release();
    navShut.Release();
    if (anim)
        anim->SetBool("open", false);
    SendClock("isFalse");
    isAnim = false;
    SetButton(true);
}

Routine MWCHospitalPregnant::YStart() {
    SetButton(false);
    PlaySound();
    // The hold outlives this routine's local variables because it is a member, and it lasts until
    // navShut is released.
    if (_nav)
        navShut = Hold(_nav->EventCollider());
    const Ref<MWDraggableObject> mother = Mother();
    if (!mother || !Pregnant(fsm)) {
        Finish();
        co_return;
    }
    motherShut = Hold(DragColliderOf(mother));

    std::vector<Ref<MWECharacterController>> babies;
    // The list is shared by all characters, so inactive ones and other body types are sifted out
    // first. A baby still in the menu can be picked, which is why it may have to be pulled out
    // below.
    for (const Ref<MWECharacterController>& c : MWECharacterController::characters)
        if (c && c->Owner().ActiveInHierarchy() && c->bodyType == Extensions::CharacterBodyType::Baby)
            babies.push_back(c);
    // With no baby anywhere there is nobody to be born: the bed gives everything back at once.
    if (babies.empty()) {
        Finish();
        co_return;
    }
    const Ref<MWECharacterController> baby =
        babies[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(babies.size())))];
    if (anim)
        anim->SetBool("open", true);
    co_await Seconds(birthWait);

    // Three seconds have passed since the choice, so the baby and the basket are checked again
    // before anything is moved.
    const Ref<MWDraggableObject> newborn = baby ? baby->DraggableObject() : Ref<MWDraggableObject>{};
    if (!babySocket || !newborn) {
        Finish();
        co_return;
    }
    // The newborn may still sit in another socket. It is taken out there and its parent links are
    // cleared before the basket receives it, so that two sockets do not both claim it.
    if (const Ref<MWSocket> holder = newborn->CurrentSocketParent()) {
        const bool removed = holder->Remove(*newborn);
        Engine::Log(Engine::LogLevel::Info, std::string("removed from socket ") + (removed ? "True" : "False"), this);
        newborn->SetCurrentSocketParent({});
    }
    newborn->SetCurrentPlacementParent({});
    if (baby->IsInMenu())
        baby->PullOutFromMenu();
    newborn->UpdateSorting(1, Core::SpriteLayer::S_INTERACTIVE);
    newborn->SetWorldPosition(babySocket->WorldPosition());
    babySocket->Receive(*newborn);
    newborn->SetCurrentSocketParent(babySocket);

    if (sound)
        PlayOnce(*this, sound, {.at = this});
    Engine::Log(Engine::LogLevel::Info, std::string("fsm send event=") + (fsm ? fsm->Owner().Name() : ""), this);
    if (fsm) {
        // A running machine can be switched at once. The other branch has to leave the new state
        // behind for later.
        if (fsm->IsRunning()) {
            fsm->SetState("State 2");
        } else {
            // A mother lying in bed wears her dress out of sight, where its machine does not run: it is no longer a
            // pregnant one from now on, and a dress that keeps its state starts in "State 2" when she gets up.
            fsm->SetBool("preg", false);
            fsm->keptState = "State 2";
        }
    }
    if (anim)
        anim->SetBool("open", false);
    SendClock("isFalse");
    // The mother may be taken now, but the arrow and the button wait three more seconds. isAnim
    // stays true for that time too, so lifting the baby out at once does not start another birth.
    motherShut.Release();
    co_await Seconds(birthWait);

    navShut.Release();
    isAnim = false;
    SetButton(true);
}

MW_COMPONENT(MWCHospitalPregnant, MWBehaviour, RbedSocket, RbabySocket, clockFsm, sound, nav, rbutton, isAnim);

} // namespace Mirrowen::Locations
