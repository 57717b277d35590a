// The bug finder played with fingers over a room: finds pay and flash the counter green, wrong kinds flash it red,
// the last of a kind comes back at once, the power-ups add things, multiply the pay and point the way, and the back
// key and the close button leave through the reward screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "features/minigames/bug_finder/bug_counter.hpp"
#include "features/minigames/bug_finder/bug_finder_controller.hpp"
#include "features/minigames/bug_finder/bug_finder_powerups.hpp"
#include "features/minigames/bug_finder/meadow_entity.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_powerups.hpp"
#include "features/minigames/minigame_screens.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Fixture for the meadow tests: it opens the overlay, looks up the counter, which says what is
// wanted, and the manager, which lists what is on the meadow, and presses play. The raw pointers
// go stale once the scene is closed or loaded afresh.
struct BugFinder : MinigameTest {
    MinigameController_BugFinder* game = nullptr;
    BugsCounter* counter = nullptr;
    BugFinderManager* manager = nullptr;
    CurrencyType* hearts = nullptr;

    BugFinder() {
        game = dynamic_cast<MinigameController_BugFinder*>(&Open("overlays/bug_finder"));
        counter = Find("Game screen/Counter").Get<BugsCounter>().Get();
        manager = Find("Bug finder/Manager").Get<BugFinderManager>().Get();
        hearts = game->heartsCurrency.Get();
        // The start screen covers the meadow until its play button is pressed.
        std::vector<Ref<Engine::SceneObject>> screens = game->ShownScreens();
        EXPECT_EQ(screens.size(), 1u);
        if (!screens.empty())
            TapWidget(screens[0]->GetInChildren<MinigameStartScreen>()->playButton->Owner());
        EXPECT_TRUE(game->ShownScreens().empty());
    }
    // Something on the meadow of the wanted kind, or of another kind.
    BugsFinderObjectBehaviours* Entity(bool wanted) {
        const BugsFinderEntitiesType* kind = counter->Wanted();
        for (const Ref<BugsBehaviour>& b : manager->bugsBehaviourList)
            if (b && ((b->bugType == kind->bugsType) == wanted))
                return b.Get();
        // A kind whose bug type is none is a rock or flower kind. While a bug is wanted this test
        // is false for each rock, so a rock can serve as a wrong tap but not as a find.
        for (const Ref<RocksAndFlowerBehaviour>& r : manager->rocksAndFlowerBehavioursList)
            if (r && (kind->bugsType == BugsType::none && r->environmentType == kind->environmentType) == wanted)
                return r.Get();
        return nullptr;
    }
    // The place is read at the moment of the tap, because bugs wander between frames.
    void TapEntity(BugsFinderObjectBehaviours& e) { Tap(Pixel(e.Place().XY())); }
    int Hearts() const { return hearts->Amount(); }
    bool Green() { return Find("Game screen/Counter/Right").ActiveSelf(); }
    bool Red() { return Find("Game screen/Counter/Wrong").ActiveSelf(); }
};

// Every bug steps as it wanders: its picture and the picture of its step in turn, one at a time, and it stands on its
// picture before each walk.
TEST_F(BugFinder, ABugsLegsStepAsItWanders) {
    ASSERT_FALSE(manager->bugsBehaviourList.empty());
    for (const Ref<BugsBehaviour>& bug : manager->bugsBehaviourList) {
        ASSERT_TRUE(bug->movementAnim) << bug->Owner().Name();
        ASSERT_EQ(bug->legs.size(), 2u) << bug->Owner().Name();
    }
    // All bugs are checked for their parts above, but only the first is followed through time.
    BugsBehaviour& bug = *manager->bugsBehaviourList.front();
    int still = 0, stepping = 0, changes = 0;
    bool wasStill = bug.legs[0]->ActiveSelf();
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        const bool a = bug.legs[0]->ActiveSelf(), b = bug.legs[1]->ActiveSelf();
        // With exactly one picture on in each frame, still and stepping add up to the 720 frames
        // run.
        ASSERT_NE(a, b) << "one picture at a time, frame " << frame;
        still += a;
        stepping += b;
        // Counts the flips between the two pictures. Without it a bug that switched once and
        // stayed on its step picture would pass the count of stepping frames.
        changes += a != wasStill;
        wasStill = a;
    }
    EXPECT_GT(stepping, 60) << "it steps";
    EXPECT_GT(changes, 20) << "frame after frame while it walks";
    // As the two counts add up to 720, this allows at most 479 stepping frames: 241 still is more
    // than 239, while 480 against 240 fails. The bug must therefore rest on its own picture for a
    // good third of the time.
    EXPECT_GT(still, stepping / 2);
}

