// The yard's baseball under real touches: a doll with the bat and one with the glove on the field play a rally whose
// third hit breaks the window, seen in the yard and from the office, until it mends itself a minute later.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/yard/baseball.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The view spans the field and a little either side of it.
constexpr float YardLeft = 222.9f, YardRight = 236.5f;

std::string Held(const char* name, float x, int id, const char* picture, const std::string& variables,
                 const std::string& children) {
    return std::string("- name: ") + name + "\n  use: toys/draggable\n  at: [" + std::to_string(x) +
           ", -3.3]\n  with: {id: " + std::to_string(id) + ", picture: \"" + picture +
           "\", size: [0.6, 0.9], tags: [{socketTag: {name: Default\\CharRightHand}}, {socketTag: {name: "
           "Default\\CharLeftHand}}]}\n  StateMachine: {machineName: Play, startState: Idle, states: [{name: Idle}], "
           "variables: [" +
           variables + "]}\n  children: [" + children + "]\n";
}

std::string Floor(const char* name, float x) {
    return std::string("- {name: ") + name + ", layer: 9, at: [" + std::to_string(x) +
           ", -3.4], BoxCollider2D: {size: [14, 0.6], offset: [0, -0.3]}, MWPlacementCollider: {}}\n";
}

class BaseballTest : public LocationTest {
protected:
    BaseballTest() {
        general->rooms.push_back(CameraTest::Room("Yard", YardLeft, YardRight));
        hit = Clip("hit");
        crash = Clip("crash");
    }
    void Yard() {
        camera->GoToRoom("Yard", 0, 0);
        Frames(1);
        LoadRoom(Floor("Yard floor", 229.7f) + "- {name: Girl, use: characters/girl, at: [" + "227" +
                 ", -3.4], MWIdentifier: {ID: 980}}\n" + "- {name: Boy, use: characters/boy, at: [" + "231" +
                 ", -3.4], MWIdentifier: {ID: 981}}\n" +
                 Held("Bat", 233, 982, "emoji:🏏",
                      "{name: middle, kind: SceneObject, sceneObject: ./Middle, set: true}",
                      "{name: Middle, at: [0, 0.7]}") +
                 Held("Glove", 225, 983, "emoji:🧤",
                      "{name: middle, kind: SceneObject, sceneObject: ./Middle, set: true}, {name: ball, kind: "
                      "SceneObject, sceneObject: ./Ball, set: true}",
                      "{name: Middle, at: [0, 0.4]}, {name: Ball, SpriteRenderer: {sprite: \"emoji:⚾\", enabled: "
                      "false}}") +
                 "- name: Window\n  at: [235, 2]\n  MWIdentifier: {ID: 984}\n"
                 "  SpriteRenderer: {sprite: \"emoji:💥\", enabled: false}\n"
                 "- name: Office window\n  at: [300, 2]\n  MWIdentifier: {ID: 985}\n"
                 "  SpriteRenderer: {sprite: \"emoji:💥\", enabled: false}\n"
                 "- name: Baseball\n  MWCSchoolBaseballPlay:\n    bat: /Bat\n    glove: /Glove\n"
                 "    yardWindow: {_target: \"/Window#SpriteRenderer\", _objectId: 984}\n"
                 "    headmasterWindow: {_objectId: 985}\n");
        Ref<MWCSchoolBaseballPlay> game = Find("Baseball").Get<MWCSchoolBaseballPlay>();
        ASSERT_TRUE(game);
        game->batHitBall = hit;
        game->windowBreak = crash;
        Frames(2);
    }
    void Save() {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
        Frames(1);
    }
    // Gives the room in view another name in the rooms table.
    void Rename(const char* from, const char* to) {
        for (Core::RoomInformations& room : general->rooms)
            if (room.RoomName == from)
                room.RoomName = to;
    }
    MWCSchoolBaseballPlay& Game() { return Component<MWCSchoolBaseballPlay>("Baseball"); }
    Ref<MWSocket> Hand(const char* doll) {
        return Component<Extensions::MWECharacterController>(doll).socketData.rightHand;
    }
    void Give(const char* thing, const char* doll) {
        const Vec3 hand = Hand(doll)->GetTransform().Position();
        Carry(Thing(thing).WorldPosition(), {hand.x, hand.y});
        ASSERT_TRUE(Thing(thing).CurrentSocketParent() == Hand(doll)) << thing << " into " << doll << "'s hand";
    }
    bool BallShown() { return Component<Engine::SpriteRenderer>("Ball").Enabled(); }
    bool Broken(const char* window) { return Component<Engine::SpriteRenderer>(window).Enabled(); }
    // Runs until the game has counted n hits; the seconds it took.
    float UntilHits(int n) {
        const double from = world.GetClock().time;
        for (int i = 0; i < 1200 && Game().Hits() < n; ++i)
            Frames(1);
        EXPECT_EQ(Game().Hits(), n);
        return static_cast<float>(world.GetClock().time - from);
    }
    // Whether the game's own controller, hanging at the game, plays the clip.
    bool Sounds(const Ref<Engine::AudioClip>& clip) {
        for (const Ref<Core::MWAudioController>& c : Named("Baseball").GetAllInChildren<Core::MWAudioController>(true))
            if (c->IsPlaying() && c->Source() && c->Source()->Clip() == clip)
                return true;
        return false;
    }
    float BallX() { return Named("Ball").GetTransform().Position().x; }
    float BatX() { return Named("Bat").GetTransform().Find("Middle")->Position().x; }

