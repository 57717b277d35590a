// The bathroom: the nap corner's mattresses, pillows and shelf, the toilet, the water dispenser, the hand print and
// the fan.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "daycare_fixture.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/daycare/bathroom/glass.hpp"
#include "locations/daycare/bathroom/hand_print.hpp"
#include "locations/daycare/bathroom/nap_corner.hpp"
#include "locations/daycare/bathroom/toilet.hpp"
#include "locations/daycare/bathroom/water_dispenser.hpp"
#include "locations/daycare/entrance/fan.hpp"
#include "locations/daycare/entrance/hand_prints.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEObjectAnimation;

// A mattress as the nap corner has them: laid out (frame 0) or rolled up (frame 1), its place for a child and its
// pillow place, with or without a pillow on it. N stands for its number, ID for its identifiers.
std::string Mattress(int n, float x, float y, bool pillow) {
    // The raw string needs the delimiter y because its text holds a closing bracket followed by a
    // quote, after "MatressInStore_socket (1)", which would end a plain one. The text stops inside
    // the block of Pillow_socket, and the next step builds on that.
    std::string m = R"y(
- name: Mattress N
  use: toys/draggable
  at: [X, Y]
  with: {id: ID0, picture: "emoji:🟩", size: [2.4, 0.5], tags: [{socketTag: {name: Daycare\Mattress}}]}
  MWEObjectAnimation: {objects: [./Sprites/Picture, ./Sprites/Rolled], frameSpeed: 0.05}
  MWCCharacterSocket: {character: "./Sprites/MatressInStore_socket (1)", pilowsocket: ./Sprites/Pillow_socket, blanket: ./Sprites/Blanket, placeHolder: {_target: "/Spot N"}}
  children:
    - name: Sprites
      children:
        - {name: Rolled, active: false}
        - {name: Blanket, active: false}
        - {name: "MatressInStore_socket (1)", use: toys/socket, at: [0.2, 0.4], with: {id: ID1, tag: Default\CharSleepAreaLeft, size: [2, 0.8]}}
        - name: Pillow_socket
          use: toys/socket
          at: [-0.9, 0.3]
          with: {id: ID2, tag: Daycare\Pillow, size: [0.9, 0.5]}
          MWCDaycarePilowSocket: {}
)y";
    // With children at the same depth as the other keys of Pillow_socket, the pillow starts in
    // that place. This has to be added before the Spot line, which closes the mattress's block.
    if (pillow)
        m += R"y(          children:
            - {name: Pillow N, use: toys/draggable, with: {id: ID3, picture: "emoji:🟥", size: [0.8, 0.4], tags: [{socketTag: {name: Daycare\Pillow}}]}, MWEObjectAnimation: {objects: [./Sprites/Picture, ./Sprites/Flat], frameSpeed: 0.05}, children: [{name: Sprites, children: [{name: Flat, active: false}]}]}
)y";
    // The Spot stands at the root and not below the mattress: placeHolder finds it by the absolute
    // path /Spot N, and as a child it would travel along when the mattress is carried.
    m += "- {name: Spot N, active: false}\n";
    const auto put = [&m](const std::string& key, const std::string& value) {
        for (std::size_t at = m.find(key); at != std::string::npos; at = m.find(key, at + value.size()))
            m.replace(at, key.size(), value);
    };
    // ID0 to ID3 become up to four numbers for a mattress: for n = 1 ID turns into 92, giving 920
    // to 923, and for n = 3 it gives 940 onwards. They stay clear of each other and of the shelf's
    // 900 and Anna's 905.
    put("ID", std::to_string(91 + n));
    put("Mattress N", "Mattress " + std::to_string(n));
    put("Pillow N", "Pillow " + std::to_string(n));
    put("Spot N", "Spot " + std::to_string(n));
    put("[X, Y]", "[" + std::to_string(x) + ", " + std::to_string(y) + "]");
    return m;
}

// The shelf on the left with three places, bottom first; three mattresses on the floor; a girl.
std::string NapCorner() {
    // listOfPos holds world positions, bottom place first: the shelf stands at x -4, and the
    // mattresses on it are expected at x -4 too. Only Mattress 1 brings a pillow, which leaves the
    // pillow place of Mattress 2 free to receive one.
    return R"(
- name: Shelf
  use: toys/socket
  at: [-4, 0]
  with: {id: 900, tag: Daycare\Mattress, size: [3, 3], capacity: 3}
  MWSocket: {GoToAnchorX: false, GoToAnchorY: false, MoveToAnimation: false}
  MWCDaycareMatress: {listOfPos: [[-4, -1], [-4, 0], [-4, 1]]}
- {name: Anna, use: characters/girl, at: [5.5, -3.4], MWIdentifier: {ID: 905}}
)" + Mattress(1, 0, -3, true) +
           Mattress(2, 3, -3, false) + Mattress(3, 3, 0, false);
}