TEST_F(BugFinder, AFindPaysAndFlashesGreenAndAWrongKindFlashesRedAndPaysNothing) {
    const int before = Hearts();
    const BugsFinderEntitiesType* wanted = counter->Wanted();
    ASSERT_NE(wanted, nullptr);

    // The wrong tap comes first, while the wanted kind is known and no find has started its second
    // of ignored taps.
    BugsFinderObjectBehaviours* other = Entity(false);
    ASSERT_NE(other, nullptr);
    TapEntity(*other);
    EXPECT_TRUE(Red());
    EXPECT_EQ(Hearts(), before);
    RunFor(0.3f);
    EXPECT_FALSE(Red()) << "red for 0.2 s";
    EXPECT_EQ(counter->Wanted(), wanted) << "a wrong tap does not change what is wanted";

    BugsFinderObjectBehaviours* find = Entity(true);
    ASSERT_NE(find, nullptr);
    // Kept to see the object go: the reference empties when it is destroyed, where the plain
    // pointer would tell nothing.
    const Ref<BugsFinderObjectBehaviours> found(find);
    TapEntity(*find);
    EXPECT_TRUE(Green());
    EXPECT_EQ(Hearts(), before + 1);
    EXPECT_EQ(game->rewardsCollected, 1);
    EXPECT_EQ(game->missionCounter, 1);
    EXPECT_EQ(Find("Game screen/Hearts/Count").Get<Engine::Text>()->text, "1");

    // During the second after a find, a tap of the same kind counts for nothing.
    if (BugsFinderObjectBehaviours* again = Entity(true); again && again != find) {
        TapEntity(*again);
        EXPECT_EQ(Hearts(), before + 1);
        EXPECT_FALSE(again->IsGoing());
    }
    RunFor(1.1f);
    EXPECT_FALSE(Green());
    // With the wait before it this is 3.6 s after the find, past the end of its puff.
    RunFor(2.5f);
    EXPECT_FALSE(found) << "a find goes in its puff";
}

TEST_F(BugFinder, TheLastOfAKindFoundComesBackAtOnce) {
    const BugsFinderEntitiesType* wanted = counter->Wanted();
    // Counts the kind remembered at the start and not the counter's present one, which moves on
    // after a find.
    auto count = [&] {
        return wanted->IsBug() ? manager->CountOf(wanted->bugsType) : manager->CountOf(wanted->environmentType);
    };
    // Found down to one, then that one.
    while (count() > 1) {
        BugsFinderObjectBehaviours* e = Entity(true);
        TapEntity(*e);
        // Longer than the second in which a further find counts for nothing; with a shorter wait
        // the next tap could be ignored and the loop might not end.
        RunFor(1.1f);
        // Points the counter back at the remembered kind, so that the next find is of the same
        // sort. The index is the distance from the start of the list: a kind in third place gives
        // 2.
        counter->counterIconIndex =
            static_cast<int>(std::find_if(manager->enititesList.begin(), manager->enititesList.end(),
                                          [&](const auto& entry) { return entry.entityInformations.Get() == wanted; }) -
                             manager->enititesList.begin());
    }
    BugsFinderObjectBehaviours* last = Entity(true);
    TapEntity(*last);
    EXPECT_TRUE(last->IsGoing());
    EXPECT_EQ(count(), 1) << "a new one is on the meadow while the last found one vanishes";
}

