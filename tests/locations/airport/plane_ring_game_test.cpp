// The hall's hidden ring game under taps: the plane hangs still until the game starts, taps push it up and it
// stays between its heights, ten rings win it with five fireworks, and a game without ten rings ends by itself.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/world_text.hpp"
#include "locations/airport/main_hall/plane_ring_game.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Starts, wins and times out the ring game in a room built from text, driven by taps, by elapsed
// time and, for the win, by direct calls to IncrementPoints. A tap on Start sets playing, hides
// the hall's objects and lets the plane fall and the rings come. Either the tenth point or the
// moment the twenty-fifth ring is due ends the game and brings back what was hidden. Points are
// kept in counter and rings in endGameCounter, so a long game can end with no points at all.
std::string Fireworks() {
    std::string s;
    // Places the fireworks at x = -4, -2, 0, 2 and 4. The names must match the fireworks list of
    // the game, and the four leading spaces must match the children of the Fireworks node, which
    // therefore stands last in the room's text.
    for (int i = 0; i < 5; ++i)
        s += "    - {name: Firework " + std::to_string(i) + ", at: [" + std::to_string(-4 + 2 * i) +
             ", -3], MWCAirportFirework: {posToGo: ./Top}, children: [{name: Top, at: [0, 5]}, {name: Spark, "
             "SpriteRenderer: {sprite: \"emoji:🎆\"}}]}\n";
    return s;
}

class RingGame : public AirportTest {
protected:
    RingGame() {
        // Sky spans x from -5.5 to 3.5 and y from -3 to 2, so a tap at (0, 0) lands on it and
        // misses Start at (5, 3). The pool has five rings although a game can bring 24, so rings
        // are used again.
        Room(R"(
- name: Ring game
  MWCAirportPlaneEasterEgg:
    gosToDisable: [/Hall thing, /Start]
    plane: /Plane
    ringPoolGO: /Rings
    bg: /Sky
    scoreText: ./Score
    clickable: /Start
    spawnerPos: [/Spawn]
    ringPool: [/Rings/Ring 1, /Rings/Ring 2, /Rings/Ring 3, /Rings/Ring 4, /Rings/Ring 5]
    fireworks: ["/Fireworks/Firework 0#MWCAirportFirework", "/Fireworks/Firework 1#MWCAirportFirework",
                "/Fireworks/Firework 2#MWCAirportFirework", "/Fireworks/Firework 3#MWCAirportFirework",
                "/Fireworks/Firework 4#MWCAirportFirework"]
    clampYMin: -1
    clampYMax: 2
    maxPos: [-3, 2, 0]
    minPos: [-3, -1, 0]
  children: [{name: Score, WorldText: {}}]
- {name: Sky, at: [-1, -0.5], layer: 8, BoxCollider2D: {size: [9, 5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Start, at: [5, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Hall thing}
- {name: Plane, at: [-3, 0.5], Rigidbody2D: {}, BoxCollider2D: {size: [0.6, 0.3], isTrigger: true}}
- {name: Spawn, at: [6, 0.5]}
- name: Rings
  children:
    - {name: Ring 1}
    - {name: Ring 2}
    - {name: Ring 3}
    - {name: Ring 4}
    - {name: Ring 5}
- name: Fireworks
  children:
)" + Fireworks());
        game = &Component<MWCAirportPlaneEasterEgg>("Ring game");
    }
    float PlaneY() { return Find("Plane").GetTransform().Position().y; }
    MWCAirportPlaneEasterEgg* game = nullptr;
};

TEST_F(RingGame, ThePlaneHangsStillUntilTheStartAndTapsKeepItWithinItsHeights) {
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_NEAR(PlaneY(), 0.5f, 0.001f) << "before a game a tap is only heard";
    Tap({5, 3});
    EXPECT_TRUE(game->playing);
    EXPECT_FALSE(Find("Hall thing").ActiveSelf());
    RunFor(1.5f);
    EXPECT_NEAR(PlaneY(), -1, 0.05f) << "it fell to its lowest height and stays there";
    // Far more pushes than the climb from -1 to 2 should need, so the upper limit is put to the
    // test as well as the lower one.
    for (int i = 0; i < 40; ++i)
        Tap({0, 0});
    EXPECT_LE(PlaneY(), 2.001f);
    EXPECT_GE(PlaneY(), -1.001f);
    RunFor(2.f);
    EXPECT_GE(game->endGameCounter, 3) << "a ring every two seconds";
    EXPECT_LT(Find("Rings").GetTransform().Position().x, -5) << "the rings drift left with their container";
    // The first ring comes after two seconds and drifts about one unit a second. With three rings
    // out, between 4 and 6 seconds have passed since then, so it lies between 2 and 0; the formula
    // gives 6 - 2 * 2 = 2, and the 2.1 covers the time until the next ring.
    EXPECT_NEAR(Find("Rings/Ring 1").GetTransform().Position().x, 6 - (game->endGameCounter - 1) * 2.f, 2.1f)
        << "the first ring came in at the spawn and drifted since";
}

TEST_F(RingGame, TenRingsWinWithFiveFireworksAndTheStartComesBack) {
    Tap({5, 3});
    // Nine points stop one short of the win, which shows that the score is still displayed and
    // that the tenth call alone makes the difference.
    for (int i = 0; i < 9; ++i)
        game->IncrementPoints();
    EXPECT_EQ(Find("Ring game/Score").Get<Engine::WorldText>()->text, "9");
    game->IncrementPoints();
    EXPECT_FALSE(Find("Plane").ActiveSelf()) << "won: the plane vanishes";
    EXPECT_EQ(Find("Ring game/Score").Get<Engine::WorldText>()->text, " ");
    RunFor(2.5f);
    EXPECT_GT(Find("Fireworks/Firework 0").GetTransform().Position().y, 0) << "the fireworks rise";
    RunFor(1.5f);
    EXPECT_FALSE(game->playing) << "the fifth burst brings the start back";
    EXPECT_TRUE(Find("Plane").ActiveSelf());
    EXPECT_TRUE(Find("Hall thing").ActiveSelf());
    EXPECT_EQ(game->counter, 0);
    EXPECT_NEAR(Find("Fireworks/Firework 0").GetTransform().Position().y, 5.1f, 0.01f);
}

TEST_F(RingGame, AGameWithoutTenRingsEndsWhenTheTwentyFifthRingIsDue) {
    Tap({5, 3});
    // Ring n comes at 2n seconds, so at 48.5 the 24th is out and the game still runs. The next two
    // seconds pass 50, when the 25th would be due and the game ends instead.
    RunFor(2 * 24 + 0.5f);
    EXPECT_TRUE(game->playing);
    EXPECT_EQ(game->endGameCounter, 24);
    RunFor(2.f);
    EXPECT_FALSE(game->playing);
    EXPECT_TRUE(Find("Start").ActiveSelf());
    RunFor(5.f);
    EXPECT_EQ(game->endGameCounter, 0) << "no more rings until the next start";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