    Ref<Engine::AudioClip> hit, crash;
};

// Pitch 1 s, return 1 s, rest 2 s: a hit every 4 s; the third goes into the window, which mends a minute later.
TEST_F(BaseballTest, EveryThirdHitBreaksTheWindowInBothRoomsUntilItMendsAMinuteLater) {
    Yard();
    Give("Glove", "Girl");
    EXPECT_FALSE(BallShown()) << "one player is no game";
    Give("Bat", "Boy");
    EXPECT_TRUE(BallShown());
    EXPECT_LT(UntilHits(1), 1) << "pitched as the bat went into the hand";
    EXPECT_NEAR(BallX(), BatX(), 0.05f) << "hit at the bat";
    EXPECT_TRUE(Sounds(hit));
    EXPECT_NEAR(UntilHits(2), 4, 0.05f);
    EXPECT_NEAR(UntilHits(3), 4, 0.05f);
    EXPECT_FALSE(Broken("Window"));
    RunFor(0.95f);
    EXPECT_FALSE(Game().IsBroken()) << "still on its way to the window";
    RunFor(0.1f);
    EXPECT_TRUE(Game().IsBroken());
    EXPECT_TRUE(Broken("Window"));
    EXPECT_TRUE(Broken("Office window")) << "seen from the office too";
    EXPECT_TRUE(Sounds(crash));
    EXPECT_FALSE(BallShown()) << "gone through the window";
    EXPECT_NEAR(Named("Ball").GetTransform().LocalPosition().x, 0, 1e-4f) << "back in the glove";
    RunFor(2.05f);
    EXPECT_TRUE(BallShown()) << "pitched again";
    // While it is broken every hit comes back: the fourth 3 s after the crash, the eighteenth at 59 s.
    for (int n = 4; n <= 18; ++n)
        ASSERT_NEAR(UntilHits(n), n == 4 ? 0.9f : 4, n == 4 ? 0.1f : 0.05f) << n;
    EXPECT_TRUE(Game().IsBroken());
    RunFor(1.1f);
    EXPECT_FALSE(Game().IsBroken());
    EXPECT_FALSE(Broken("Window"));
    EXPECT_FALSE(Broken("Office window"));
    EXPECT_EQ(Game().Hits(), 0) << "the count starts again";
    UntilHits(3);
    RunFor(1.05f);
    EXPECT_TRUE(Game().IsBroken()) << "the third hit after the repair breaks it again";
}