TEST_F(BugFinder, EachPowerUpWorksAndOnlyOneIsOnAtATime) {
    auto& bugs = *Find("Game screen/Power-ups/Bug magnifier").Get<Powerup_Magnifying_Bugs>();
    auto& flowers = *Find("Game screen/Power-ups/Flower magnifier").Get<Powerup_Magnifying_RocksFlower>();
    auto& compass = *Find("Game screen/Power-ups/Compass").Get<Powerup_Compass>();
    // The casts give the three different types a common base, without which the list in the loop
    // would have no single element type.
    for (MinigamePowerups* p : {static_cast<MinigamePowerups*>(&bugs), static_cast<MinigamePowerups*>(&flowers),
                                static_cast<MinigamePowerups*>(&compass)})
        p->powerupCurrency->SetAmount(1);
    Frames(1);

    // Counted just before the tap, so the four checked below come from the power-up alone.
    const std::size_t bugsBefore = manager->bugsBehaviourList.size();
    TapWidget(bugs.PowerUpButton->Owner());
    EXPECT_TRUE(bugs.IsOn());
    EXPECT_EQ(manager->bugsBehaviourList.size(), bugsBefore + 4) << "one more of each of the four kinds of bug";
    EXPECT_TRUE(game->isMagnifyingBugs);

    const std::size_t othersBefore = manager->rocksAndFlowerBehavioursList.size();
    // No close button is pressed in between: switching the second power-up on is itself what must
    // switch the first off. The same holds for the compass below.
    TapWidget(flowers.PowerUpButton->Owner());
    EXPECT_FALSE(bugs.IsOn());
    EXPECT_FALSE(game->isMagnifyingBugs);
    EXPECT_EQ(manager->bugsBehaviourList.size(), bugsBefore + 4) << "the added bugs stay";
    EXPECT_EQ(manager->rocksAndFlowerBehavioursList.size(), othersBefore + 4);

    TapWidget(compass.PowerUpButton->Owner());
    EXPECT_TRUE(game->isCompass);
    EXPECT_FALSE(game->isMagnifyingRocksFlowers);
    // Gives the arrow time to show itself and choose its target before it is read.
    Frames(2);
    auto& arrow = *Find("Game screen/Arrow").Get<BugFinder_Arrow>();
    EXPECT_TRUE(arrow.Owner().ActiveSelf());
    ASSERT_TRUE(arrow.transformTarget);
    // Works the target out again by brute force over both lists and compares the two transforms by
    // identity, so the arrow must point at that very thing and not just at one of its kind.
    EXPECT_EQ(arrow.transformTarget.Get(), [&]() -> Engine::Transform* {
        // The nearest of the wanted kind to the middle of the view.
        const BugsFinderEntitiesType* w = counter->Wanted();
        Engine::Transform* best = nullptr;
        float nearest = 1e9f;
        const Vec3 from = Find("Bug finder/Compass point").GetTransform().Position();
        auto consider = [&](BugsFinderObjectBehaviours& e, bool same) {
            // Other kinds are passed over before any distance is measured. Only a strictly nearer
            // thing replaces the best, so of two equally near the first in the lists stays.
            if (same && Distance(e.childGO->Position(), from) < nearest) {
                nearest = Distance(e.childGO->Position(), from);
                best = e.childGO.Get();
            }
        };
        for (auto& b : manager->bugsBehaviourList)
            consider(*b, w->IsBug() && b->bugType == w->bugsType);
        for (auto& r : manager->rocksAndFlowerBehavioursList)
            consider(*r, !w->IsBug() && r->environmentType == w->environmentType);
        return best;
    }());

    TapWidget(compass.XButton->Owner());
    EXPECT_FALSE(compass.IsOn());
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    EXPECT_EQ(compass.Owned(), 0) << "switching off gives nothing back";
}

TEST_F(BugFinder, AFindPaysByThePowerUpOnAndTwiceThatUnderThePass) {
    // With 5 as the base the expected pays are 5, 15, 5 and 20, so the bug magnifier triples, the
    // flower magnifier changes nothing and the compass gives four times. Under the pass they are
    // 10, 30, 10 and 40.
    game->rewardAmount = 5;
    ObjectUniqueTag& pass = Tag(false);
    game->quillPassVIP = Ref<ObjectUniqueTag>(&pass);
    struct Case {
        bool bugs, rocks, compass;
        int pays;
    };
    for (bool vip : {false, true}) {
        pass._isUnlocked = vip;
        for (const Case& c : {Case{false, false, false, 5}, Case{true, false, false, 15}, Case{false, true, false, 5},
                              Case{false, false, true, 20}}) {
            // The flags are set by hand, so only the sum in AddReward is tested and no power-up
            // has to be bought.
            game->isMagnifyingBugs = c.bugs;
            game->isMagnifyingRocksFlowers = c.rocks;
            game->isCompass = c.compass;
            // The run's total keeps growing through the eight rounds, so each payment is taken as
            // a difference.
            const int before = game->rewardsCollected;
            game->AddReward();
            EXPECT_EQ(game->rewardsCollected - before, vip ? c.pays * 2 : c.pays) << c.bugs << c.rocks << c.compass;
        }
    }
}

