/*
 * Takes an order from a meal button and serves it through a small state machine built from
 * routines. The button checks the door and the plate, gathers its food and clears old food away,
 * then hands itself and the plate's socket to the machine. The machine blinks its lamp, calls back
 * into the button to lay out the food, and goes on to the done and ready states. The spawning flag
 * keeps a second order from starting during a serving.
 */
#include "locations/preschool/eat_room/dish_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
// Hides or shows only the lamp's picture and leaves its object active, which is what the blinking
// uses; SwitchOn turns the whole object on or off between states.
void ShowPicture(const Ref<Engine::SceneObject>& lamp, bool shown) {
    if (lamp)
        if (Ref<Engine::SpriteRenderer> r = lamp->Get<Engine::SpriteRenderer>())
            r->SetEnabled(shown);
}

void SwitchOn(const Ref<Engine::SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

// The plate socket of the dish in the machine.
Ref<MWSocket> PlateSocket(const MWSocket& dishSocket) {
    Ref<MWDraggableObject> dish = dishSocket.FirstChild();
    if (!dish)
        return nullptr;
    for (const Ref<MWSocket>& s : dish->Owner().GetAllInChildren<MWSocket>(true))
        if (s->SocketTag().name == "Consumables\\Plate")
            return s;
    return nullptr;
}
} // namespace

void MWCPreschoolDishButton::WhenStarted() {
    assign.Restart(this, YAssignFields());
}

void MWCPreschoolDishButton::WhenLoaded() {
    // Start and load use the same slot, so if both happen the later call replaces the earlier wait
    // and the fields are not assigned by two routines at once.
    assign.Restart(this, YAssignFields());
}

Routine MWCPreschoolDishButton::YAssignFields() {
    co_await Until([this] { return rPart.IsAssigned() && rDishSocket.IsAssigned() && rFoodStateMachine.IsAssigned(); });
    part = rPart.GetTarget<Extensions::MWEInstantiateParticleSystem>();
    dishSocket = rDishSocket.GetTarget<MWSocket>();
    foodStateMachine = rFoodStateMachine.GetTarget<MWCPreschoolFoodMachineState>();
    // The wait above does not cover the door or the pool. Both may stay empty, and a button
    // without a door treats it as shut.
    machineDoor = rMachineDoor.Target() ? rMachineDoor.Target()->Get<Extensions::MWEClickObjectAnimation>() : nullptr;
    pool = rPool.Target();
}

void MWCPreschoolDishButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const bool doorShut = !machineDoor || machineDoor->index == 0;
    if (!doorShut || !dishSocket || dishSocket->Count() != 1)
        return;
    if (pool) {
        dishes.clear();
        for (const Ref<Extensions::MWEFoodItem>& food : pool->GetAllInChildren<Extensions::MWEFoodItem>())
            dishes.push_back(food);
    }
    if (dishes.empty())
        return;
    Ref<MWSocket> plate = PlateSocket(*dishSocket);
    if (!plate)
        return;
    // A meal already on the plate goes back first, also when the same meal is ordered again.
    const std::vector<Ref<MWDraggableObject>> onPlate = plate->DraggablesList();
    for (const Ref<MWDraggableObject>& d : onPlate)
        if (d && d->Get<Extensions::MWEFoodItem>())
            d->DestroyMe();
    if (foodStateMachine)
        foodStateMachine->StartSpawn(this, plate);
}

void MWCPreschoolDishButton::ShowServing(bool serving) {
    if (Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>())
        r->SetSprite(serving ? onSprite : offSprite);
}

