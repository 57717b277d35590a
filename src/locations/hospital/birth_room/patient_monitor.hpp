// The patient monitor: a machine with three probes hanging at its side. Held over a patient, the first probe hears
// the heart at her clothes, the second shows her head over a hat and the upper or lower half of her body over her
// clothes, by the height it is held at, and the third, the ultrasound, hears a baby's heartbeat when her dress is a
// pregnant one and plain noise otherwise. Each reading switches on its picture on the screen and its looping sound,
// and a beep marks a new reading. Let go, a probe glides home in about 0.18 s; while one is out the other two hang
// in the machine and cannot be taken.
#pragma once

#include <array>
#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalMonitorMachine : public MWBehaviour {
public:
    Core::RComponent monitor1, monitor2, monitor3; // the probes: heart, body, ultrasound
    Ref<Engine::Transform> pos1, pos2, pos3;       // their rest points
    Core::RGameObject R_screen1;                   // the heart
    Core::RGameObject R_screen21;                  // the head
    Core::RGameObject R_screen2, R_screen3;        // the upper and the lower half of the body
    Core::RGameObject R_screen4, R_screen5;        // ultrasound: noise, and a baby
    Ref<Engine::AudioClip> heartSound, babySound, noiseSound, beepSound;

    // The last half of the body the second probe read: 0 none yet, 1 upper, 2 lower.
    int oldState = 0;
    bool playBeep = false;

    bool IsSetUp() const { return setUp; }
    Ref<MWDraggableObject> Probe(int i) const { return probes[i]; }
    Ref<MWSocket> BaseSocket() const { return baseSocket; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    Routine YStart();
    Routine YGoBack(int probe, Vec3 position);
    // A probe picked up: the other two hang in the machine, out of reach.
    void HandleDown1() { PutAwayAllBut(0); }
    void HandleDown2() { PutAwayAllBut(1); }
    void HandleDown3() { PutAwayAllBut(2); }
    void HandleUp1();
    void HandleUp2();
    void HandleUp3();
    void HandleEnter1(Ref<MWSocket> socket);
    void HandleHold2(Ref<MWSocket> socket);
    void HandleEnter3(Ref<MWSocket> socket);
    void HandleExit1();
    void HandleExit2();
    void HandleExit3();
    void PutAwayAllBut(int probe);
    void GoBack(int probe);
    void Beep();
    static void SetScreen(const Core::RGameObject& screen, bool shown);
    static void StartLoop(const Ref<MWAudioController>& c);
    static void StopLoop(const Ref<MWAudioController>& c);
    Ref<MWAudioController> LoopOf(const Ref<Engine::AudioClip>& clip, float volume);
    // Switches a probe's colliders off until it is given back.
    void Untouchable(int probe);

    std::array<Ref<MWDraggableObject>, 3> probes;
    std::array<std::vector<Held>, 3> off;
    std::array<RoutineSlot, 3> goingBack;
    RoutineSlot setUpRoutine;
    Ref<MWSocket> baseSocket;
    Ref<MWAudioController> heartS, babyS, noiseS;
    Ref<MWSocket> oldSocket;
    bool setUp = false;
};

} // namespace Mirrowen::Locations
