// The balloon game played with fingers over a room: the asked kind and count pay and draw the next, a wrong tap
// shakes the sign, a bomb pops each balloon around it once, and the fast balloons and the zoomed-out field change
// the sky and multiply the pay. The spawn draw and the push of a pop are tested on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/balloons/balloon.hpp"
#include "features/minigames/balloons/balloon_counter.hpp"
#include "features/minigames/balloons/balloon_game.hpp"
#include "features/minigames/balloons/balloon_spawner.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_powerups.hpp"
#include "features/minigames/minigame_screens.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Plays the balloon overlay with taps, and a second game in a room beside it, and checks counts,
// pay, power-ups and what becomes of each balloon. The Balloons fixture goes through the start
// screen, then stops and empties the sky, so a test meets just the balloons it lays out. Results
// are read from the sign, the controller and the hearts currency. RoomBalloonGame builds its game
// from text and checks that two games keep to their own sky, sign and controller. SpawnDraw opens
// no game and calls the draw on a bare spawner.
struct Balloons : MinigameTest {
    MinigameController_Balloon* game = nullptr;
    BalloonCounter* counter = nullptr;
    BalloonSpawner* sky = nullptr;

    Balloons() {
        game = dynamic_cast<MinigameController_Balloon*>(&Open("overlays/balloons"));
        // Read after Open, since the sign and the sky belong to the overlay it opens.
        counter = BalloonCounter::Instance.Get();
        sky = BalloonSpawner::Instance.Get();
        std::vector<Ref<Engine::SceneObject>> screens = game->ShownScreens();
        EXPECT_EQ(screens.size(), 1u) << "the game opens on its start screen";
        // A fatal ASSERT cannot be used in a constructor, so the check above goes on after a
        // failure and the index needs this guard.
        if (!screens.empty())
            TapWidget(screens[0]->GetInChildren<MinigameStartScreen>()->playButton->Owner());
        // The sky stops sending balloons and is emptied, so that each test lays out its own.
        Engine::StopAllRoutines(*sky);
        // A copy of the list, so that destroying the children at once cannot change what the loop
        // walks over.
        const std::vector<Engine::Transform*> spawned = sky->balloonsRoot->Children();
        for (Engine::Transform* child : spawned)
            Engine::DestroyImmediate(child->Owner());
        Frames(1);
    }
    // The balance itself, not what this game earned, so tests take a reading first and compare the
    // difference.
    int Hearts() const { return game->heartsCurrency->Amount(); }
    // Gives the name of the kind's object under "Balloon templates", so each text must match that
    // name exactly. The switch has no default, which lets the compiler warn when a kind is added
    // and not named here.
    std::string Kind(BalloonType type) const {
        switch (type) {
        case BalloonType::RedHeart:
            return "Red heart";
        case BalloonType::PurpleHeart:
            return "Purple heart";
        case BalloonType::YellowHeart:
            return "Yellow heart";
        case BalloonType::YellowBubble:
            return "Yellow bubble";
        case BalloonType::GreenBuuble:
            return "Green bubble";
        case BalloonType::Fox:
            return "Fox";
        case BalloonType::Bear:
            return "Bear";
        case BalloonType::Bomb:
            return "Bomb";
        }
        return {};
    }
    // Differs from the asked kind in every case: Bear when Fox is asked, and Fox for anything
    // else.
    BalloonType OtherKind() const {
        return counter->Asked() == BalloonType::Fox ? BalloonType::Bear : BalloonType::Fox;
    }
    // A balloon of the kind standing still at a place of the sky (relative to its middle).
    BalloonBehaviour& Balloon(BalloonType type, Vec2 at) {
        Engine::SceneObject& original = Find("Balloon templates/" + Kind(type));
        auto* made = Engine::SceneObject::Instantiate(original, sky->balloonsRoot.Get());
        // Switched on by hand, so the copy appears whether or not its template is active.
        made->SetActive(true);
        // Places are offsets from (71.25, 24): {-3, 0} puts the balloon at x 68.25, y 24.
        made->GetTransform().SetPosition({71.25f + at.x, 24 + at.y, 0});
        // A test that wants movement must set the velocity after this call, as the one about
        // floating off the top does.
        made->Get<Engine::Rigidbody2D>()->SetVelocity({0, 0});
        return *made->Get<BalloonBehaviour>();
    }
    // Taps a quarter of a unit above the balloon's own position, which is read at the moment of
    // the tap.
    void TapBalloon(BalloonBehaviour& b) {
        const Vec3 at = b.GetTransform().Position();
        Tap(Pixel({at.x, at.y + 0.25f}));
    }
    // The text on the sign, read apart from balloonCount so that a test can check that the two
    // agree.
    std::string Shown() const { return counter->balloonCounter->text; }
};

