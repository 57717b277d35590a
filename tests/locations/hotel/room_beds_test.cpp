// The guest room's other beds: the red fold-out bed that folds away only when nobody is on it, the fold-away sofa
// bed, its companion that gets up whoever was left in folded-away places, the blankets over its sleepers after a
// load too, and the spare blanket's two looks.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/hotel/guest_room/blankets.hpp"
#include "locations/hotel/guest_room/fold_away_bed.hpp"
#include "locations/hotel/guest_room/red_bed.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Make fills in $open and $sleeper before the scene is loaded. The tappable box is around (0, -1),
// while the mattress, edge and pillow hang 4 to the left and lower down, so a tap on the bed does
// not land on somebody in it. The two clips scale the let-down part, which carries all the
// sockets.
constexpr const char* RedBed = R"(
- name: Red bed
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [1.7, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      name: Red bed
      defaultState: Close
      states:
        - {name: Open, clip: {name: Open, length: 0.5, tracks: [{path: Let down, property: scale.y, keys: [{time: 0, value: 0.1}, {time: 0.5, value: 1}]}]}}
        - {name: Close, clip: {name: Close, length: 0.5, tracks: [{path: Let down, property: scale.y, keys: [{time: 0, value: 1}, {time: 0.5, value: 0}]}]}}
  MWCRedbed:
    sleepSocket: ./Let down/Mattress
    target1: ./Let down/Mattress/Place
    sitSockets: [./Let down/Edge]
    pillowSocket: ./Let down/Pillow
    pillowTarget1: ./Let down/Pillow/Pillow place
    openSound: sounds/creak
    closeSound: sounds/latch_close
    anim: .
    open: $open
  children:
    - name: Let down
      at: [-4, -1.6]
      children:
        - name: Mattress
          use: toys/socket
          with: {id: 74510, tag: Default\CharSleepAreaLeft, size: [2.6, 0.8]}
          children:
            - name: Place
              MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}
              children: $sleeper
        - {name: Edge, at: [3, 0], use: toys/socket, with: {id: 74511, tag: Default\CharSitArea, size: [1.2, 0.6]}}
        - name: Pillow
          at: [-2, 0.5]
          use: toys/socket
          with: {id: 74512, tag: Test\Pillow, size: [0.9, 0.6]}
          children: [{name: Pillow place, MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}}]
- {name: Soft pillow, use: care/pillow, at: [5, -3.2], MWDraggableObject: {socketTags: [{socketTag: {name: Test\Pillow}}]}, MWIdentifier: {ID: 74514}}
- {name: Boy, use: characters/boy, at: [5, -3.4]}
)";

class RedBedTest : public LocationTest {
protected:
    void Make(bool open, bool sleeper = false) {
        WakePoses();
        std::string scene = RedBed;
        // Replaces the first place where the key stands, which is enough as each key stands once.
        // A key that is not in the text makes replace throw.
        auto put = [&](const std::string& key, const std::string& value) {
            scene.replace(scene.find(key), key.size(), value);
        };
        put("$open", open ? "true" : "false");
        put("$sleeper", sleeper ? "[{name: Girl, use: characters/girl}]" : "[]");
        Room(scene);
        // The clips last 0.5 s, so after 0.8 s any animation begun on loading is over and has set
        // the colliders.
        RunFor(0.8f);
    }
    MWCRedbed& Bed() { return Component<MWCRedbed>("Red bed"); }
    // A socket is open here when its collider is enabled, that is when something can be dropped on
    // it, whether or not it holds anything.
    bool Open(const char* socket) { return Component<MWSocket>(socket).Collider()->Enabled(); }
    void TapBed() {
        Tap({0, -1});
        RunFor(0.8f);
    }
};