TEST_F(BaseballTest, APlayerPickedUpStopsTheBallAndPutDownOffTheFieldKeepsItStopped) {
    Yard();
    Give("Glove", "Girl");
    Give("Bat", "Boy");
    RunFor(0.5f);
    const Vec2 boy = Component<Extensions::MWECharacterController>("Boy").WorldPosition() + Vec2{0, 1.2f};
    Press(boy);
    DragTo(boy + Vec2{0.3f, 0.5f});
    EXPECT_FALSE(BallShown());
    EXPECT_NEAR(Named("Ball").GetTransform().LocalPosition().x, 0, 1e-4f) << "back in the glove";
    // The field ends at world x 233.9, left out.
    DragTo({234.6f, boy.y});
    Release();
    RunFor(1.5f);
    ASSERT_GE(Component<Extensions::MWECharacterController>("Boy").WorldPosition().x, 233.9f);
    EXPECT_FALSE(BallShown());
    EXPECT_EQ(Game().Hits(), 0);
    Press(Component<Extensions::MWECharacterController>("Boy").WorldPosition() + Vec2{0, 1.2f});
    DragTo({231, boy.y});
    Release();
    RunFor(1.2f);
    EXPECT_TRUE(BallShown());
    EXPECT_EQ(Game().Hits(), 1);
}

// The game's sounds are its own: the same clip played by another thing meanwhile takes nothing from the game, whose
// hit still sounds at the field.
TEST_F(BaseballTest, AnotherThingsSoundOfTheSameClipLeavesTheGameItsOwn) {
    Yard();
    const Engine::SceneObject& elsewhere = Named("Office window");
    PlayOnce(*elsewhere.Get<Engine::SpriteRenderer>(), hit, {.at = elsewhere.Get<Engine::SpriteRenderer>().Get()});
    RunFor(1.1f);
    Give("Glove", "Girl");
    Give("Bat", "Boy");
    UntilHits(1);
    EXPECT_TRUE(Sounds(hit));
}

// The room in view is named by the rooms table: under another name the same place is not the yard.
TEST_F(BaseballTest, ABatTakenInAnotherRoomStartsNothingInTheYard) {
    Yard();
    Rename("Yard", "Hall");
    Give("Glove", "Girl");
    Give("Bat", "Boy");
    Rename("Hall", "Yard");
    Tap(Component<Extensions::MWECharacterController>("Boy").WorldPosition() + Vec2{0, 1.2f});
    RunFor(1.5f);
    EXPECT_EQ(Game().Hits(), 0);
    EXPECT_FALSE(BallShown());
}

// The glove's ball is known only once the glove has been in a hand: a save before that has no ball to put away, and
// neither has a game stopped before it.
TEST_F(BaseballTest, ASaveOrAStopBeforeTheGloveWasEverHeldIsQuiet) {
    Yard();
    Give("Bat", "Boy");
    Carry(Thing("Bat").WorldPosition(), {229, FloorY + 0.5f});
    EXPECT_FALSE(Thing("Bat").HaveASocketParent());
    Save();
    EXPECT_FALSE(Game().Ball());
}

TEST_F(BaseballTest, ASaveMendsABrokenWindowAndCancelsItsRepair) {
    Yard();
    Give("Glove", "Girl");
    Give("Bat", "Boy");
    RunFor(10.5f);
    ASSERT_TRUE(Game().IsBroken());
    Save();
    EXPECT_FALSE(Game().IsBroken());
    EXPECT_FALSE(Broken("Window"));
    EXPECT_FALSE(Broken("Office window"));
    EXPECT_FALSE(BallShown());
    EXPECT_EQ(Game().Hits(), 0);
    // A new game after the save breaks the window again 10 s on; the repair the save cancelled, due 60 s after the
    // first crash, does not mend it.
    Tap(Component<Extensions::MWECharacterController>("Boy").WorldPosition() + Vec2{0, 1.2f});
    RunFor(64);
    EXPECT_TRUE(Game().IsBroken());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
