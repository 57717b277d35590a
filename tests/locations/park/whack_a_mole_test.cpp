// The whack-a-mole under real taps: a mole's rise, wait and fall at the default pace, one score per mole however
// often it is tapped, the seconds of a clock and of a bomb, the mallet's swing, and the pace ramp of a round.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/score_board.hpp"
#include "locations/park/game_room/moles.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A game of the default pace with one mole in a hole at (0, 0), a clock, a score and the mallet; the ramp steps of
// 0.1 every 10 s, five times.
constexpr const char* MoleRoom = R"(
- name: Moles
  MWCBrisko1WhacAMole:
    room: {RoomName: Hall}
    playButtons: ["./Play#MWClickableObject"]
    timer: "./Clock#MWCBrisko1Timer"
    points: "./Score#MWCBrisko1Points"
    moleNormalSpritee: "emoji:🐹"
    moleHitSpritee: "emoji:😵"
  children:
    - {name: Play, use: toys/tappable, at: [-4, -2], with: {picture: "emoji:▶️"}}
    - {name: Clock, at: [-2, 2], MWCBrisko1Timer: {textField: "./Text#WorldText"}, children: [{name: Text, WorldText: {}}]}
    - {name: Score, at: [2, 2], MWCBrisko1Points: {textField: "./Text#WorldText", game: "/Moles#MWCBrisko1WhacAMole"}, children: [{name: Text, WorldText: {}}]}
    - name: Hole
      children:
        - name: Mole
          layer: 8
          BoxCollider2D: {size: [1, 1], isTrigger: true}
          MWClickableObject: {}
          MWCBrisko1Mole: {timeBonusSpriteRenderer: "./Mole clock#SpriteRenderer", bombSpriteRenderer: "./Mole bomb#SpriteRenderer"}
          children:
            - {name: Mole picture, SpriteRenderer: {sprite: "emoji:🐹"}}
            - {name: Mole clock, at: [0.3, 0.3], SpriteRenderer: {sprite: "emoji:⏰", enabled: false}}
            - {name: Mole bomb, at: [0.3, 0.3], SpriteRenderer: {sprite: "emoji:💣", enabled: false}}
    - {name: Mallet, at: [0, 3], MWCBrisko1WhacAMoleHammer: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🔨"}}]}
    - {name: Pace, MWCBrisko1WhacAMoleLevels: {game: "..#MWCBrisko1WhacAMole"}}
)";

class WhackAMoleTest : public LocationTest {
protected:
    WhackAMoleTest() {
        Room(MoleRoom);
        Frames(2);
    }
    ~WhackAMoleTest() override {
        MWCBrisko1MoleFactory::moles.clear();
        MWCBrisko1MoleFactory::inactiveMoles.clear();
    }
    MWCBrisko1WhacAMole& Game() { return Component<MWCBrisko1WhacAMole>("Moles"); }
    MWCBrisko1Mole& Mole() { return Component<MWCBrisko1Mole>("Mole"); }
    float MoleY() { return Named("Mole").GetTransform().LocalPosition().y; }
    int Points() { return Component<MWCBrisko1Points>("Score").CurrentPoints(); }
    float TimeLeft() { return Component<MWCBrisko1Timer>("Clock").currentTime; }
    // Starts a round whose first pop-up comes after one second; `bonus` is the draw of its time bonus (0 to 99, below
    // 20 gives one) and `bomb` whether that bonus is a bomb.
    void StartWithFirstMole(int bonus, bool bomb = false) {
        Tap({-4, -2});
        ASSERT_TRUE(Game().IsPlaying());
        if (bonus < 20)
            Engine::ScriptDraws({0, static_cast<float>(bonus), bomb ? 1.f : 0.f});
        else
            Engine::ScriptDraws({0, static_cast<float>(bonus)});
        RunFor(1.05f);
        ASSERT_TRUE(Named("Mole").ActiveSelf());
    }
    void TapMole() {
        const Vec3 at = Named("Mole").GetTransform().Position();
        Tap({at.x, at.y});
    }
};

