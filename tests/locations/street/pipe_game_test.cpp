// The skate shop's pipe game: the pieces and their turns, the boards the generator lays, the water's way from tile
// to tile, the score and the best score, the countdown, and the ways a game ends.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "engine/device/preferences.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/street/skate_shop/pipe_board.hpp"
#include "locations/street/skate_shop/pipe_game.hpp"
#include "locations/street/skate_shop/pipe_tile.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Tile = MWCStreetPipeGameTile;
using Piece = Tile::TileType;
using Board = MWCStreetPipeGameSpawner;

TEST(PipePieces, EachPieceLetsWaterOutWhereItsPipesGo) {
    struct Case {
        Piece piece;
        int exits[4]; // by entry side 0 top, 1 right, 2 bottom, 3 left
    };
    const Case cases[] = {{Piece::Straight, {2, -1, 0, -1}},  {Piece::Curve, {-1, 2, 1, -1}},
                          {Piece::DoubleCurve, {3, 2, 1, 0}}, {Piece::Cross, {2, 3, 0, 1}},
                          {Piece::Start, {2, -1, 0, -1}},     {Piece::End, {-1, -1, -1, -1}},
                          {Piece::None, {-1, -1, -1, -1}}};
    for (const Case& c : cases)
        for (int entry = 0; entry < 4; ++entry) {
            EXPECT_EQ(Tile::ExitOf(c.piece, entry), c.exits[entry])
                << "piece " << static_cast<int>(c.piece) << " entered by " << entry;
            // Every way out of a piece is an open side of it.
            if (c.exits[entry] >= 0) {
                EXPECT_TRUE(Tile::OpenGates(c.piece)[c.exits[entry]] && Tile::OpenGates(c.piece)[entry]);
            }
        }
    // A quarter turn clockwise takes the top to the right; four bring the gates back.
    std::array<bool, 4> g = Tile::OpenGates(Piece::Curve);
    EXPECT_EQ(Tile::TurnedClockwise(g), (std::array<bool, 4>{false, false, true, true}));
    for (int i = 0; i < 4; ++i)
        g = Tile::TurnedClockwise(g);
    EXPECT_EQ(g, Tile::OpenGates(Piece::Curve));
    EXPECT_EQ(Tile::ChangeDirection(0), 1);
    EXPECT_EQ(Tile::ChangeDirection(3), 0);
}

// Whether the end can be reached from the start over laid cells alone, each passed the way its piece allows once
// turned: straight through a straight or a cross, round the corner of a curve or a double curve.
bool Solvable(const Board::Layout& layout) {
    constexpr int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0}; // by screen side
    std::set<std::tuple<int, int, int>> seen;                   // x, y, side entered by
    std::vector<std::tuple<int, int, int>> todo;
    for (int side = 0; side < 4; ++side) {
        const int nx = dx[side], ny = dy[side];
        if (nx >= 0 && ny >= 0 && nx < Board::Width && ny < Board::Height)
            todo.emplace_back(nx, ny, (side + 2) % 4);
    }
    while (!todo.empty()) {
        auto [x, y, in] = todo.back();
        todo.pop_back();
        if (!seen.insert({x, y, in}).second)
            continue;
        const Piece p = layout[x][y];
        if (p == Piece::End)
            return true;
        std::vector<int> outs;
        if (p == Piece::Straight || p == Piece::Cross)
            outs = {(in + 2) % 4};
        else if (p == Piece::Curve || p == Piece::DoubleCurve)
            outs = {(in + 1) % 4, (in + 3) % 4};
        for (int out : outs) {
            const int nx = x + dx[out], ny = y + dy[out];
            if (nx >= 0 && ny >= 0 && nx < Board::Width && ny < Board::Height)
                todo.emplace_back(nx, ny, (out + 2) % 4);
        }
    }
    return false;
}

