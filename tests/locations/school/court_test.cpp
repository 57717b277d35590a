// The yard's court with a doll on each spot: the rally's path for the equipment they hold, the ball's flights and
// hits, the lever's switch behind the shut locker, a doll out of view, and saves in the middle of a game.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/yard/court.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Game = MWCSchoolGamesManager::SchoolGames;

std::string Spot(const char* side, float x, const char* doll) {
    const bool left = side[0] == 'L';
    return std::string("    - name: ") + side + " spot\n      at: [" + std::to_string(x) +
           ", 0]\n      layer: 8\n      BoxCollider2D: {size: [1.4, 2.6], offset: [0, 1.3], isTrigger: true}\n"
           "      MWSocket: {socketTag: {name: Default\\CharStandArea}, maxAcceptedItems: 1}\n"
           "      MWCSchoolGamesSocket: {placeholder: ./Place}\n      children:\n"
           "        - {name: Place, active: false}\n        - {name: " +
           doll + ", use: characters/" + (left ? "girl" : "boy") +
           ", MWIdentifier: {ID: " + std::to_string(left ? 990 : 991) + "}}\n";
}

std::string Racket(const char* name, float x, int id, const char* tag) {
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🎾\", size: [0.5, 0.9], tags: [{socketTag: {name: Default\\CharRightHand}}, "
           "{socketTag: {name: Default\\CharLeftHand}}]}, MWEDataHolder: {strings: " +
           tag +
           "}, StateMachine: {machineName: Racket, startState: Ready, states: [{name: Ready}], variables: [{name: "
           "middle, kind: SceneObject, sceneObject: ./Middle, set: true}]}, children: [{name: Middle, at: [0, "
           "0.3]}]}\n";
}

