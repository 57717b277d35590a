// The pool's small props: the picture frame, the piano key, the hatch that shows while pressed, the bottle bin and
// the pile of gift boxes.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/bottle.hpp"
#include "hotel_fixture.hpp"
#include "locations/hotel/pool/bottle_bin.hpp"
#include "locations/hotel/pool/gift_box_pile.hpp"
#include "locations/hotel/pool/piano_key.hpp"
#include "locations/hotel/pool/picture_frame.hpp"
#include "locations/hotel/pool/shown_while_pressed.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Every top-level entry becomes an object that the tests reach by its name, and the tests press it
// by writing its coordinates out again. Moving an entry means changing the matching Tap or Press.
// The tappable boxes lie clear of one another: the frame covers x -4.75 to -3.25 and the lonely
// frame x -2.25 to -0.75, so one press reaches one prop.
constexpr const char* Props = R"(
- name: Frame
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMovePictures: {states: [./Sea, ./Sun, ./Boat]}
  children:
    - {name: Sea, SpriteRenderer: {sprite: "emoji:🌊"}}
    - {name: Sun, active: false, SpriteRenderer: {sprite: "emoji:☀️"}}
    - {name: Boat, active: false, SpriteRenderer: {sprite: "emoji:⛵"}}
- name: Lonely frame
  at: [-1.5, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMovePictures: {states: [./Fish]}
  children: [{name: Fish, SpriteRenderer: {sprite: "emoji:🐟"}}]
- name: Key
  at: [1.5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPianoKey: {ps: "./Notes#MWEInstantiateParticleSystem", highlight: ./Pressed}
  children:
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵", rate: 20}}
    - {name: Pressed, active: false, SpriteRenderer: {sprite: "emoji:✨"}}
- name: Hatch
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCShowObjectOnClick: {showObj: ./Frog}
  children: [{name: Frog, active: false, SpriteRenderer: {sprite: "emoji:🐸"}}]
- name: Bin
  at: [-4, -2.5]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.6], isTrigger: true}
  MWSocket: {socketTag: {name: Hotel\Bottles}, maxAcceptedItems: -1}
  MWCBottleTrash: {}
- {name: Bottle, use: food/bottle, at: [-1, -3.4], MWIdentifier: {ID: 74890}}
- name: Gift pile
  at: [3, -2.5]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.2, TimeBetweenSpawnsEnd: 0.2}
  MWCRevertGiftBox: {}
  children:
    - {name: Place}
    - name: Pool
      children:
        - name: Present
          use: toys/draggable
          with: {id: 74891, picture: "emoji:🎁", size: [0.9, 0.9]}
          StateMachine:
            startState: Closed
            states:
              - {name: Closed, transitions: [{event: OnPointerTap, to: Open}]}
              - {name: Open, transitions: [{event: OnPointerTap, to: Closed}, {event: OnReset, to: Closed}]}
)";

// What a bottle's pouring tilt does: it turns the bottle a little every frame.
Routine Tilt(Ref<Engine::Transform> t) {
    // The loop has no end of its own. The turning goes on until something stops the routine from
    // outside, which is what the bin test looks for.
    for (;;) {
        t->SetLocalEulerAngles({0, 0, t->LocalEulerAngles().z + 1});
        co_await NextFrame();
    }
}