TEST(PipeBoard, EveryLaidPathCanBeSolvedByTurningTiles) {
    int belowTheStart = 0;
    Engine::Random draws;
    for (int seed = 1; seed <= 400; ++seed) {
        draws.SetSeed(seed);
        const Board::Layout layout = Board::Generate(draws);
        int starts = 0, ends = 0;
        for (const auto& column : layout)
            for (Piece p : column) {
                starts += p == Piece::Start;
                ends += p == Piece::End;
            }
        ASSERT_EQ(layout[0][0], Piece::Start) << "seed " << seed;
        ASSERT_EQ(starts, 1);
        ASSERT_EQ(ends, 1) << "seed " << seed;
        EXPECT_TRUE(Solvable(layout)) << "seed " << seed;
        belowTheStart += layout[0][1] == Piece::End;
    }
    // The first two tries from the start are up and left in one board in four: the end then lies below it.
    EXPECT_GT(belowTheStart, 60);
    EXPECT_LT(belowTheStart, 160);
}

TEST(PipeBoard, TheNextCellMustBeOnTheBoardAndEmpty) {
    Board::Layout layout{};
    for (auto& column : layout)
        column.fill(Piece::None);
    layout[1][0] = Piece::Cross;
    EXPECT_TRUE(Board::IsNextTileNull(layout, {0, 0}, 0));  // down
    EXPECT_FALSE(Board::IsNextTileNull(layout, {0, 0}, 1)); // right, laid
    EXPECT_FALSE(Board::IsNextTileNull(layout, {0, 0}, 2)); // up, off the board
    EXPECT_FALSE(Board::IsNextTileNull(layout, {0, 0}, 3)); // left, off the board
    EXPECT_FALSE(Board::IsNextTileNull(layout, {8, 5}, 0));
    EXPECT_FALSE(Board::IsNextTileNull(layout, {8, 5}, 1));
    EXPECT_EQ(Board::GetMatrixIndex(13), (std::array<int, 2>{1, 4}));
}

// The shipped game, with its board where the test's camera looks and the machine below the view.
class PipeGame : public StreetTest {
protected:
    PipeGame() {
        Engine::Preferences::App().DeleteKey(MWCStreetPipeGameScoreManager::HighScoreKey);
        while (general->rooms.size() < 9)
            general->rooms.push_back(CameraTest::Room("Room " + std::to_string(general->rooms.size()), 100, 110));
        handle = new Core::ScriptableHandle();
        Room(R"(
- {name: Leaking pipe, MWCStreetPipeLeak: {}}
- {name: Pipes, use: street/pipe_game, at: [3.92, -9.2], with: {leak: /Leaking pipe}, MWCStreetPipeGameManager: {camPos: [0, 0, -10], camPosBack: [1, 0, -10], waitTime: 2}}
)");
        manager = &Component<MWCStreetPipeGameManager>("Pipes");
        manager->_scriptableHandle = Ref<Core::ScriptableHandle>(handle);
        spawner = &Component<Board>("Pipes");
        score = &Component<MWCStreetPipeGameScoreManager>("Pipes");
    }
    ~PipeGame() override {
        Engine::World::Current().GetClock().timeScale = 1;
        if (handle && !handle->IsDestroyed())
            Engine::DestroyImmediate(*handle);
    }
    void Start() {
        Component<MWClickableObject>("Pipes").SimulatePointerDown({3.92f, -9.2f});
        Frames(2);
    }
    // A board of the test's own, the rest of it crosses.
    void Lay(std::initializer_list<std::tuple<int, int, Piece>> cells) {
        for (auto& column : spawner->tileTypes)
            column.fill(Piece::Cross);
        for (auto [x, y, p] : cells)
            spawner->tileTypes[x][y] = p;
        for (int y = 0; y < Board::Height; ++y)
            for (int x = 0; x < Board::Width; ++x)
                spawner->NewSetTile(x, y);
    }
    static Vec2 At(int x, int y) { return {(x - 4) * 0.88f, (2.5f - y) * 0.88f}; }

