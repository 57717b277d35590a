// The classroom's season machine: a window with a door, a dial with an arrow, and a button for each season. A tap on
// a season's button shuts the door, turns the arrow to the button, swaps that season in behind the door with its
// first page of things, and opens the door again. While it changes, the season buttons, the page buttons of the
// season's list and the arrows of the season board take no taps. Nothing of it is saved.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
}
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPreschoolSeasonSelector : public MWBehaviour {
public:
    static constexpr float yTranslate = 3.583f; // local y of the season on show
    static constexpr float yAway = 15;          // local y where the other seasons wait

    Ref<Engine::Transform> arrow;
    std::vector<Ref<Engine::Transform>> seasons; // each carries its list of things; its children are its sets
    std::vector<Ref<Engine::AudioClip>> seasonSounds;
    int selectedSeason = 0;
    Core::RComponent doorAnimScript; // frame 0 of the door is the shut door
    int selectedSet = 0;             // kept by the season board
    bool inProgress = false;

    void SelectSeason(int index, float angle);
    // A season's sets: its children but for what its list of things keeps there (the list's holder, the parent of
    // its things and its page buttons).
    static std::vector<Ref<Engine::Transform>> SetsOf(const Engine::Transform& season);
    Ref<Extensions::MWEClickObjectAnimation> Door() const;
    bool DoorOpen() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolSeasonSelector);
    Routine ChangeSeason(int prevSeason, float angle);
    void SwitchPageButtons(int season, bool on);
    bool DoorMoving() const;

    RoutineSlot change;
};

// One season's button on the dial. Its place among its siblings is its season.
class MWCPreschoolSeasonButton : public MWInteractive {
public:
    float angleFromArrow = 0; // the arrow's turn that points at this button

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolSeasonButton);
    Ref<MWCPreschoolSeasonSelector> seasonSelector;
};

} // namespace Mirrowen::Locations
