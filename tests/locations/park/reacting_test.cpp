// The park's reacting behaviours: seats that sit dolls down with their hands emptied, riders marked shown or not by
// their height, things shown only in their room, a tint that takes one trigger at a time, the spawner's sounds and
// the sounds of a place.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/shared/ambient_sound.hpp"
#include "locations/park/shared/follower.hpp"
#include "locations/park/shared/riders_shown.hpp"
#include "locations/park/shared/room_only.hpp"
#include "locations/park/shared/seats.hpp"
#include "locations/park/shared/tint_on_touch.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;
using Status = Extensions::MWEVisibility::VisibleStatus;

// Makes only the pool manager; each test loads a room of its own with just the parts it needs. The
// helpers look things up by name, so they work only after that room is loaded.
class Reacting : public LocationTest {
protected:
    Reacting() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~Reacting() override {
        // Destroying is skipped when the manager is already gone, but the static Instance is
        // cleared either way, so the next test does not find the old one.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // How many controllers play the clip now.
    int Playing(const Ref<Engine::AudioClip>& clip) {
        // A clip without a pool gives 0, and empty places in a pool are passed over. The pool
        // named in the condition is the clip's set of sound controllers and hides the member of
        // the same name.
        int n = 0;
        if (const auto* pool = sound->Pool(*clip))
            for (const Ref<Core::MWAudioController>& c : *pool)
                n += c && c->IsPlaying() ? 1 : 0;
        return n;
    }
    MWECharacterController& Doll(const char* name) { return Component<MWECharacterController>(name); }
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(Reacting, ASeatSitsItsDollDownWithHerHandsEmptiedAndShutUntilSheLeaves) {
    Room(R"(
- name: Bench
  at: [0, -1]
  use: toys/socket
  with: {id: 64180, tag: Default\Character, size: [3, 3]}
  MWCBrisko1HandDisabler: {}
  MWCBrisko1CharacterSit: {}
  children:
    - name: Girl
      use: characters/girl
      children:
        - {name: Cup, use: toys/draggable, with: {id: 64181, picture: "emoji:🥤", tags: [{socketTag: {name: Default\CharRightHand}}]}}
)");
    MWECharacterController& girl = Doll("Girl");
    // Being a child of the girl does not put the cup in her hand, so the hand's socket is given it
    // here. The count asserted below makes sure that the later 0 means a dropped cup and not one
    // that was never held.
    girl.socketData.rightHand->Receive(Thing("Cup"), false, true);
    Frames(2);
    ASSERT_EQ(girl.socketData.rightHand->Count(), 1);
    // Switching the component off and on makes it deal with a doll who is already on the bench,
    // without a new arrival.
    Component<MWCBrisko1CharacterSit>("Bench").SetActive(false);
    Component<MWCBrisko1CharacterSit>("Bench").SetActive(true);
    Frames(2);
    EXPECT_EQ(girl.charState(), Extensions::CharState::Sitting);
    EXPECT_EQ(girl.socketData.rightHand->Count(), 0) << "the cup was dropped";
    EXPECT_FALSE(girl.socketData.rightHand->Get<Engine::Collider2D>()->Enabled());
    // The left hand held nothing, yet it is shut as well, so neither hand can take a thing while
    // she sits.
    EXPECT_FALSE(girl.socketData.leftHand->Get<Engine::Collider2D>()->Enabled());

    // She is received first so that the removal after it has a doll to let go.
    Component<MWSocket>("Bench").Receive(Thing("Girl"), false, true);
    Component<MWSocket>("Bench").Remove(Thing("Girl"));
    Frames(2);
    EXPECT_TRUE(girl.socketData.rightHand->Get<Engine::Collider2D>()->Enabled()) << "free again once she left";
}

TEST_F(Reacting, RidersAboveTheLimitAreMarkedOutOfViewAndOnlyKnownTargetsCount) {
    Room(R"(
- {name: Limit, at: [0, 1]}
- name: Ride
  MWIdentifier: {ID: 64182}
  children:
    - {name: Girl, use: characters/girl, at: [-2, 1]}
    - {name: Boy, use: characters/boy, at: [2, 1.5]}
- name: Marks
  MWCBrisko1CharacterVisibilityHandler: {targets: [{_target: /Ride, _objectId: 64182}], limit_y: /Limit}
)");
    auto& marks = Component<MWCBrisko1CharacterVisibilityHandler>("Marks");
    // Reads the mark kept on the doll, not whether her picture is being drawn.
    auto status = [&](const char* name) { return Doll(name).Visibility()->isVisibleStatus; };
    marks.HandleAllTargetVisibilityByY();
    // The limit stands at y = 1. The girl at 1 is not above it and stays visible; the boy at 1.5
    // is above it and is marked invisible.
    EXPECT_EQ(status("Girl"), Status::Visible) << "exactly at the limit is in view";
    EXPECT_EQ(status("Boy"), Status::Invisible);
    // There is one target, so 0 is the only good index, and these are its neighbours on both
    // sides. Had either been accepted, the boy would be visible again.
    for (int index : {-1, 1}) {
        marks.SetTargetChildrenVisible(index);
        EXPECT_EQ(status("Boy"), Status::Invisible) << "index " << index;
    }
    // A good index reaches the children of that target: the girl, visible until now, is marked
    // without regard to her height.
    marks.SetTargetChildrenInvisible(0);
    EXPECT_EQ(status("Girl"), Status::Invisible);
}

TEST_F(Reacting, ThingsOfARoomShowOnlyThereFromTheFirstRoomChange) {
    AllowError("room.RoomName null"); // at each of the two room changes
    AllowError("room.RoomName null");
    Room(R"(
- {name: Sign, MWCBrisko1DisableByRoom: {room: {RoomName: Entrance}, targets: [./Board]}, children: [{name: Board}]}
- {name: Nameless, MWCBrisko1DisableByRoom: {targets: [./Board]}, children: [{name: Board}]}
)");
    Engine::SceneObject& board = Find("Sign/Board");
    auto enter = [&](const char* name) {
        // The room change is announced directly, without moving a camera, and carries nothing but
        // the room's name.
        Core::MWCameraManager::Instance->onRoomChanged.Raise(Core::RoomInformations{.RoomName = name});
    };
    enter("Arcade");
    EXPECT_FALSE(board.ActiveSelf());
    enter("Entrance");
    EXPECT_TRUE(board.ActiveSelf());
    // This board was active from the start and has to stay so through both changes, each of which
    // logs one of the errors allowed above.
    EXPECT_TRUE(Find("Nameless/Board").ActiveSelf()) << "without its own room it switches nothing";
}

TEST_F(Reacting, ATintTakesOneTriggerAtATime) {
    Room(R"(
- name: Booth
  use: toys/tappable
  with: {picture: "emoji:🎟️"}
  MWIdentifier: {ID: 64183}
- name: Window
  SpriteRenderer: {color: [1, 1, 1, 1]}
  MWCMallSoundManager: {sound: sounds/ding, interuptable: true, is3D: false}
  MWCBrisko1OnTriggerColor: {RTargets: [{_target: /Booth, _objectId: 64183}], target: ., onReceiveColor: [1, 0.8, 0.2, 1], onReceiveColorDuration: 1,
                             colorChangeSoundManager: .}
)");
    auto window = Named("Window").Get<Engine::SpriteRenderer>();
    // The booth has no position of its own in the room, so it stands at the origin, where this tap
    // lands. The window is its own object and is tinted through the booth listed in RTargets.
    Tap({0, 0});
    EXPECT_EQ(window->GetColor(), (Color{1, 0.8f, 0.2f, 1}));
    RunFor(0.5f);
    // This tap falls in the middle of the tint, which lasts 1 s. Had it started the tint again,
    // the window would keep the colour until about 1.5 s; the check at about 1 s finds it white.
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_EQ(window->GetColor(), Color::White()) << "the second tap did not start the tint again";
}

TEST_F(Reacting, TheLastThingOutOfASpawnerSoundsOnlyAsItsRunningOut) {
    Room(R"(
- name: Balloons
  use: toys/spawner
  with: {tag: Park\Balloon}
  MWEBrisko1SpawnerSounds: {spawner: ".#MWClickSpawner", spawnSound: sounds/magic, emptySound: sounds/boing}
  children:
    - name: Pool
      children:
        - {name: Red, use: toys/draggable, with: {id: 64184, picture: "emoji:🎈", tags: [{socketTag: {name: Park\Balloon}}]}}
        - {name: Blue, use: toys/draggable, with: {id: 64185, picture: "emoji:🎈", tags: [{socketTag: {name: Park\Balloon}}]}}
)");
    auto& sounds = Component<MWEBrisko1SpawnerSounds>("Balloons");
    // Each balloon is dragged to a different side, three units from the box.
    auto takeOne = [&](Vec2 to) { // out of the box and away, so that it is not put back
        Press({0, 0});
        DragTo(to);
        Release();
    };
    // One of the two balloons is still inside after this, so the ordinary spawn sound is due.
    takeOne({3, 0});
    EXPECT_EQ(Playing(sounds.spawnSound), 1);
    EXPECT_EQ(Playing(sounds.emptySound), 0);
    // Lets the first balloon's sound run out. Without the wait it could still be counted when the
    // second balloon is checked for making no spawn sound.
    RunFor(1.2f);
    takeOne({-3, 0});
    EXPECT_EQ(Playing(sounds.spawnSound), 0) << "the last one out";
    EXPECT_EQ(Playing(sounds.emptySound), 1);
}

TEST_F(Reacting, APlacesSoundsComeAtItsIntervalsUntilStopped) {
    // Both ends of the interval are 1.5, which leaves nothing to chance in the timing; the single
    // clip set below does the same for the choice of sound.
    Room(R"(- {name: Gate, MWCBrisko1BackgroundSound: {interval: [1.5, 1.5]}})");
    auto& place = Component<MWCBrisko1BackgroundSound>("Gate");
    const Ref<Engine::AudioClip> bird = Clip("bird"); // a second long
    place.sounds = {bird};
    place.StartLoopRandomSound();
    std::vector<int> heard;
    // The bird sings from 1.5 to 2.5 s and again from 3.0 s, so the four moments find it silent,
    // heard, silent, heard. The sound at 3.2 s also shows that the interval runs from start to
    // start: counted from the end of the first, the next would come at 4.0 s.
    for (float at : {1.4f, 0.2f, 1.2f, 0.4f}) { // 1.4, 1.6, 2.8, 3.2 s
        RunFor(at);
        heard.push_back(Playing(bird));
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0, 1}));
    place.StopLoopRandomSound();
    RunFor(1.2f);
    EXPECT_EQ(Playing(bird), 0);
    RunFor(1.5f);
    EXPECT_EQ(Playing(bird), 0) << "no sound after the stop";
}

TEST_F(Reacting, AFollowerTakesItsTargetsAlong) {
    Room(R"(
- {name: Kite, MWIdentifier: {ID: 64186}}
- {name: Hand, at: [1, 2], MWCBrisko1FollowMe: {targets: [{_target: /Kite, _objectId: 64186, _typeId: "Engine:Mirrowen.Engine.Transform"}]}}
)");
    Frames(1);
    // The kite starts at the origin, so one frame has carried it all the way to the hand's
    // position.
    EXPECT_EQ(Named("Kite").GetTransform().Position(), (Vec3{1, 2, 0}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