    Core::ScriptableHandle* handle = nullptr;
    MWCStreetPipeGameManager* manager = nullptr;
    Board* spawner = nullptr;
    MWCStreetPipeGameScoreManager* score = nullptr;
};

TEST_F(PipeGame, ATapOpensTheGameAndTilesTurnOneQuarterAtATime) {
    Start();
    EXPECT_TRUE(manager->HoldsInterface());
    EXPECT_GT(handle->Counter().RefCount(), 0u);
    EXPECT_TRUE(general->rooms[8].DisableSliderInThisRoom);
    EXPECT_TRUE(Find("Pipes/Game UI").ActiveSelf());
    Ref<Tile> tile = spawner->TileAt(3, 2);
    EXPECT_EQ(tile->Owner().Name().rfind("Tyle ", 0), 0u);
    Lay({{3, 2, Piece::Curve}});
    tile = spawner->TileAt(3, 2);
    EXPECT_EQ(tile->Owner().Name(), "Tyle Curve");

    Tap(At(3, 2));
    Tap(At(3, 2)); // during the turn: not taken
    EXPECT_EQ(tile->rotation, 1);
    EXPECT_EQ(tile->gates, (std::array<bool, 4>{false, false, true, true}));
    for (int i = 0; i < 3; ++i) {
        RunFor(0.6f);
        Tap(At(3, 2));
    }
    EXPECT_EQ(tile->rotation, 0);
    EXPECT_EQ(tile->gates, Tile::OpenGates(Piece::Curve));
}

TEST_F(PipeGame, WaterReachingTheEndDoublesTheScoreAndKeepsTheBest) {
    Start();
    // Start, down through a straight, round a curve turned to take it from the top and out to the right, into the
    // end.
    Lay({{0, 0, Piece::Start}, {0, 1, Piece::Straight}, {0, 2, Piece::Curve}, {1, 2, Piece::End}});
    Ref<Tile> bend = spawner->TileAt(0, 2);
    Tap(At(0, 2));
    RunFor(0.6f);
    Tap(At(0, 2));
    RunFor(0.6f);
    Tap(At(0, 2)); // three quarters: open to the top and the right
    RunFor(0.6f);
    ASSERT_EQ(bend->gates, (std::array<bool, 4>{true, true, false, false}));
    RunFor(12);
    // 1 for the straight, 1 for the bend, 1 for the end, then doubled and one more.
    EXPECT_EQ(score->score, 7);
    EXPECT_EQ(Engine::Preferences::App().GetInt("HighScore"), 7);
    EXPECT_EQ(Component<Engine::WorldText>("Pipes/Game UI/Best").text, "7");
    EXPECT_GE(manager->waterGo->GetTransform().LocalPosition().y, 215);
    EXPECT_TRUE(spawner->TileAt(1, 2)->full);

    // The exit drains the water, puts the camera back and frees the interface.
    Tap(Find("Pipes/Game UI/Exit").Get<MWClickableObject>()->WorldPosition());
    RunFor(2);
    EXPECT_FALSE(manager->HoldsInterface());
    EXPECT_FALSE(general->rooms[8].DisableSliderInThisRoom);
    EXPECT_FALSE(Find("Pipes/Game UI").ActiveSelf());
    EXPECT_LE(manager->waterGo->GetTransform().LocalPosition().y, -496);
}

TEST_F(PipeGame, ALeakEndsTheGameAndTheBoardTakesNoMoreTaps) {
    Start();
    // The curve below the start is closed to the top: the water spills out of the start's bottom.
    Lay({{0, 0, Piece::Start}, {0, 1, Piece::Curve}});
    RunFor(5);
    for (int x = 0; x < Board::Width; ++x)
        EXPECT_TRUE(spawner->TileAt(x, 3)->full);
    EXPECT_EQ(spawner->particle, spawner->endWaterInsts[2]);
    EXPECT_EQ(spawner->particle->GetTransform().Parent(), &spawner->TileAt(0, 0)->GetTransform());
    Ref<Tile> other = spawner->TileAt(5, 5);
    Tap(At(5, 5));
    EXPECT_EQ(other->rotation, 0);
    EXPECT_EQ(score->score, 0);
    RunFor(3);
    EXPECT_GE(manager->waterGo->GetTransform().LocalPosition().y, 215);
}

