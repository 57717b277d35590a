/*
 * Moves through the seasons in two halves. The tap handler starts the sound and the wheel's turn,
 * and the end of that turn calls Next0, which silences the sound and swaps the season. needOpen
 * carries over from the first half whether the door has to be played open again.
 */
#include "locations/daycare/entrance/season_window.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/daycare/daycare_sound.hpp"

namespace Mirrowen::Locations {
namespace {

void SwitchAt(const std::vector<Ref<Engine::SceneObject>>& objects, int i, bool on) {
    // An index out of range or an empty entry is passed over, so the two lists may differ in
    // length.
    if (i >= 0 && i < static_cast<int>(objects.size()) && objects[i])
        objects[i]->SetActive(on);
}

} // namespace

void MWCDaycareSeasonSelector::WhenStarted() {
    if (const Engine::SceneObject* o = door)
        clickAnimation = o->Get<Extensions::MWEClickObjectAnimation>();
    soundCtrl = DaycareSound(*this, sound, true);
    clickable->OnPointerDown.Add<&MWCDaycareSeasonSelector::Clickable_OnPointerDown>(this);
    SwitchAt(seasons, selectedSeason, true);
}

void MWCDaycareSeasonSelector::Clickable_OnPointerDown() {
    // A frame index other than 0 is taken as an open door.
    if (clickAnimation && clickAnimation->index != 0) {
        clickAnimation->PlayAnimation(true);
        needOpen = true;
    }
    PlayDaycareSound(soundCtrl);
    if (Engine::SceneObject* turning = wheel)
        Engine::Tween::TurnBy(*turning, {0, 0, 0.25f}, TurnSeconds)
            .Ease(Engine::Ease::Linear)
            .OnComplete(*this, "Next0");
}

void MWCDaycareSeasonSelector::Show(int season, bool on) {
    SwitchAt(seasons, season, on);
    SwitchAt(lists, season, on);
}

void MWCDaycareSeasonSelector::Next0() {
    StopDaycareSound(soundCtrl);
    Show(selectedSeason, false);
    // Wraps after the last season: 2 gives 3, and 3 gives 0.
    selectedSeason = selectedSeason < Seasons - 1 ? selectedSeason + 1 : 0;
    if (needOpen && clickAnimation) {
        clickAnimation->PlayAnimation(true);
        needOpen = false;
    }
    Show(selectedSeason, true);
}

MW_REGISTER(MWCDaycareSeasonSelector, MWBehaviour) {
    MW_FIELDS(MWCDaycareSeasonSelector, sound, seasons, lists, selectedSeason, door, wheel);
    // The wheel's tween refers to Next0 by this text, so both strings must match.
    type.Operation<&MWCDaycareSeasonSelector::Next0>("Next0");
}

} // namespace Mirrowen::Locations