TEST_F(Balloons, TheAskedKindCountsDownAndPaysAtZeroAWrongOneShakesTheSign) {
    const BalloonType asked = counter->Asked();
    const int count = counter->balloonCount;
    // The drawn count lies between 3 and 5. A value outside ends the test here, as the loop below
    // lays out one balloon for each.
    ASSERT_GE(count, 3);
    ASSERT_LE(count, 5);
    ASSERT_EQ(Shown(), std::to_string(count));
    const int before = Hearts();

    BalloonBehaviour& wrong = Balloon(OtherKind(), {-3, 0});
    Frames(1);
    TapBalloon(wrong);
    EXPECT_TRUE(wrong.Popped());
    EXPECT_TRUE(counter->wrongAnswear->ActiveSelf()) << "a wrong tap shakes the sign and shows the cross";
    EXPECT_EQ(counter->balloonCount, count);
    EXPECT_EQ(Hearts(), before) << "a wrong pop costs nothing and pays nothing";
    // The cross is shown for less than this time, and no further pop is needed to put it away.
    RunFor(0.3f);
    EXPECT_FALSE(counter->wrongAnswear->ActiveSelf());

    for (int i = 0; i < count; ++i) {
        // The balloons are set 1.5 apart from x -4, so a fifth one stands at x 2. Each is tapped
        // before the next is made. With a count of 3 the sign goes to 2, 1 and 0.
        BalloonBehaviour& right = Balloon(asked, {-4.f + 1.5f * static_cast<float>(i), -1});
        Frames(1);
        TapBalloon(right);
        EXPECT_EQ(counter->balloonCount, count - i - 1);
        EXPECT_EQ(Shown(), std::to_string(count - i - 1));
    }
    // The reward comes once for the whole count, not once a balloon. The hearts balance and the
    // game's own tally rise by the same amount, while the mission counter goes up by one.
    EXPECT_EQ(Hearts(), before + game->rewardAmount) << "a finished count pays the game's reward";
    EXPECT_EQ(game->rewardsCollected, game->rewardAmount);
    EXPECT_EQ(game->missionCounter, 1);
    EXPECT_TRUE(counter->correctAnswear->ActiveSelf());
    // In the pause after a finished count an asked balloon counts on below zero and pays nothing.
    BalloonBehaviour& late = Balloon(asked, {3, 1.5f});
    Frames(1);
    TapBalloon(late);
    EXPECT_EQ(counter->balloonCount, -1);
    EXPECT_EQ(Hearts(), before + game->rewardAmount);
    // Long enough to outlast the pause. The new count replaces the -1 instead of being added to
    // it, which is why at least 3 is expected again.
    RunFor(1.1f);
    EXPECT_FALSE(counter->correctAnswear->ActiveSelf());
    EXPECT_GE(counter->balloonCount, 3) << "a new count is drawn";
    EXPECT_EQ(Shown(), std::to_string(counter->balloonCount));
}