TEST_F(PipeGame, WaterThroughACrossTwiceScoresOneThenFive) {
    // A loop: the water crosses the cross at (1, 1) down, then comes back across it from the left.
    manager->waitTime = 10;
    Start();
    Lay({{0, 0, Piece::Start},
         {1, 0, Piece::Curve},
         {1, 1, Piece::Cross},
         {1, 2, Piece::Curve},
         {0, 2, Piece::Curve},
         {0, 1, Piece::Curve},
         {2, 1, Piece::End}});
    auto turn = [this](int x, int y, int quarters) {
        for (int i = 0; i < quarters; ++i) {
            Tap(At(x, y));
            RunFor(0.6f);
        }
    };
    turn(0, 0, 3); // outlet to the right
    turn(1, 0, 1); // left and bottom
    turn(1, 2, 2); // top and left
    turn(0, 2, 3); // right and top
    turn(0, 1, 0); // right and bottom
    Ref<Tile> cross = spawner->TileAt(1, 1);
    RunFor(20);
    EXPECT_EQ(cross->timesEntered, 2);
    // 1 + 1 (first pass) + 1 + 1 + 1 + 5 (second pass) + 1 for the end, doubled, one more.
    EXPECT_EQ(score->score, (1 + 1 + 1 + 1 + 1 + 5 + 1) * 2 + 1);
}

TEST_F(PipeGame, PlusFiveTextsAreNotCopiedIntoEachOther) {
    Engine::SceneObject& five = Find("Pipes/Texts/Plus five");
    for (int i = 0; i < 3; ++i)
        score->IncrementScore({0, 0}, false, 5);
    EXPECT_EQ(five.GetTransform().ChildCount(), 0);
    int clones = 0;
    for (int i = 0; i < score->GetTransform().ChildCount(); ++i)
        clones += score->GetTransform().Child(i)->Owner().Name().find("Plus five") != std::string::npos;
    EXPECT_EQ(clones, 3); // side by side under the score manager
    EXPECT_EQ(score->score, 15);
    EXPECT_EQ(Engine::Preferences::App().GetInt("HighScore"), 15); // stored at once
    RunFor(2);
    clones = 0;
    for (int i = 0; i < score->GetTransform().ChildCount(); ++i)
        clones += score->GetTransform().Child(i)->Owner().Name().find("Plus five") != std::string::npos;
    EXPECT_EQ(clones, 0);
}

TEST_F(PipeGame, ACountdownOfAFractionalLengthStillEnds) {
    manager->DecrementTimeInvoker(2.5f);
    RunFor(10);
    // 3.5, 2.5, 1.5 (the valve turns), 0.5 (the water sounds start, the timer stops), -0.5.
    EXPECT_FLOAT_EQ(manager->dynamicWaitTime, -0.5f);
    EXPECT_EQ(Component<Engine::WorldText>("Pipes/Game UI/Time").text, "0");
}

TEST_F(PipeGame, LeavingThePausedGameLetsTheWorldRunAgain) {
    Start();
    manager->PauseGame();
    EXPECT_EQ(Engine::World::Current().GetClock().timeScale, 0);
    camera->onRoomChanged.Raise(general->rooms[1]);
    EXPECT_EQ(Engine::World::Current().GetClock().timeScale, 1);
    EXPECT_FALSE(manager->unPause);
    EXPECT_FALSE(manager->HoldsInterface());
    EXPECT_FALSE(manager->hasToEndGame);
    // A leak after leaving does not raise the water.
    RunFor(6);
    EXPECT_LE(manager->waterGo->GetTransform().LocalPosition().y, -496);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
