// The kids area's games under real touches: the whack-a-mole table, the strength tester, the cannon and the ship's
// wheel.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/world.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "hotel_fixture.hpp"
#include "locations/hotel/kids_area/cannon.hpp"
#include "locations/hotel/kids_area/ship_wheel.hpp"
#include "locations/hotel/kids_area/strength_tester.hpp"
#include "locations/hotel/kids_area/whack_a_mole.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// --- Whack-a-mole.

// Four targets side by side, 2 apart from x -3, each a strike zone over a body that holds its two looks.
std::string WhackTable() {
    // The scene text is built in three steps: the game's own fields, the four lists that close
    // them, then the children. The lists have to go in before "children:", since they are fields
    // of MWCWhackGame.
    std::string s = R"(
- name: Table
  MWCWhackGame:
    button: ./Start
    outText: "./Score#WorldText"
)";
    // Four parallel lists: entry i of each belongs to target i, so a target is added to all four
    // in the same pass of the loop.
    std::string lists[4] = {"    sockets: [", "    nohit: [", "    hit: [", "    psInst: ["};
    std::string targets;
    // For i = 2 the target stands at x = -3 + 4 = 1 with ID 74792, and its zone is centred at (1,
    // 0.4). The tests carry the hammer to these sums, so moving a target means changing their
    // points too.
    for (int i = 0; i < 4; ++i) {
        const std::string t = "./T" + std::to_string(i);
        const char* sep = i ? ", " : "";
        lists[0] += sep + t + "/Zone";
        lists[1] += sep + t + "/Body/Plain";
        lists[2] += sep + t + "/Body/Struck";
        lists[3] += std::string(sep) + "\"" + t + "/Burst#MWEInstantiateParticleSystem\"";
        // Indented to sit under "children:", which is written later; that is why the targets are
        // gathered apart and appended last.
        targets += "    - name: T" + std::to_string(i) + "\n      at: [" + std::to_string(-3 + 2 * i) +
                   ", 0]\n      children:\n"
                   "        - {name: Zone, at: [0, 0.4], layer: 8, BoxCollider2D: {size: [1.4, 1.4], isTrigger: true},"
                   " MWIdentifier: {ID: " +
                   std::to_string(74790 + i) +
                   "}, MWSocket: {socketTag: {name: Hotel\\Mole}}}\n"
                   "        - {name: Body, children: [{name: Plain, SpriteRenderer: {sprite: \"emoji:🐹\"}}, {name: "
                   "Struck, SpriteRenderer: {sprite: \"emoji:😵\"}}]}\n"
                   "        - {name: Burst, MWEInstantiateParticleSystem: {sprite: \"emoji:⭐\", loop: false}}\n";
    }
    for (std::string& l : lists)
        s += l + "]\n";
    s += R"(  children:
    - {name: Start, at: [-5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Score, at: [0, 3], WorldText: {text: "000"}}
)" + targets;
    // These two start at the left margin, so they are roots beside the table and not its children.
    // They share the zones' socket tag and lie apart, which lets one take over a strike from the
    // other.
    s +=
        R"(- {name: Hammer, use: toys/draggable, at: [5, -3], with: {id: 74799, picture: "emoji:🔨", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Mole}, onlyDetectHover: true}]}}
- {name: Mallet, use: toys/draggable, at: [3, -3], with: {id: 74798, picture: "emoji:🔨", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Mole}, onlyDetectHover: true}]}}
)";
    return s;
}

class WhackTest : public HotelTest {
protected:
    void SetUp() override {
        Room(WhackTable());
        game = &Component<MWCWhackGame>("Table");
    }
    // A body still rising or already sinking counts as not up, as it must be within 0.01 of topY.
    bool Up(int i) { return LocalY("Table/T" + std::to_string(i) + "/Body") > MWCWhackGame::topY - 0.01f; }
    bool Open(int i) { return Component<MWSocket>("Table/T" + std::to_string(i) + "/Zone").Collider()->Enabled(); }
    MWCWhackGame* game = nullptr;
};

