// The cockpit's two flying controls. The engine button starts and stops the engine; with the engine running, a
// tap on the speed lever (or a finger drawn across it) takes the aeroplane off, and the next one lands it. Each
// manoeuvre carries the whole flight along: the cabin and the ambience (the flight state), the scenery at the
// windows, the emergency door, which shuts and stays shut while the aeroplane moves, and the apron's board. The
// lever is the airport's one flight flag, `inAir`; the control room and the waiting room's aeroplane work it too.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAirportEngineButton;
class MWCAirportEmergencyDoor;
class MWCAirportMovingBG;
class MWCAirportSpawnRandom;
class MWCAirportTakeOffLandSign;

class MWCAirportSpeedLever : public MWBehaviour {
public:
    // The name of the lever's object, by which the rest of the airport finds it.
    static constexpr const char* ObjectName = "Mennen Speed Stick";

    float timeToMoveLever = 1; // seconds of each move of the handle
    float timeToMovePlane = 4; // seconds a manoeuvre lasts before the handle comes back to the middle
    // The window's scenery and clouds stand outside what a save of the room holds, so the lever keeps saved
    // references to them; each may be left empty.
    Core::RComponent movingBGScript; // an MWCAirportMovingBG
    Core::RComponent rSpawnRandom;   // an MWCAirportSpawnRandom
    Ref<MWCAirportEmergencyDoor> rDoorScript;
    Ref<MWCAirportEngineButton> buttonScript;
    bool engine = false; // the engine runs: written by the engine button alone
    bool inAir = false;  // flying, or taking off: the airport's flight flag
    Ref<Engine::AudioClip> pilotLandingSound;
    bool autoStart = false; // a tap on the lever starts the engine, which stops by itself after a landing
    float cloudStartX = 0;  // the x the window's clouds drift in from, in their parent's space
    bool blinkOn = true;
    bool nextWillLand = false;
    Ref<Engine::SceneObject> sign;
    Ref<MWCAirportTakeOffLandSign> signScript;

    // The scene's lever, looked up by its object's name and kept; none when there is none.
    static Ref<MWCAirportSpeedLever> Find();

    // The next manoeuvre, when the engine runs.
    void TakeAction();
    void StartBlink();
    void StopBlink();
    // Ends a manoeuvre: the controls answer again.
    void ResetCollider();
    // The lever answers taps (false while a manoeuvre runs).
    bool Ready() const { return !deaf.Holding(); }

protected:
    void WhenStarted() override;
    // The handle is saved at rest, as every start finds the aeroplane: on the ground.
    void WhenSaving() override;
    void WhenSaved() override;

private:
    MW_REFLECTED(MWCAirportSpeedLever);
    void ClickedLever();
    void DraggedLever();
    void MoveToMiddle();
    Routine NotTakingActions();
    Routine BlinkLight();
    void Pose(Vec3 at, float turn);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SceneObject> lever, takeOffIcon, landIcon, blinkLight;
    Ref<Engine::Collider2D> leverCollider;
    Vec3 middle{}; // the handle's resting place
    Vec3 handleBeforeSave{}, turnBeforeSave{};
    Held deaf; // the lever's collider, off while a manoeuvre runs
    RoutineSlot blink, manoeuvre;
};

class MWCAirportEngineButton : public MWBehaviour {
public:
    static inline Ref<MWCAirportEngineButton> Instance;

    Ref<MWCAirportSpeedLever> lever;
    Ref<Extensions::MWCMallSoundManager> startSound, loopSound, stopSound;
    Ref<Engine::SceneObject> leverOutline;               // shown around the lever while the engine waits for it
    Ref<Extensions::MWEObjectAnimation> buttonAnimation; // the idle wink that invites a press
    Ref<Engine::SceneObject> offLight, onLight;          // the button's first and second children
    bool on = false;

    // Switches the scene's engine over.
    static void GlobalEngineTakeAction();
    // Switches the engine over; in the air the aeroplane lands first.
    void StartEngine();
    // Ends the outline's turning and, with the engine off, winks again.
    void StopTween();
    // The button's collider, off while its sound plays or a manoeuvre runs, and on again.
    void Deafen();
    void Hear() { deaf.Release(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportEngineButton);
    Routine ResetCollider();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> coll;
    Held deaf;
    RoutineSlot hearing;
};

} // namespace Mirrowen::Locations
