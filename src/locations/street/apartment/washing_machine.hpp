// The apartment's washer for plates, glasses, cups and mugs. Another component on its clickable opens and shuts the
// door at each tap; this one follows that state, and a tap that shuts the door on something inside starts a run:
// the cups are emptied at half time, and the run ends with the door opening, sparkles and three beeps. A plate
// that goes in is stood on its edge, its food thrown off first.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWECup;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCStreetWashingMachine : public MWBehaviour {
public:
    Ref<Engine::SceneObject> onLight, offLight;
    Ref<MWSocket> socket;
    Ref<Engine::BoxCollider2D> doorColl;
    Ref<Extensions::MWEInstantiateParticleSystem> inst, sparkleInst;
    Ref<Engine::SpriteRenderer> timerSR;
    std::vector<Ref<Engine::Sprite>> timerSprites;
    float timeToWash = 4;
    std::vector<std::string> allowedNames;
    float plateMoveAmount = 0.39f;
    Ref<Engine::AudioClip> beepSound, workingSound;
    bool canEnter = false;
    bool hasToOpen = false; // the door is open: the next tap shuts it
    Ref<MWDraggableObject> draggableEntered;
    Ref<Extensions::MWECup> cup;
    bool isOn = false;

    bool Running() const { return washing.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { ResetAll2(); }

private:
    MW_REFLECTED(MWCStreetWashingMachine);
    void Clicked();
    void BeforeReceive(Ref<MWDraggableObject> item);
    void SocketRemove(Ref<MWDraggableObject> item);
    void Arrived(Ref<MWDraggableObject> item);
    void ResetAll1();
    void ResetAll2();
    Routine StartWashing();
    Routine ItsAPlate(Ref<MWDraggableObject> item);

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> working;
    RoutineSlot washing, plate;
    Ref<MWDraggableObject> arrived; // the last item the drum has moved to its place
};

} // namespace Mirrowen::Locations
