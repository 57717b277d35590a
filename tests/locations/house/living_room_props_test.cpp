// The living room's props and the post behind the front door, under real frames and touches: the curtain that lifts
// the room's shade, the little television whose programme plays its tune, blocks that take others on top once picked
// up, seats that exclude each other, and post that falls in when its holder is switched on.
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/curtain.hpp"
#include "locations/house/living_room/exclusive_places.hpp"
#include "locations/house/living_room/stack_after_pick_up.hpp"
#include "locations/house/living_room/television.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Every drag event first steps the curtain, then takes ten times its width off the shade's alpha. A curtain held
// at width 0.5 takes 5 off at each event. The curtain it is built on announces itself as outdated at start; this
// one must start without an error in the log.
TEST_F(HouseTest, ADraggedCurtainTakesTenTimesItsWidthOffTheShadeAtEveryDragEvent) {
    Room(R"(
- name: Shade
  MWSprites: {}
  children:
    - {name: Picture, SpriteRenderer: {sprite: art/house/living_room/darkness, color: [1, 1, 1, 0.8]}}
- name: Curtain
  layer: 8
  scale: [0.5, 1, 1]
  BoxCollider2D: {size: [4, 4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeCurtainDarkness: {darkness: /Shade, minFloat: 0.5, maxFloat: 0.5}
)");
    int drags = 0;
    Component<Core::MWClickableObject>("Curtain").OnPointerDrag.Add(nullptr, [&](Ref<MWBehaviour>, Vec2) { ++drags; });
    auto alpha = [&] { return Component<Engine::SpriteRenderer>("Shade/Picture").GetColor().a; };
    Press({0, 0});
    DragTo({1, 0}, 4);
    Release();
    ASSERT_GT(drags, 0);
    EXPECT_NEAR(alpha(), 0.8f - 5.f * static_cast<float>(drags), 1e-4f) << "not clamped: the drawing clamps";
    EXPECT_FLOAT_EQ(Named("Curtain").GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Shade/Picture").GetColor().r, 1);
}

// The television's sound follows its programme: the animation's events reach its Play and Stop by name. A tap turns
// the programme on, its tune starting again with every round, and the next tap turns both off.
TEST_F(HouseTest, TheTelevisionsTuneFollowsTheEventsOfItsProgramme) {
    Room(R"(
- name: Telly
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      name: Telly
      defaultState: off
      states:
        - name: off
          clip: {name: off, length: 0.1, events: [{time: 0, operation: Stop}]}
        - name: show
          clip: {name: show, length: 2, loop: true, events: [{time: 0, operation: Play}]}
  MWCHomeClickAnimator: {state: [off, show]}
  MWCHomeTv: {audioo: ./Tune}
  children:
    - {name: Tune, AudioSource: {playOnAwake: false}}
)");
    auto& tune = Component<Engine::AudioSource>("Telly/Tune");
    tune.SetClip(Clip("tune"));
    Frames(2);
    EXPECT_FALSE(tune.IsPlaying());
    Tap({0, 0});
    Frames(2);
    EXPECT_TRUE(tune.IsPlaying());
    RunFor(1.2f);
    EXPECT_FALSE(tune.IsPlaying()) << "the one-second tune has ended";
    RunFor(1.f);
    EXPECT_TRUE(tune.IsPlaying()) << "the programme's next round starts it again";
    Tap({0, 0});
    Frames(2);
    EXPECT_FALSE(tune.IsPlaying());
    EXPECT_TRUE(Component<Engine::Animator>("Telly").IsInState("off"));
}

class Blocks : public HouseTest {
protected:
    static std::string Block(const std::string& name, float x, int id) {
        return "    - name: " + name + "\n      at: [" + std::to_string(x) + R"(, 0.5]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [1, 1]}, {size: [1, 1], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWIdentifier: {ID: )" +
               std::to_string(id) + R"(}
      MWDraggableObject: {}
      MWEStackable: {ID: block, canStackOnTopOfThis: false, stackHeightOffset: 1}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: art/house/living_room/block_star}}]}
)";
    }
    Extensions::MWEStackable& Item(const std::string& name) { return Component<Extensions::MWEStackable>(name); }
    void DropOn(const std::string& item, const std::string& target) {
        Carry(Item(item).WorldPosition(), Item(target).WorldPosition() + Vec2{0.05f, 0.2f});
    }
};

