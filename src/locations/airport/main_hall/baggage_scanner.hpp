// The small x-ray scanner for hand luggage. A thing put into its socket is carried to the middle, where the monitor
// shows a good or a bad picture with its sound, and on to the exit, where it falls out. A bag is judged by what it
// holds, anything else by its own name. While it works the scanner takes nothing else, and a save finishes the pass
// at once.
#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportMiniScanner : public MWBehaviour {
public:
    std::vector<std::string> forbiddenNames;
    Ref<Engine::Sprite> goodSprite, badSprite;
    Ref<Engine::AudioClip> sound;                  // the belt, looping while a suitcase passes
    Ref<Engine::SceneObject> redLight, greenLight; // red: free, green: scanning
    Ref<Engine::AudioClip> goodAudio, badAudio;
    Ref<Engine::SpriteRenderer> goodBadSR; // the monitor
    // World places where the hall's scanner examines a thing and lets it out.
    Vec3 middlePos{}, endPos{};
    float middlePosNotSuitcase = 0, endPosNotSuitcase = 0;

    Ref<MWDraggableObject> draggableO; // the thing being scanned, none between scans

    // The verdict for a thing: a bag (a socket on its first child or below) by what it holds, else by its name.
    bool IsBad(const MWDraggableObject& item) const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void OnReceivedSocket(Ref<MWDraggableObject> item);
    Routine Pass(Ref<MWDraggableObject> item, bool suitcase);
    void TestTheLuggage(MWDraggableObject& item);
    void SetDynamic();
    void Lamps(bool scanning);
    void ClearMonitor();

    Ref<MWSocket> scannerSocket;
    Ref<MWAudioController> aud, goodAud, badAud;
    Held untouchable; // a suitcase's collider while it passes
    Engine::Tween move;
    RoutineSlot passing;
    TimedCall monitorOff;
};

} // namespace Mirrowen::Locations
