/*
 * Chooses a kind to find, judges each thing offered against it and runs the response. CheckBug and
 * CheckEnvironment answer the caller at once and leave sound, colour and pulse to routines. A
 * right answer closes the counter through correntAnsweare until SelectWanted draws the next kind
 * and opens it again. The arrow's wait flag is shared with the compass, which must not show the
 * arrow during the celebration.
 */
#include "features/minigames/bug_finder/bug_counter.hpp"

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "features/minigames/bug_finder/bug_finder_controller.hpp"
#include "features/minigames/bug_finder/bug_finder_powerups.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BugsCounter, Engine::Behaviour, rightAnsweareBgColor, wrongAnswearBgColor, rightAnswearSound,
             wrongAnswearSound, bugCounteGO, spawnerBehaviour, bugFinder_Arrow, minigameController_BugFinder, image,
             manager, counterIconIndex);

void BugsCounter::WhenStarted() {
    StartRoutine(*this, FirstChoice());
}

// Waiting a frame lets entries added while other components start be counted. The count is taken
// once, so later entries are not drawn.
Routine BugsCounter::FirstChoice() {
    co_await NextFrame();
    nrOfSearchingObject = manager ? static_cast<int>(manager->enititesList.size()) : 0;
    SelectWanted();
}

// The index is checked on every call, so a list that has shrunk gives null and not a read past its
// end.
const BugsFinderEntitiesType* BugsCounter::Wanted() const {
    if (!manager || counterIconIndex < 0 || counterIconIndex >= static_cast<int>(manager->enititesList.size()))
        return nullptr;
    const Ref<BugsFinderEntitiesType>& kind =
        manager->enititesList[static_cast<std::size_t>(counterIconIndex)].entityInformations;
    return kind ? kind.Get() : nullptr;
}

// An empty list leaves index 0, for which Wanted gives null, and the picture stays as it was.
void BugsCounter::SelectWanted() {
    counterIconIndex = nrOfSearchingObject > 0 ? Engine::GameRandom().Range(0, nrOfSearchingObject) : 0;
    correntAnsweare = false;
    if (const BugsFinderEntitiesType* kind = Wanted(); kind && image) {
        image->sprite = kind->counterSprite;
        image->SetNativeSize();
    }
}

bool BugsCounter::CheckBug(BugsType kind) {
    // During a celebration an offer is refused without the red flash.
    if (correntAnsweare)
        return false;
    const BugsFinderEntitiesType* wanted = Wanted();
    if (kind == BugsType::none)
        Engine::LogInfo("Type == null => {}", wanted && wanted->defaultTemplate ? wanted->defaultTemplate->Name() : "");
    if (wanted && kind != BugsType::none && kind == wanted->bugsType) {
        // With two or more listed nothing is added; with one or none another is spawned, so the
        // kind can be asked for again.
        if (manager && manager->CountOf(kind) < 2 && spawnerBehaviour)
            spawnerBehaviour->SpawnEntity(kind);
        StartRoutine(*this, RightAnswer());
        return true;
    }
    // Restarting replaces the flash under way: misses at 0 and 0.15 seconds keep red until 0.35,
    // where the first routine alone would have hidden it at 0.2.
    wrong.Restart(this, WrongAnswer());
    return false;
}

// The same judgement as CheckBug, for rocks and flowers.
bool BugsCounter::CheckEnvironment(EnvironmentType kind) {
    if (correntAnsweare)
        return false;
    const BugsFinderEntitiesType* wanted = Wanted();
    if (wanted && kind != EnvironmentType::none && kind == wanted->environmentType) {
        if (manager && manager->CountOf(kind) < 2 && spawnerBehaviour)
            spawnerBehaviour->SpawnEntity(kind);
        StartRoutine(*this, RightAnswer());
        return true;
    }
    wrong.Restart(this, WrongAnswer());
    return false;
}

Routine BugsCounter::RightAnswer() {
    // Should two finds start this routine before the next choice, only the first is paid.
    if (correntAnsweare)
        co_return;
    correntAnsweare = true;
    pulse.Restart(this, Pulse());
    if (minigameController_BugFinder)
        minigameController_BugFinder->AddReward();
    if (rightAnsweareBgColor)
        rightAnsweareBgColor->SetActive(true);
    PlayOnce(*this, rightAnswearSound);
    if (bugFinder_Arrow) {
        // Without wait, the compass's next search would switch the arrow on again through Found.
        bugFinder_Arrow->wait = true;
        bugFinder_Arrow->Owner().SetActive(false);
    }
    co_await Seconds(celebration);
    if (rightAnsweareBgColor)
        rightAnsweareBgColor->SetActive(false);
    if (bugFinder_Arrow) {
        // The compass may have run out during the celebration, so the arrow returns only if it is
        // still on.
        if (minigameController_BugFinder && minigameController_BugFinder->isCompass)
            bugFinder_Arrow->Owner().SetActive(true);
        bugFinder_Arrow->wait = false;
    }
    SelectWanted();
}

Routine BugsCounter::WrongAnswer() {
    pulse.Restart(this, Pulse());
    if (wrongAnswearBgColor)
        wrongAnswearBgColor->SetActive(true);
    PlayOnce(*this, wrongAnswearSound);
    co_await Seconds(0.1f);
    co_await Seconds(0.1f);
    if (wrongAnswearBgColor)
        wrongAnswearBgColor->SetActive(false);
}

// Grows, holds and shrinks for 0.2 seconds each. The scales are absolute, so a pulse restarted
// halfway still ends at 1.
Routine BugsCounter::Pulse() {
    if (!bugCounteGO)
        co_return;
    co_await Engine::Tween::Scale(*bugCounteGO, {1.2f, 1.2f, 1}, 0.2f).Local();
    co_await Seconds(0.2f);
    co_await Engine::Tween::Scale(*bugCounteGO, {1, 1, 1}, 0.2f).Local();
}

} // namespace Mirrowen::Features
