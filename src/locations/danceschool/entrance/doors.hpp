// The sliding double doors of the dance school's entrance: a tap on either door slides both apart; they close by
// themselves a few seconds later, and take no tap until they have shut. A save finds them shut.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolDoors : public MWBehaviour {
public:
    static constexpr float SlideTime = 1.5f;
    static constexpr float StayOpen = 3;    // after the slide's start, before the closing begins
    static constexpr float BeforeClose = 2; // the closing's own wait
    static constexpr float AfterClose = 1.6f;

    Ref<MWClickableObject> leftDoor, rightDoor;
    Ref<Engine::AudioClip> sound;
    float myOpenedXPos = 1; // how far each door slides

    float leftOrigin = 0, rightOrigin = 0; // the doors' world x when shut
    bool opened = false;

    Routine OpenDoors(bool openedManually);
    Routine CloseDoors();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDanceSchoolDoors);
    void Door_OnPointerDown();
    void Slide(const Ref<MWClickableObject>& door, float x);

    Held doorCollL, doorCollR;
    RoutineSlot opening, closing;
};

} // namespace Mirrowen::Locations