// The court, its locker shut or, as a load may bring it back, standing open.
std::string CourtRoom(bool lockerOpen) {
    const std::string door = lockerOpen ? "index: 2, inverse: true" : "index: 0";
    return std::string(R"(
- name: Court
  at: [0, -3.4]
  MWCSchoolGamesManager:
    currentGame: Tennis
    gameChanger: "./Lever#MWClickableObject"
    lever: ./Lever
    web: ./Net
    leftSocket: "./Left spot#MWCSchoolGamesSocket"
    rightSocket: "./Right spot#MWCSchoolGamesSocket"
    tennisBall: ./Tennis ball
    badmintonBall: ./Shuttlecock
    ballSpeed: 1
    lockerDoor: "./Locker/Door#MWEClickObjectAnimation"
    volleyBallSockets: ./Locker/Volleyball hooks
    badmintonSockets: ./Locker/Badminton hooks
    tennisSockets: ./Locker/Tennis hooks
  children:
    - {name: Tennis ball, active: false, SpriteRenderer: {sprite: "emoji:🎾"}}
    - {name: Shuttlecock, active: false, SpriteRenderer: {sprite: "emoji:🏸"}}
    - {name: Net, at: [0, 2.4], SpriteRenderer: {sprite: "emoji:🥅"}}
    - name: Lever
      at: [5.5, 4.05]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - name: Locker
      at: [-5.5, 3]
      children:
        - {name: Volleyball hooks, at: [0, 10]}
        - {name: Badminton hooks, at: [0, 10]}
        - {name: Tennis hooks}
        - name: Door
          layer: 8
          BoxCollider2D: {size: [1.2, 2], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          MWEClickObjectAnimation: {objects: [./Shut, ./Ajar, ./Open], frameSpeed: 0.1, )") +
           door + R"(}
          children: [{name: Shut}, {name: Ajar, active: false}, {name: Open, active: false}]
)" + Spot("Left", -2.5f, "Nina") +
           Spot("Right", 2.5f, "Leo") + Racket("Red", -6, 992, "tennis") + Racket("Blue", -5, 993, "tennis") +
           Racket("Green", 5, 994, "tennis") + Racket("Feather", 6, 995, "badminton") +
           Racket("Plume", -6, 997, "badminton") +
           "- {name: Volleyball, use: toys/draggable, at: [0, -3.3], with: {id: 996, picture: \"emoji:🏐\", size: "
           "[0.6, 0.6], tags: [{socketTag: {name: Default\\CharRightHand}}, {socketTag: {name: "
           "Default\\CharLeftHand}}]}, MWEDataHolder: {strings: volley}}\n";
}

class CourtTest : public LocationTest {
protected:
    CourtTest() : CourtTest(false) {}
    explicit CourtTest(bool lockerOpen) {
        Room(CourtRoom(lockerOpen));
        Frames(2);
        court = &Component<MWCSchoolGamesManager>("Court");
        court->tennisSound = tennis = Clip("tennis");
        court->volleySound = volley = Clip("volley");
        court->badmintonSound = badminton = Clip("badminton");
    }
    Extensions::MWECharacterController& Doll(const char* name) {
        return Component<Extensions::MWECharacterController>(name);
    }
    void InHand(const char* thing, const char* doll, bool left) {
        auto& d = Doll(doll);
        (left ? d.socketData.leftHand : d.socketData.rightHand)->Receive(Thing(thing), false, true);
        Frames(2);
    }
    // The rally's points by what they are: a racket by its name, a hand as "Leo's Left hand".
    std::string Path() {
        std::string s;
        for (const Ref<Engine::Transform>& p : court->PointsList()) {
            const std::string& owner = p->Owner().Name();
            std::string label =
                owner == "Middle"
                    ? p->Parent()->Owner().Name()
                    : p->Owner().GetInParent<Extensions::MWECharacterController>(true)->Owner().Name() + "'s " + owner;
            s += (s.empty() ? "" : ", ") + label;
        }
        return s;
    }
    Vec3 BallAt() { return court->Ball()->GetTransform().Position(); }
    Vec3 At(const std::string& path) { return Named(path).GetTransform().Position(); }
    Vec3 Middle(const char* racket) { return Named(racket).GetTransform().Find("Middle")->Position(); }
    Vec3 LeftHand(const char* doll) { return Doll(doll).socketData.leftHand->GetTransform().Position(); }
    float LocalY(const std::string& path) { return Named(path).GetTransform().LocalPosition().y; }
    // Frames until the ball starts the flight from that point; the seconds it took.
    float FlightTime(int counter) {
        float seconds = 0;
        for (int i = 0; i < 120 && court->Counter() != counter; ++i) {
            Frames(1);
            seconds += 1.f / 60;
        }
        EXPECT_EQ(court->Counter(), counter);
        return seconds;
    }
    void TapLever() {
        const Vec3 at = At("Court/Lever");
        Tap({at.x, at.y});
    }
    void TapDoor() {
        const Vec3 at = At("Court/Locker/Door");
        Tap({at.x, at.y});
    }
    void Save() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); }
    void Saved() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved); }

    MWCSchoolGamesManager* court = nullptr;
    Ref<Engine::AudioClip> tennis, volley, badminton;
};

TEST_F(CourtTest, TheTennisPathFollowsTheRacketsInTheHandsOfThePlayers) {
    EXPECT_EQ(Path(), "");
    InHand("Red", "Nina", false);
    EXPECT_EQ(Path(), "Red") << "one racket alone";
    EXPECT_FALSE(court->Ball()) << "a single point flies nothing";
    InHand("Blue", "Nina", true);
    EXPECT_EQ(Path(), "Blue, Red, Blue") << "from her one racket to the other and back";
    ASSERT_TRUE(court->Ball());
    EXPECT_EQ(court->Ball()->Name(), MWCSchoolGamesManager::TennisBallName);
    Ref<Engine::SpriteRenderer> sprite = court->Ball()->Get<Engine::SpriteRenderer>();
    EXPECT_EQ(sprite->SortingLayerName(), "S_INTERACTIVE");
    EXPECT_EQ(sprite->SortingOrder(), 29182);
    InHand("Green", "Leo", false);
    EXPECT_EQ(Path(), "Green, Blue, Red") << "rebuilt from Leo's spot, his racket first";
    InHand("Feather", "Leo", true);
    EXPECT_EQ(Path(), "Green, Blue, Red") << "a badminton racket is nothing at tennis";
    Doll("Nina").socketData.leftHand->Remove(Thing("Blue"));
    Frames(2);
    EXPECT_EQ(Path(), "Red, Green, Red");
    EXPECT_EQ(Named("Court").GetTransform().ChildCount(), 8) << "one ball at a time, under the court";
}

