// The space room: the teleporter sends a doll from its pod to the room on its screen with the camera, a second press
// calls the trip off, and a save ends a trip at once; the projector runs its film and stops it; the music button
// starts its tune once.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/museum/space_room/music_button.hpp"
#include "locations/museum/space_room/projector.hpp"
#include "locations/museum/space_room/teleporter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three destinations: the lobby and the cave each with their arrival place in their room, and a closet whose place
// takes nobody.
const char* const Teleporter = R"(
- name: Teleporter
  MWCTeleporter: {spacePodInteriorSock: ./Pod, sprites: ./Screen, teleporterClick: ./Button, left: ./Left, right: ./Right, animSpeed: 0.1, RanimationSprites: {_target: ./Sparkles}, teleportSound: sounds/laser_zap, autoStart: AUTO}
  children:
    - name: Pod
      at: [-3, -3]
      layer: 8
      BoxCollider2D: {size: [1.6, 2], isTrigger: true}
      MWSocket: {socketTag: {name: Default\CharStandArea}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
    - name: Screen
      at: [0, 2]
      children:
        - name: Lobby
          SpriteRenderer: {sprite: "emoji:🏛️"}
          children:
            - {name: Lobby pad, at: [10, -5.2], layer: 8, BoxCollider2D: {size: [1.6, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true}}
            - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Lobby}, startLocation: 0.5}}
        - name: Cave
          SpriteRenderer: {sprite: "emoji:🦴", enabled: false}
          children:
            - {name: Cave pad, at: [27, -5.2], layer: 8, BoxCollider2D: {size: [1.6, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true}}
            - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Cave}, startLocation: 0.5}}
        - name: Closet
          SpriteRenderer: {sprite: "emoji:🚪", enabled: false}
          children:
            - {name: Closet shelf, at: [4, -5.2], layer: 8, BoxCollider2D: {size: [1.6, 1], isTrigger: true}, MWSocket: {socketTag: {name: Museum\Nothing}}}
            - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Lobby}, startLocation: 0.5}}
    - {name: Button, at: [0, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Left, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Sparkles
      at: [-3, -2]
      active: false
      children: [{name: Frame 1, active: false}, {name: Frame 2, active: false}, {name: Frame 3, active: false}]
- {name: Girl, use: characters/girl, at: [-5.5, -3.4]}
- {name: Ball, use: toys/draggable, at: [5, -3.3], with: {id: 90, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)";

// The rooms lie side by side along x: the space room from -6.8 to 6.8, the lobby on to 20.4 and
// the cave on to 34. The places in the scene must keep to these ranges: the lobby pad at x 10 and
// the cave pad at x 27 lie in their own rooms, while the closet shelf at x 4 is still in the space
// room.
class TeleporterTest : public LocationTest {
protected:
    // The rooms are listed before any scene loads, because Open and the navigators of the scene
    // ask for them by name.
    TeleporterTest() {
        general->rooms.push_back(CameraTest::Room("Space room", -6.8f, 6.8f));
        general->rooms.push_back(CameraTest::Room("Lobby", 6.8f, 20.4f));
        general->rooms.push_back(CameraTest::Room("Cave", 20.4f, 34));
    }
    // The scene text needs the YAML words, so the flag is turned into one here. Text of one's own
    // has to go through the overload with two arguments: a lone string would convert to bool and
    // land here as true.
    void Open(bool autoStart = false) { Open(autoStart ? "true" : "false", nullptr); }
    // With a traveller in the pod before the teleporter starts, as a room loaded from a save may hold her.
    void Open(const char* autoStart, const char* traveller) {
        WakePoses();
        std::string scene = Teleporter;
        // AUTO is the last value inside the teleporter's braces, so the text put in its place may
        // carry more fields after a comma. "false, animationIsPlaying: true, curr: 1" sets three
        // fields that way.
        scene.replace(scene.find("AUTO"), 4, autoStart);
        LoadRoom(scene);
        camera->GoToRoom("Space room", 0.5f, 0);
        if (traveller) {
            // ASSERT_TRUE leaves the function with a plain return, so Open and Board have to
            // return void.
            ASSERT_TRUE(Component<MWSocket>("Pod").Receive(Thing(traveller), false, true));
        }
        // The scene's components get their first frames here, with the traveller already in the
        // pod. What a test checks right after Open is therefore the state the teleporter has
        // reached by itself, without a press.
        Frames(3);
        teleporter = &Component<MWCTeleporter>("Teleporter");
        pod = &Component<MWSocket>("Pod");
    }
    // Puts the doll (or the thing) into the pod, and waits for it to settle there.
    void Board(const char* who = "Girl") {
        ASSERT_TRUE(pod->Receive(Thing(who)));
        RunFor(0.6f);
    }
    // The buttons are children of the teleporter, so the tap goes to the world position of the
    // button and still hits it if the teleporter is moved in the scene.
    void Press(const char* button) {
        const Engine::Vec3 at = Named(button).GetTransform().Position();
        Tap({at.x, at.y});
    }
    // With no current room this gives an empty name, so a comparison fails in the test instead of
    // reading through a null pointer.
    std::string CameraRoom() { return camera->CurrentRoom() ? camera->CurrentRoom()->RoomName : ""; }
    bool GirlTouchable() { return Thing("Girl").Physics()->DraggableCollider()->Enabled(); }
    // This reads the frame's own switch, apart from that of its parent Sparkles. The tests look at
    // both, since a frame left on would show again as soon as the sparkles came back.
    bool Shown(const char* frame) { return Named(frame).ActiveSelf(); }
    // A destination is shown or hidden through its renderer and not by switching its object off,
    // because its pad and its navigator are its children and are needed whatever the screen shows.
    bool OnScreen(const char* destination) { return Named(destination).Get<Engine::SpriteRenderer>()->Enabled(); }
    Ref<MWDraggableObject> On(const char* place) { return Component<MWSocket>(place).FirstChild(); }

    // Both pointers are null until Open has loaded the scene, so each test calls Open before it
    // uses them or Board.
    MWCTeleporter* teleporter = nullptr;
    MWSocket* pod = nullptr;
};

// The scene has three sparkle frames of 0.1 s each, so a trip takes 0.3 s. The waits in the tests
// below are chosen around that length.
TEST_F(TeleporterTest, ATripShowsTheSparklesAndBringsTheDollAndTheCameraToTheRoomOnTheScreen) {
    Open();
    Press("Button");
    EXPECT_FALSE(teleporter->animationIsPlaying) << "an empty pod goes nowhere";
    EXPECT_FALSE(Named("Sparkles").ActiveSelf());
    Board();
    Press("Button");
    ASSERT_TRUE(teleporter->animationIsPlaying);
    EXPECT_TRUE(Shown("Frame 1"));
    EXPECT_FALSE(GirlTouchable()) << "no finger pulls her out on the way";
    EXPECT_TRUE(Sounding(teleporter->teleportSound));
    // This is just past the first frame's 0.1 s, so the second frame shows and the doll must still
    // be in the pod.
    RunFor(0.12f);
    EXPECT_FALSE(Shown("Frame 1"));
    EXPECT_TRUE(Shown("Frame 2"));
    EXPECT_EQ(On("Pod"), Ref<MWDraggableObject>(&Thing("Girl")));
    RunFor(0.25f); // three frames of 0.1 s since the press
    EXPECT_FALSE(teleporter->animationIsPlaying);
    EXPECT_FALSE(Named("Sparkles").ActiveSelf());
    EXPECT_FALSE(Shown("Frame 3"));
    EXPECT_EQ(pod->Count(), 0);
    EXPECT_EQ(On("Lobby pad"), Ref<MWDraggableObject>(&Thing("Girl")));
    EXPECT_TRUE(GirlTouchable());
    // The doll is on the pad as soon as the trip ends, but the camera gets a second to arrive
    // before its room is checked.
    RunFor(1);
    EXPECT_EQ(CameraRoom(), "Lobby");
}

// The trip is stopped at 0.12 s, while the second frame shows. The third press has to show Frame 1
// again and not go on from Frame 2.
TEST_F(TeleporterTest, ASecondPressCallsTheTripOffAndAThirdStartsAgainFromTheFirstFrame) {
    Open();
    Board();
    Press("Button");
    RunFor(0.12f);
    Press("Button");
    EXPECT_FALSE(teleporter->animationIsPlaying);
    EXPECT_FALSE(Shown("Frame 1"));
    EXPECT_FALSE(Shown("Frame 2"));
    EXPECT_FALSE(Sounding(teleporter->teleportSound));
    EXPECT_TRUE(GirlTouchable()) << "she can be taken out of the pod again";
    // The stopped trip had less than 0.2 s to go, so a full second would bring out an ending that
    // was still pending.
    RunFor(1);
    EXPECT_EQ(On("Pod"), Ref<MWDraggableObject>(&Thing("Girl"))) << "she never left";
    EXPECT_EQ(CameraRoom(), "Space room");
    Press("Button");
    EXPECT_TRUE(teleporter->animationIsPlaying);
    EXPECT_TRUE(Shown("Frame 1"));
    EXPECT_FALSE(Shown("Frame 2"));
}

// The index curr runs from 0 to 2 in the order of the scene: lobby, cave, closet. One step left of
// 0 gives 2, and one step right of 2 gives 0.
TEST_F(TeleporterTest, TheArrowsGoRoundTheScreenAndTheChoiceAtTheArrivalCounts) {
    Open();
    EXPECT_TRUE(OnScreen("Lobby"));
    Press("Left");
    EXPECT_EQ(teleporter->curr, 2) << "left of the first is the last";
    EXPECT_TRUE(OnScreen("Closet"));
    EXPECT_FALSE(OnScreen("Lobby"));
    Press("Right");
    EXPECT_EQ(teleporter->curr, 0) << "right of the last is the first";
    Board();
    Press("Button");
    // The trip began with the lobby on the screen, and this moves curr from 0 to 1 before it ends.
    // The doll and the camera must both go to the cave, so the destination is read at the arrival
    // and not at the press.
    Press("Right");
    EXPECT_TRUE(teleporter->animationIsPlaying) << "the arrows do not stop a trip";
    EXPECT_TRUE(OnScreen("Cave"));
    RunFor(2);
    EXPECT_EQ(On("Cave pad"), Ref<MWDraggableObject>(&Thing("Girl")));
    EXPECT_EQ(CameraRoom(), "Cave");
}

TEST_F(TeleporterTest, ASaveDuringATripPutsTheDollAtItsEndAtOnceAndLeavesTheCamera) {
    Open();
    Board();
    Press("Button");
    RunFor(0.12f);
    // No frame runs between this call and the checks after it, so the doll must have been moved
    // within the call itself. Only then does the save find her at her destination and not halfway.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(teleporter->animationIsPlaying);
    EXPECT_EQ(On("Lobby pad"), Ref<MWDraggableObject>(&Thing("Girl")));
    EXPECT_TRUE(GirlTouchable());
    EXPECT_FALSE(Shown("Frame 2"));
    RunFor(1);
    EXPECT_EQ(CameraRoom(), "Space room");
    EXPECT_EQ(On("Lobby pad"), Ref<MWDraggableObject>(&Thing("Girl"))) << "the stopped trip does not end later";
}

// Left of the lobby is the closet, whose shelf asks for the tag Museum\Nothing. The refused doll
// must still leave the pod and get her collider back, or she could not be picked up any more.
TEST_F(TeleporterTest, ADollThePlaceRefusesFallsInThePodsRoomAndCanBePickedUpAgain) {
    Open();
    Press("Left");
    Board();
    Press("Button");
    RunFor(0.5f);
    EXPECT_FALSE(teleporter->animationIsPlaying);
    EXPECT_EQ(pod->Count(), 0);
    EXPECT_EQ(Component<MWSocket>("Closet shelf").Count(), 0);
    EXPECT_TRUE(GirlTouchable());
    // 6.8 is the right edge of the space room, where the lobby begins.
    EXPECT_LT(Thing("Girl").WorldPositionX(), 6.8f) << "she stays in the space room";
}

TEST_F(TeleporterTest, ATripStoredUnderWayEndsAtTheStartWithTheDollAndTheCameraAtItsDestination) {
    // The stored index 1 is the cave, while the scene itself has the lobby's picture on and the
    // cave's off. The teleporter therefore has to bring the screen in line with curr when it
    // starts, besides ending the trip.
    Open("false, animationIsPlaying: true, curr: 1", "Girl");
    EXPECT_FALSE(teleporter->animationIsPlaying);
    EXPECT_EQ(On("Cave pad"), Ref<MWDraggableObject>(&Thing("Girl")));
    EXPECT_TRUE(OnScreen("Cave")) << "the screen shows the stored destination";
    EXPECT_FALSE(OnScreen("Lobby"));
    RunFor(1);
    EXPECT_EQ(CameraRoom(), "Cave");
    EXPECT_TRUE(GirlTouchable());
}

// The ball bears the same CharStandArea tag as the pod, so the pod takes it in. The tag alone must
// not set off a trip. Board waits 0.6 s, twice the length of a trip, so a wrong start would
// already have emptied the pod.
TEST_F(TeleporterTest, SetToStartByItselfItTakesOffWithADollButNotWithABall) {
    Open(true);
    Board("Ball");
    EXPECT_EQ(On("Pod"), Ref<MWDraggableObject>(&Thing("Ball"))) << "a ball goes nowhere";
    // The pod holds one thing at most, so the ball has to be out before the girl can get in.
    Carry(Thing("Ball").WorldPosition(), {4, -3});
    ASSERT_EQ(pod->Count(), 0);
    ASSERT_TRUE(pod->Receive(Thing("Girl")));
    RunFor(2);
    EXPECT_EQ(On("Lobby pad"), Ref<MWDraggableObject>(&Thing("Girl")));
}

const char* const Projector = R"(
- name: Projector
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumProjector: {animationTransform: /Film, defaultTransform: /Still, animSpeed: 0.5, loop: LOOP}
- name: Film
  at: [2, 1]
  children: [{name: Frame 1, active: false}, {name: Frame 2, active: false}, {name: Frame 3, active: false}]
- {name: Still, at: [2, 1]}
- name: Music
  at: [4, -2]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumPlaySwitchingMusic: {clickSound: sounds/switch_click, switchingSound: sounds/sky_tune}
)";

class ProjectorTest : public LocationTest {
protected:
    void Open(bool loop, const std::string& extra = "") {
        std::string scene = Projector;
        // The brackets are needed: without them extra would be added to "false" only and be lost
        // when loop is true. LOOP is the last value in its braces, so extra can add fields after a
        // comma.
        scene.replace(scene.find("LOOP"), 4, (loop ? "true" : "false") + extra);
        Room(scene.c_str());
        Frames(2);
        projector = &Component<MWCMuseumProjector>("Projector");
    }
    // The frames shown, as "1", "12", or "" for none.
    std::string Shown() {
        std::string shown;
        for (const char* f : {"Frame 1", "Frame 2", "Frame 3"})
            if (Named(f).ActiveSelf())
                shown += f[6];
        return shown;
    }
    bool Still() { return Named("Still").ActiveSelf(); }

    MWCMuseumProjector* projector = nullptr;
};

TEST_F(ProjectorTest, ATapRunsTheFilmRoundAndTheNextPutsTheStillPictureBackAtOnce) {
    Open(true);
    Tap({-3, 0});
    EXPECT_TRUE(projector->isPlaying);
    EXPECT_FALSE(Still());
    // The first frame is noted right after the tap and one more after each of four steps of 0.5 s:
    // 1, then 2, 3, 1 and 2, which makes "12312".
    std::string seen = Shown();
    for (int i = 0; i < 4; ++i) {
        RunFor(0.5f);
        seen += Shown();
    }
    EXPECT_EQ(seen, "12312") << "one frame at a time, round again after the last";
    Tap({-3, 0});
    EXPECT_FALSE(projector->isPlaying);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Still());
    EXPECT_EQ(projector->curr, 0);
    Tap({-3, 0});
    EXPECT_EQ(Shown(), "1") << "the film starts from its first frame";
}

TEST_F(ProjectorTest, WithoutALoopTheFilmEndsOnNoFrameAndStaysOnUntilTheNextTap) {
    Open(false);
    Tap({-3, 0});
    // Three frames of 0.5 s end at 1.5 s, so the last one has just gone out.
    RunFor(1.6f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(projector->isPlaying);
    EXPECT_FALSE(Still());
    // The projector still counts as playing after the last frame, so this tap stops it and brings
    // the still picture back. It does not start a second showing.
    Tap({-3, 0});
    EXPECT_FALSE(projector->isPlaying);
    EXPECT_TRUE(Still());
}

TEST_F(ProjectorTest, AFilmSavedRunningRunsOnFromItsFrame) {
    // The index 2 stands for Frame 3, as curr counts from 0. The scene has every frame off and the
    // still picture on, so the projector must set both right when it starts. After 0.55 s the loop
    // has gone round to Frame 1.
    Open(true, ", isPlaying: true, curr: 2");
    EXPECT_EQ(Shown(), "3");
    EXPECT_FALSE(Still());
    RunFor(0.55f);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(ProjectorTest, TheMusicButtonClicksAtEveryTapAndStartsTheTuneOnlyWhenItIsSilent) {
    Open(true);
    MWCMuseumPlaySwitchingMusic& music = Component<MWCMuseumPlaySwitchingMusic>("Music");
    const Ref<Engine::AudioClip> tune = music.switchingSound;
    // The finger goes down and up in separate steps, so that the click can be heard while the
    // finger is still on the button.
    TouchScript::Down(1, Pixel({4, -2}));
    Frames(1);
    EXPECT_TRUE(Sounding(music.clickSound));
    TouchScript::Up(1, Pixel({4, -2}));
    Frames(2);
    ASSERT_TRUE(Sounding(tune));
    RunFor(0.5f);
    // The position in the tune is kept from before the second tap. After 0.5 s of playing, a tune
    // started again would be back near 0 and so below this value.
    float before = 0;
    for (const Ref<MWAudioController>& c : Core::MWUtilities::FindAllComponentsOfType<MWAudioController>())
        if (c->IsPlaying() && c->Source()->Clip() == tune)
            before = c->Source()->Time();
    Tap({4, -2});
    for (const Ref<MWAudioController>& c : Core::MWUtilities::FindAllComponentsOfType<MWAudioController>()) {
        if (c->IsPlaying() && c->Source()->Clip() == tune) {
            EXPECT_GT(c->Source()->Time(), before) << "the tune went on, not started again";
        }
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