// Follows one whole game: a target raised, struck, sunk and replaced, then the rest left to run
// out.
TEST_F(WhackTest, AGameRaisesAnotherTargetEachTurnCountsAStrikeAndEndsBackAtZero) {
    Engine::ScriptDraws({2, 2}); // the second turn draws the first turn's target again
    Tap({-5, -2});
    RunFor(0.3f);
    EXPECT_TRUE(Up(2));
    EXPECT_TRUE(Open(2));
    EXPECT_FALSE(Open(1));
    Tap({-5, -2}); // a tap during a game starts nothing
    EXPECT_TRUE(Up(2));

    // Target 2's zone is at (1, 0.4). The hammer is held there until the Release further down, so
    // the strike starts from hovering and not from a drop.
    Press({5, -3});
    BringTo(Thing("Hammer"), {1, 0.4f});
    EXPECT_TRUE(game->Swinging());
    EXPECT_TRUE(Thing("Hammer").lockPosition);
    RunFor(0.35f);
    EXPECT_FALSE(game->Swinging());
    EXPECT_FALSE(Thing("Hammer").lockPosition);
    EXPECT_EQ(game->HitNum(), 1);
    EXPECT_EQ(Text("Score"), "001");
    EXPECT_TRUE(Lit("Table/T2/Body/Struck"));
    EXPECT_FALSE(Lit("Table/T2/Body/Plain"));
    Release();

    // The second draw was 2 again, yet target 3 comes up: a repeat moves on to the next target
    // instead of raising the same one twice running. No scripted draw is left over afterwards.
    RunFor(1.2f); // sunk, rested, and the next target is up
    EXPECT_FALSE(Up(2));
    EXPECT_FALSE(Open(2));
    EXPECT_TRUE(Lit("Table/T2/Body/Plain"));
    EXPECT_TRUE(Up(3));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);

    // 42.5 seconds with no tap or strike, so the game has to end by itself. The script has run out
    // by now, so nothing here may depend on which targets come up.
    RunFor(15 * 2.5f + 5);
    EXPECT_FALSE(game->Running());
    EXPECT_EQ(Text("Score"), "000");
    // The string alone would read the same on a switched-off WorldText, so the component is
    // checked as well.
    EXPECT_TRUE(Component<Engine::WorldText>("Score").Enabled());
}

TEST_F(WhackTest, ASaveMidStrikeWritesTheHammerFree) {
    Engine::ScriptDraws({1});
    Tap({-5, -2});
    RunFor(0.3f);
    Press({5, -3});
    BringTo(Thing("Hammer"), {-1, 0.4f});
    // Without this the check during the save would pass for a hammer that was never locked.
    ASSERT_TRUE(Thing("Hammer").lockPosition);
    // The lock comes off at the Saving signal and is back after Saved, so a written hammer is not
    // stuck while the live strike still holds it. The strike then ends and counts once.
    WhileSaving([&] { EXPECT_FALSE(Thing("Hammer").lockPosition); });
    EXPECT_TRUE(Thing("Hammer").lockPosition);
    RunFor(0.35f);
    EXPECT_EQ(game->HitNum(), 1);
    Release();
}

TEST_F(WhackTest, AHammerMidStrikeIsLetGoWhenAnotherTakesOverOrTheTableGoes) {
    Engine::ScriptDraws({3});
    Tap({-5, -2});
    RunFor(0.3f);
    Press({5, -3});
    BringTo(Thing("Hammer"), {3, 0.4f});
    ASSERT_TRUE(Thing("Hammer").lockPosition);
    MWSocket& zone = Component<MWSocket>("Table/T3/Zone");
    // The finger is still holding the hammer, so the mallet's arrival is made by calling the
    // socket directly. The mallet itself stays where it lies.
    zone.EnterRegion(nullptr, Ref<MWDraggableObject>(&Thing("Mallet")), zone.WorldPosition());
    EXPECT_FALSE(Thing("Hammer").lockPosition);
    EXPECT_TRUE(Thing("Mallet").lockPosition);
    // The mallet's strike is still under way here, so the table has to unlock it as it goes. The
    // game pointer must not be used after this.
    Engine::Destroy(*game);
    Frames(2);
    EXPECT_FALSE(Thing("Mallet").lockPosition);
    Release();
}

TEST_F(WhackTest, ATargetNotStruckSinksAfterItsWindow) {
    Engine::ScriptDraws({0});
    Tap({-5, -2});
    // Still up 1.7 seconds after the tap and down by 2.05, so the window closes between the two
    // checks.
    RunFor(0.3f + 1.4f);
    EXPECT_TRUE(Up(0));
    RunFor(0.35f);
    EXPECT_FALSE(Up(0));
    EXPECT_TRUE(Lit("Table/T0/Body/Plain")); // never struck
    EXPECT_EQ(game->HitNum(), 0);
}

