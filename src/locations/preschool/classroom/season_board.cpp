#include "locations/preschool/classroom/season_board.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/preschool/classroom/season_machine.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float SetPause = 0.2f; // the new set stands behind the shut door this long
constexpr float DoorLook = 0.1f; // how often a door still moving is looked at again

using Sets = std::vector<Ref<Engine::Transform>>;

void Show(const Sets& sets, int i, bool shown) {
    if (i >= 0 && i < static_cast<int>(sets.size()) && sets[i])
        sets[i]->Owner().SetActive(shown);
}
// The set a season shows: its first shown set, the first when none shows.
int ShownSet(const Sets& sets) {
    for (int i = 0; i < static_cast<int>(sets.size()); ++i)
        if (sets[i] && sets[i]->Owner().ActiveSelf())
            return i;
    return 0;
}
} // namespace

void MWCPreschoolControlBoard::WhenStarted() {
    work.Restart(this, WaitForSeasons());
}

Routine MWCPreschoolControlBoard::WaitForSeasons() {
    co_await Until([this] {
        return seasonSelectorScript && !seasonSelectorScript->seasons.empty() && seasonSelectorScript->seasons.back();
    });
    const auto& seasons = seasonSelectorScript->seasons;
    const int shown = seasonSelectorScript->selectedSeason;
    selectedSeason = shown >= 0 && shown < static_cast<int>(seasons.size()) ? seasons[shown] : nullptr;
    canBeClicked = true;
}

void MWCPreschoolControlBoard::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (canBeClicked && seasonSelectorScript && !seasonSelectorScript->inProgress)
        work.Restart(this, ChangeSet());
}

Routine MWCPreschoolControlBoard::ChangeSet() {
    MWCPreschoolSeasonSelector& machine = *seasonSelectorScript;
    const int onShow = machine.selectedSeason;
    if (onShow < 0 || onShow >= static_cast<int>(machine.seasons.size()) || !machine.seasons[onShow])
        co_return;
    canBeClicked = false;
    // The machine is busy for the other arrow and the season buttons too: two changes at once would show two sets.
    machine.inProgress = true;
    int set = machine.selectedSet;
    const Ref<Engine::Transform> season = machine.seasons[onShow];
    if (selectedSeason != season) {
        // The machine changed the season since this arrow's last step. The old season goes back to its first set
        // and stays where the machine put it, ready to be shown again.
        if (selectedSeason) {
            const Sets old = MWCPreschoolSeasonSelector::SetsOf(*selectedSeason);
            for (int i = 0; i < static_cast<int>(old.size()); ++i)
                Show(old, i, i == 0);
        }
        // The other arrow may have stepped the new season already: go on from the set it shows.
        set = ShownSet(MWCPreschoolSeasonSelector::SetsOf(*season));
        machine.selectedSet = set;
        selectedSeason = season;
        selectedSeason->Owner().SetActive(true);
    }
    Routine close = CloseDoor();
    co_await std::move(close);
    const Sets sets = MWCPreschoolSeasonSelector::SetsOf(*selectedSeason);
    const int count = static_cast<int>(sets.size());
    if (count > 0) {
        Show(sets, set, false);
        set = type == ArrowType::Next ? (set + 1) % count : (set <= 0 ? count - 1 : set - 1);
        Show(sets, set, true);
    }
    co_await Seconds(SetPause);
    Routine open = OpenDoor();
    co_await std::move(open);
    machine.selectedSet = set;
    machine.inProgress = false;
    canBeClicked = true;
    co_await NextFrame();
}

Routine MWCPreschoolControlBoard::MoveDoor(bool open) {
    const Ref<Extensions::MWEClickObjectAnimation> door = seasonSelectorScript ? seasonSelectorScript->Door() : nullptr;
    if (!door || (door->index != 0) == open)
        co_return;
    while (door && door->isPlaying)
        co_await Seconds(DoorLook);
    if (!door)
        co_return;
    door->PlayAnimation(true);
    while (door && door->isPlaying)
        co_await Seconds(DoorLook);
}

Routine MWCPreschoolControlBoard::CloseDoor() {
    Routine r = MoveDoor(false);
    co_await std::move(r);
}

Routine MWCPreschoolControlBoard::OpenDoor() {
    Routine r = MoveDoor(true);
    co_await std::move(r);
}

MW_ENUM(MWCPreschoolControlBoard::ArrowType, Next, Previous);
MW_COMPONENT(MWCPreschoolControlBoard, MWInteractive, seasonSelectorScript, type, selectedSeason, canBeClicked);

} // namespace Mirrowen::Locations
