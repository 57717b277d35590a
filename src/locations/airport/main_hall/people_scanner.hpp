// The walk-through body scanner. A doll put into its socket is swept by two x-ray bars, down and up, twice, while
// the scanning sound plays. After each sweep the doll and everything it holds and wears are looked at: a forbidden
// find sounds the alarm once and makes the scanner's and the door's red lamps blink, a clean doll sounds the
// all-clear once. Taking the doll out ends the scan at once and puts the lamps out.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
}

namespace Mirrowen::Locations {

class MWCAirportPeopleScanner : public MWBehaviour {
public:
    std::vector<std::string> forbiddenNames;
    Ref<Engine::SceneObject> xrayToMove, xrayBGToMove; // the bar and its background
    Ref<MWSocket> socket;
    Vec3 moveToDown{}, moveToUp{}; // world places of the bars
    Ref<Engine::SceneObject> redLight, redLightDoor;
    Ref<Extensions::MWCMallSoundManager> scanningSound;
    Ref<Engine::AudioClip> goodAudio, badAudio;

    static constexpr Vec3 hidden{0.6f, 0, 1}, shown{0.6f, 0.08f, 1};
    static constexpr float sweepTime = 1.5f;

    int indexForSound = 0;    // 1 once this scan's verdict has sounded
    bool hasToRemove = false; // a scan is running
    int moveIndex = 0;        // downward sweeps begun in this scan
    bool lightIsOn = false;
    bool lastVerdictBad = false;

protected:
    void WhenStarted() override;

private:
    void SocketReceive(Ref<MWDraggableObject> doll);
    void SocketRemove();
    Routine Scan(Ref<MWDraggableObject> doll);
    void TestTheCharacter(const Ref<MWDraggableObject>& doll);
    void BlinkLight();
    void Bars(Vec3 scale, Vec3 at);
    void EndScan();

    Ref<MWAudioController> goodAud, badAud;
    RoutineSlot scanning;
    TimedCall blinking;
};

} // namespace Mirrowen::Locations