TEST(WhackScore, ShowsThreeDigits) {
    // One, two and three digits: shorter numbers are padded with zeros, and 123 passes unchanged.
    const std::pair<int, const char*> cases[] = {{0, "000"}, {7, "007"}, {42, "042"}, {99, "099"}, {123, "123"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(MWCWhackGame::SetText(n), text) << n;
}

// --- The strength tester.

constexpr const char* Tester = R"(
- name: Tester
  MWCHammerGame:
    hitPoint: ./Hit point
    score: "./Score#WorldText"
    starPart: "./Stars#MWEInstantiateParticleSystem"
    rows: [./R0, ./R1, ./R2, ./R3, ./R4, ./R5, ./R6, ./R7, ./R8, ./R9]
    ids: [5]
    offset: [0.5, -0.5]
  children:
    - {name: Hit point, at: [0, -1], layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWIdentifier: {ID: 74780}, MWSocket: {socketTag: {name: Hotel\Strength}}}
    - {name: Score, at: [0, 3.2], WorldText: {text: "?"}}
    - {name: Stars, MWEInstantiateParticleSystem: {sprite: "emoji:⭐"}}
    - {name: R0, at: [0, 0.0], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R1, at: [0, 0.3], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R2, at: [0, 0.6], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R3, at: [0, 0.9], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R4, at: [0, 1.2], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R5, at: [0, 1.5], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R6, at: [0, 1.8], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R7, at: [0, 2.1], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R8, at: [0, 2.4], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: R9, at: [0, 2.7], SpriteRenderer: {sprite: "emoji:🟡"}}
- {name: Hammer, use: toys/draggable, at: [-4, -3], with: {id: 74781, picture: "emoji:🔨", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Strength}, onlyDetectHover: true}]}, MWEDataHolder: {ints: 5}}
- {name: Mallet, use: toys/draggable, at: [-2, -3], with: {id: 74782, picture: "emoji:🔨", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Strength}, onlyDetectHover: true}]}, MWEDataHolder: {ints: 5}}
- {name: Stick, use: toys/draggable, at: [2, -3], with: {id: 74783, picture: "emoji:🥢", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Strength}, onlyDetectHover: true}]}, MWEDataHolder: {ints: 3}}
- {name: Spoon, use: toys/draggable, at: [4, -3], with: {id: 74784, picture: "emoji:🥄", size: [0.8, 0.8], tags: [{socketTag: {name: Hotel\Strength}, onlyDetectHover: true}]}}
)";

class StrengthTest : public HotelTest {
protected:
    // The clips are set on the component after the room is built, because the scene text names
    // none. Their names let a test tell which sound was chosen.
    void SetUp() override {
        Room(Tester);
        game = &Component<MWCHammerGame>("Tester");
        game->hit1 = Clip("hit1");
        game->hit2 = Clip("hit2");
        game->hit3 = Clip("hit3");
        game->hit4 = Clip("hit4");
    }
    // Counts active rows without looking at which they are, so a gap in the column would not show
    // here.
    int RowsLit() {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += Named("R" + std::to_string(i)).ActiveSelf();
        return n;
    }
    // Carries the thing from where it lies over the hit point and holds it there.
    void Swing(const char* thing) {
        // The press starts from where the thing lies now, so a test can swing it again without
        // putting it back. The caller has to Release.
        Press(Thing(thing).WorldPosition() + Vec2{0, 0.1f});
        BringTo(Thing(thing), {0, -1});
    }
    // Folded into -180 to 180, so a turn stored as 310 reads as -50 and can be compared with a
    // plain "less than -40".
    float SpritesAngle(const char* thing) { return Engine::DeltaAngle(0, Thing(thing).Sprites()->LocalRotation()); }
    MWCHammerGame* game = nullptr;
};