TEST_F(Balloons, ABombPopsEachBalloonAroundItOnceAndOnlyTheAskedOnesCount) {
    const BalloonType asked = counter->Asked();
    // Set by hand so that two asked pops leave 3. A drawn count of 3 would fall to 1, and one
    // already low could reach zero and bring a payout and a new draw into the test.
    counter->balloonCount = 5;
    BalloonBehaviour& bomb = Balloon(BalloonType::Bomb, {0, 0});
    // The others are held as Ref because they may be destroyed while the test runs: a Ref then
    // tests false, where a plain reference would dangle. From the bomb they stand 1.2, 1.3 and 1.5
    // away, and the far one 5.5.
    Ref<BalloonBehaviour> first(&Balloon(asked, {1.2f, 0}));
    Ref<BalloonBehaviour> second(&Balloon(asked, {-1.2f, 0.5f}));
    Ref<BalloonBehaviour> other(&Balloon(OtherKind(), {0, -1.5f}));
    Ref<BalloonBehaviour> far(&Balloon(asked, {5.5f, 0}));
    // A second bomb in the blast goes off too and finds the same balloons again: they still pop once.
    Ref<BalloonBehaviour> chained(&Balloon(BalloonType::Bomb, {0.6f, 0.8f}));
    // The second bomb is 1.0 from the first and almost 5 from the far balloon, so the chain does
    // not reach that one either.
    Frames(1);
    TapBalloon(bomb);
    Frames(2);
    EXPECT_TRUE(first->Popped());
    EXPECT_TRUE(second->Popped());
    EXPECT_TRUE(other->Popped());
    EXPECT_TRUE(chained->Popped());
    EXPECT_FALSE(far->Popped()) << "out of the blast";
    EXPECT_EQ(counter->balloonCount, 3) << "each of the two asked balloons counts once, though each has two colliders";
    EXPECT_FALSE(counter->wrongAnswear->ActiveSelf()) << "a balloon the blast popped shakes nothing";
    // A popped balloon stays as an object for a while, so Popped() is read before this wait and
    // the Refs are tested after it.
    RunFor(1.2f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(other);
    EXPECT_TRUE(far);
}

TEST_F(Balloons, APopBesideABalloonInTheSamePlacePushesItNowhere) {
    // Two balloons in one place have no direction between them. Dividing that zero offset by its
    // zero length would give NaN for the push.
    BalloonBehaviour& popped = Balloon(OtherKind(), {0, 0});
    BalloonBehaviour& same = Balloon(OtherKind(), {0, 0});
    BalloonBehaviour& beside = Balloon(OtherKind(), {1, 0});
    Frames(1);
    // Popped directly, since a tap on this place could land on either of the two balloons.
    popped.DestroyBalloon();
    Frames(3);
    const Vec2 v = same.Owner().Get<Engine::Rigidbody2D>()->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    const Vec3 at = same.GetTransform().Position();
    // A velocity that is not finite would spread to the position as the physics steps, so both are
    // checked after a few frames.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_GT(beside.Owner().Get<Engine::Rigidbody2D>()->Velocity().x, 0) << "a neighbour is pushed away";
}

TEST_F(Balloons, FastBalloonsAndTheZoomedFieldChangeTheSkyAndMultiplyThePay) {
    auto* fast = Find("Balloon buttons/Power-ups/Fast balloons").Get<Powerups_SpeedUp>().Get();
    auto* zoom = Find("Balloon buttons/Power-ups/Zoom out").Get<Powerup_ZoomOut>().Get();
    auto* bombs = Find("Balloon buttons/Power-ups/Bombs").Get<Powerup_Bombs>().Get();
    // Each power-up has a currency of its own and gets one unit, enough for the single use the
    // test makes of it.
    fast->powerupCurrency->SetAmount(1);
    zoom->powerupCurrency->SetAmount(1);
    bombs->powerupCurrency->SetAmount(1);
    // Noted before the first tap, because the checks that follow are relative to the untouched
    // sky.
    const int minSpeed = sky->balloonMinVelocity, maxSpeed = sky->balloonMaxVelocity;
    const float pause = sky->secondsBetweenSpawns;
    const std::size_t kinds = sky->balloonTemplates.size();

    TapWidget(fast->PowerUpButton->Owner());
    EXPECT_TRUE(game->isSpeedUp);
    EXPECT_EQ(sky->balloonMinVelocity, minSpeed + fast->speedUpAmount);
    EXPECT_EQ(sky->balloonMaxVelocity, maxSpeed + fast->speedUpAmount);
    const int before = Hearts();
    // Called directly, so that the factor is seen without any balloon: fast balloons pay five
    // times the reward, which for a reward of 3 would be 15.
    game->AddReward();
    EXPECT_EQ(Hearts(), before + 5 * game->rewardAmount);

    TapWidget(zoom->PowerUpButton->Owner());
    // Nothing switched the fast balloons off by hand; starting the zoom ended them and gave the
    // sky its old speed back.
    EXPECT_FALSE(game->isSpeedUp) << "one power-up at a time";
    EXPECT_EQ(sky->balloonMinVelocity, minSpeed);
    EXPECT_TRUE(game->isZoomOut);
    // The field changes its size over time, so the scale is read only once that has finished.
    RunFor(1.1f);
    EXPECT_NEAR(sky->balloonsRoot->LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(sky->secondsBetweenSpawns, pause - 0.1f, 1e-5);
    const int zoomed = Hearts();
    game->AddReward();
    // Twice the reward and not ten times, so the factor of the fast balloons went with them.
    EXPECT_EQ(Hearts(), zoomed + 2 * game->rewardAmount);

    TapWidget(bombs->PowerUpButton->Owner());
    EXPECT_FALSE(game->isZoomOut);
    RunFor(1.1f);
    EXPECT_NEAR(sky->balloonsRoot->LocalScale().x, 1, 1e-4);
    // Zooming in took the pause down by 0.1 and leaving adds 0.25, which makes 0.15 more than at
    // the start.
    EXPECT_NEAR(sky->secondsBetweenSpawns, pause + 0.15f, 1e-5) << "the zoom gives back more than it took";
    ASSERT_EQ(sky->balloonTemplates.size(), kinds + 1);
    // The bomb joins the sky's templates as one more entry at the end of the list.
    EXPECT_EQ(sky->balloonTemplates.back(), bombs->bombTemplate);
    // The X button ends the power-up, and the list returns to its old length.
    TapWidget(bombs->XButton->Owner());
    EXPECT_EQ(sky->balloonTemplates.size(), kinds);
}

TEST_F(Balloons, ABalloonThatFloatsOffTheTopGoesWithoutAPop) {
    const int count = counter->balloonCount;
    // The asked kind is used because a pop of it would show in the count.
    BalloonBehaviour& away = Balloon(counter->Asked(), {0, 3.5f});
    const Ref<BalloonBehaviour> gone(&away);
    // Three units a second for two seconds would carry it from 3.5 to 9.5 above the middle of the
    // sky.
    away.Owner().Get<Engine::Rigidbody2D>()->SetVelocity({0, 3});
    RunFor(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(counter->balloonCount, count) << "not counted";
}

// A balloon game placed in a room (as in the yard) beside the overlay game: each sky's balloons are judged by its own
// sign, each sign pays through its own controller, and each game's power-ups change its own sky, whichever started
// first. The room's game opens and closes by activation, and every opening starts afresh.
struct RoomBalloonGame : MinigameTest {
    RoomBalloonGame() {
        // The room is built inactive, so the game does not start until a test opens it. Fox is the
        // only template and the only icon, which makes every balloon sent an asked one. The reward
        // of 3 and the top speed of 1 are the numbers the tests check later.
        Room(R"(
- name: Room game
  active: false
  children:
    - {name: Point 1, at: [-4, -2]}
    - {name: Point 2, at: [0, -2]}
    - {name: Point 3, at: [4, -2]}
    - {name: Point 4, at: [6, -2]}
    - name: Templates
      active: false
      children:
        - {name: Fox, use: minigames/balloons/balloon, with: {kind: Fox, picture: art/minigames/balloons/fox}}
    - name: Sky
      BalloonSpawner: {secondsBetweenSpawns: 0.4, balloonMinVelocity: 0, balloonMaxVelocity: 1, balloonsRoot: .,
                       spawnPoints: [../Point 1, ../Point 2, ../Point 3, ../Point 4], balloonTemplates: [../Templates/Fox],
                       counter: ../Sign}
    - name: Controller
      MinigameController: {rewardAmount: 3, heartsCurrency: rewards/currencies/hearts, backgroundSound: sounds/game_music}
    - name: Sign
      BalloonCounter: {correctAnswear: ./Right, wrongAnswear: ./Wrong, controller: ../Controller,
                       icons: [./Fox#BalloonTypeHolder]}
      children:
        - {name: Fox, BalloonTypeHolder: {type: Fox}}
        - {name: Right, active: false}
        - {name: Wrong, active: false}
)");
        root = &Find("Room game");
        roomSky = Find("Room game/Sky").Get<BalloonSpawner>().Get();
        roomSign = Find("Room game/Sign").Get<BalloonCounter>().Get();
        roomGame = Find("Room game/Controller").Get<MinigameController>().Get();
        // Cleared so that nothing from before stands in these shared places when a game starts;
        // the first test below checks that the room's sign then takes its place.
        BalloonCounter::Instance = {};
        BalloonSpawner::Instance = {};
    }
    // Used for the first opening and for later ones alike. Activating the root is all that starts
    // the game, and setting it inactive closes it.
    void OpenRoomGame() {
        root->SetActive(true);
        Frames(2);
    }
    // A balloon the sky sends, moved to a place of its own so that no pop reaches another.
    static BalloonBehaviour& Sent(BalloonSpawner& sky, Vec3 at) {
        // Made by the sky's own Spawn and not copied from a template, so that the balloon belongs
        // to this sky and is judged by its sign.
        Ref<Engine::SceneObject> made = sky.Spawn();
        EXPECT_TRUE(made);
        made->GetTransform().SetPosition(at);
        return *made->Get<BalloonBehaviour>();
    }
    // One the sky sends of the asked kind; the others go again at once.
    static BalloonBehaviour& SentOfKind(BalloonSpawner& sky, BalloonType kind, Vec3 at) {
        // The sky chooses the kind itself, so this keeps drawing until the right one comes. The
        // limit makes a kind that is missing from the templates end as a failure instead of an
        // endless loop.
        for (int i = 0; i < 200; ++i) {
            BalloonBehaviour& b = Sent(sky, at);
            if (b.balloonType == kind)
                return b;
            Engine::DestroyImmediate(b.Owner());
        }
        ADD_FAILURE() << "the sky never sent the asked kind";
        // The failure is already recorded; a balloon of whatever kind is returned because the
        // caller needs a valid reference.
        return Sent(sky, at);
    }
    Engine::SceneObject* root = nullptr;
    BalloonSpawner* roomSky = nullptr;
    BalloonCounter* roomSign = nullptr;
    MinigameController* roomGame = nullptr;
};

TEST_F(RoomBalloonGame, TheRoomGameAndTheOverlayGameEachCountPayAndChangeTheirOwnSky) {
    OpenRoomGame();
    ASSERT_EQ(BalloonCounter::Instance.Get(), roomSign) << "the room's game started first";
    ASSERT_EQ(roomSign->Asked(), BalloonType::Fox);
    const int roomCount = roomSign->balloonCount;
    // Far to the left of the room's spawn points, which lie between x -4 and 6.
    Sent(*roomSky, {-20, 0, 0}).DestroyBalloon();
    Frames(1);
    EXPECT_EQ(roomSign->balloonCount, roomCount - 1);
    root->SetActive(false);
    Frames(1);

    auto& overlay = dynamic_cast<MinigameController_Balloon&>(Open("overlays/balloons"));
    // Found by path and not through the shared instance, which the room's sign took first.
    auto* sign = Find("Balloon buttons/Sign").Get<BalloonCounter>().Get();
    auto* sky = Find("Balloon game/Balloons").Get<BalloonSpawner>().Get();
    Engine::StopAllRoutines(*sky);
    const BalloonType asked = sign->Asked();
    // Two asked pops finish this count: the first shows which sign judges the balloon, the second
    // which controller pays.
    sign->balloonCount = 2;
    SentOfKind(*sky, asked, {60, 24, 0}).DestroyBalloon();
    Frames(1);
    EXPECT_EQ(sign->balloonCount, 1) << "the overlay's balloons are judged by the overlay's sign";
    EXPECT_EQ(roomSign->balloonCount, roomCount - 1) << "and not by the room's, which started first";
    const int hearts = overlay.heartsCurrency->Amount();
    SentOfKind(*sky, asked, {82, 24, 0}).DestroyBalloon();
    Frames(1);
    EXPECT_EQ(overlay.rewardsCollected, overlay.rewardAmount) << "the overlay's sign pays through its controller";
    EXPECT_EQ(overlay.heartsCurrency->Amount(), hearts + overlay.rewardAmount);
    // The room's game had one pop but no finished count, so any reward here would have come from
    // the overlay's sign.
    EXPECT_EQ(roomGame->rewardsCollected, 0);

    auto* bombs = Find("Balloon buttons/Power-ups/Bombs").Get<Powerup_Bombs>().Get();
    auto* fast = Find("Balloon buttons/Power-ups/Fast balloons").Get<Powerups_SpeedUp>().Get();
    const std::size_t kinds = sky->balloonTemplates.size();
    const int speed = sky->balloonMaxVelocity;
    bombs->Activate();
    EXPECT_EQ(sky->balloonTemplates.size(), kinds + 1);
    // The one template is the Fox from the room's text.
    EXPECT_EQ(roomSky->balloonTemplates.size(), 1u) << "the room's sky gets no bombs";
    bombs->Deactivate();
    fast->Activate();
    EXPECT_EQ(sky->balloonMaxVelocity, speed + fast->speedUpAmount);
    EXPECT_EQ(roomSky->balloonMaxVelocity, 1);
    fast->Deactivate();
}

TEST_F(RoomBalloonGame, ClosedAndOpenedAgainItSendsBalloonsAndStartsAnOpeningOfItsOwn) {
    OpenRoomGame();
    EXPECT_EQ(MinigameController::Running(), roomGame);
    // The first pop finishes this count and pays the 3. The second falls into the pause that
    // follows, so it adds nothing to the reward, and its balloon is still going when the room
    // closes.
    roomSign->balloonCount = 1;
    Sent(*roomSky, {-20, 0, 0}).DestroyBalloon();
    Ref<BalloonBehaviour> popped(&Sent(*roomSky, {-24, 0, 0}));
    popped->DestroyBalloon();
    Frames(1);
    EXPECT_EQ(roomGame->rewardsCollected, 3);
    EXPECT_TRUE(roomSign->correctAnswear->ActiveSelf());

    // Closed in the middle of the sign's show and of a pop.
    root->SetActive(false);
    Frames(1);
    EXPECT_EQ(MinigameController::Running(), nullptr) << "a closed game is not the running one";
    // Longer than the sign's show or a popped balloon's going takes in an open game, so the
    // reopening meets both long overdue.
    RunFor(3);
    const std::size_t left = roomSky->balloonsRoot->Children().size();

    OpenRoomGame();
    // The show was cut off by the closing, so opening has to put the sign back to rest by itself.
    EXPECT_FALSE(roomSign->correctAnswear->ActiveSelf()) << "the sign is at rest";
    EXPECT_GE(roomSign->balloonCount, 3) << "and asks anew";
    EXPECT_EQ(roomGame->rewardsCollected, 0) << "each opening counts its own";
    EXPECT_EQ(MinigameController::Running(), roomGame);
    EXPECT_FALSE(popped) << "a balloon popped as the game closed finishes going";
    // With 0.4 seconds between spawns this leaves time for a new balloon.
    RunFor(1);
    EXPECT_GT(roomSky->balloonsRoot->Children().size(), left - 1) << "the sky sends balloons again";
}

struct SpawnDraw : Mirrowen::Testing::WorldTest {
    // The points are linked to the spawner directly, so it does not matter that their names repeat
    // from one case to the next.
    BalloonSpawner& Sky(int points) {
        auto& sky = Make("Sky").Add<BalloonSpawner>();
        for (int i = 0; i < points; ++i)
            sky.spawnPoints.emplace_back(&Make("Point " + std::to_string(i)).GetTransform());
        return sky;
    }
};

TEST_F(SpawnDraw, NeverTheLastPointNorOneBesideThePreviousAndItAlwaysEnds) {
    struct Case {
        int points;
        bool apart; // whether a point away from the previous one always exists
    };
    // With 5 points 0 to 3 can be drawn, and each has another more than one away: after 1 there is
    // 3, after 2 there is 0. With 4 points 0 to 2 can be drawn and nothing is far enough from 1,
    // so the rule about neighbours has to give way for the draw to end.
    for (const Case c : {Case{7, true}, Case{5, true}, Case{4, false}, Case{3, false}, Case{2, false}}) {
        BalloonSpawner& sky = Sky(c.points);
        std::set<int> seen;
        // Starts from the spawner's own initial value, so the first draw is held to the rule as
        // well.
        int previous = sky.prevIndex;
        for (int i = 0; i < 200; ++i) {
            const int index = sky.DrawSpawnIndex();
            ASSERT_GE(index, 0) << c.points << " points";
            ASSERT_LT(index, c.points - 1) << "the last point is never drawn";
            if (c.apart) {
                EXPECT_GT(std::abs(index - previous), 1) << c.points << " points";
            }
            seen.insert(index);
            previous = index;
        }
        // For 7 points these are the six indices 0 to 5; 200 draws make it very unlikely that one
        // is missed by chance.
        EXPECT_EQ(static_cast<int>(seen.size()), c.points - 1) << "every drawable point comes up";
        Engine::DestroyImmediate(sky.Owner());
    }
    // With a single point the rule about the last one gives way, as nothing else could be drawn.
    // With no points the result is -1, which is not a valid index, so a caller has to check for
    // it.
    EXPECT_EQ(Sky(1).DrawSpawnIndex(), 0) << "one point is all there is";
    EXPECT_EQ(Sky(0).DrawSpawnIndex(), -1);
}

} // namespace
} // namespace Mirrowen::Features::Testing
