/*
 * Fills the cup in a socket step by step. StartMachine, called by the button or by a cup put in,
 * checks the cup, holds it still and hands it to the Fill routine; Free undoes all of that at the
 * end. startCoffee marks a pour under way and is saved with the component, so WhenStarted can
 * complete one, while WhenSaving ends one early through Finish.
 */
#include "locations/hotel/hallway/coffee_machine.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEFoodItem;

namespace {

int LastState(const MWEFoodItem& cup) {
    return cup.StateCount() - 1;
}

void Simulate(MWEFoodItem& cup, bool on) {
    if (const Ref<MWDraggableObject> d = cup.Get<MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = d->Physics())
            physics->SetSimulated(on);
}

} // namespace

void MWCCoffeemachine::WhenStarted() {
    if (button)
        button->OnPointerUp.Add<&MWCCoffeemachine::StartMachine>(this);
    if (ps)
        particle = ps->ParticleSystem();
    // Comes after particle is found, since Stream does nothing without it.
    Stream(false);
    // A pour that a save caught half way is done: the cup full, and the cup and the machine free again.
    if (startCoffee) {
        if (const Ref<MWEFoodItem> cup = Cup()) {
            cup->Reset(0);
            Free(*cup);
        } else if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>()) {
            box->SetEnabled(true);
        }
        startCoffee = false;
    }
    if (autoStart && cupSocket)
        cupSocket->OnReceivedObject.Add<&MWCCoffeemachine::StartMachine>(this);
}

Ref<MWEFoodItem> MWCCoffeemachine::Cup() const {
    if (!cupSocket)
        return {};
    for (const Ref<MWDraggableObject>& d : cupSocket->DraggablesList())
        if (d)
            if (const Ref<MWEFoodItem> food = d->Get<MWEFoodItem>())
                return food;
    return {};
}

void MWCCoffeemachine::Stream(bool on) {
    if (!particle)
        return;
    for (const Ref<Engine::ParticleSystem>& system : particle->Owner().GetAllInChildren<Engine::ParticleSystem>(true))
        system->emission = on;
}

// Does nothing without a cup, during a pour, or when currentState has reached the last state. The
// sound's length, if there is a sound, sets the pace in place of PourTime.
void MWCCoffeemachine::StartMachine() {
    const Ref<MWEFoodItem> cup = Cup();
    if (!cup || startCoffee || cup->currentState >= LastState(*cup))
        return;
    float t = PourTime;
    if (coffeeSound) {
        t = coffeeSound->Length();
        PlayOnce(*this, coffeeSound);
    }
    Simulate(*cup, false);
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(false);
    Stream(true);
    fill.Restart(this, Fill(cup, t));
}

// Reset is called from n down to 0, and 0 is the full cup. With 4 states and currentState 1, last
// is 3 and n is 2: Reset(2), Reset(1) and Reset(0) follow, each after a wait of t / 2.
Routine MWCCoffeemachine::Fill(Ref<MWEFoodItem> cup, float t) {
    startCoffee = true;
    filling = cup;
    const int last = LastState(*cup);
    // The min holds n at last for a currentState below 0; the max below keeps the division from
    // zero when n is 0.
    const int n = std::min(last - cup->currentState, last);
    for (int i = n; i >= 0; --i) {
        co_await Seconds(t / static_cast<float>(std::max(n, 1)));
        if (!cup)
            break;
        cup->Reset(i);
    }
    Free(*cup);
}

void MWCCoffeemachine::Free(MWEFoodItem& cup) {
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
    Stream(false);
    Simulate(cup, true);
    startCoffee = false;
    filling = nullptr;
}

// A save while pouring writes the pour as done: the cup full and movable, the machine free.
void MWCCoffeemachine::Finish() {
    if (!startCoffee)
        return;
    // The routine is stopped first, or it would wake later and set the cup's state again. filling
    // is copied because Free clears it.
    fill.Stop();
    if (const Ref<MWEFoodItem> cup = filling) {
        cup->Reset(0);
        Free(*cup);
        return;
    }
    // The cup is gone, so only the machine is freed.
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
    Stream(false);
    startCoffee = false;
}

MW_COMPONENT(MWCCoffeemachine, MWBehaviour, cupSocket, button, coffeeSound, ps, autoStart, startCoffee);

} // namespace Mirrowen::Locations