TEST_F(StrengthTest, EachStrengthLightsItsRowsCountsItsScoreAndPlaysItsSound) {
    EXPECT_EQ(Text("Score"), "000");
    EXPECT_EQ(RowsLit(), 0);
    // Strengths on both sides of each change of sound: 10 alone has hit4, 9 and 8 have hit3, 7 and
    // 4 have hit2, 3 and 1 have hit1.
    const std::pair<int, const char*> cases[] = {{10, "hit4"}, {9, "hit3"}, {8, "hit3"}, {7, "hit2"},
                                                 {4, "hit2"},  {3, "hit1"}, {1, "hit1"}};
    for (auto [strength, sound] : cases) {
        SCOPED_TRACE(strength);
        Engine::ScriptDraws({static_cast<double>(strength)});
        Swing("Hammer");
        EXPECT_TRUE(Thing("Hammer").lockPosition);
        RunFor(0.55f); // three phases of a sixth of a second
        EXPECT_EQ(game->SoundFor(strength)->Name(), sound);
        EXPECT_TRUE(Playing(game->SoundFor(strength)));
        // The hit point is closed while the result shows, so the hammer still held over it cannot
        // start another swing.
        EXPECT_FALSE(Component<MWSocket>("Hit point").Collider()->Enabled());
        Release();
        // Rows light a tenth of a second apart: strength 7 gets 0.8 seconds, ends with seven rows
        // lit and scores 700.
        RunFor(0.1f * strength + 0.1f);
        EXPECT_EQ(RowsLit(), strength);
        EXPECT_EQ(Text("Score"), std::to_string(strength * 100));
        EXPECT_EQ(Component<Extensions::MWEInstantiateParticleSystem>("Stars").ParticleSystem()->IsPlaying(),
                  strength == 10);
        // Time for the result to be shown and cleared: 4 seconds in all for strength 10, 3.1 for
        // strength 1.
        RunFor(0.5f + 1.8f + 0.5f + 0.1f * strength + 0.2f);
        EXPECT_FALSE(Thing("Hammer").lockPosition);
        EXPECT_EQ(RowsLit(), 0);
        EXPECT_EQ(Text("Score"), "000");
        EXPECT_TRUE(Component<MWSocket>("Hit point").Collider()->Enabled());
        // Strength 10 comes first and sets the stars off. They are stopped and cleared here, or
        // the next pass could find them still playing where it expects none.
        Component<Extensions::MWEInstantiateParticleSystem>("Stars").ParticleSystem()->Stop(
            true, Engine::ParticleStop::StopEmittingAndClear);
    }
}

TEST_F(StrengthTest, OnlyAListedHammerSwingsAndATestStrengthReplacesTheDraw) {
    // Both fit the socket by tag, but the tester lists only id 5: the stick carries 3 and the
    // spoon has no data holder at all.
    for (const char* thing : {"Stick", "Spoon"}) {
        Swing(thing);
        RunFor(1);
        EXPECT_FALSE(Thing(thing).lockPosition) << thing;
        EXPECT_EQ(RowsLit(), 0) << thing;
        Release();
    }
    // The draw of 9 would light nine rows and play hit3; two rows and hit1 show that testnum won.
    game->testnum = 2;
    Engine::ScriptDraws({9});
    Swing("Hammer");
    RunFor(0.55f + 0.3f);
    EXPECT_EQ(RowsLit(), 2);
    EXPECT_TRUE(Playing(game->hit1));
    Release();
}

TEST_F(StrengthTest, ASecondHammerLetsTheFirstGoUprightAndSwingsItself) {
    // Different strengths for the two swings, so the six rows at the end can only be the mallet's.
    Engine::ScriptDraws({5, 6});
    Swing("Hammer");
    RunFor(0.2f); // into the drop
    ASSERT_TRUE(Thing("Hammer").lockPosition);
    // The hammer must be well tilted before the takeover, or finding it upright afterwards would
    // prove nothing.
    ASSERT_LT(SpritesAngle("Hammer"), -40);
    MWSocket& hitPoint = Component<MWSocket>("Hit point");
    hitPoint.DragOverRegion(nullptr, Ref<MWDraggableObject>(&Thing("Mallet")), hitPoint.WorldPosition());
    Frames(1);
    EXPECT_FALSE(Thing("Hammer").lockPosition);
    EXPECT_NEAR(SpritesAngle("Hammer"), Thing("Hammer").draggableRotation, 0.01f);
    EXPECT_TRUE(Thing("Mallet").lockPosition);
    EXPECT_EQ(game->hammer.Get(), &Thing("Mallet"));
    // 0.55 seconds for the mallet's swing, then 0.65 for six rows at a tenth each.
    RunFor(0.55f + 0.65f);
    EXPECT_EQ(RowsLit(), 6); // the mallet's strength
    Release();
}