class NapCornerTest : public DaycareTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(NapCorner());
    }
    bool Movable(const std::string& thing) { return Thing(thing).Enabled(); }
    Vec3 At(const std::string& thing) { return Named(thing).GetTransform().Position(); }
    // The index of the shown frame: 0 for a mattress laid out or a pillow puffed up, 1 for a
    // mattress rolled up or a pillow lying flat.
    int Look(const std::string& thing) { return Component<MWEObjectAnimation>(thing).index; }
    MWCDaycareMatress& Shelf() { return Component<MWCDaycareMatress>("Shelf"); }
};

TEST_F(NapCornerTest, AChildLyingDownIsCoveredAndHoldsTheMattressAndItsPillowUntilSheGetsUp) {
    Seat("Anna", "Mattress 1/Sprites/MatressInStore_socket (1)");
    EXPECT_TRUE(Named("Mattress 1/Sprites/Blanket").ActiveSelf());
    EXPECT_FALSE(Movable("Mattress 1"));
    EXPECT_FALSE(Movable("Pillow 1"));
    EXPECT_FALSE(Component<MWSocket>("Mattress 1/Sprites/Pillow_socket").Enabled()) << "no second pillow meanwhile";

    Empty("Mattress 1/Sprites/MatressInStore_socket (1)");
    EXPECT_FALSE(Named("Mattress 1/Sprites/Blanket").ActiveSelf());
    EXPECT_TRUE(Movable("Mattress 1"));
    EXPECT_TRUE(Movable("Pillow 1"));
    EXPECT_TRUE(Component<MWSocket>("Mattress 1/Sprites/Pillow_socket").Enabled());
}

TEST_F(NapCornerTest, APillowPutOnAMattressLiesFlatAndPuffsUpWhenTakenOff) {
    // The pillow begins in the place on Mattress 1 and has to come out before it can go to
    // another. The 0.2 seconds are four times the frameSpeed of 0.05, which leaves its two-frame
    // animation time to end.
    Empty("Mattress 1/Sprites/Pillow_socket");
    RunFor(0.2f);
    EXPECT_EQ(Look("Pillow 1"), 0);
    Seat("Pillow 1", "Mattress 2/Sprites/Pillow_socket");
    RunFor(0.2f);
    EXPECT_EQ(Look("Pillow 1"), 1);
    EXPECT_TRUE(Part("Pillow 1", "Sprites/Flat").ActiveSelf());
    Empty("Mattress 2/Sprites/Pillow_socket");
    RunFor(0.2f);
    EXPECT_EQ(Look("Pillow 1"), 0);
}

TEST_F(NapCornerTest, TheShelfStacksMattressesRolledUpAndClosesTheGapWhenOneIsTakenOut) {
    for (const char* m : {"Mattress 1", "Mattress 2", "Mattress 3"})
        Seat(m, "Shelf");
    RunFor(0.2f);
    EXPECT_EQ(Shelf().Count(), 3);
    for (const auto& [m, y] : {std::pair{"Mattress 1", -1.f}, {"Mattress 2", 0.f}, {"Mattress 3", 1.f}}) {
        EXPECT_NEAR(At(m).x, -4, 1e-3f) << m;
        EXPECT_NEAR(At(m).y, y, 1e-3f) << m << " in its place, bottom first";
        EXPECT_EQ(Look(m), 1) << m << " rolled up";
    }
    EXPECT_FALSE(Enabled(Part("Mattress 2", "Sprites/Pillow_socket"))) << "a stored mattress takes no pillow";
    EXPECT_FALSE(Enabled(Part("Mattress 2", "Sprites/MatressInStore_socket (1)"))) << "nor a child";

    // Only the middle one is taken out; Empty would clear the whole shelf. Mattress 3 then goes
    // from index 2, y 1, to index 1, y 0, and Mattress 1 keeps index 0.
    ASSERT_TRUE(Component<MWSocket>("Shelf").Remove(Thing("Mattress 2")));
    RunFor(0.2f);
    EXPECT_EQ(Shelf().Count(), 2);
    EXPECT_NEAR(At("Mattress 3").y, 0, 1e-3f) << "the third moves down to the second place";
    EXPECT_NEAR(At("Mattress 1").y, -1, 1e-3f);
    EXPECT_EQ(Look("Mattress 2"), 0) << "laid out again";
    EXPECT_TRUE(Enabled(Part("Mattress 2", "Sprites/Pillow_socket")));
    EXPECT_TRUE(Enabled(Part("Mattress 2", "Sprites/MatressInStore_socket (1)")));
}