// Red and Green: half a second a flight at ballSpeed 1, the hit sound at each racket, an arc above the line.
TEST_F(CourtTest, TheBallFliesBetweenTheRacketsWithAHitAtEachEnd) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    ASSERT_EQ(Path(), "Green, Red, Green");
    EXPECT_FALSE(Playing(tennis));
    EXPECT_NEAR(FlightTime(1), 0.5f, 0.05f);
    EXPECT_TRUE(Playing(tennis)) << "hit at Red";
    EXPECT_NEAR(BallAt().x, Middle("Red").x, 1e-3);
    float highest = -10;
    for (int i = 0; i < 120 && court->Counter() == 1; ++i) {
        Frames(1);
        highest = std::max(highest, BallAt().y);
    }
    EXPECT_GT(highest, Middle("Red").y + 0.4f) << "an arc a unit above the middle of the line";
    EXPECT_EQ(court->Counter(), 0) << "and back";
    EXPECT_NEAR(BallAt().x, Middle("Green").x, 1e-3);
    EXPECT_NEAR(FlightTime(1), 0.5f, 0.05f);
}

// Tennis to volleyball: the lever shuts the open locker, sets the net and the hooks, opens it again, and only then
// starts the volleyball rally; it does not answer meanwhile.
TEST_F(CourtTest, TheLeverSwitchesTheGameBehindTheShutLocker) {
    TapDoor();
    RunFor(0.4f);
    ASSERT_TRUE(court->LockerDoorIsOpen());
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    InHand("Volleyball", "Nina", true);
    ASSERT_TRUE(court->Ball());
    TapLever();
    EXPECT_EQ(court->currentGame, Game::VolleyBall) << "from the last game to the first";
    RunFor(0.2f);
    EXPECT_FALSE(court->LockerDoorIsOpen());
    EXPECT_NEAR(LocalY("Court/Net"), 2.4f, 1e-4) << "the net waits for the shut door";
    TapLever();
    EXPECT_EQ(court->currentGame, Game::VolleyBall) << "deaf while it switches";
    RunFor(0.25f);
    EXPECT_NEAR(LocalY("Court/Net"), 3.4f, 1e-4);
    EXPECT_NEAR(LocalY("Court/Lever"), 4.65f, 1e-4);
    EXPECT_NEAR(LocalY("Court/Locker/Volleyball hooks"), 0, 1e-4);
    EXPECT_NEAR(LocalY("Court/Locker/Tennis hooks"), 10, 1e-4);
    EXPECT_NEAR(LocalY("Court/Locker/Badminton hooks"), 10, 1e-4);
    EXPECT_EQ(court->Ball()->Name(), MWCSchoolGamesManager::TennisBallName)
        << "the rally goes on until the locker is open";
    RunFor(0.45f);
    EXPECT_TRUE(court->LockerDoorIsOpen());
    ASSERT_EQ(Path(), "Nina's Left hand, Leo's Left hand, Nina's Left hand");
    EXPECT_EQ(court->Ball().Get(), &Named("Volleyball"));
    EXPECT_EQ(Named("Volleyball").GetTransform().Parent(), &Named("Court").GetTransform()) << "out of her hand";
    EXPECT_EQ(Thing("Volleyball").SortingOrder(), 29190);
    EXPECT_THROW(Named(MWCSchoolGamesManager::TennisBallName), std::runtime_error) << "gone with the switch";
    FlightTime(1);
    EXPECT_TRUE(Playing(volley));
    EXPECT_NEAR(BallAt().x, LeftHand("Leo").x, 1e-3) << "caught by Leo's left hand";

    // On to badminton: nobody holds a badminton racket, and the volleyball falls from Nina's hand.
    TapLever();
    EXPECT_EQ(court->currentGame, Game::Badminton);
    RunFor(2);
    EXPECT_FALSE(court->Ball());
    EXPECT_FALSE(Thing("Volleyball").HaveASocketParent());
    EXPECT_LT(At("Volleyball").y, -2.5f) << "on the ground";
    EXPECT_NEAR(LocalY("Court/Net"), 2.9f, 1e-4);
    EXPECT_NEAR(LocalY("Court/Lever"), 4.34f, 1e-4);
    EXPECT_NEAR(LocalY("Court/Locker/Badminton hooks"), 0, 1e-4);
    EXPECT_TRUE(court->LockerDoorIsOpen());
}