TEST_F(StrengthTest, ASaveMidSwingWritesTheHammerFreeAndUprightAndTheSwingGoesOn) {
    Engine::ScriptDraws({4});
    Swing("Hammer");
    RunFor(0.2f);
    const float angle = SpritesAngle("Hammer");
    ASSERT_LT(angle, -40);
    WhileSaving([&] {
        EXPECT_FALSE(Thing("Hammer").lockPosition);
        EXPECT_NEAR(SpritesAngle("Hammer"), Thing("Hammer").draggableRotation, 0.01f);
    });
    EXPECT_TRUE(Thing("Hammer").lockPosition);
    // The lock is back at once, but the tilt is checked a frame later, when the running swing has
    // set it again.
    Frames(1);
    EXPECT_LT(SpritesAngle("Hammer"), -40); // the swing goes on where it stood
    // With the 0.2 seconds before the save this makes 0.55, one swing's length, so the save must
    // not restart it. The other half second lights four rows.
    RunFor(0.35f + 0.5f);
    EXPECT_EQ(RowsLit(), 4);
    Release();
}

TEST_F(StrengthTest, ATesterTakenAwayMidSwingEndsItsRoutinesAndLetsTheHammerGo) {
    Engine::ScriptDraws({10});
    Swing("Hammer");
    RunFor(0.2f);
    ASSERT_TRUE(Thing("Hammer").lockPosition);
    Engine::Destroy(*game);
    // Longer than the rest of the swing and ten rows would take, so dark rows mean the routines
    // ended and were not just slow.
    RunFor(2);
    EXPECT_FALSE(Thing("Hammer").lockPosition);
    EXPECT_EQ(RowsLit(), 0);
    EXPECT_EQ(Text("Score"), "000");
    Release();
}

// --- The cannon and the wheel.