class PoolPropsTest : public HotelTest {
protected:
    // The pool manager is made and woken before the scene is loaded, so it is already there when
    // the gift pile's spawner comes to life.
    void SetUp() override {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
        Room(Props);
    }
    ~PoolPropsTest() override {
        // Skipped if the manager has already been destroyed by then, so it is not destroyed twice.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        // The static pointer outlives the test, so it is cleared whatever happened above; the next
        // test must not start with this one's manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pool = nullptr;
    // Gives the first active picture in list order, or an empty string when none is showing. Both
    // frames share the list, so a name the frame has no child for is passed over. With Sun
    // showing, Sea has been found hidden and Boat is not looked at.
    std::string Showing(const char* frame) {
        for (const char* p : {"Sea", "Sun", "Boat", "Fish"})
            if (Named(frame).GetTransform().Find(p) && Named(std::string(frame) + "/" + p).ActiveSelf())
                return p;
        return "";
    }
};

TEST_F(PoolPropsTest, AFrameShowsItsNextPictureOnEachPressAndOnePictureStays) {
    // The frame starts on Sea, so three presses give Sun, Boat and then Sea again by wrapping
    // round. The lonely frame has one state, and its next picture is the same fish each time.
    const std::pair<const char*, const char*> presses[] = {{"Sun", "Fish"}, {"Boat", "Fish"}, {"Sea", "Fish"}};
    for (auto [many, one] : presses) {
        Tap({-4, 2});
        Tap({-1.5f, 2});
        EXPECT_EQ(Showing("Frame"), many);
        EXPECT_EQ(Showing("Lonely frame"), one);
    }
}

TEST_F(PoolPropsTest, APianoKeyLightsAndSingsWhilePressedAndItsNotePlaysOnAfterARelease) {
    auto& key = Component<MWCPianoKey>("Key");
    // The scene gives the key no sound, so the test supplies a clip that it can ask Playing about.
    key.sound = Clip("note");
    Engine::ParticleSystem& notes = *Component<Extensions::MWEInstantiateParticleSystem>("Notes").ParticleSystem();
    Press({1.5f, 2});
    Frames(2);
    EXPECT_TRUE(Shown("Pressed"));
    EXPECT_TRUE(notes.IsEmitting() && notes.emission);
    EXPECT_TRUE(Playing(key.sound));
    Release();
    EXPECT_FALSE(Shown("Pressed"));
    // The key's release switches the emission off and hides the light, but it must leave the sound
    // alone, so the same clip is asked about again.
    EXPECT_FALSE(notes.emission);
    EXPECT_TRUE(Playing(key.sound));

    // The frog starts inactive, so seeing it here is the work of the press, and it has to be gone
    // as soon as the finger lifts.
    Press({4, 2});
    Frames(2);
    EXPECT_TRUE(Shown("Frog"));
    Release();
    EXPECT_FALSE(Shown("Frog"));
}

TEST_F(PoolPropsTest, ABottleThrownInTheBinStopsTilting) {
    auto& bottle = Component<Extensions::MWEBottle>("Bottle");
    // The bottle's Id is part of the routine's name, so the name belongs to this bottle alone. The
    // test starts the tilt itself instead of pouring.
    const std::string tilt = "bottlerotate" + std::to_string(bottle.Id());
    Engine::StartRoutine(bottle, Tilt(Ref<Engine::Transform>(&bottle.GetTransform())), tilt);
    Frames(3);
    Component<MWSocket>("Bin").Receive(Thing("Bottle"), Core::MWSocketTag({"Hotel\\Bottles"}, {0, 0}, 0, false));
    Frames(1);
    // The angle is read one frame after the bin took the bottle. A tilt still running would add 1
    // degree a frame, 5 by the second reading.
    const float angle = Angle("Bottle");
    Frames(5);
    EXPECT_FLOAT_EQ(Angle("Bottle"), angle);
}

TEST_F(PoolPropsTest, EveryGiftBoxComesOutOfThePileClosed) {
    // The spawner waits 0.2 s between boxes, so half a second is enough for one to come out.
    RunFor(0.5f);
    ASSERT_TRUE(Named("Present").ActiveInHierarchy()); // put out on its place
    Engine::StateMachine& box = *Engine::StateMachine::Find(Named("Present"));
    // The state is set directly, without a tap, so that the box is surely open before the pile's
    // callback runs.
    box.SetState("Open");
    // What the pile tells when it puts a box out: a box that went back open comes out closed.
    Component<Core::MWConstantSpawner>("Gift pile").CallOnDraggableSpawned(Ref<MWDraggableObject>(&Thing("Present")));
    EXPECT_EQ(box.ActiveStateName(), "Closed");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