TEST_F(RedBedTest, ItFoldsAwayOnlyWhenNobodyLiesSitsOrRestsInIt) {
    Make(true);
    EXPECT_TRUE(Open("Mattress"));
    EXPECT_TRUE(Open("Edge"));
    struct Case {
        const char* thing;
        const char* socket;
    };
    // Each kind of place is filled alone, so each must be able to hold the bed open by itself. The
    // thing is taken out and moved far to the right afterwards, or it would answer for the next
    // case too.
    for (const Case& c : {Case{"Boy", "Mattress"}, Case{"Boy", "Edge"}, Case{"Soft pillow", "Pillow"}}) {
        SCOPED_TRACE(std::string(c.thing) + " in " + c.socket);
        ASSERT_TRUE(Component<MWSocket>(c.socket).Receive(Thing(c.thing)));
        RunFor(0.6f);
        TapBed();
        EXPECT_TRUE(Bed().open);
        EXPECT_TRUE(Open("Edge"));
        Component<MWSocket>(c.socket).Remove(Thing(c.thing));
        Thing(c.thing).SetWorldPosition({5, -3.4f});
        RunFor(0.3f);
    }
    // The same tap now works, so it was the occupants that stopped it before and not a missed
    // press.
    TapBed();
    EXPECT_FALSE(Bed().open);
    EXPECT_TRUE(Component<Engine::Animator>("Red bed").IsInState("Close"));
    EXPECT_FALSE(Open("Mattress"));
    EXPECT_FALSE(Open("Edge"));
    EXPECT_FALSE(Open("Pillow"));
    // A plain Tap without the wait of TapBed, so that the opening sound can be caught while it is
    // still playing.
    Tap({0, -1});
    EXPECT_TRUE(Playing(Bed().openSound));
    RunFor(0.8f);
    EXPECT_TRUE(Bed().open);
    EXPECT_TRUE(Open("Mattress"));
}

TEST_F(RedBedTest, ItsAnimationsSwitchItsTapAndItsSocketsAsTheyBeginAndEnd) {
    Make(true);
    using State = MWCRedbed::AnimState;
    // Open, the tap goes off when the animation starts and comes back with the sockets when it
    // ends. Folded, the tap is on at the start and off at the end, and the sockets stay shut
    // throughout. The tap's state changes from each case to the next, so a call that did nothing
    // would be noticed.
    struct Case {
        bool open;
        State state;
        bool tappable, sockets;
    };
    for (const Case& c : {Case{true, State::START, false, false}, Case{true, State::END, true, true},
                          Case{false, State::END, false, false}, Case{false, State::START, true, false}}) {
        SCOPED_TRACE(std::string(c.open ? "open, " : "folded, ") + (c.state == State::START ? "start" : "end"));
        // The field is set directly and no animation plays; SetColliderState is asked for its
        // answer to each pair alone.
        Bed().open = c.open;
        Bed().SetColliderState(c.state);
        EXPECT_EQ(Component<Engine::BoxCollider2D>("Red bed").Enabled(), c.tappable);
        EXPECT_EQ(Open("Mattress"), c.sockets);
        EXPECT_EQ(Open("Edge"), c.sockets);
    }
}

TEST_F(RedBedTest, ABedThatStartsFoldedGetsUpWhoeverLiesInIt) {
    // The girl is in the scene's text under the mattress's place, as if the room had been saved
    // with her in a folded bed. The bed has to empty the socket on loading, without a tap.
    Make(false, true);
    EXPECT_EQ(Component<MWSocket>("Mattress").Count(), 0);
    EXPECT_FALSE(Open("Mattress"));
}

