// The office's coffee machine. A tap on its button makes a cup: the machine hums, a fresh cup stands in the holder,
// the holder slides down under the spout, the spout lowers and the machine pours by pressing its own pouring control;
// a little later the button works again. Taking the cup out sends the holder and the spout back up. The holder takes
// nothing by hand: only the machine's own cups go in. A cup left in the holder comes back with the room and can be
// taken after a restart.
#pragma once

#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceCoffeeMachine : public MWBehaviour {
public:
    static constexpr float PouringSpoutY = -0.392f, RestingSpoutY = -0.084f;

    Ref<MWClickableObject> clickSpawner;    // the coffee button
    Ref<MWClickableObject> clickMachine;    // what pours; the machine presses it itself
    Ref<MWSocket> socketMachine;            // the cup holder
    float socketMachineCurrentPos = 12.65f; // local y of the holder at rest
    float socketMachineAfterPos = 11.896f;  // local y of the holder under the spout
    Ref<Core::MWClickSpawner> spawner;
    Ref<Engine::SceneObject> tap; // the spout
    Ref<Engine::AudioClip> loopSound;
    // From a tap of the button until the pour has ended; the hand scanner refuses to move the lift meanwhile.
    bool isPouring = false;

    void ClickSpawner_OnPointerDown();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> cup);
    void SocketMachine_OnRemovedObject();
    void ParticlePos();
    // The pour, once the holder is under the spout.
    void StartMachine();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPoliceCoffeeMachine);
    Routine Start();
    Routine Pour();
    Routine StopSound();
    void SetButton(bool on);

    Ref<MWAudioController> ac;
    TimedCall particlePos;
};

} // namespace Mirrowen::Locations
