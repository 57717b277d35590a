// The making machine beside the belt: a raw thing from the farm (a fruit, a vegetable or grain, an egg, milk, wool or
// one of the farm's buckets) laid into the place under its button is taken in when the button is pressed, and the
// machine puts out something new made of it. What it does not know, it gives back with a grumble. The button's
// state machine plays the working sequence and asks the machine to look at the thing at its end.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseMakingMachine : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> appleSpawner, orangeSpawner, strawberrySpawner, tomatoSpawner, eggSpawner, milkSpawner,
        wool1Spawner, potatoSpawner, cornSpawner, wheatSpawner, cucumberSpawner, raspberrySpawner;
    Ref<Core::MWClickSpawner> bucket1Spawner, bucket2Spawner, bucket3Spawner, bucket4Spawner, bucket5Spawner,
        bucket6Spawner, bucket7Spawner, bucket8Spawner, bucket9Spawner, bucket10Spawner;
    Ref<Engine::AudioClip> successSound, failSound;
    Ref<Extensions::MWEInstantiateParticleSystem> instPart;

    const std::vector<std::string> itemsList{"apple",  "strawberry", "orange",    "tomato", "milk",
                                             "potato", "corn",       "raspberry", "wheat"};
    const std::vector<std::string> itemNotContain{"lotion", "juice", "glass", "pop", "shampoo"};

    // Runs the machine on the thing in its input place.
    void CheckDraggable(MWDraggableObject& draggable);
    // The known kind for a lower-case object name, or the empty text.
    std::string GetItemName(const std::string& itemName) const;
    void PlayFailSound(MWDraggableObject& draggable);
    // The spawner that makes something of a kind, or none.
    Ref<Core::MWClickSpawner> SpawnerFor(const std::string& kind) const;

private:
    static void GiveBack(MWDraggableObject& draggable);
};

// The machine's button: a press, or a thing's arrival when it starts by itself, holds the thing in the input place
// so that it cannot be taken while the machine works, and starts the button's state machine.
class MWCFarmHouseMakingMachineButton : public MWBehaviour {
public:
    bool autoStart = false;

    // The end of the working sequence: the machine looks at what lies in the input place.
    void CheckInput();
    // Lets the thing in the input place be taken again.
    void Release() { held.Release(); }
    Ref<MWSocket> Socket() const { return socket; }

protected:
    void WhenStarted() override;

private:
    void OnRecievedObject();
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Ref<MWSocket> socket;
    Held held;
};

} // namespace Mirrowen::Locations
