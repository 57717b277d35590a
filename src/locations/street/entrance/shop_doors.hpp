// The shop's sliding doors. They open for a doll carried over their threshold and stay open until the last one has
// gone, then shut three seconds later; a tap on a leaf opens them (and they shut about five seconds later) or shuts
// them at once when they stand open.
#pragma once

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

private:
    MW_REFLECTED(MWCStreetDoors);
    void OpenAutomaticlyTheDoors();
    void CloseAutomaticallyTheDoors();
    void ClickedTheAirportDoor();
    void SlideTo(float left, float right);
    Routine OpenDoors(bool openedManually);
    Routine CloseDoors(float waitBefore);

    Required<MWSocket> Socket{this};
    float leftOrigin = 0, rightOrigin = 0;
};

} // namespace Mirrowen::Locations