// Blocks of the set take nothing on top until each has been in a finger once; that first lift opens it for good.
TEST_F(Blocks, ABlockTakesOthersOnTopOnlyOnceItHasBeenPickedUp) {
    Room(R"(
- {name: Set, MWCHomeClickActiveStack: {stackables: [/Floor/A, /Floor/B]}}
)",
         "  children:\n" + Block("A", -4, 9601) + Block("B", 0, 9602) + Block("C", 4, 9603));
    auto& set = Component<MWCHomeClickActiveStack>("Set");
    DropOn("C", "A");
    EXPECT_TRUE(Item("A").stack.empty()) << "A has not been picked up yet";
    EXPECT_EQ(set.stackables.size(), 2u);
    Carry(Item("C").WorldPosition(), {4, -2.9f});

    Carry(Item("A").WorldPosition(), {-2, -2.9f});
    EXPECT_TRUE(Item("A").canStackOnTopOfThis);
    ASSERT_EQ(set.stackables.size(), 1u);
    EXPECT_EQ(set.stackables[0].Get(), Named("B").Get<MWDraggableObject>().Get());
    EXPECT_FALSE(Item("B").canStackOnTopOfThis) << "only the one lifted opens";

    DropOn("C", "A");
    ASSERT_EQ(Item("A").stack.size(), 1u);
    EXPECT_EQ(Item("C").stackParent.Get(), &Item("A"));
    EXPECT_FALSE(Item("C").canStackOnTopOfThis) << "not of the set, and never lifted by it";
}

// Seats that exclude each other: an arrival in one stands up whoever sits in the others and throws out what they
// hold. A seat without discardAll takes its arrivals quietly and is still emptied by the others; one without an
// identifier cannot be told apart, and is passed over.
TEST_F(HouseTest, AnArrivalInOneExclusiveSeatStandsUpAndThrowsOutTheOthers) {
    WakePoses();
    Room(R"(
- {name: Chair, at: [-4, -2.4], use: toys/socket, with: {id: 9611, tag: Default\CharSitArea, size: [1.6, 1]}, MWCHomeCommonSocket: {discardAll: true}}
- {name: Cushion, at: [0, 0], use: toys/socket, with: {id: 9612, tag: Living\Cushion, size: [2, 2]}, MWCHomeCommonSocket: {discardAll: true}}
- {name: Stool, at: [4, 0], use: toys/socket, with: {id: 9613, tag: Living\Cushion, size: [2, 2]}, MWCHomeCommonSocket: {}}
- name: Box
  at: [4, 2.5]
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Living\Cushion}}
  MWCHomeCommonSocket: {discardAll: true}
- {name: Girl, use: characters/girl, at: [-6, -3.4]}
- {name: Bear, use: toys/draggable, at: [2, -3.4], with: {id: 9614, picture: "emoji:🧸", tags: [{socketTag: {name: Living\Cushion}}]}}
- {name: Duck, use: toys/draggable, at: [5, -3.4], with: {id: 9615, picture: "emoji:🦆", tags: [{socketTag: {name: Living\Cushion}}]}}
- {name: Ball, use: toys/draggable, at: [6, -3.4], with: {id: 9616, picture: "emoji:⚽", tags: [{socketTag: {name: Living\Cushion}}]}}
)");
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    Carry(girl.WorldPosition() + Vec2{0, 1.4f}, Vec2{-4, -2.4f} + Vec2{0, 1.4f}); // by the tummy
    Component<Core::MWSocket>("Stool").Receive(Thing("Duck"), false, true);
    Component<Core::MWSocket>("Box").Receive(Thing("Ball"), false, true);
    Frames(2);
    ASSERT_EQ(girl.charState(), Extensions::CharState::Sitting);

    Carry(Thing("Bear").WorldPosition(), {0, 0});
    EXPECT_TRUE(Thing("Bear").CurrentSocketParent());
    EXPECT_FALSE(girl.Get<MWDraggableObject>()->CurrentSocketParent());
    EXPECT_EQ(girl.charState(), Extensions::CharState::Standing);
    EXPECT_FALSE(Thing("Duck").CurrentSocketParent()) << "every other seat is emptied";
    EXPECT_TRUE(Thing("Ball").CurrentSocketParent()) << "the box has no identifier";
}

// The post behind the front door: each time it is switched on, what it holds falls freely; a thing below a part
// that is switched off is left as it is.
TEST_F(HouseTest, WhatThePostHoldsFallsEachTimeItIsSwitchedOn) {
    Room(R"(
- name: Post
  active: false
  at: [0, 1]
  MWCHomeOnEnableDiscard: {}
  children:
    - {name: Parcel, use: toys/draggable, at: [-2, 0], with: {id: 9621, picture: "emoji:📦"}}
    - name: Drawer
      active: false
      children:
        - {name: Letter, use: toys/draggable, at: [2, 0], with: {id: 9622, picture: "emoji:✉️"}}
)");
    auto kinematic = [&](const char* thing) { return Thing(thing).Physics()->Kinematic(); };
    ASSERT_TRUE(kinematic("Parcel"));
    Named("Post").SetActive(true);
    EXPECT_FALSE(kinematic("Parcel"));
    EXPECT_TRUE(kinematic("Letter")) << "below a part that is off";
    RunFor(1.f);
    EXPECT_LT(Thing("Parcel").WorldPositionY(), -2.5f) << "fallen to the floor";
    Named("Drawer").SetActive(true);
    Named("Post").SetActive(false);
    Named("Post").SetActive(true);
    EXPECT_FALSE(kinematic("Letter")) << "switched on again, with the drawer open";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