TEST_F(DaycareTest, AShelfThatStartsWithMattressesCountsThemSoThatTheStackStaysInOrder) {
    WakePoses();
    // As a restored room has it: two mattresses on the shelf, rolled up, and one on the floor.
    std::string shelf = R"(
- name: Shelf
  use: toys/socket
  at: [-4, 0]
  with: {id: 900, tag: Daycare\Mattress, size: [3, 3], capacity: 3}
  MWSocket: {GoToAnchorX: false, GoToAnchorY: false, MoveToAnimation: false}
  MWCDaycareMatress: {listOfPos: [[-4, -1], [-4, 0], [-4, 1]]}
  children:
)";
    // Each mattress becomes a child of the shelf by setting its lines four spaces deeper. Its
    // position then counts from the shelf at (-4, 0): (0, -1) comes to lie at (-4, -1), the first
    // place, and (0, 0) at (-4, 0), the second.
    for (const std::string& m : {Mattress(1, 0, -1, false), Mattress(2, 0, 0, false)})
        for (std::size_t at = 0, end; at < m.size(); at = end + 1) {
            end = m.find('\n', at);
            if (end == std::string::npos)
                end = m.size();
            const std::string line = m.substr(at, end - at);
            // The Spot lines are left out here and added at the root after the shelf, since the
            // absolute path /Spot N would not lead to them below it.
            if (!line.empty() && line.find("- {name: Spot") == std::string::npos)
                shelf += "    " + line + "\n";
        }
    Room(shelf + "- {name: Spot 1, active: false}\n- {name: Spot 2, active: false}\n" + Mattress(3, 3, -3, false));
    auto& store = Component<MWCDaycareMatress>("Shelf");
    EXPECT_EQ(store.Count(), 2);
    ASSERT_TRUE(Component<MWSocket>("Shelf").Remove(Thing("Mattress 1")));
    Frames(2);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_NEAR(Named("Mattress 2").GetTransform().Position().y, -1, 1e-3f);
    // With one mattress counted, the new one goes to index 1, y 0; a store still counting two
    // would send it to index 2, y 1.
    Seat("Mattress 3", "Shelf");
    EXPECT_EQ(store.Count(), 2);
    EXPECT_NEAR(Named("Mattress 3").GetTransform().Position().y, 0, 1e-3f) << "on top of the one left";
}

TEST_F(NapCornerTest, ACarriedMattressShowsWhereItCameFrom) {
    // The press lies near the upper edge of Mattress 1, whose height of 0.5 spans y -3.25 to
    // -2.75, and to the right of its pillow, which ends at x -0.5, so the finger takes the
    // mattress and not the pillow.
    Press({0, -2.8f});
    DragTo({0, 1});
    EXPECT_TRUE(Named("Spot 1").ActiveSelf());
    Release();
    EXPECT_FALSE(Named("Spot 1").ActiveSelf());
}

class ToiletTest : public DaycareTest {
protected:
    void SetUp() override {
        WakePoses();
        Core::RoomInformations bathroom;
        // The name comes from the component's own constant, while the flush test sends the camera
        // to the literal BathRoom; the two have to agree for the flush to be heard.
        bathroom.RoomName = MWCDaycareRemoveFromToilet::Room;
        bathroom.leftLimit = 100;
        bathroom.rightLimit = 120;
        general->rooms.push_back(bathroom);
        LoadRoom(R"(
- name: Toilet seat
  use: toys/socket
  with: {id: 900, tag: Default\CharSitArea, size: [1.3, 0.9]}
  MWCDaycareRemoveFromToilet: {toiletSocket: .}
- {name: Anna, use: characters/girl, at: [4, -3.4], MWIdentifier: {ID: 901}}
)");
        flush = Clip("flush");
        Component<MWCDaycareRemoveFromToilet>("Toilet seat").flushSound = flush;
        Frames(2);
    }
    // The camera goes first, with a frame to itself, because the room it shows decides whether
    // lifting the child flushes. Empty runs two frames before Playing is asked, so the flush has
    // to last beyond them. Call this once in a test: a flush still playing from an earlier call
    // would count for the next one.
    bool FlushesIn(const char* room) {
        camera->GoToRoom(room, 0.5f, 0);
        Frames(1);
        Seat("Anna", "Toilet seat");
        Empty("Toilet seat");
        return Playing(flush);
    }
    Ref<Engine::AudioClip> flush;
};

TEST_F(ToiletTest, AChildLiftedOffTheSeatFlushesItInTheBathroom) {
    EXPECT_TRUE(FlushesIn("BathRoom"));
}