TEST_F(WhackAMoleTest, AMoleRisesWaitsAndGoesDownAtTheDefaultPace) {
    EXPECT_FALSE(Named("Mole").ActiveSelf()) << "in its hole until the game sends it up";
    StartWithFirstMole(50);
    EXPECT_TRUE(Mole().canBeHit);
    RunFor(0.55f);
    EXPECT_NEAR(MoleY(), 0.2f, 0.02f) << "up from -0.4 in 0.6 s";
    RunFor(0.8f);
    EXPECT_NEAR(MoleY(), 0.2f, 0.02f) << "waiting a second";
    EXPECT_TRUE(Mole().canBeHit);
    RunFor(0.4f);
    EXPECT_FALSE(Mole().canBeHit) << "going down";
    EXPECT_LT(MoleY(), 0.2f);
    RunFor(0.5f);
    EXPECT_FALSE(Named("Mole").ActiveSelf());
    EXPECT_EQ(Points(), 0);
}

TEST_F(WhackAMoleTest, TwoTapsOnAMoleScoreOnceAndTheMalletSwingsOntoIt) {
    StartWithFirstMole(50);
    RunFor(0.3f);
    TapMole();
    TapMole();
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Mole picture").GetSprite()->Name(), "emoji:😵");
    EXPECT_TRUE(Component<MWCBrisko1WhacAMoleHammer>("Mallet").isAnimating);
    Game().StopGame();
    RunFor(1.5f);
    EXPECT_FALSE(Named("Mole").ActiveSelf()) << "the hit mole went down and is in again";
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Mole picture").GetSprite()->Name(), "emoji:🐹");
    EXPECT_FALSE(Component<MWCBrisko1WhacAMoleHammer>("Mallet").isAnimating);
}

TEST_F(WhackAMoleTest, AClockAddsSecondsAndABombTakesThemAway) {
    struct Case {
        bool bomb;
        float change;
    } cases[] = {{false, 5}, {true, -5}};
    for (const Case& c : cases) {
        StartWithFirstMole(10, c.bomb);
        EXPECT_EQ(Component<Engine::SpriteRenderer>("Mole clock").Enabled(), !c.bomb);
        EXPECT_EQ(Component<Engine::SpriteRenderer>("Mole bomb").Enabled(), c.bomb);
        const float before = TimeLeft();
        RunFor(0.2f);
        TapMole();
        EXPECT_NEAR(TimeLeft() - before, c.change, 1.01f) << (c.bomb ? "bomb" : "clock");
        Game().StopGame();
        RunFor(2);
    }
}

// A mole that showed a clock and went down unhit is drawn afresh at its next pop-up.
TEST_F(WhackAMoleTest, EachPopUpSetsTheIconsAfresh) {
    StartWithFirstMole(10);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Mole clock").Enabled());
    RunFor(2.3f);
    ASSERT_FALSE(Named("Mole").ActiveSelf());
    Engine::ScriptDraws({0, 90});
    RunFor(0.8f);
    ASSERT_TRUE(Named("Mole").ActiveSelf());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Mole clock").Enabled());
}

TEST_F(WhackAMoleTest, ARoundSpeedsTheMolesUpEveryTenSecondsAndTheNextStartsFromTheStartingPace) {
    Game().gameDuration = 60;
    Tap({-4, -2});
    RunFor(10.1f);
    EXPECT_NEAR(Game().PopupSpeed(), 1.1f, 1e-4f);
    EXPECT_NEAR(MWCBrisko1WhackAMoleSettings::afkTime, 0.9f, 1e-4f) << "the moles read the pace at once";
    RunFor(40);
    EXPECT_NEAR(Game().SpawnIntervall(), 0.5f, 1e-4f) << "five steps";
    RunFor(9);
    EXPECT_NEAR(Game().HideSpeed(), 1.5f, 1e-4f) << "and no more";
    Game().StopGame();
    EXPECT_NEAR(Game().PopupSpeed(), 1, 1e-4f);
    EXPECT_NEAR(MWCBrisko1WhackAMoleSettings::spawnIntervall, 1, 1e-4f);
}

// A mole still out when the round ends finishes its cycle; a tap on it swings the mallet and scores nothing.
TEST_F(WhackAMoleTest, AMoleOutAfterTheRoundSwingsTheMalletButScoresNothing) {
    StartWithFirstMole(50);
    Game().StopGame();
    TapMole();
    EXPECT_EQ(Points(), 0);
    RunFor(0.2f);
    EXPECT_TRUE(Component<MWCBrisko1WhacAMoleHammer>("Mallet").isAnimating);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
