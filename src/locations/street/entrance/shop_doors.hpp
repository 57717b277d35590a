// The shop's sliding doors. They open for a doll carried over their threshold and stay open until the last one has
// gone, then shut three seconds later; a tap on a leaf opens them (and they shut about five seconds later) or shuts
// them at once when they stand open. A save writes them shut, where they stood in the scene: the room is rebuilt
// from its save, and doors saved open would take their open places for their shut ones.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetDoors : public MWBehaviour {
public:
    Ref<Engine::SceneObject> leftDoor, rightDoor; // each carries a clickable
    float openedLeftX = 0, openedRightX = 0;      // world x of each leaf when open
    Ref<Engine::AudioClip> openSound, closeSound;

    int characterCount = 0;
    bool opened = false;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenSaved() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetDoors);
    void PlaceLeaves(float left, float right);
    void OpenAutomaticlyTheDoors(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    void CloseAutomaticallyTheDoors(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    void ClickedTheAirportDoor();
    void SlideTo(float left, float right);
    Routine OpenDoors(bool openedManually);
    Routine CloseDoors(float waitBefore);

    Required<MWSocket> Socket{this};
    float leftOrigin = 0, rightOrigin = 0;
    float leftNow = 0, rightNow = 0; // where the leaves stood while the save was written
    // What is counted over the doorstep. A thing carried off it may report leaving more than once; only its first
    // report counts, or a second doll still on the doorstep would have the doors shut on her.
    std::vector<Ref<MWDraggableObject>> over;
};

} // namespace Mirrowen::Locations