// The locker shut: the switch is at once. A player leaving meanwhile stops the ball, not the lever.
TEST_F(CourtTest, APlayerLeavingWhileTheLeverMovesLeavesItWorking) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    TapDoor();
    RunFor(0.4f);
    TapLever();
    RunFor(0.1f);
    Component<MWSocket>("Right spot").Remove(Thing("Leo"));
    RunFor(1);
    EXPECT_FALSE(court->Switching());
    EXPECT_TRUE(Named("Court/Lever").Get<Engine::BoxCollider2D>()->Enabled()) << "the lever answers again";
    EXPECT_NEAR(LocalY("Court/Net"), 3.4f, 1e-4);
    EXPECT_TRUE(court->LockerDoorIsOpen());
    TapLever();
    RunFor(1);
    EXPECT_EQ(court->currentGame, Game::Badminton);
}

TEST_F(CourtTest, PlayersOutOfViewStopTheBallUntilAFifthOfASecondAfterTheyAreSeenAgain) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    ASSERT_TRUE(court->Ball());
    Doll("Leo").Visibility()->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Invisible;
    Doll("Leo").OnBecameInvisible.Raise(Ref<Core::MWBehaviour>(&Doll("Leo")));
    Frames(1);
    EXPECT_FALSE(court->Ball());
    EXPECT_EQ(Path(), "Red") << "Nina plays alone, with one racket: nothing flies";
    Doll("Leo").Visibility()->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Visible;
    Doll("Leo").OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&Doll("Leo")));
    RunFor(0.15f);
    EXPECT_FALSE(court->Ball());
    RunFor(0.1f);
    EXPECT_TRUE(court->Ball());
    EXPECT_EQ(Path(), "Green, Red, Green");

    // Both out of view at volleyball: the ball waits in Nina's hand, and both back together, the second rebuild
    // finds it there as the first did, and the volley goes on.
    court->currentGame = Game::VolleyBall;
    InHand("Volleyball", "Nina", true);
    ASSERT_EQ(court->Ball().Get(), &Named("Volleyball"));
    for (const char* doll : {"Leo", "Nina"}) {
        Doll(doll).Visibility()->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Invisible;
        Doll(doll).OnBecameInvisible.Raise(Ref<Core::MWBehaviour>(&Doll(doll)));
    }
    RunFor(1);
    EXPECT_FALSE(court->Ball());
    EXPECT_TRUE(Thing("Volleyball").CurrentSocketParent() == Doll("Nina").socketData.leftHand);
    EXPECT_EQ(Named("Volleyball").GetTransform().Parent(), &Doll("Nina").socketData.leftHand->GetTransform());
    for (const char* doll : {"Leo", "Nina"}) {
        Doll(doll).Visibility()->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Visible;
        Doll(doll).OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&Doll(doll)));
    }
    RunFor(0.25f);
    EXPECT_EQ(Path(), "Nina's Left hand, Leo's Left hand, Nina's Left hand");
    EXPECT_EQ(court->Ball().Get(), &Named("Volleyball"));
}

// A save puts the game at rest and a load starts it again. The volleyball stays in the hand that holds it through
// the save, so that the volley goes on after the load as a tennis rally does.
TEST_F(CourtTest, ASaveRestsTheGameAndTheLoadPlaysOnWithTheBallInHand) {
    InHand("Red", "Nina", false);
    InHand("Green", "Leo", false);
    RunFor(0.3f);
    Save();
    EXPECT_FALSE(court->Ball());
    Frames(2);
    EXPECT_THROW(Named(MWCSchoolGamesManager::TennisBallName), std::runtime_error) << "destroyed, not hidden";
    Saved();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    ASSERT_TRUE(court->Ball());
    EXPECT_EQ(court->Counter(), 0);

    court->currentGame = Game::VolleyBall;
    InHand("Volleyball", "Leo", true);
    ASSERT_EQ(Path(), "Leo's Left hand, Nina's Left hand, Leo's Left hand");
    RunFor(0.3f);
    Save();
    EXPECT_FALSE(court->Ball());
    EXPECT_TRUE(Thing("Volleyball").CurrentSocketParent() == Doll("Leo").socketData.leftHand);
    EXPECT_EQ(Named("Volleyball").GetTransform().Parent(), &Doll("Leo").socketData.leftHand->GetTransform());
    Saved();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Path(), "Leo's Left hand, Nina's Left hand, Leo's Left hand");
    EXPECT_EQ(court->Ball().Get(), &Named("Volleyball"));
}