constexpr const char* Pirates = R"(
- name: Corner
  children:
    - name: Cannon
      at: [-4, -1]
      MWCCannon: {dragPoint: ./Handle, clickPoint: ./Barrel/Fuse, ball: ./Ball, point: ./Barrel/Sprites/Muzzle, targets: ../Targets, colors: ["#E85D5D", "#4F8FC0"], maxX: 50, minX: -50}
      children:
        - {name: Handle, at: [-1.2, -0.4], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - name: Barrel
          children:
            - name: Sprites
              MWSprites: {}
              children:
                - {name: Picture, SpriteRenderer: {sprite: "emoji:💣"}}
                - {name: Muzzle, at: [0.8, 0]}
            - {name: Fuse, at: [0, 0.9], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - name: Ball
          active: false
          Rigidbody2D: {bodyType: Kinematic, gravityScale: 0}
          CircleCollider2D: {radius: 0.15, isTrigger: true}
          MWCCannonBall: {ps: ../Burst}
          children: [{name: Look, SpriteRenderer: {sprite: "emoji:⚪"}}]
        - {name: Burst, active: false, MWEInstantiateParticleSystem: {sprite: "emoji:✨", playOnAwake: true}}
    - name: Targets
      children:
        - name: Parrot
          at: [0, -1]
          children:
            - {name: target, BoxCollider2D: {size: [1, 3], isTrigger: true}}
    - name: Wheel
      at: [4, 1]
      layer: 8
      BoxCollider2D: {size: [2, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCShipWheel: {}
      children: [{name: Spokes, SpriteRenderer: {sprite: "emoji:☸️"}}]
)";

class PirateTest : public HotelTest {
protected:
    void SetUp() override {
        Room(Pirates);
        cannon = &Component<MWCCannon>("Cannon");
        cannon->moveSound = Clip("aim");
        cannon->fireSound = Clip("boom");
    }
    // "ball" counts cannon balls and any other word counts particle effects. Passing false leaves
    // out inactive objects, so the resting Ball and Burst do not add to the totals.
    int Count(const char* component) {
        int n = 0;
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* r : s->Roots()) {
                // Made a std::string so that == compares the letters; on two char pointers it
                // would compare addresses.
                if (std::string(component) == "ball")
                    n += static_cast<int>(r->GetAllInChildren<MWCCannonBall>(false).size());
                else
                    for (auto& e : r->GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(false))
                        n += e->Owner().Name() != "Burst" || e->Owner().GetTransform().Parent() != nullptr;
            }
        return n;
    }
    MWCCannon* cannon = nullptr;
};

TEST_F(PirateTest, TheHandleAimsTheBarrelWithinItsLimitsAndHumsOnlyWhileMoving) {
    // The handle's place: the cannon at (-4, -1) plus (-1.2, -0.4).
    Press({-5.2f, -1.4f});
    DragTo({-4.2f, -1.4f}, 10);                                        // a unit to the right
    EXPECT_NEAR(cannon->deltaX, -1 + MWCCannon::degreesPerUnit, 2.5f); // the press's first step may go unread
    // The picture turns against deltaX: aiming to the right makes its angle negative, down to -50
    // at maxX.
    EXPECT_NEAR(Angle("Corner/Cannon/Barrel/Sprites"), -cannon->deltaX, 0.01f);
    EXPECT_TRUE(Playing(cannon->moveSound));
    Frames(3); // held still
    EXPECT_FALSE(Playing(cannon->moveSound));
    // Drags past both ends, so deltaX must stop exactly at maxX and then at minX.
    DragTo({-1.2f, -1.4f}, 10);
    EXPECT_FLOAT_EQ(cannon->deltaX, cannon->maxX);
    EXPECT_NEAR(Angle("Corner/Cannon/Barrel/Sprites"), -50, 0.01f);
    DragTo({-6.5f, -1.4f}, 20);
    EXPECT_FLOAT_EQ(cannon->deltaX, cannon->minX);
    // Released straight after a move, without the still frames used above, so letting go has to
    // silence the hum too.
    Release();
    EXPECT_FALSE(Playing(cannon->moveSound));
}

TEST_F(PirateTest, ATapFiresOneBurstOfBallsThatBurstOnATargetAndAreGoneSoon) {
    // Three balls: for each a colour, a speed and the wait after it.
    Engine::ScriptDraws({3, 0, 12, 0.1f, 1, 12, 0.1f, 0, 12, 0.1f});
    // The fuse is 0.9 above the cannon, at (-4, -0.1).
    Tap({-4, -0.1f});
    Tap({-4, -0.1f}); // while firing: ignored
    EXPECT_FALSE(cannon->canFire);
    // The three waits of 0.1 take 0.3 seconds. The muzzle at x -3.2 is 2.7 from the target's edge
    // at -0.5, about 0.23 seconds at speed 12, so the third ball also arrives in time.
    RunFor(0.5f);
    EXPECT_TRUE(cannon->canFire);
    // One draw for the number of balls and three for each make ten, all used; a second volley
    // would have needed more.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Count("ball"), 3);
    EXPECT_TRUE(Playing(cannon->fireSound));
    EXPECT_GE(Count("burst"), 1); // each ball passed through the parrot
    RunFor(3);
    EXPECT_EQ(Count("ball"), 0);
    EXPECT_EQ(Count("burst"), 0);
}

TEST_F(PirateTest, TheWheelTurnsToTheFingersAngleAndCreaksOnlyWhileTurning) {
    auto& wheel = Component<MWCShipWheel>("Wheel");
    wheel.rotateSound = Clip("creak");
    Press({4, 1.9f}); // straight above: a jump to 90 degrees
    Frames(2);
    EXPECT_NEAR(Angle("Corner/Wheel/Spokes"), 90, 0.5f);
    // The angle is measured from the wheel's centre at (4, 1), with 0 to the right: this point
    // gives 0, and (4, 0.1), straight below, gives -90.
    DragTo({4.9f, 1}, 6);
    EXPECT_NEAR(Angle("Corner/Wheel/Spokes"), 0, 0.5f);
    EXPECT_TRUE(Playing(wheel.rotateSound));
    Frames(3);
    EXPECT_FALSE(Playing(wheel.rotateSound));
    DragTo({4, 0.1f}, 6);
    EXPECT_NEAR(Angle("Corner/Wheel/Spokes"), -90, 0.5f);
    Release();
    EXPECT_FALSE(Playing(wheel.rotateSound));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