TEST_F(BugFinder, TheBackKeyAsksAndASecondPressLeavesThroughTheRewardScreen) {
    TapEntity(*Entity(true));
    RunFor(1.1f);
    // Copied now, because the controller is gone by the time the report is compared with it.
    const int earned = game->rewardsCollected;
    // Starts at -1, which no earnings can equal, so a report that never comes is told apart from a
    // report of 0.
    int reported = -1;
    game->CurrencyChanged.Add(nullptr, [&](Ref<CurrencyType>, int amount) { reported = amount; });
    std::string closedScene;
    // The listeners write to locals of this test by reference, which works because the overlay
    // closes before the test returns.
    game->OnMiniGameClosed.Add(
        nullptr, [&](const std::string& scene, const std::string&, const std::string&) { closedScene = scene; });

    Engine::TouchScript::Back();
    Frames(2);
    ASSERT_EQ(game->ShownScreens().size(), 1u);
    EXPECT_TRUE(game->ShownScreens()[0]->GetInChildren<MinigameCloseScreen>());
    EXPECT_TRUE(Open_("overlays/bug_finder")) << "the game goes on behind the question";

    Engine::TouchScript::Back();
    Frames(2);
    ASSERT_EQ(game->ShownScreens().size(), 1u);
    EXPECT_TRUE(game->ShownScreens()[0]->GetInChildren<MinigameRewardScreen>());
    EXPECT_EQ(closedScene, "overlays/bug_finder");
    // Long enough for the reward screen to finish and close the overlay; after this only the
    // copied values and the starter are read.
    RunFor(8);
    EXPECT_FALSE(Open_("overlays/bug_finder"));
    EXPECT_EQ(reported, earned) << "the reward screen reports the run's earnings once, paying nothing more";
    EXPECT_FALSE(starter->HoldsInterface());
}

TEST_F(BugFinder, ARestartDuringAGameComesBackWithWhatWasEarnedKept) {
    TapEntity(*Entity(true));
    const int hearts = Hearts();
    // Watches the old controller: once this is empty the scene really was replaced and not just
    // reset.
    const Ref<MinigameController> before(game);
    game->RestartGame();
    RunFor(1.5f);
    ASSERT_TRUE(Open_("overlays/bug_finder"));
    // The new controller has to be asked for, as the fixture's game pointer still names the old
    // one.
    MinigameController* again = MinigameController::Running();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(before) << "the scene was loaded afresh";
    // The run's tally starts again at 0 while the hearts already paid stay in the currency, which
    // outlives the scene.
    EXPECT_EQ(again->rewardsCollected, 0);
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_TRUE(starter->HoldsInterface());
    EXPECT_TRUE(SliderOff());
}

TEST_F(MinigameTest, ACrampedMeadowStillPlacesEverythingWithoutHanging) {
    auto& o = Make("Meadow");
    // Switched off before the components are added, so that nothing starts until the manager and
    // the bounds are set.
    o.SetActive(false);
    auto& manager = o.Add<BugFinderManager>();
    auto& spawner = o.Add<SpawnerBehaviour>();
    spawner.manager = Ref<BugFinderManager>(&manager);
    // With equal bounds every try lands on the same point, so no second point can keep a distance
    // from the first. The spawner has to stop trying and place it anyway, giving 50 points for 50
    // calls.
    spawner.minX = spawner.maxX = spawner.minY = spawner.maxY = 0; // room for one
    for (int i = 0; i < 50; ++i)
        spawner.PrepareSpawnPoint();
    EXPECT_EQ(manager.spawnPoints.size(), 50u);
}

TEST(CameraMoveTest, TheDragFollowsTheFingerLessOnWideScreens) {
    EXPECT_FLOAT_EQ(CameraMove::MultipleFor(800), 0.01f);
    // From 800 to 1000 the factor falls by 0.00064. At that pace 3000 would give 0.00296, so the
    // 0.003 expected at both 3000 and 4000 is a floor that keeps the drag from dying out on very
    // wide screens.
    EXPECT_NEAR(CameraMove::MultipleFor(1000), 0.00936f, 1e-5f);
    EXPECT_FLOAT_EQ(CameraMove::MultipleFor(3000), 0.003f);
    EXPECT_FLOAT_EQ(CameraMove::MultipleFor(4000), 0.003f);
}

} // namespace
} // namespace Mirrowen::Features::Testing