// A pause while the door moves: the door goes on after the save, and the switch ends with the locker open.
TEST_F(CourtTest, ASaveWhileTheLockerDoorMovesLetsItFinish) {
    TapDoor();
    RunFor(0.4f);
    TapLever();
    RunFor(0.15f);
    Save();
    EXPECT_FALSE(Component<Extensions::MWEClickObjectAnimation>("Door").isPlaying) << "saved at rest";
    Saved();
    RunFor(1);
    EXPECT_TRUE(court->LockerDoorIsOpen());
    EXPECT_EQ(Component<Extensions::MWEClickObjectAnimation>("Door").index, 2);
    EXPECT_TRUE(Named("Court/Locker/Door/Open").ActiveSelf());
}

// At badminton only the badminton rackets count, and their ball is a shuttlecock of its own.
TEST_F(CourtTest, BadmintonIsPlayedWithTheBadmintonRacketsAndTheShuttlecock) {
    court->currentGame = Game::Badminton;
    InHand("Red", "Nina", false);
    InHand("Feather", "Leo", false);
    EXPECT_EQ(Path(), "Feather") << "a tennis racket is nothing at badminton";
    InHand("Plume", "Nina", true);
    EXPECT_EQ(Path(), "Plume, Feather, Plume");
    ASSERT_TRUE(court->Ball());
    EXPECT_EQ(court->Ball()->Name(), MWCSchoolGamesManager::BadmintonBallName);
    EXPECT_EQ(court->Ball()->Get<Engine::SpriteRenderer>()->SortingOrder(), 29182);
    FlightTime(1);
    EXPECT_TRUE(Playing(badminton));
    EXPECT_FALSE(Playing(tennis));
}

// A child who catches the volleyball in the air keeps it: it neither goes back to the hand nor falls.
TEST_F(CourtTest, AVolleyballCaughtInTheAirStaysWithTheFinger) {
    court->currentGame = Game::VolleyBall;
    InHand("Red", "Nina", false);
    InHand("Volleyball", "Nina", true);
    ASSERT_TRUE(court->Ball());
    RunFor(0.25f);
    const Vec3 at = At("Volleyball");
    Press({at.x, at.y});
    DragTo({at.x, at.y + 1});
    EXPECT_FALSE(court->Ball());
    EXPECT_FALSE(Thing("Volleyball").HaveASocketParent());
    RunFor(0.5f);
    EXPECT_GT(At("Volleyball").y, at.y + 0.9f) << "still in the finger, above where it was caught";
    Release();
    RunFor(1);
    EXPECT_FALSE(court->Ball()) << "nobody holds it";
}

class OpenLockerTest : public CourtTest {
protected:
    OpenLockerTest() : CourtTest(true) {}
};

// A room loaded with the locker open: the lever still shuts it before the net and the hooks move.
TEST_F(OpenLockerTest, TheLeverShutsALockerThatCameBackOpen) {
    ASSERT_TRUE(Named("Court/Locker/Door/Open").ActiveSelf());
    EXPECT_TRUE(court->LockerDoorIsOpen());
    TapLever();
    RunFor(0.3f);
    EXPECT_TRUE(Named("Court/Locker/Door/Shut").ActiveSelf());
    RunFor(0.8f);
    EXPECT_TRUE(Named("Court/Locker/Door/Open").ActiveSelf()) << "and opens it again";
    EXPECT_NEAR(LocalY("Court/Net"), 3.4f, 1e-4);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
