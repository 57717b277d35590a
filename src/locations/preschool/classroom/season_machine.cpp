/*
 * A season button hands its sibling index and its angle to SelectSeason, which raises inProgress,
 * shuts an open door and leaves the rest to the ChangeSeason routine. That routine waits for the
 * door, turns the arrow, swaps the two seasons and opens the door again. Seasons are not switched
 * on or off here, only moved between two heights. The season board shares inProgress,
 * selectedSeason and selectedSet with this machine, and uses SetsOf and Door for its own changes.
 */
#include "locations/preschool/classroom/season_machine.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float ArrowTurn = 0.3f; // seconds the dial's arrow takes to turn

Ref<Menus::MWEScrollableObjectList> ListOf(const Ref<Engine::Transform>& season) {
    return season ? season->Owner().Get<Menus::MWEScrollableObjectList>() : nullptr;
}

void PlaceAt(const Ref<Engine::Transform>& season, float y) {
    if (season)
        season->SetLocalPosition({season->LocalPosition().x, y, 0});
}
} // namespace

// The sets keep the order of the children, and the season board counts by it: children holder, A,
// right button, B give A as set 0 and B as set 1. A season without a list has no kept children, so
// all of them count as sets.
std::vector<Ref<Engine::Transform>> MWCPreschoolSeasonSelector::SetsOf(const Engine::Transform& season) {
    std::vector<const Engine::Transform*> kept;
    if (const Ref<Menus::MWEScrollableObjectList> list = season.Owner().Get<Menus::MWEScrollableObjectList>()) {
        kept.push_back(list->Container());
        kept.push_back(list->objectsParent.Get());
        for (const Ref<MWClickableObject>& b : {list->rightButton, list->leftButton})
            if (b)
                kept.push_back(&b->GetTransform());
    }
    std::vector<Ref<Engine::Transform>> sets;
    for (int i = 0; i < season.ChildCount(); ++i) {
        Engine::Transform* child = season.Child(i);
        if (child && std::ranges::find(kept, child) == kept.end())
            sets.emplace_back(child);
    }
    return sets;
}

void MWCPreschoolSeasonSelector::WhenStarted() {
    // All seasons go away first, so at most one ends up in the window. A selectedSeason outside
    // the list leaves the window empty.
    for (const Ref<Engine::Transform>& season : seasons)
        PlaceAt(season, yAway);
    if (selectedSeason >= 0 && selectedSeason < static_cast<int>(seasons.size()))
        PlaceAt(seasons[selectedSeason], yTranslate);
}

Ref<Extensions::MWEClickObjectAnimation> MWCPreschoolSeasonSelector::Door() const {
    return doorAnimScript.GetTarget<Extensions::MWEClickObjectAnimation>();
}

bool MWCPreschoolSeasonSelector::DoorOpen() const {
    const Ref<Extensions::MWEClickObjectAnimation> door = Door();
    return door && door->index != 0;
}

// False without a door too, so the waits in ChangeSeason then pass at once and the season still
// changes.
bool MWCPreschoolSeasonSelector::DoorMoving() const {
    const Ref<Extensions::MWEClickObjectAnimation> door = Door();
    return door && door->isPlaying;
}

// Switches the buttons' colliders rather than the buttons themselves. A season without a list, or
// a button without a box, is passed over.
void MWCPreschoolSeasonSelector::SwitchPageButtons(int season, bool on) {
    if (season < 0 || season >= static_cast<int>(seasons.size()))
        return;
    if (const Ref<Menus::MWEScrollableObjectList> list = ListOf(seasons[season]))
        for (const Ref<MWClickableObject>& button : {list->rightButton, list->leftButton})
            if (button)
                if (const Ref<Engine::BoxCollider2D> box = button->Get<Engine::BoxCollider2D>())
                    box->SetEnabled(on);
}

void MWCPreschoolSeasonSelector::SelectSeason(int index, float angle) {
    // Turned away before inProgress goes up: nothing would lower the flag again, and the season
    // buttons would stay blocked.
    if (index < 0 || index >= static_cast<int>(seasons.size()))
        return;
    inProgress = true;
    SwitchPageButtons(selectedSeason, false);
    const Ref<Extensions::MWEClickObjectAnimation> door = Door();
    if (door && DoorOpen())
        door->PlayAnimation(true);
    if (index == selectedSeason) {
        // The season stays: its page buttons take taps again at once.
        SwitchPageButtons(selectedSeason, true);
        inProgress = false;
        return;
    }
    if (index < static_cast<int>(seasonSounds.size()) && seasonSounds[index])
        PlayOnce(*this, seasonSounds[index], {.volume = 0.6f});
    // The old index travels as an argument because the member is overwritten on the next line. By
    // the time the routine places the seasons, selectedSeason means the new one.
    change.Restart(this, ChangeSeason(selectedSeason, angle));
    selectedSeason = index;
}

Routine MWCPreschoolSeasonSelector::ChangeSeason(int prevSeason, float angle) {
    co_await Until([this] { return !DoorMoving(); });
    if (arrow) {
        const float from = arrow->LocalEulerAngles().z;
        co_await OverAngle(ArrowTurn, from, angle, [this](float z) {
            if (arrow)
                arrow->SetLocalEulerAngles({0, 0, z});
        });
    } else {
        // Without an arrow the change still takes as long as the turn would.
        co_await Seconds(ArrowTurn);
    }
    // The swap must happen behind a resting door, so the door is looked at again after the turn.
    co_await Until([this] { return !DoorMoving(); });
    if (prevSeason >= 0 && prevSeason < static_cast<int>(seasons.size()))
        PlaceAt(seasons[prevSeason], yAway);
    // Needs no range check: SelectSeason checked the index before storing it.
    PlaceAt(seasons[selectedSeason], yTranslate);
    if (const Ref<Menus::MWEScrollableObjectList> list = ListOf(seasons[selectedSeason]))
        list->ShowPage(0, 10, false, false);
    if (const Ref<Extensions::MWEClickObjectAnimation> door = Door())
        door->PlayAnimation(true);
    co_await Until([this] { return !DoorMoving(); });
    SwitchPageButtons(selectedSeason, true);
    // Lowered last, so no season button can start another change while the door still opens.
    inProgress = false;
}

MW_COMPONENT(MWCPreschoolSeasonSelector, MWBehaviour, arrow, seasons, seasonSounds, selectedSeason, doorAnimScript,
             selectedSet, inProgress);

void MWCPreschoolSeasonButton::WhenStarted() {
    if (Engine::Transform* parent = GetTransform().Parent())
        seasonSelector = parent->Owner().Get<MWCPreschoolSeasonSelector>();
}

void MWCPreschoolSeasonButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The buttons must stand among their siblings in the order of the seasons: the third child
    // picks seasons[2], and another object placed before it would shift the choice.
    if (seasonSelector && !seasonSelector->inProgress)
        seasonSelector->SelectSeason(GetTransform().SiblingIndex(), angleFromArrow);
}

MW_COMPONENT(MWCPreschoolSeasonButton, MWInteractive, angleFromArrow);

} // namespace Mirrowen::Locations