void MWCPreschoolDishButton::SpawnFood(Ref<MWSocket> foodSocket) {
    if (part) {
        part->Stop();
        part->Play();
    }
    if (!foodSocket)
        return;
    for (const Ref<Extensions::MWEFoodItem>& food : dishes) {
        if (!food)
            continue;
        Ref<MWDraggableObject> draggable = food->Get<MWDraggableObject>();
        if (!draggable)
            continue;
        // Food still held by another socket is taken out there first, so that it is not counted in
        // two sockets.
        if (Ref<MWSocket> holder = draggable->CurrentSocketParent())
            holder->Remove(*draggable);
        foodSocket->Receive(*draggable, true, true);
        // A plate that is full shuts its area on each receive: open it again for the next dish.
        int opened = 0;
        // Only the first two box colliders found are opened: with three, numbers 0 and 1 are
        // enabled and number 2 is left as it is.
        for (const Ref<Engine::BoxCollider2D>& c : foodSocket->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
            if (opened++ < 2)
                c->SetEnabled(true);
    }
}

void MWCPreschoolFoodMachineState::WhenStarted() {
    spawning = false;
    StartReady();
}

void MWCPreschoolFoodMachineState::StartReady() {
    state.Restart(this, Ready());
}

// One blink lasts 0.4 seconds, 0.3 dark and 0.1 lit. The loop has no end of its own.
Routine MWCPreschoolFoodMachineState::Ready() {
    SwitchOn(greenLight, false);
    SwitchOn(blueLight, true);
    for (;;) {
        co_await Seconds(Dark);
        ShowPicture(blueLight, true);
        co_await Seconds(Lit);
        ShowPicture(blueLight, false);
    }
}

void MWCPreschoolFoodMachineState::StartSpawn(Ref<MWCPreschoolDishButton> dish, Ref<MWSocket> foodSocket) {
    if (spawning)
        return;
    state.Stop();
    serving.Restart(this, Spawn(dish, foodSocket));
}

Routine MWCPreschoolFoodMachineState::Spawn(Ref<MWCPreschoolDishButton> dish, Ref<MWSocket> foodSocket) {
    spawning = true;
    // Button and plate are kept in fields, as are the two holds below, because Serve must also be
    // able to finish the job when a save cuts this routine short.
    servedButton = dish;
    servedPlate = foodSocket;
    SwitchOn(blueLight, false);
    SwitchOn(redLight, true);
    if (door)
        if (Ref<Engine::Collider2D> c = door->Get<Engine::Collider2D>())
            doorHeld = Hold(c);
    if (dishSocket)
        if (Ref<MWDraggableObject> plate = dishSocket->FirstChild())
            if (Ref<Core::MWPhysics> physics = plate->Physics())
                dishHeld = Hold(physics->DraggableCollider());
    if (dish)
        dish->ShowServing(true);
    // The lamp object was just switched on, so its picture is hidden to let the first blink begin
    // dark.
    ShowPicture(redLight, false);
    // Despite its name, the sound plays when the serving begins. The food follows after three
    // blinks of 0.4 seconds, about 1.2 seconds later.
    PlayOnce(*this, doneSound);
    for (int i = 0; i < ServingBlinks; ++i) {
        co_await Seconds(Dark);
        ShowPicture(redLight, true);
        co_await Seconds(Lit);
        ShowPicture(redLight, false);
    }
    Serve();
    co_await NextFrame();
}

// Ends a serving from what the fields hold, whether the blinking ran to its end or a save broke it
// off. The fields are emptied afterwards so that the machine keeps no hold on a button or plate it
// has finished with.
void MWCPreschoolFoodMachineState::Serve() {
    SwitchOn(redLight, false);
    doorHeld.Release();
    dishHeld.Release();
    if (servedButton) {
        servedButton->SpawnFood(servedPlate);
        servedButton->ShowServing(false);
    }
    servedButton = nullptr;
    servedPlate = nullptr;
    StartDone();
}

void MWCPreschoolFoodMachineState::StartDone() {
    SwitchOn(redLight, false);
    // From here on StartSpawn accepts orders again.
    spawning = false;
    state.Restart(this, Done());
}

Routine MWCPreschoolFoodMachineState::Done() {
    SwitchOn(greenLight, true);
    // The plate is looked for once per blink, so the change to ready can come up to 0.4 seconds
    // after it is taken out. Without a dish socket the loop is skipped.
    while (dishSocket && dishSocket->Count() > 0) {
        co_await Seconds(Dark);
        ShowPicture(greenLight, true);
        co_await Seconds(Lit);
        ShowPicture(greenLight, false);
    }
    // Ready goes on in this same slot.
    co_await Ready();
}

void MWCPreschoolFoodMachineState::WhenSaving() {
    // A save while serving serves at once: the stored room holds the meal on a plate that can be lifted, behind a
    // door that opens, and the machine waits for the plate to be taken.
    if (!spawning)
        return;
    // The routine is stopped before serving; otherwise it would blink on and serve a second time.
    serving.Stop();
    Serve();
}

MW_COMPONENT(MWCPreschoolDishButton, MWInteractive, rFoodStateMachine, rPool, rDishSocket, rMachineDoor, onSprite,
             offSprite, rPart);
MW_COMPONENT(MWCPreschoolFoodMachineState, MWBehaviour, blueLight, redLight, greenLight, dishSocket, doneSound, door);

} // namespace Mirrowen::Locations