TEST_F(ToiletTest, NothingFlushesWhileTheCameraShowsAnotherRoom) {
    EXPECT_FALSE(FlushesIn("Kitchen"));
}

// The tapped things of the bathroom side by side: the dispenser's button and its water, the hand print, the fan.
constexpr const char* TapThings = R"(
- {name: Water, active: false}
- name: Button
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDaycareWatherDispenser: {water: /Water}
- name: Hand
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🖐️"}
  MWCDaycareHandColor: {}
- name: Fan
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDaycareFann: {go: ./Blades}
  MWCDaycareFannParticleSystem: {sys: "./Breeze#MWEInstantiateParticleSystem"}
  children:
    - {name: Blades}
    - {name: Breeze, MWEInstantiateParticleSystem: {sprite: "emoji:🍃"}}
)";

TEST_F(DaycareTest, TheGlassTheHandPrintsAndTheToiletButtonEachPlayTheirOwnSoundAtATap) {
    LoadRoom(R"(
- {name: Glass, at: [-4, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCDaycareGlassSound: {}}
- {name: Prints, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCDaycareEntranceHandSound: {}}
- {name: Button, at: [4, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCDaycareToiletSound: {}}
)");
    const Ref<Engine::AudioClip> clink = Clip("clink"), chime = Clip("chime"), gurgle = Clip("gurgle");
    Component<MWCDaycareGlassSound>("Glass").glassSound = clink;
    Component<MWCDaycareEntranceHandSound>("Prints").sound = chime;
    Component<MWCDaycareToiletSound>("Button").sound = gurgle;
    Frames(2);
    struct Case {
        Vec2 at;
        Ref<Engine::AudioClip> clip;
    };
    for (const Case& c : {Case{{-4, 0}, clink}, Case{{0, 0}, chime}, Case{{4, 0}, gurgle}}) {
        // Asked before the thing's own tap, this shows that the taps before it did not start this
        // clip: in the third round gurgle is still silent after the glass and the prints were
        // tapped.
        EXPECT_FALSE(Sounding(c.clip));
        Tap(c.at);
        EXPECT_TRUE(Sounding(c.clip)) << c.clip->Name();
    }
}

TEST_F(DaycareTest, TheDispenserLetsTheWaterRunAtTheFirstTapAndStopsItAtTheNext) {
    Room(TapThings);
    for (const bool running : {true, false, true}) {
        Tap({-4, 0});
        EXPECT_EQ(Named("Water").ActiveSelf(), running);
    }
}

TEST_F(DaycareTest, TheHandPrintIsPaintedAtEveryTap) {
    Room(TapThings);
    const auto& colours = Component<MWCDaycareHandColor>("Hand").Colours();
    ASSERT_EQ(colours.size(), 5u);
    // 0 and 3 are the lowest and the highest index among the first four of the five colours. Both
    // are expected to paint the same opaque magenta (1, 0, 1), and the emptied script shows that
    // the tap used its draw.
    for (const int draw : {3, 0}) {
        Engine::ScriptDraws({static_cast<float>(draw)});
        Tap({0, 0});
        EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u) << "one of the first four";
        const Engine::Color c = Named("Hand").Get<Engine::SpriteRenderer>()->GetColor();
        EXPECT_FLOAT_EQ(c.r, 1);
        EXPECT_FLOAT_EQ(c.g, 0);
        EXPECT_FLOAT_EQ(c.b, 1);
        EXPECT_FLOAT_EQ(c.a, 1);
    }
}

TEST_F(DaycareTest, TheFanWhirlsFromTheFirstTapAndRunsDownAtTheNextWhileItsBreezeKeepsBlowing) {
    Room(TapThings);
    auto& fan = Component<MWCDaycareFann>("Fan");
    auto& breeze = Component<Extensions::MWEInstantiateParticleSystem>("Breeze");
    Tap({4, 0});
    EXPECT_TRUE(fan.IsOn());
    EXPECT_TRUE(breeze.isPlaying);
    const float before = Z("Blades");
    RunFor(0.25f);
    // Z lies between -180 and 180, so a turn across that edge gives a large difference and passes
    // as well. The direction is left open.
    EXPECT_GT(std::abs(Z("Blades") - before), 1) << "turning";
    Tap({4, 0});
    EXPECT_FALSE(fan.IsOn());
    RunFor(0.35f); // the quarter turns already begun run out
    // The resting angle is taken only after the run-down; taken right at the tap, it would differ
    // from the later one by the turning still to finish.
    const float rest = Z("Blades");
    RunFor(0.5f);
    EXPECT_NEAR(Z("Blades"), rest, 1e-3f);
    EXPECT_TRUE(breeze.isPlaying) << "the breeze, once blowing, goes on";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
