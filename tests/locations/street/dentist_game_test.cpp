// The dentist's tooth game: the deal, the meter, mending every tooth with the tools by touch until the game closes
// itself, and the ways it closes early.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "locations/street/dentist_game/dentist_game.hpp"
#include "locations/street/dentist_game/tooth.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Game = MWCStreetDentistMiniGameManager;
using Tooth = MWCStreetDentistMiniGameTooth;
using Tool = MWCStreetDentistMiniGameTool;

// The expected states fit five equal steps counted from -1: 4 of 10 is two whole fifths, so 2 - 1
// = 1. A part of a step does not count, so 9 of 10 still reads 3, and the full score is needed for
// 4.
TEST(DentistMeter, TheMeterClimbsWithTheShareOfPointsEarned) {
    struct Case {
        int fixed, total, state;
    };
    for (const Case c : {Case{0, 10, -1}, Case{1, 10, -1}, Case{4, 10, 1}, Case{6, 10, 2}, Case{8, 10, 3},
                         Case{10, 10, 4}, Case{9, 10, 3}})
        EXPECT_EQ(Game::MeterStateFor(c.fixed, c.total), c.state) << c.fixed << " of " << c.total;
    // Points with nothing dealt count as the most there is; none of none counts as nothing.
    EXPECT_GT(Game::MeterStateFor(1, 0), 1000);
    EXPECT_EQ(Game::MeterStateFor(0, 0), -1);
}

