// The arrows of the season board. Each steps the season on show to its next or previous set of decorations: the
// machine's door shuts, the set is changed behind it, and the door opens again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolSeasonSelector;

class MWCPreschoolControlBoard : public MWInteractive {
public:
    enum class ArrowType : std::int32_t { Next = 0, Previous = 1 };

    Ref<MWCPreschoolSeasonSelector> seasonSelectorScript;
    ArrowType type = ArrowType::Next;
    Ref<Engine::Transform> selectedSeason; // the season this arrow last worked on
    bool canBeClicked = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolControlBoard);
    Routine WaitForSeasons();
    Routine ChangeSet();
    Routine CloseDoor();
    Routine OpenDoor();
    Routine MoveDoor(bool open);

    RoutineSlot work;
};

} // namespace Mirrowen::Locations
