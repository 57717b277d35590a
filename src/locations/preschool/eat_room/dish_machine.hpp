// The eat room's dish machine. A child puts a plate into the machine, shuts its door and taps a meal button: the
// machine clears the plate, blinks its red lamp three times and lays the meal of that button onto the plate. The green
// lamp blinks until the plate is taken out, the blue one while the machine waits for the next order. While it serves,
// the plate cannot be lifted and the door cannot be opened; a save that comes meanwhile serves the meal at once, so
// no plate or door is stored untouchable.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEFoodItem;
class MWEClickObjectAnimation;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPreschoolFoodMachineState;

// One meal button: its meal lies, ready, under its pool object.
class MWCPreschoolDishButton : public MWInteractive {
public:
    Core::RComponent rFoodStateMachine; // the machine
    Core::RGameObject rPool;            // the object under which the meal lies
    Core::RComponent rDishSocket;       // the socket that holds the plate in the machine
    Core::RGameObject rMachineDoor;     // the door, with its frame animation (frame 0 is shut)
    Ref<Engine::Sprite> onSprite, offSprite;
    Core::RComponent rPart; // the serving sparkle

    Ref<MWCPreschoolFoodMachineState> foodStateMachine;
    Ref<Engine::SceneObject> pool;
    Ref<MWSocket> dishSocket;
    Ref<Extensions::MWEClickObjectAnimation> machineDoor;
    Ref<Extensions::MWEInstantiateParticleSystem> part;
    std::vector<Ref<Extensions::MWEFoodItem>> dishes; // the meal found at the last order

    // Lays the meal onto the plate's food socket.
    void SpawnFood(Ref<MWSocket> foodSocket);
    void ShowServing(bool serving);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine YAssignFields();
    RoutineSlot assign;
};

// The machine's three states, each with its lamp: ready (blue), serving (red) and done (green).
class MWCPreschoolFoodMachineState : public MWBehaviour {
public:
    static constexpr float Dark = 0.3f, Lit = 0.1f;
    static constexpr int ServingBlinks = 3;

    Ref<Engine::SceneObject> blueLight, redLight, greenLight;
    Ref<MWSocket> dishSocket;
    Ref<Engine::AudioClip> doneSound;
    Ref<MWClickableObject> door;

    // Starts serving the button's meal onto the plate socket; ignored while serving.
    void StartSpawn(Ref<MWCPreschoolDishButton> dish, Ref<MWSocket> foodSocket);
    void StartReady();
    void StartDone();
    bool Spawning() const { return spawning; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    Routine Ready();
    Routine Spawn(Ref<MWCPreschoolDishButton> dish, Ref<MWSocket> foodSocket);
    Routine Done();
    void Serve();

    RoutineSlot state, serving;
    bool spawning = false;
    Ref<MWCPreschoolDishButton> servedButton;
    Ref<MWSocket> servedPlate;
    Held doorHeld, dishHeld;
};

} // namespace Mirrowen::Locations
