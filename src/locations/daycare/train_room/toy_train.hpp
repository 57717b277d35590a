// The toy train on its little track. The locomotive and up to as many wagons as the station has slots are put on
// the train; a tap on the switch turns its lever and sends the train on laps: right along the upper track through
// the right crossing, down onto the lower track, back along it to the left crossing, up and home to the station.
// Laps follow one another until the switch is turned off, when the lap in progress ends at the station. While the
// train runs nothing can be put on it or taken off. Before a save the train stops at the station and empties itself,
// so a restored daycare shows it at rest with the switch off.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCTrain : public MWBehaviour {
public:
    // The object name of the locomotive; whatever else the train takes is a wagon.
    static constexpr const char* locomotiveName = "train_1";
    static constexpr Vec2 station{276.75f, 1.35f};
    static constexpr Vec2 locomotiveSeat{277.35f, 1.35f};
    static constexpr float rightEnd = 282.45f, leftEnd = 270.85f, lowerTrack = -1.4f, drop = 2.75f;
    static constexpr float leverRest = 60, leverTurn = 0.33333f, leverSeconds = 0.1f;

    Core::RComponent rSocket; // the train body that travels, holding the locomotive and the wagons
    Ref<Engine::SceneObject> swich;
    Ref<Engine::AudioClip> sound;
    std::vector<Vec2> listOfPos; // the wagon slots at the station, first slot first
    std::vector<Ref<MWDraggableObject>> listOfVagons;

    // The steps of a lap, each run when the move before it completes.
    void Next0();
    void Next1();
    void Next2();
    void HelpNext();
    void Next3();

    bool LocomotiveIn() const { return locomotiveIn; }
    bool IsOn() const { return isOn; }
    bool IsGoing() const { return isGoing; }
    int NumberOfWagons() const { return numberOfWagons; }
    Ref<MWSocket> Socket() const { return socket; }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    Routine SetUp();
    void Clickable_OnPointerDown();
    void Socket_OnReceivedObject(Ref<MWDraggableObject> object);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> object);
    void HandleBeforeSave();
    bool Accepts(MWDraggableObject& object) const;
    void TurnLever(float turns);
    void SetTrainColliders(bool enabled);
    void PlaceAt(MWDraggableObject& object, Vec2 at);
    void StopAndReset(const Ref<Extensions::MWEObjectAnimation>& animation);

    Required<MWClickableObject> clickable{this};
    Ref<MWSocket> socket;
    Ref<MWAudioController> soundContr;
    Ref<Extensions::MWEObjectAnimation> barierAnim1, barierAnim2, lightAnim1, lightAnim2;
    RoutineSlot setUp;
    bool locomotiveIn = false;
    bool isOn = false;
    bool isGoing = false;
    int numberOfWagons = 0;
    bool listening = false; // the removal handler is subscribed
};

// A drop area by the station: a locomotive put on it is handed to the train; anything else stays where it was put.
class MWCDaycareTrainPos : public MWBehaviour {
public:
    Ref<Engine::SceneObject> trainsocket;

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> object);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
