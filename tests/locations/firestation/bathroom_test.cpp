// The bathroom under real touches: the shower's handles, the sliding door, the bin and the jets.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/firestation/bathroom/bin.hpp"
#include "locations/firestation/bathroom/jets.hpp"
#include "locations/firestation/bathroom/sliding_door.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/shared/station_shower.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds each bathroom fixture from its own small scene text, works it with taps and reads the
// result from flags, transforms, renderers and colliders. The sliding door has a fixture of its
// own because its tests need the same scene in two saved states; the shower, bin and jets use the
// shared one directly. Waiting times carry meaning throughout: a tap sent before a move has ended
// must be ignored, and a wait longer than the move lets the next tap count.
constexpr const char* Shower = R"(
- name: Shower
  MWCFireStationShower: {particle: ./Water, showerTaps: [/Hot, /Cold]}
  children:
    - {name: Water, MWEInstantiateParticleSystem: {rate: 10}}
- {name: Hot, at: [-2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Cold, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

// Water runs from the frame a handle is let go; only that handle turns, and neither takes a tap while it does.
// Either handle then turns the one water off.
TEST_F(FireStationTest, EitherShowerHandleTurnsTheOneWaterOnAndOff) {
    Room(Shower);
    auto& shower = *Find("Shower").Get<MWCFireStationShower>();
    auto angle = [&](const char* handle) { return Find(handle).GetTransform().LocalEulerAngles().z; };
    Tap({-2, 0});
    EXPECT_TRUE(shower.isOn);
    EXPECT_TRUE(Find("Shower/Water").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    Tap({2, 0});
    EXPECT_TRUE(shower.isOn) << "no second tap while a handle turns";
    // Outlasts the handle's turn, so the next tap on Cold is accepted.
    RunFor(1.1f);
    EXPECT_NEAR(angle("Hot"), 180, 0.01f);
    EXPECT_NEAR(angle("Cold"), 0, 0.01f) << "only the handle let go turns";
    Tap({2, 0});
    EXPECT_FALSE(shower.isOn);
    EXPECT_FALSE(Find("Shower/Water").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    RunFor(1.1f);
    // Hot turned to 180 when it opened the water. Cold now shuts it and goes to the shut angle, 0,
    // where it already stood, while Hot keeps its 180.
    EXPECT_NEAR(angle("Cold"), 0, 0.01f) << "it was at 0 and turns back to 0";
    EXPECT_NEAR(angle("Hot"), 180, 0.01f);
}

// The door's own box covers x 1.7 to 4.7, the left side 0 to 1 and the right side 5.5 to 6.5. None
// overlap, so a tap at 3.2 can reach only the door and one at 6 only the right side. The $open
// mark is filled in by BathroomDoor::Open before the text is used as a scene.
constexpr const char* Door = R"(
- name: Door
  layer: 8
  BoxCollider2D: {size: [3, 3], offset: [3.2, 0], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationBathroomSlideDoor:
    {leftDoor: ./L1, leftDoor2: ./L2, leftDoor3: ./L3, rightDoor: ./R1, rightDoor2: ./R2, rightDoor3: ./R3,
     doorStateLeft: ./Half left, doorStateRight: ./Half right, doorStateLeft2: ./Open left, doorStateRight2: ./Open right,
     theBigOne: ., leftCollider: ./Left side, rightCollider: ./Right side, doorisopened: $open}
  children:
    - {name: L1, at: [2.923, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: L2, at: [2.311998, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: L3, at: [1.7, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: R1, at: [3.590014, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: R2, at: [4.198992, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: R3, at: [4.8, -0.229], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: Half left, active: false}
    - {name: Half right, active: false}
    - {name: Open left, active: false}
    - {name: Open right, active: false}
    - {name: Left side, at: [0.5, 0], layer: 8, BoxCollider2D: {size: [1, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right side, at: [6, 0], layer: 8, BoxCollider2D: {size: [1, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class BathroomDoor : public FireStationTest {
protected:
    // Builds the room with the door saved open or shut; it does not slide anything. The 5 is the
    // length of $open, which occurs once in the text. A second call within a test builds a new
    // room and fetches the door again, so an older reference should not be kept across calls.
    void Open(bool open) {
        std::string scene = Door;
        scene.replace(scene.find("$open"), 5, open ? "true" : "false");
        Room(scene);
        door = Find("Door").Get<MWCFireStationBathroomSlideDoor>();
    }
    // Looks at the renderer and not at the active state, because an open door hides its panels by
    // switching off their drawing.
    bool Drawn(const char* panel) {
        return Find(std::string("Door/") + panel).Get<Engine::SpriteRenderer>()->Enabled();
    }
    // An enabled collider stands for a place that can be tapped.
    bool Takes(const char* path) { return Find(path).Get<Engine::BoxCollider2D>()->Enabled(); }
    Ref<MWCFireStationBathroomSlideDoor> door;
};

// A tap slides the inner panels apart and shows the open door; a tap on a side slides it shut again. Taps during a
// slide are ignored.
TEST_F(BathroomDoor, ATapOpensItAndASideTapShutsIt) {
    Open(false);
    Tap({3.2f, 0});
    EXPECT_TRUE(door->doorisopened);
    RunFor(0.5f);
    // L2 travels 2 to the left in about a second, so after 0.5 seconds it should be near 2.312 - 1
    // = 1.312. The tolerance of 0.2 leaves room for frame timing.
    EXPECT_NEAR(Find("Door/L2").GetTransform().LocalPosition().x, 2.311998f - 1, 0.2f) << "about half way, 2 to go";
    Tap({3.2f, 0});
    EXPECT_TRUE(door->doorisopened) << "ignored while it slides";
    RunFor(0.7f);
    EXPECT_FALSE(door->IsSliding());
    EXPECT_TRUE(Find("Door/Open left").ActiveSelf());
    EXPECT_FALSE(Drawn("L1"));
    EXPECT_FALSE(Drawn("R3"));
    // Open and shut swap the tap areas: the door's own box goes off and the sides come on, which
    // is why the closing tap has to land on a side.
    EXPECT_FALSE(Takes("Door"));
    EXPECT_TRUE(Takes("Door/Left side"));
    Tap({6, 0});
    EXPECT_FALSE(door->doorisopened);
    RunFor(1.2f);
    EXPECT_TRUE(Drawn("L1"));
    EXPECT_TRUE(Takes("Door"));
    EXPECT_FALSE(Takes("Door/Right side"));
    // The panel must return to its scene position almost exactly, so that repeated slides do not
    // make it drift.
    EXPECT_NEAR(Find("Door/R2").GetTransform().LocalPosition().x, 4.198992f, 1e-4f);
}

// After a load the door shows its saved state at once, whichever way it was.
TEST_F(BathroomDoor, ALoadShowsTheSavedStateAtOnce) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "saved open" : "saved shut");
        // The room starts in the opposite state, so the checks cannot pass just because nothing
        // changed.
        Open(!open);
        door->doorisopened = open;
        // No frames run between this and the checks: the handler itself has to set the finished
        // look, without a slide.
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
        EXPECT_EQ(Find("Door/Open right").ActiveSelf(), open);
        EXPECT_EQ(Drawn("R1"), !open);
        EXPECT_EQ(Takes("Door"), !open);
        EXPECT_EQ(Takes("Door/Right side"), open);
    }
}

// The bin takes rubbish only while open; a tap while the lid moves is ignored.
TEST_F(FireStationTest, TheBinTakesRubbishOnlyWhileOpen) {
    Room(R"(
- name: Bin
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationTrashCan: {canTop: ./Lid, trashSocket: ./Opening}
  children:
    - {name: Lid, at: [0, 0.8]}
    - {name: Opening, at: [0, 1.5], layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\Trash}, maxAcceptedItems: 5}}
- {name: Paper, use: toys/draggable, at: [4, -3.3], with: {id: 30, picture: "emoji:📰", tags: [{socketTag: {name: Default\Trash}}]}}
)");
    auto& bin = *Find("Bin").Get<MWCFireStationTrashCan>();
    const Ref<Core::MWSocket> opening = Find("Bin/Opening").Get<Core::MWSocket>();
    // Euler angles are read in the range 0 to 360, so the negative shut angle appears as 360 plus
    // its value; -30, for instance, would read as 330.
    EXPECT_NEAR(Find("Bin/Lid").GetTransform().EulerAngles().z, 360 + MWCFireStationTrashCan::ShutAngle, 0.01f);
    // The finger lets go at (0, 1.8), inside the opening's box of x -0.75 to 0.75 and y 1 to 2.
    // The paper's position is read anew on each call, so the second throw works wherever the first
    // one left it.
    auto throwIn = [&] {
        Press(Thing("Paper").WorldPosition() + Vec2{0, 0.3f});
        DragTo({0, 1.8f}, 10);
        Release();
        RunFor(0.5f);
    };
    throwIn();
    EXPECT_EQ(opening->Count(), 0) << "shut";
    Tap({0, 0});
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_TRUE(bin.IsOpen()) << "the second tap came during the move";
    EXPECT_NEAR(Find("Bin/Lid").GetTransform().EulerAngles().z, MWCFireStationTrashCan::OpenAngle, 0.01f);
    throwIn();
    EXPECT_EQ(opening->Count(), 1);
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_FALSE(bin.IsOpen());
    // The socket itself is switched off with the lid shut, while the paper thrown in earlier had
    // been counted.
    EXPECT_FALSE(opening->Enabled());
}

// The first press after the start turns the jets on, whatever their particles did before.
TEST_F(FireStationTest, TheJetsFollowTheirTapPicture) {
    // The scene contradicts itself on purpose: the particles play from the start and the On
    // picture is showing. The jets must still start as off, or the first tap would turn them off
    // instead of on.
    Room(R"(
- name: Jets
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationBathRoomJets: {particleInstantiate: [./Jet], tapOff: ./Off, tapOn: ./On}
  children:
    - {name: Jet, MWEInstantiateParticleSystem: {rate: 10, playOnAwake: true}}
    - {name: Off, active: false}
    - {name: On, active: true}
)");
    auto& jets = *Find("Jets").Get<MWCFireStationBathRoomJets>();
    EXPECT_FALSE(jets.IsOn()) << "started off";
    Tap({0, 0});
    EXPECT_TRUE(jets.IsOn());
    EXPECT_TRUE(Find("Jets/Jet").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    Tap({0, 0});
    EXPECT_FALSE(jets.IsOn());
    EXPECT_FALSE(Find("Jets/Jet").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