class DentistGame : public StreetTest {
protected:
    // The handle is made first and given to the game before the three frames run; the teeth are
    // gathered last, by their names "Tooth 1" to "Tooth 12".
    DentistGame() {
        handle = new Core::ScriptableHandle();
        Room(R"(- {name: Dentist, use: street/dentist_game, at: [84.48, 0]})");
        game = &Component<Game>("Dentist");
        game->_scriptableHandle = Ref<Core::ScriptableHandle>(handle);
        Frames(3);
        for (int i = 1; i <= 12; ++i)
            teeth.push_back(&Component<Tooth>("Tooth " + std::to_string(i)));
    }
    // The constructor made the handle with new, so it is destroyed here, unless something has
    // already destroyed it.
    ~DentistGame() override {
        if (handle && !handle->IsDestroyed())
            Engine::DestroyImmediate(*handle);
    }
    // Sends the pointer event straight to the smile instead of going through a touch. Each call
    // deals a mouth, so a seed has to be set before it.
    void Start() {
        Component<MWClickableObject>("Big smile").SimulatePointerDown({84.48f, 5.6f});
        Frames(2);
    }
    static bool Shown(Engine::Transform& t) { return t.Owner().ActiveSelf(); }
    // Relies on the order of a tooth's children: child 0 holds the cavities, child 1 is the hole.
    Engine::Transform& HoleOf(Tooth& tooth) { return *tooth.GetTransform().Child(1); }
    Engine::Transform& CavitiesOf(Tooth& tooth) { return *tooth.GetTransform().Child(0); }
    // The working point is the child named "Tip"; a tool without one is aimed by its own position.
    Vec2 TipOf(Tool& tool) {
        Engine::Transform& t = tool.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
            if (t.Child(i)->Owner().Name() == "Tip")
                return {t.Child(i)->Position().x, t.Child(i)->Position().y};
        return tool.WorldPosition();
    }
    // Picks a tool up and brings its tip onto a point.
    void TakeTo(Tool& tool, Vec2 to) {
        // The finger stays down when this returns, so the caller can rub or wait and then has to
        // call Release.
        Press(tool.WorldPosition());
        Frames(40); // the tool turns and grows in the hand
        // Each pass moves the finger by the error still left between tip and target: a tip 0.5
        // short of the point shifts the finger by 0.5. Repeating it takes up whatever the tool
        // moved or turned meanwhile.
        for (int i = 0; i < 4; ++i) {
            finger = finger + (to - TipOf(tool));
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    // Small circles of the finger.
    void Rub(int frames) {
        // The circle is fixed around where the finger was at the start. At 0.7 radians a frame one
        // turn takes about nine frames, so Rub(80) makes nearly nine turns of radius 0.05.
        const Vec2 centre = finger;
        for (int i = 0; i < frames; ++i) {
            finger = centre + Vec2{0.05f * std::cos(i * 0.7f), 0.05f * std::sin(i * 0.7f)};
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
    }

    Core::ScriptableHandle* handle = nullptr;
    Game* game = nullptr;
    std::vector<Tooth*> teeth;
};

// Adds up the points from what can be seen on each tooth and compares them with the game's own
// total, over 150 seeds of twelve teeth.
TEST_F(DentistGame, EveryDealHasSomethingToMendAndDeadTeethCarryNothing) {
    int dead = 0, dealt = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        Engine::GameRandom().SetSeed(seed);
        game->RestartGame();
        // Despite its name, badTeeth holds points, not a number of teeth.
        EXPECT_GT(game->badTeeth, 0) << "seed " << seed;
        int total = 0;
        for (Tooth* tooth : teeth) {
            ++dealt;
            const bool hole = Shown(HoleOf(*tooth)), cavities = Shown(CavitiesOf(*tooth));
            // Type 1 is worth 3 points and type 2 is worth 6; a hole adds 4 and a set of cavities
            // 3. A type 1 tooth with a hole therefore counts 7.
            total += tooth->type == 1 ? 3 : tooth->type == 2 ? 6 : 0;
            total += (hole ? 4 : 0) + (cavities ? 3 : 0);
            if (tooth->type == 2) {
                ++dead;
                EXPECT_FALSE(hole || cavities);
            }
        }
        EXPECT_EQ(total, game->badTeeth);
    }
    // Of the 1800 teeth dealt, between 288 and 432 may be dead.
    EXPECT_NEAR(static_cast<double>(dead) / dealt, 0.2, 0.04);
}

TEST_F(DentistGame, AMouthOfOneToothIsNeverDealtWithNothingToMend) {
    // Three deals in four leave a lone tooth healthy: such a game could never be won.
    for (std::size_t i = 1; i < teeth.size(); ++i)
        Engine::DestroyImmediate(teeth[i]->Owner());
    // If a lone tooth could come up healthy three times in four, sixty seeds would be all but
    // certain to show it.
    for (int seed = 1; seed <= 60; ++seed) {
        Engine::GameRandom().SetSeed(seed);
        game->RestartGame();
        EXPECT_GT(game->badTeeth, 0) << "seed " << seed;
    }
}

// Plays one dealt mouth to the end, choosing the tool for each tooth by its state. The seed fixes
// the deal, and the counters prove that no branch was skipped throughout.
TEST_F(DentistGame, BrushDrillScrubAndPullUntilTheGameClosesItself) {
    Engine::GameRandom().SetSeed(11);
    Start();
    ASSERT_TRUE(game->isPlaying);
    EXPECT_TRUE(game->HoldsInterface());
    EXPECT_NEAR(view->GetTransform().Position().y, 17, 0.01);
    Tool& brush = *game->toothBrush;
    Tool& drill = *game->holeRemover;
    Tool& scrubber = *game->cavityRemover;
    Tool& pliers = *game->pliers;
    int brushed = 0, pulled = 0, drilled = 0, scrubbed = 0;
    for (Tooth* tooth : teeth) {
        const Vec2 at = tooth->WorldPosition();
        if (tooth->type == 1) {
            TakeTo(brush, at);
            Rub(80);
            Release();
            Frames(40);
            EXPECT_EQ(tooth->type, 0);
            ++brushed;
        }
        if (tooth->type == 2) {
            TakeTo(pliers, at);
            Frames(5);
            ASSERT_TRUE(pliers.hasTooth) << "the pliers did not pull the tooth at " << at.x << "," << at.y;
            Frames(30); // the tray slides in
            TakeTo(pliers, game->tray->WorldPosition());
            Frames(10);
            EXPECT_FALSE(pliers.hasTooth);
            Release();
            Frames(90);
            ++pulled;
        }
        // The states are read afresh here, so a tooth that was just brushed still gets its hole
        // and cavities mended.
        if (Shown(HoleOf(*tooth))) {
            TakeTo(drill, {HoleOf(*tooth).Position().x, HoleOf(*tooth).Position().y});
            Frames(100); // a drill that rests on a hole fills it
            Release();
            Frames(40);
            EXPECT_FALSE(Shown(HoleOf(*tooth)));
            ++drilled;
        }
        Engine::Transform& cavities = CavitiesOf(*tooth);
        if (Shown(cavities))
            for (int i = 0; i < cavities.ChildCount(); ++i) {
                Engine::Transform& cavity = *cavities.Child(i);
                // Each cavity is rubbed on its own, with the scrubber picked up anew, since
                // cleaning one does not clean its neighbours.
                TakeTo(scrubber, {cavity.Position().x, cavity.Position().y});
                Rub(60);
                Release();
                Frames(40);
                EXPECT_FALSE(Shown(cavity));
                ++scrubbed;
            }
        // Once the last point is earned the game may close during the waiting frames, and the
        // remaining teeth need no visit.
        if (!game->isPlaying)
            break;
    }
    EXPECT_EQ(game->fixedTeeth, game->badTeeth);
    EXPECT_EQ(game->toothMeterState, 4);
    RunFor(5);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(game->HoldsInterface());
    EXPECT_FALSE(game->miniGameBody->ActiveSelf());
    EXPECT_NEAR(view->GetTransform().Position().y, 3.84, 0.01);
    // The deal of this seed needs every tool.
    EXPECT_GT(brushed, 0);
    // Without these checks a deal lacking one kind of damage would pass while leaving that tool
    // untried.
    EXPECT_GT(pulled, 0);
    EXPECT_GT(drilled, 0);
    EXPECT_GT(scrubbed, 0);
}

TEST_F(DentistGame, AScrubberRestingOnACavityCleansNothing) {
    // Deal until a tooth carries cavities.
    Tooth* found = nullptr;
    // Start opens the game on the first pass and deals again on the later ones, until a tooth with
    // cavities turns up.
    for (int seed = 1; !found && seed < 100; ++seed) {
        Engine::GameRandom().SetSeed(seed);
        Start();
        for (Tooth* tooth : teeth)
            if (Shown(CavitiesOf(*tooth)))
                found = tooth;
    }
    ASSERT_NE(found, nullptr);
    Engine::Transform& cavity = *CavitiesOf(*found).Child(0);
    TakeTo(*game->cavityRemover, {cavity.Position().x, cavity.Position().y});
    // Unlike the drill, which fills a hole while resting on it, the scrubber needs movement: 120
    // still frames change nothing, then rubbing earns one point.
    Frames(120);
    EXPECT_TRUE(Shown(cavity));
    const int before = game->fixedTeeth;
    Rub(60);
    EXPECT_FALSE(Shown(cavity));
    EXPECT_EQ(game->fixedTeeth, before + 1);
    Release();
}

TEST_F(DentistGame, LeavingTheRoomOrSavingClosesTheGameWhereTheCameraStands) {
    Start();
    ASSERT_TRUE(game->isPlaying);
    // Raises the room event without moving the camera, so the view must stay at 17 and not return
    // to 3.84 as it does after a won game.
    camera->onRoomChanged.Raise(general->rooms[1]);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(game->HoldsInterface());
    EXPECT_NEAR(view->GetTransform().Position().y, 17, 0.01);
    EXPECT_FALSE(general->rooms[0].DisableSliderInThisRoom);

    // A tap on the smile during a game deals anew.
    Start();
    // Earns a point first, so that the zero after the next Start proves a new deal.
    game->FixedATooth(1);
    Start();
    EXPECT_EQ(game->fixedTeeth, 0);
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_FALSE(game->isPlaying);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
