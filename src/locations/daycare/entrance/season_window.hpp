// The season window by the door. A tap on its wheel shuts the window's door if it stands open, turns the wheel a
// quarter turn, and then shows the next season behind the window with its things (spring, summer, autumn, winter,
// and round again), opening the door again if it was open. Which season shows is kept in a save.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCDaycareSeasonSelector : public MWBehaviour {
public:
    static constexpr int Seasons = 4;
    static constexpr float TurnSeconds = 1;

    Ref<Engine::AudioClip> sound;
    std::vector<Ref<Engine::SceneObject>> seasons, lists;
    int selectedSeason = 0;
    Core::RGameObject door, wheel;

    void Next0();

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void Show(int season, bool on);

    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEClickObjectAnimation> clickAnimation;
    Ref<MWAudioController> soundCtrl;
    bool needOpen = false;
};

} // namespace Mirrowen::Locations