// Three components share the two sleeping places: one folds the bed, one gets up sleepers left
// behind, and one shows the blankets. $out stands in two spots, the bed's isOut and the active
// flag of the Bed object, which have to agree when the scene loads.
constexpr const char* FoldAwayBed = R"(
- name: Fold-away bed
  at: [0, -3]
  layer: 8
  BoxCollider2D: {size: [3.0, 0.7], offset: [0, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      name: Fold-away bed
      defaultState: Folded
      states:
        - {name: Folded, clip: {name: Folded, length: 0.1, tracks: [{path: Bed, property: scale.x, keys: [{time: 0, value: 1}, {time: 0.1, value: 1}]}]}}
        - {name: Out, clip: {name: Out, length: 0.5, tracks: [{path: Bed, property: scale.x, keys: [{time: 0, value: 0.2}, {time: 0.5, value: 1}]}]}}
        - {name: In, clip: {name: In, length: 0.5, tracks: [{path: Seat, property: scale.x, keys: [{time: 0, value: 0.6}, {time: 0.5, value: 1}]}]}}
  MWCHotelFoldableBed:
    {anim: ., openBed: Out, closeBed: In, sleepGo: ./Bed, sitSocketUnfolded: ./Bed/Edge, sitSocketFolded: ./Seat, sleepSocket1: ./Bed/Sleep 1,
     sleepSocket2: ./Bed/Sleep 2, open: sounds/swing_creak, close: sounds/creak, isOut: $out}
  MWCHotelFixFoldingSleepSocket: {sleep1: ./Bed/Sleep 1, sleep2: ./Bed/Sleep 2}
  MWCHotelBed: {sleepSocket1: ./Bed/Sleep 1, sleepSocket2: ./Bed/Sleep 2, blanket1: {_target: ./Bed/Blanket 1}, blanket2: {_target: ./Bed/Blanket 2}}
  children:
    - {name: Seat, at: [0, 0.9], use: toys/socket, with: {id: 74540, tag: Default\CharSitArea, size: [2.4, 0.8]}}
    - name: Bed
      active: $out
      children:
        - {name: Sleep 1, at: [0, 1.2], use: toys/socket, with: {id: 74541, tag: Default\CharSleepAreaLeft, size: [3.2, 0.5]}, children: $sleeper1}
        - {name: Sleep 2, at: [0, 0.6], use: toys/socket, with: {id: 74542, tag: Default\CharSleepAreaLeft, size: [3.2, 0.5]}, children: $sleeper2}
        - {name: Edge, at: [2.5, 0.2], use: toys/socket, with: {id: 74543, tag: Default\CharSitArea, size: [1.0, 0.4]}}
        - {name: Blanket 1, active: false, MWIdentifier: {ID: 74544}, SpriteRenderer: {sprite: "emoji:🟨"}}
        - {name: Blanket 2, active: false, MWIdentifier: {ID: 74545}, SpriteRenderer: {sprite: "emoji:🟧"}}
- {name: Boy, use: characters/boy, at: [5, -3.4]}
- {name: Teddy, use: toys/draggable, at: [-5, -3], with: {id: 74546, picture: "emoji:🧸"}}
)";

class FoldAwayBedTest : public LocationTest {
protected:
    void Make(bool out, const char* sleeper1 = "[]", const char* sleeper2 = "[]") {
        WakePoses();
        std::string scene = FoldAwayBed;
        auto put = [&](const std::string& key, const std::string& value) {
            // Goes on until the key is found no more, because $out occurs twice. A value must
            // therefore not contain its own key, or the loop would never end.
            for (std::size_t at; (at = scene.find(key)) != std::string::npos;)
                scene.replace(at, key.size(), value);
        };
        put("$out", out ? "true" : "false");
        put("$sleeper1", sleeper1);
        put("$sleeper2", sleeper2);
        Room(scene);
        // Kept short so that a test can still see the bed before it has reached its Out state.
        RunFor(0.2f);
    }
    MWCHotelFoldableBed& Bed() { return Component<MWCHotelFoldableBed>("Fold-away bed"); }
    bool IsIn(const char* state) { return Component<Engine::Animator>("Fold-away bed").IsInState(state); }
    void TapBed() {
        // The bed stands at y -3 and its box is shifted up by 2, so the place to tap is (0, -1),
        // above the seat and the sleeping places.
        Tap({0, -1});
        RunFor(0.6f);
    }
};

TEST_F(FoldAwayBedTest, ATapFoldsItOutAndBackOnlyWhileNobodyIsOnIt) {
    Make(false);
    // The folded bed is a sofa, and somebody sitting on it has to stop the folding out just as a
    // sleeper stops the folding in.
    ASSERT_TRUE(Component<MWSocket>("Seat").Receive(Thing("Boy")));
    RunFor(0.6f);
    TapBed();
    EXPECT_FALSE(Bed().isOut) << "somebody sits on the sofa";
    Component<MWSocket>("Seat").Remove(Thing("Boy"));
    Thing("Boy").SetWorldPosition({5, -3.4f});
    RunFor(0.3f);
    TapBed();
    EXPECT_TRUE(Bed().isOut);
    EXPECT_TRUE(IsIn("Out"));
    // The Bed and Seat objects take turns: whichever is not in use is inactive, and its sockets
    // with it.
    EXPECT_TRUE(Named("Bed").ActiveSelf());
    EXPECT_FALSE(Named("Seat").ActiveSelf());

    ASSERT_TRUE(Component<MWSocket>("Sleep 2").Receive(Thing("Boy")));
    RunFor(0.6f);
    // Each blanket follows its own sleeping place, so a sleeper in the second leaves the first
    // blanket hidden.
    EXPECT_TRUE(Named("Blanket 2").ActiveSelf());
    EXPECT_FALSE(Named("Blanket 1").ActiveSelf());
    TapBed();
    EXPECT_TRUE(Bed().isOut) << "a sleeper keeps it out";
    Component<MWSocket>("Sleep 2").Remove(Thing("Boy"));
    Thing("Boy").SetWorldPosition({5, -3.4f});
    RunFor(0.3f);
    EXPECT_FALSE(Named("Blanket 2").ActiveSelf());
    TapBed();
    EXPECT_FALSE(Bed().isOut);
    EXPECT_TRUE(IsIn("In"));
    EXPECT_FALSE(Named("Bed").ActiveSelf());
    EXPECT_TRUE(Named("Seat").ActiveSelf());
}

TEST_F(FoldAwayBedTest, ATapWhileAnotherFingerCarriesSomethingDoesNothing) {
    Make(false);
    // The second finger picks up the teddy and stays down while the bed is tapped, so something is
    // being carried at that moment.
    TouchScript::Down(2, Pixel(Thing("Teddy").WorldPosition()));
    Frames(2);
    TouchScript::Move(2, Pixel({-5, -1}));
    Frames(2);
    TapBed();
    EXPECT_FALSE(Bed().isOut);
    // With the finger lifted the same tap works, which shows that the carrying alone had held the
    // bed back.
    TouchScript::Up(2, Pixel({-5, -1}));
    Frames(2);
    TapBed();
    EXPECT_TRUE(Bed().isOut);
}

TEST_F(FoldAwayBedTest, ARoomLoadedWithASleeperShowsTheBedOutAndTheSleepersBlanket) {
    Make(true, "[]", "[{name: Girl, use: characters/girl}]");
    // The animator starts in its default state, Folded, although the bed is out. It is still not
    // in Out 0.2 s after loading and has reached it by 0.6 s. The blanket is right from the first
    // look on and does not wait for the animation.
    EXPECT_FALSE(IsIn("Out"));
    EXPECT_TRUE(Named("Blanket 2").ActiveSelf());
    EXPECT_FALSE(Named("Blanket 1").ActiveSelf());
    RunFor(0.4f);
    EXPECT_TRUE(IsIn("Out"));
}

TEST_F(FoldAwayBedTest, SleepersLeftInFoldedAwayPlacesGetUpAfterATap) {
    Make(true, "[{name: Girl, use: characters/girl}]");
    auto& place = Component<MWSocket>("Sleep 1");
    ASSERT_EQ(place.Count(), 1);
    // Shown, the sleeping places keep their sleepers.
    Tap({0, -1});
    // Longer than the 0.3 s after which sleepers are let go, so she would be out by now if a tap
    // were enough while the places are shown.
    RunFor(0.4f);
    EXPECT_EQ(place.Count(), 1);
    // Folded away while still holding her, they let her go 0.3 s after a tap.
    Named("Bed").SetActive(false);
    Tap({0, -1});
    // Looked at 0.2 s and again 0.4 s after the tap, on either side of the 0.3 s, so letting her
    // go too early fails as well as never doing it.
    RunFor(0.2f);
    EXPECT_EQ(place.Count(), 1);
    RunFor(0.2f);
    EXPECT_EQ(place.Count(), 0);
}

// The draggable starts with the laid-out picture and an active edge, so both have to change when
// the blanket is picked up.
constexpr const char* Blanket = R"(
- name: Blanket
  use: toys/draggable
  at: [0, -3]
  with: {id: 74506, picture: art/hotel/guest_room/spare_blanket_laid, size: [1.6, 0.6], drop: Clothes}
  MWCBlanket: {sprite0: art/hotel/guest_room/spare_blanket_folded, sprite1: art/hotel/guest_room/spare_blanket_laid, inBedSprite: ./Edge}
  children: [{name: Edge, SpriteRenderer: {sprite: art/hotel/guest_room/spare_blanket_edge}}]
)";

class BlanketTest : public LocationTest {};

TEST_F(BlanketTest, PickedUpItFoldsAtOnceAndLaidOutItSpreads) {
    Room(Blanket);
    auto& blanket = Component<MWCBlanket>("Blanket");
    // Reads the sprite anew at every call, since it is compared before and after each change of
    // state.
    const auto main = [&] { return Thing("Blanket").Sprites()->MainSprite()->GetSprite(); };
    Press({0, -3});
    DragTo({0, -1});
    // Checked while the finger still holds the blanket: the folding belongs to picking it up, not
    // to letting go.
    EXPECT_EQ(main(), blanket.sprite0);
    EXPECT_FALSE(Named("Edge").ActiveSelf());
    Release();
    // The state is set directly, so no bed is needed to see the laid-out look. The edge shows in
    // state 1 only, and going back to 0 has to hide it again.
    blanket.SetState(1);
    EXPECT_EQ(main(), blanket.sprite1);
    EXPECT_TRUE(Named("Edge").ActiveSelf());
    blanket.SetState(0);
    EXPECT_FALSE(Named("Edge").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
