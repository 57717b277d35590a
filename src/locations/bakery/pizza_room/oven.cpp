/*
 * Drives baking as a chain of timed calls that begins when the door animation reaches its first
 * frame and is broken when a pizza leaves the socket. StartUp resolves the scene references before
 * it subscribes to the socket and the door, so the handlers find smoke, fire and clock set.
 * Closing leads to StartCooking, at once or after a room change; that schedules CookDoneHandler,
 * which schedules BurnPizza, which schedules StartSprinklers. The steps look the pizza up again
 * below the socket instead of passing it along the chain.
 */
#include "locations/bakery/pizza_room/oven.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "locations/bakery/pizza_room/cooking_clock.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"

namespace Mirrowen::Locations {

namespace {

void SetSocketOpen(MWSocket& socket, bool open) {
    if (Ref<Engine::BoxCollider2D> box = socket.Get<Engine::BoxCollider2D>())
        box->SetEnabled(open);
}

} // namespace

void MWCOvenDoorSocketHandler::WhenStarted() {
    startUp.Restart(this, StartUp());
}

// The targets may not exist yet when the component starts, so they are waited for in turn. Until
// the last wait ends no event is subscribed and Ready() is false.
Routine MWCOvenDoorSocketHandler::StartUp() {
    co_await Until(
        [this] { return static_cast<bool>(rSmokePS.GetTarget<Extensions::MWEInstantiateParticleSystem>()); });
    smokePS = rSmokePS.GetTarget<Extensions::MWEInstantiateParticleSystem>();
    co_await Until([this] { return static_cast<bool>(rFirePS.GetTarget<Extensions::MWEInstantiateParticleSystem>()); });
    firePS = rFirePS.GetTarget<Extensions::MWEInstantiateParticleSystem>();
    co_await Until([this] { return static_cast<bool>(rClock.GetTarget<MWCCookingClock>()); });
    clock = rClock.GetTarget<MWCCookingClock>();
    if (socket) {
        // Shut, unless a load brought the door back open: then a pizza can go in or come out as it shows.
        SetSocketOpen(*socket, DoorShownOpen());
        socket->OnReceivedObject.Add<&MWCOvenDoorSocketHandler::HandleReceived>(this);
        socket->OnRemovedObject.Add<&MWCOvenDoorSocketHandler::HandleRemoved>(this);
    }
    if (objectAnimation) {
        objectAnimation->onEndAnimReached.Add<&MWCOvenDoorSocketHandler::DoorOpened>(this);
        objectAnimation->onStartAnimReached.Add<&MWCOvenDoorSocketHandler::DoorClosed>(this);
    }
    _firePS = firePS->ParticleSystem();
    firePS->Play();
    // Not waited for, so it may stay null; its uses test it first.
    _burnedPizzaFirePS = rBurnedPizzaFirePS.GetTarget<Extensions::MWEInstantiateParticleSystem>();
    ready = true;
}

Ref<MWCCreatePizzaHandler> MWCOvenDoorSocketHandler::PizzaInside() const {
    return socket ? socket->Owner().GetInChildren<MWCCreatePizzaHandler>(true) : Ref<MWCCreatePizzaHandler>();
}

// The empty check matters: with no frames the last index would be -1. With four frames the door
// counts as open at index 3, and a frame on the way does not count.
bool MWCOvenDoorSocketHandler::DoorShownOpen() const {
    return objectAnimation && !objectAnimation->objects.empty() &&
           objectAnimation->index == static_cast<int>(objectAnimation->objects.size()) - 1;
}

void MWCOvenDoorSocketHandler::DoorOpened() {
    if (socket)
        SetSocketOpen(*socket, true);
}

// Cooking needs the pizza room in view. Otherwise the room change is awaited, and waitingForRoom
// keeps a second closing from subscribing twice.
void MWCOvenDoorSocketHandler::DoorClosed() {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    const auto* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (room && room->RoomName == PIZZA_ROOM_NAME) {
        StartCooking();
        return;
    }
    if (cameras && !waitingForRoom) {
        waitingForRoom = true;
        cameras->onRoomChanged.Add<&MWCOvenDoorSocketHandler::RoomChangedAfterClosing>(this);
    }
}

// Serves a single room change: it unsubscribes whatever room came. If that was another room,
// nothing cooks until the door closes again.
void MWCOvenDoorSocketHandler::RoomChangedAfterClosing(const Core::RoomInformations& room) {
    waitingForRoom = false;
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Remove<&MWCOvenDoorSocketHandler::RoomChangedAfterClosing>(this);
    // The door must still be shut when the pizza room comes into view: it shows its first frame.
    if (room.RoomName == PIZZA_ROOM_NAME && objectAnimation && objectAnimation->index == 0)
        StartCooking();
}

void MWCOvenDoorSocketHandler::StartCooking() {
    // A wait left over from an earlier closing is dropped, so a later room change does not start
    // the cooking again.
    if (waitingForRoom) {
        waitingForRoom = false;
        if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
            cameras->onRoomChanged.Remove<&MWCOvenDoorSocketHandler::RoomChangedAfterClosing>(this);
    }
    if (socket)
        SetSocketOpen(*socket, false);
    Ref<MWCCreatePizzaHandler> pizza = PizzaInside();
    if (!pizza)
        return;
    // A baked pizza is not baked again; its slice spawners stay hidden until it is taken out.
    if (pizza->cooked) {
        if (pizza->spawners)
            pizza->spawners->SetActive(false);
        return;
    }
    // SearchRecipe also sets the main ingredient that CookPiza needs, so it has to run before the
    // timer is set.
    if (!pizza->SearchRecipe())
        return;
    if (!_firePS && firePS)
        _firePS = firePS->ParticleSystem();
    if (!_firePS || !_firePS->IsPlaying())
        return;
    // Shut again before the pizza was baked: the one chain already running goes on.
    if (cookDone.Pending())
        return;
    cookDone = After(*this, COOK_DURATION, &MWCOvenDoorSocketHandler::CookDoneHandler);
    if (clock)
        clock->StartTimer(COOK_DURATION);
}

// CookPiza(true) keeps the slice spawners hidden, as the pizza is still in the oven. Counted from
// the start of cooking, the pizza is baked at 5 seconds, smokes at 10 and burns at 13.
void MWCOvenDoorSocketHandler::CookDoneHandler() {
    if (Ref<MWCCreatePizzaHandler> pizza = PizzaInside())
        pizza->CookPiza(true);
    burn = After(*this, BURN_PIZZA_AFTER, &MWCOvenDoorSocketHandler::BurnPizza);
}

void MWCOvenDoorSocketHandler::BurnPizza() {
    if (smokePS)
        smokePS->Play();
    if (clock)
        clock->StopSounds();
    sprinklers = After(*this, START_SPRINKLERS_AFTER, &MWCOvenDoorSocketHandler::StartSprinklers);
}

void MWCOvenDoorSocketHandler::StartSprinklers() {
    if (Engine::SceneObject* detector = rSmokeDetector)
        if (Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(*detector))
            machine->SetState("OnTrigger");
    // The pizza below the socket, whether the oven saw it come in or a load put it there.
    if (Ref<MWCCreatePizzaHandler> pizza = PizzaInside()) {
        if (Ref<Core::MWSprites> sprites = pizza->Owner().GetInChildren<Core::MWSprites>(true))
            sprites->TintColors(BurnedColor);
        // The tint above colours the pizza itself; slices taken later get their colour from this
        // field.
        pizza->slicesTint = BurnedColor;
    }
    // Looked up once and then kept; the first fire found is the one whose end stops the smoke.
    if (!_fireRefference)
        if (auto fires = Core::MWUtilities::FindAllComponentsOfType<Extensions::MWEFire>(); !fires.empty())
            _fireRefference = fires.front();
    if (_fireRefference)
        _fireRefference->OnFireEnd.Add<&MWCOvenDoorSocketHandler::StopSmokePS>(this);
    if (_burnedPizzaFirePS)
        _burnedPizzaFirePS->Play();
}

// Called both when the fire ends and when a pizza is taken out, so it can run with nothing
// burning.
void MWCOvenDoorSocketHandler::StopSmokePS() {
    if (Ref<Extensions::MWEInstantiateParticleSystem> smoke =
            rSmokePS.GetTarget<Extensions::MWEInstantiateParticleSystem>())
        smokePS = smoke;
    if (smokePS)
        smokePS->Stop(true);
    if (_burnedPizzaFirePS)
        _burnedPizzaFirePS->Stop();
}

// Cancels all three, since the caller does not know how far the chain has come.
void MWCOvenDoorSocketHandler::CancelChain() {
    cookDone.Cancel();
    burn.Cancel();
    sprinklers.Cancel();
}

void MWCOvenDoorSocketHandler::HandleRemoved(Ref<MWDraggableObject> removed) {
    // Comes first, so that no later step of the chain fires for a pizza that has left.
    CancelChain();
    if (clock) {
        clock->StopTimer();
        clock->StopSounds();
    }
    StopSmokePS();
    // The pizza the removal names: the oven need not have seen it come in.
    if (Ref<MWCCreatePizzaHandler> pizza = removed->Owner().GetInChildren<MWCCreatePizzaHandler>(true);
        pizza && pizza->cooked && pizza->spawners)
        pizza->spawners->SetActive(true);
    if (_firePS)
        _firePS->Play();
}

// The timers are not among the registered fields, so a pizza in mid-bake is stored as baked.
// CookPiza does nothing without a main ingredient, so a pizza for which none was chosen stays raw.
void MWCOvenDoorSocketHandler::WhenSaving() {
    if (Ref<MWCCreatePizzaHandler> pizza = PizzaInside())
        pizza->CookPiza(true);
}

MW_COMPONENT(MWCOvenDoorSocketHandler, MWBehaviour, socket, objectAnimation, rSmokePS, rFirePS, rSmokeDetector, rClock,
             rBurnedPizzaFirePS);

} // namespace Mirrowen::Locations
