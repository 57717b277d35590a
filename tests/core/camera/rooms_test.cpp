/*
 * Drives the camera manager from room to room and checks what follows: where the camera stands,
 * how wide its viewport is, who is told, and what the room's music does. The tests share the
 * fixture's table of Hall (-10 to 10, the start room), Kitchen (20 to 40) and Attic (50 to 60).
 * Most start the game first, then call GoToRoom with a fraction of the room and a delay in
 * seconds. Music and parallax are also driven by direct calls, so a position or tilt can be set
 * without moving the camera or the device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera/camera_fixture.hpp"
#include "core/camera/parallax.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/rooms/room_state_update_behaviour.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::TouchScript;

struct Rooms : CameraTest {
    float Half() { return camera->HalfCameraWidth(); }
    // Gives the manager's own entry, not a copy: 0 is the Hall, 1 the Kitchen, 2 the Attic. Tests
    // change limits and flags through it and compare its address with CurrentRoom.
    RoomInformations& Entry(int i) { return general->rooms[static_cast<std::size_t>(i)]; }
};

TEST_F(Rooms, TheCameraEntersARoomAtTheAskedFractionOfItsWidth) {
    StartGame();
    ASSERT_EQ(camera->CurrentRoom(), &Entry(0));
    EXPECT_EQ(CameraX(), 0) << "the game opens in the middle of its start room";
    int changes = 0;
    camera->onRoomChanged.Add(nullptr, [&](const RoomInformations&) { ++changes; });
    struct Case {
        const char* room;
        float start;
        bool changed;
        float x; // NAN: the remembered x
    };
    const float h = Half();
    // The cases run in order and build on each other. With h = 6.83, fraction 0 stands at 26.83,
    // half a view in from the left limit, and 1.5 is held to the right end at 33.17. A negative
    // fraction keeps the x the camera had: 26.83 for the second case, 33.17 for the last.
    // Listeners can be told again even when the room stays the same, as the third and fourth cases
    // show.
    for (const Case& c : {Case{"Kitchen", 0, true, 20 + h}, Case{"Kitchen", -0.1f, false, 20 + h},
                          Case{"Kitchen", 1.5f, true, 40 - h}, Case{"Kitchen", -1, true, 40 - h}}) {
        changes = 0;
        EXPECT_TRUE(camera->GoToRoom(c.room, c.start, 0));
        EXPECT_EQ(changes, c.changed ? 1 : 0) << c.start;
        EXPECT_NEAR(CameraX(), c.x, 1e-4) << c.start;
    }
    EXPECT_FALSE(camera->GoToRoom("Cellar", 0, 0));
    AllowError("Room is null");
    // Has a name and limits but is not an entry of the table, so the camera must stay in the
    // Kitchen.
    RoomInformations unknown = Room("Cellar", 0, 1);
    camera->GoToRoom(&unknown, 0, 0);
    EXPECT_EQ(camera->CurrentRoom(), &Entry(1));
}

TEST_F(Rooms, ALaterChangeReplacesAPendingDelayedOne) {
    StartGame();
    camera->GoToRoom("Kitchen", 0.5f, 2);
    Frames(1);
    EXPECT_EQ(camera->CurrentRoom(), &Entry(0));
    camera->GoToRoom("Attic", 0.5f, 0);
    // Runs past the 2 seconds the Kitchen was due in; had the first request survived, it would
    // take the camera out of the Attic here.
    RunFor(3);
    EXPECT_EQ(camera->CurrentRoom(), &Entry(2));
    camera->GoToRoom("Kitchen", 0.5f, 1);
    RunFor(1.1f);
    EXPECT_EQ(camera->CurrentRoom(), &Entry(1)) << "alone, a delayed change happens";
}

TEST_F(Rooms, GoingToTheStartRoomLetsGoOfHeldObjectsFirst) {
    StartGame();
    camera->GoToRoom("Kitchen", 0.5f, 0);
    MakeToy("Cup", {30, 1});
    // The pixel is worked out after the move to the Kitchen, because it depends on where the
    // camera stands.
    TouchScript::Down(1, Pixel({30, 1}));
    Frames(1);
    // Added only now, so the single "room changed" in the log comes from the return to the start
    // room. Its place at the end shows that the cup was released and dropped before anyone heard
    // of the new room.
    camera->onRoomChanged.Add(nullptr, [&](const RoomInformations&) { log.push_back("room changed"); });
    camera->ShowFirstRoomNow();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Cup down", "Cup up", "Cup fall", "room changed"}));
}

TEST_F(Rooms, ARoomWithoutSliderKeepsTheCameraStill) {
    Entry(1).DisableSliderInThisRoom = true;
    StartGame();
    camera->GoToRoom("Kitchen", 0.5f, 0);
    const float x = CameraX();
    TouchScript::Down(1, Pixel({30, 1}));
    Frames(1);
    // A drag of two units over empty scenery, with no toy under the finger.
    TouchScript::Move(1, Pixel({28, 1}));
    Frames(1);
    EXPECT_EQ(CameraX(), x);
    // Ten pixels from the left edge, where a carried object would otherwise scroll the view; the
    // flag stops this way of moving too.
    EXPECT_FALSE(camera->Scroll({10, 500}));
}

TEST_F(Rooms, ACarriedObjectNearAnEdgeScrollsOncePerFrame) {
    Engine::Screen::SetSize(1000, 500);
    StartGame();
    const float x = CameraX();
    EXPECT_FALSE(camera->Scroll({500, 400})) << "away from the edges";
    Frames(1);
    EXPECT_TRUE(camera->Scroll({50, 400}));
    // The target lies 1 unit to the left; one frame covers half of the way.
    EXPECT_NEAR(CameraX(), x - 1 * (30.f / 60), 1e-4);
    // The second call must neither move the camera nor report a scroll, or the speed would depend
    // on how often it is called in a frame.
    EXPECT_FALSE(camera->Scroll({50, 400})) << "once per frame";
}

TEST_F(Rooms, SlideInertiaDecaysAndPlacementsNarrowTheViewToNarrowRooms) {
    StartGame();
    camera->LerpDelta = 10;
    Frames(1);
    // A frame takes off 8/60 of the speed: 10 becomes 8.667.
    EXPECT_NEAR(camera->LerpDelta, 10 * (1 - 8.f / 60), 1e-3);
    RunFor(3);
    // Exactly zero: shrinking by a share each frame would only come close to it, so the remainder
    // has to be cut off.
    EXPECT_EQ(camera->LerpDelta, 0);

    camera->GoToRoom("Attic", 0.5f, 0);
    // The share of the screen's width the Attic fills: 10 units over a view height of 7.68 is a
    // shape of 1.302, and 1.302 / 1.778 = 0.732. The rest is split evenly, leaving 0.134 on each
    // side.
    const float share = 10 / (2 * 3.84f) / (1280.f / 720);
    EXPECT_NEAR(view->rect.width, share, 1e-4);
    EXPECT_NEAR(view->rect.x, (1 - share) / 2, 1e-4);
    // The Hall's 20 units exceed the full view's 13.65, so the viewport must open up again
    // completely.
    camera->GoToRoom("Hall", 0.5f, 0);
    EXPECT_EQ(view->rect, (Engine::Rect{0, 0, 1, 1}));
}

TEST_F(Rooms, ARoomNarrowerThanTheScreenIsEnteredWithTheViewItNarrowedTo) {
    StartGame();
    // The hall is wider than the view, the attic (50 to 60) narrower: entering it at an edge narrows the viewport,
    // and the camera stands where the narrowed view fits, its middle, not where the wide view's half would put it;
    // back in the hall, the wide view's half holds again.
    camera->GoToRoom("Attic", 0, 0);
    // Half of the narrowed view is 5, and 50 + 5 = 55; the wide half of 6.83 would give 56.83.
    EXPECT_NEAR(CameraX(), 55, 1e-2);
    EXPECT_NEAR(camera->CameraBounds()->Rect().xMin(), 50, 1e-2);
    camera->GoToRoom("Hall", 0, 0);
    EXPECT_NEAR(CameraX(), -10 + 3.84f * 1280 / 720, 1e-3);
    EXPECT_NEAR(camera->CameraBounds()->Rect().xMin(), -10, 1e-3);
}

TEST_F(Rooms, BoundsGrowUpwardAndAShakeRunsOnce) {
    StartGame();
    MWCameraBounds& bounds = *view->Get<MWCameraBounds>();
    view->orthographicSize = 5;
    bounds.bonusHeight = 2;
    Frames(1);
    const Rectangle r = bounds.Rect();
    // An orthographic size of 5 is a height of 10, and the bonus makes it 12. All of it is added
    // on top, so the bottom stays at -5, the top goes to 7, and the centre, which is what y holds,
    // rises to 1.
    EXPECT_FLOAT_EQ(r.height, 12);
    EXPECT_FLOAT_EQ(r.y, 1);
    bounds.bonusHeight = 0;
    const Vec3 at = view->GetTransform().Position();
    camera->HitCamera();
    Frames(2);
    EXPECT_TRUE(bounds.Shaking);
    // Asked for again in the middle of a shake. The position must afterwards equal the saved one
    // exactly, so a shifted position must not be taken for the resting place.
    bounds.Shake();
    RunFor(0.3f);
    EXPECT_FALSE(bounds.Shaking);
    EXPECT_EQ(view->GetTransform().Position(), at);
    EXPECT_NEAR(view->orthographicSize, 5, 1e-4);
}

// Adds three clips of 441000 / 44100 = 10 seconds each, longer than any run here, and a music room
// tied to the Hall.
struct RoomMusic : Rooms {
    Ref<Engine::AudioClip> a{Engine::AudioClip::Create("a", 441000, 1, 44100)};
    Ref<Engine::AudioClip> b{Engine::AudioClip::Create("b", 441000, 1, 44100)};
    Ref<Engine::AudioClip> c{Engine::AudioClip::Create("c", 441000, 1, 44100)};
    MWRoom* room = nullptr;

    void MakeRoom(std::vector<MWRoom::BackgroundAudioInterpolation::AudioInterpolateData> ranges) {
        auto& o = Make("Hall");
        // Kept inactive until the tag and the ranges are filled in, so the room does not wake up
        // without them.
        o.SetActive(false);
        room = &o.Add<MWRoom>();
        room->RoomTag.RoomName = "Hall";
        room->backgroundAudioInterpolation.soundData = std::move(ranges);
        room->backgroundAudioInterpolation.volumeMultiplier = 0.8f;
        o.SetActive(true);
    }
};

TEST_F(RoomMusic, TwoRangesPlayAloneInsideAndCrossFadeBetween) {
    StartGame();
    Entry(0).leftLimit = -100; // wide enough for every position to be reachable
    Entry(0).rightLimit = 100;
    MakeRoom({{a, 0, 0.4f}, {b, 0.6f, 1}});
    Frames(1);
    EXPECT_EQ(Entry(0).room.Get(), room);
    struct Case {
        float p;
        Engine::AudioClip* one;
        float volumeOne;
        Engine::AudioClip* two;
        float volumeTwo;
    };
    // `a` ends at 0.4 and `b` begins at 0.6. At 0.5 each has half of the 0.8 multiplier, 0.4;
    // inside a range its clip has the full 0.8 and the other source holds no clip. In the last
    // case `b` stays on the second source instead of moving to the first.
    for (const Case& k : {Case{0.2f, a.Get(), 0.8f, nullptr, 0}, Case{0.5f, a.Get(), 0.4f, b.Get(), 0.4f},
                          Case{0.8f, nullptr, 0, b.Get(), 0.8f}}) {
        room->UpdateBackgroundMusic(k.p);
        EXPECT_EQ(room->sourceOne->Clip().Get(), k.one) << k.p;
        EXPECT_EQ(room->sourceOne->IsPlaying(), k.one != nullptr) << k.p;
        EXPECT_NEAR(room->sourceOne->Volume(), k.volumeOne, 1e-4) << k.p;
        EXPECT_EQ(room->sourceTwo->Clip().Get(), k.two) << k.p;
        EXPECT_NEAR(room->sourceTwo->Volume(), k.volumeTwo, 1e-4) << k.p;
    }
    // Values above 1 are held to 1.
    room->backgroundAudioInterpolation.SetVolume(1.5f);
    EXPECT_EQ(room->backgroundAudioInterpolation.Volume(), 1);
}

TEST_F(RoomMusic, AMiddleTrackGoesOnUndisturbedAsTheCameraMoves) {
    StartGame();
    Entry(0).leftLimit = -100;
    Entry(0).rightLimit = 100;
    MakeRoom({{a, 0, 0.2f}, {b, 0.3f, 0.7f}, {c, 0.8f, 1}});
    Frames(1);
    room->UpdateBackgroundMusic(0.5f);
    RunFor(1);
    const float played = room->sourceOne->Time();
    ASSERT_GT(played, 0.9f);
    // All three positions lie inside the middle range, 0.3 to 0.7, so the clip must simply play
    // on. A restart would set its time back below `played`.
    for (float p : {0.45f, 0.55f, 0.6f})
        room->UpdateBackgroundMusic(p);
    EXPECT_EQ(room->sourceOne->Clip(), b);
    EXPECT_GE(room->sourceOne->Time(), played) << "no restart";
    EXPECT_FALSE(room->sourceTwo->IsPlaying());
}

TEST_F(RoomMusic, LeavingTheRoomSilencesItAndComingBackRestoresIt) {
    StartGame();
    MakeRoom({{a, 0, 1}});
    Frames(1);
    room->UpdateBackgroundMusic(0.5f);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    EXPECT_EQ(room->sourceOne->Volume(), 0);
    EXPECT_TRUE(room->sourceOne->IsPlaying()) << "it plays on silently";
    // No UpdateBackgroundMusic call follows: entering the room has to bring the volume back by
    // itself. The one range covers the whole room, so the position does not matter.
    camera->GoToRoom("Hall", 0.5f, 0);
    EXPECT_NEAR(room->sourceOne->Volume(), 0.8f, 1e-4);
    room->SetMute(true);
    EXPECT_TRUE(room->Mute());
    Ref<MWRoom> found;
    EXPECT_TRUE(MWRoom::TryGet(found, [](const MWRoom& r) { return r.RoomTag.RoomName == "Hall"; }));
    EXPECT_FALSE(MWRoom::TryGet(found, [](const MWRoom& r) { return r.RoomTag.RoomName == "Cellar"; }));
    EXPECT_TRUE(room->IsInThisRoom());
}

TEST_F(Rooms, TheLastRoomOtherThanTheStartIsRemembered) {
    StartGame();
    auto* name = new ScriptableStringValue();
    auto* percent = new ScriptableFloatValue();
    auto& memory = Make("Memory").Add<RoomStateUpdateBehaviour>();
    memory._lastRoom = Ref<ScriptableStringValue>(name);
    memory._lastRoomPercent = Ref<ScriptableFloatValue>(percent);
    Frames(1);
    // Entering the start room, even at another fraction, must leave both values as they were
    // created.
    camera->GoToRoom("Hall", 1, 0);
    EXPECT_EQ(name->Value(), "");
    EXPECT_EQ(percent->Value(), 0);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    EXPECT_EQ(name->Value(), "Kitchen");
    EXPECT_NEAR(percent->Value(), 0.5f, 1e-4);
    // The behaviour goes first because it refers to the two values, which the test created and has
    // to destroy itself.
    Engine::DestroyImmediate(memory.Owner());
    Engine::DestroyImmediate(*name);
    Engine::DestroyImmediate(*percent);
}

// Background layers that lean with the device are switched off: the component takes itself off at the end of its
// first frame, before it has leaned anything, in the start room as in any other.
TEST_F(Rooms, ParallaxLayersStayWhereTheyAre) {
    StartGame();
    Engine::Input::SetAcceleration({1, 0, 0});
    for (const char* room : {"Hall", "Kitchen"}) {
        SCOPED_TRACE(room);
        auto& scenery = Make(std::string("Scenery ") + room);
        auto& near = Make("Near", &scenery);
        auto& parallax = scenery.Add<MWParalax>();
        parallax.layers = {Ref<Engine::SceneObject>(&Make("Far", &scenery)), Ref<Engine::SceneObject>(&near)};
        EXPECT_FALSE(parallax.update) << "off from its creation";
        // Counted with the component already listening, so one fewer after the frame means that it
        // took its own listener away.
        const std::size_t listeners = camera->onRoomChanged.Count();
        // Tells the listeners of the room without moving the camera, which covers the start room
        // and another one alike.
        camera->onRoomChanged.Raise(*general->ReturnReferencedRoom(room));
        Frames(1);
        EXPECT_FALSE(scenery.Get<MWParalax>()) << "taken off at the end of its first frame";
        EXPECT_EQ(camera->onRoomChanged.Count(), listeners - 1) << "and no longer told of rooms";
        Frames(10);
        // `near` is the second layer. The first has no lean of its own even at full tilt, so
        // checking that one would prove nothing.
        EXPECT_EQ(near.GetTransform().LocalPosition().x, 0);
    }
}

// How the layers ease after a tilt: the later a layer, the farther it goes, up to 0.2 a layer at 0.4 of gravity.
TEST_F(Rooms, ParallaxLayersEaseAfterTheTiltTheLaterOnesFarther) {
    auto& scenery = Make("Scenery");
    std::vector<Ref<Engine::SceneObject>> layers;
    for (const char* name : {"Far", "Middle", "Near"})
        layers.emplace_back(&Make(name, &scenery));
    // This test runs no frames, so the component does not take itself off; Lean is called by hand
    // with its own time step.
    auto& parallax = scenery.Add<MWParalax>();
    struct Case {
        float tilt, lean; // the eased tilt reached, -1 to 1
    };
    // Held long enough for the easing to arrive: a tilt past 0.4 to either side is a full one.
    for (const Case& c : {Case{1, 1}, Case{0.2f, 0.5f}, Case{-0.2f, -0.5f}, Case{-3, -1}, Case{0, 0}}) {
        SCOPED_TRACE(c.tilt);
        parallax.layers = layers;
        for (int frame = 0; frame < 600; ++frame)
            parallax.Lean(c.tilt, 1.f / 60);
        EXPECT_NEAR(parallax.acceleration, c.lean, 1e-4f);
        for (std::size_t i = 0; i < layers.size(); ++i)
            EXPECT_NEAR(layers[i]->GetTransform().LocalPosition().x, static_cast<float>(i) * 0.2f * c.lean, 1e-4f);
    }
    // One frame eases the tilt by a sixth of a second's worth and the layers by a fourteenth's.
    parallax.acceleration = 0;
    // A y and z other than zero show that leaning changes x alone.
    layers[2]->GetTransform().SetLocalPosition({0, 1, 2});
    parallax.Lean(1, 1.f / 60);
    EXPECT_NEAR(parallax.acceleration, 0.1f, 1e-6f);
    // The layer follows the tilt already eased in this call: its goal is 0.4 * 0.1 = 0.04, and
    // 14/60 of the way there is 0.0093.
    EXPECT_EQ(layers[2]->GetTransform().LocalPosition(), (Engine::Vec3{0.4f * 0.1f * 14 / 60, 1, 2}));
}

} // namespace
} // namespace Mirrowen::Core::Testing
