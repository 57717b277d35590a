// The bathroom's small reactions under real taps and frames: growing and shrinking on a tap, a sound that leaves its
// prop deaf while it plays, a place that shrinks what it holds, the stripping place and the laundry basket.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hold.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "house_fixture.hpp"
#include "locations/house/bathroom/laundry_basket.hpp"
#include "locations/house/bathroom/no_shoes_in_the_tub.hpp"
#include "locations/house/bathroom/sound_when_tapped.hpp"
#include "locations/house/bathroom/toothbrush_cup.hpp"
#include "locations/house/bathroom/towel_hooks.hpp"
#include "locations/house/bathroom/tub_splashes.hpp"
#include "locations/shared/grows_when_tapped.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

// A fixture for one tap-scaled prop. The Sponge takes the tap, while its child Look is the object
// that changes size, so the tests read Look and tap at the Sponge's place, the origin.
class ClickScale : public HouseTest {
protected:
    // Each test must call this before it taps or measures, because the purpose is spliced into the
    // room's text and the constructor builds nothing. Look starts at 0.05, the lower end of
    // intervall, so the first tap has the whole range ahead of it.
    void Build(const char* purpose) {
        Room(std::string(R"(
- name: Sponge
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickScale: {scalable: ./Look, intervall: [0.05, 1], delay: 0, duration: 1, myPurpose: )") +
             purpose + R"(}
  children: [{name: Look, scale: 0.05}]
)");
    }
    float Size() { return Find("Sponge/Look").GetTransform().LocalScale().x; }
    bool Shown() { return Find("Sponge/Look").ActiveSelf(); }
};

TEST_F(ClickScale, BothGrowsAndAReversalTakesAsLongAsThePartPlayed) {
    Build("Both");
    Tap({0, 0});
    RunFor(0.5f);
    // Halfway through the 1 s duration a steady growth from 0.05 stands at 0.05 + 0.95 * 0.5 =
    // 0.525, which the tolerance of 0.08 around 0.5 takes in, with room for a few frames either
    // way.
    EXPECT_NEAR(Size(), 0.5f, 0.08f);
    RunFor(0.6f);
    EXPECT_NEAR(Size(), 1, 0.03f);
    Tap({0, 0}); // shrinks from the top
    RunFor(0.3f);
    // After 0.3 s of steady shrinking the size is near 1 - 0.95 * 0.3 = 0.715, well clear of the
    // 0.9 checked next, so the third tap surely interrupts a shrink that is under way.
    const float part = Size();
    EXPECT_LT(part, 0.9f);
    Tap({0, 0}); // grows back from there in the 0.3 s played
    // The wait tells the two timings apart: 0.4 s covers a way back of 0.3 s, but a way back
    // stretched over the whole second would only have reached about 0.83 and miss the tolerance.
    RunFor(0.4f);
    EXPECT_NEAR(Size(), 1, 0.05f);
}

TEST_F(ClickScale, AShrinkToNothingHidesAndTheNextGrowthShowsAgain) {
    Build("Both");
    Tap({0, 0});
    RunFor(1.2f);
    Tap({0, 0});
    RunFor(1.2f);
    // Being hidden is read from the object's active flag and not from its size, since a Look at
    // scale 0.05 would still be drawn.
    EXPECT_FALSE(Shown());
    Tap({0, 0});
    // A tenth of the duration is enough, because Look has to be active from the start of the
    // growth. Showing it only at the end would leave the growth unseen.
    RunFor(0.1f);
    EXPECT_TRUE(Shown());
}

TEST_F(ClickScale, IncreaseGrowsOnEverySecondTapOnly) {
    Build("Increase");
    std::vector<bool> grew;
    for (int i = 0; i < 4; ++i) {
        // Puts the size back by hand before every tap, so that a large size afterwards can only
        // come from this round's tap. Without it the second round would still read the 1 left by
        // the first.
        Find("Sponge/Look").GetTransform().SetLocalScale({0.05f, 0.05f, 0.05f});
        Tap({0, 0});
        RunFor(1.2f);
        grew.push_back(Size() > 0.5f);
    }
    EXPECT_EQ(grew, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ClickScale, ACutShortScalingLongAgoDoesNotStretchTheNextOne) {
    Build("Increase");
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0}); // cut short: the growth stops where it is
    RunFor(60.f);
    Tap({0, 0}); // a minute later: at most one whole duration
    // The third tap starts from about 0.05 + 0.95 * 0.3 = 0.335. If the idle minute counted as
    // time played, the growth would be spread over some sixty seconds and would have barely moved
    // after 1.2 s.
    RunFor(1.2f);
    EXPECT_NEAR(Size(), 1, 0.05f);
}

// A room of props that don't touch each other, so each test uses its own few. The Ball carries the
// same hat tag as the real hats, which means the tag alone can't keep it out of the Basket.
class BathroomProps : public HouseTest {
protected:
    BathroomProps() {
        WakePoses();
        Room(R"(
- name: Duck
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickAudio: {sound: sounds/chime}
- name: Potty
  at: [0, -2.5]
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCHomeOnReceiveScale: {}
  MWCHomeDiscard: {sockets: [{name: Default\CharHat}]}
- name: Basket
  at: [5, -3]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharHat}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWCHomeBasketBathRoom: {}
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Hat, use: wearables/sun_hat, at: [2, -3.4]}
- {name: Cap, use: wearables/beanie, at: [3, -3.4]}
- {name: Ball, use: toys/draggable, at: [7, -3.4], with: {id: 9, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharHat}}]}}
)");
    }
};

TEST_F(BathroomProps, ATapSoundLeavesItsPropDeafWhileItPlays) {
    auto box = Find("Duck").Get<Engine::BoxCollider2D>();
    Tap({-5, 2});
    // The collider itself is switched off, so a further tap finds nothing to hit. The 1.3 s that
    // follow must outlast the chime, or the second check would come too early.
    EXPECT_FALSE(box->Enabled());
    RunFor(1.3f);
    EXPECT_TRUE(box->Enabled());
}

TEST_F(BathroomProps, ThePlaceShrinksWhatItHoldsAndStripsTheListedSockets) {
    auto girl = Find("Girl").Get<Extensions::MWECharacterController>();
    // The hat goes straight into the socket without a drag, so this test depends on the sockets
    // alone and not on where a finger would have to let go.
    girl->socketData.hat->Receive(*Find("Hat").Get<Core::MWDraggableObject>(), false, true);
    Frames(2);
    Ref<Core::MWSprites> sprites = girl->GetInChildren<Core::MWSprites>(true);
    auto& potty = *Find("Potty").Get<Core::MWSocket>();
    potty.Receive(*girl->Get<Core::MWDraggableObject>(), false, true);
    Frames(2);
    // The Potty's MWCHomeReceiveScale is given no values in the room, so 0.65 is that component's
    // own default. Changing the default means changing this number too.
    EXPECT_NEAR(sprites->Scale().x, 0.65f, 1e-4);
    EXPECT_EQ(girl->socketData.hat->Count(), 0) << "the hat fell off";
    // An empty socket is not enough: with its collider on, the head could take the hat back while
    // the doll still sits here.
    EXPECT_FALSE(girl->socketData.hat->Collider()->Enabled());
    potty.Remove(*girl->Get<Core::MWDraggableObject>());
    Frames(2);
    EXPECT_NEAR(sprites->Scale().x, 1, 1e-4);
    EXPECT_TRUE(girl->socketData.hat->Collider()->Enabled());
}

// A doll carried into the bath drops its shoes, cannot put them on there, and can again once carried out.
class Barefoot : public HouseTest {
protected:
    Barefoot() {
        WakePoses();
        Room(R"(
- name: Bath
  at: [0, -1.5]
  layer: 8
  BoxCollider2D: {size: [3, 2.5], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCHomeDiscard: {sockets: [{name: Default\CharShoes}]}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Sneakers, use: wearables/sneakers, at: [4, -3.3]}
)");
    }
    Vec2 At(const char* name) { return Thing(name).WorldPosition(); }
    // Looks the doll and her socket up at each call, so no reference is kept from one step of a
    // test to the next.
    Ref<Core::MWSocket> Feet() { return Named("Girl").Get<Extensions::MWECharacterController>()->socketData.shoes; }
    bool Shod() { return Thing("Sneakers").CurrentSocketParent() == Feet(); }
    // Starts from wherever the shoes lie at that moment. This matters for the second and third
    // use, when they have fallen off and are no longer at the place the room gave them.
    void PutOnShoes() { Carry(At("Sneakers"), Feet()->WorldPosition()); }
};

TEST_F(Barefoot, ShoesComeOffInTheBathAndGoBackOnOutside) {
    PutOnShoes();
    ASSERT_TRUE(Shod());
    Carry(At("Girl") + Vec2{0, 1}, {0, -1.5});
    // Makes sure the doll really sits in the Bath. If the carry had missed, the shoes would stay
    // on for a reason that has nothing to do with discarding.
    ASSERT_EQ(Thing("Girl").CurrentSocketParent(), Find("Bath").Get<Core::MWSocket>());
    EXPECT_FALSE(Shod()) << "they fell off";
    PutOnShoes();
    EXPECT_FALSE(Shod()) << "not in the bath";
    // The Bath is 3 wide around x = 0 and so reaches from -1.5 to 1.5, which puts x = -4 well
    // outside it.
    Carry(At("Girl") + Vec2{0, 1}, {-4, -2.5});
    ASSERT_FALSE(Thing("Girl").CurrentSocketParent());
    PutOnShoes();
    EXPECT_TRUE(Shod()) << "out of the bath";
}

// A save stores a doll in the bath with working feet, and the bath takes them away again once the save is written.
TEST_F(Barefoot, ASaveStoresWorkingFeetAndTheBathTakesThemAgainAfter) {
    Carry(At("Girl") + Vec2{0, 1}, {0, -1.5});
    ASSERT_EQ(Thing("Girl").CurrentSocketParent(), Find("Bath").Get<Core::MWSocket>());
    ASSERT_FALSE(Feet()->Collider()->Enabled());
    {
        // What a save writes.
        const Engine::HoldsSuspended writing;
        // The hold is lifted only while the object above lives. Once its block ends the collider
        // must be off again, though the doll was neither taken out nor received anew.
        EXPECT_TRUE(Feet()->Collider()->Enabled()) << "as stored";
    }
    EXPECT_FALSE(Feet()->Collider()->Enabled()) << "still in the bath";
    Carry(At("Girl") + Vec2{0, 1}, {-4, -2.5});
    EXPECT_TRUE(Feet()->Collider()->Enabled()) << "out of the bath";
}

TEST_F(BathroomProps, TheBasketStacksClothesAndLetsOnlyTheTopOneBeTaken) {
    auto& basket = *Find("Basket").Get<Core::MWSocket>();
    // The toy is dragged like a player would do it, because the refusal has to happen while the
    // Basket decides what to accept. Receive would hand the toy over directly.
    Carry({7, -3}, {5, -3});
    EXPECT_EQ(basket.Count(), 0) << "a toy is not laundry";
    Ref<Core::MWDraggableObject> hat = Find("Hat").Get<Core::MWDraggableObject>();
    Ref<Core::MWDraggableObject> cap = Find("Cap").Get<Core::MWDraggableObject>();
    basket.Receive(*hat, false, true);
    Frames(1);
    // The order of arrival decides the order of the pile: the cap comes second and so lies on top.
    // The frame in between lets the hat settle first.
    basket.Receive(*cap, false, true);
    Frames(1);
    ASSERT_EQ(basket.Count(), 2);
    EXPECT_GT(cap->LocalPositionY(), hat->LocalPositionY()) << "stacked";
    EXPECT_FALSE(hat->Physics()->DraggableCollider()->Enabled());
    EXPECT_TRUE(cap->Physics()->DraggableCollider()->Enabled());
    // Taking the top piece away must hand the free place to the one below, or the hat could never
    // be taken out again.
    basket.Remove(*cap);
    Frames(1);
    EXPECT_TRUE(hat->Physics()->DraggableCollider()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// A place with a sound and a body of its own, and two things that both fit it. The Hush object
// works as a switch: while it is active, the place must stay silent.
class OccupiedPlace : public HouseTest {
protected:
    OccupiedPlace() {
        Room(R"(
- name: Potty
  at: [0, -2.5]
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  Rigidbody2D: {bodyType: Kinematic}
  MWClickableObject: {actAsBackground: false}
  MWSocket: {socketTag: {name: Bath\Potty}, maxAcceptedItems: 2}
  MWCHomeReceiveSound: {socket: ., sounds: [sounds/pop], delays: [0.5, 1], check: /Hush}
  MWCHomeDisableOnReceiving: {mySocket: .}
- {name: Hush, active: false}
- {name: Duck, use: toys/draggable, at: [-4, -3], with: {id: 1, picture: "emoji:🐤", tags: [{socketTag: {name: Bath\Potty}}]}}
- {name: Frog, use: toys/draggable, at: [4, -3], with: {id: 2, picture: "emoji:🐸", tags: [{socketTag: {name: Bath\Potty}}]}}
)");
        // These references can only be filled after Room has built the objects, which is why they
        // are set here and not where they are declared.
        potty = Find("Potty").Get<Core::MWSocket>();
        sounds = Find("Potty").Get<MWCHomeReceiveSound>();
        duck = Find("Duck").Get<Core::MWDraggableObject>();
        frog = Find("Frog").Get<Core::MWDraggableObject>();
    }
    // Asks whether the sound component still has a timed call waiting. That makes the answer
    // independent of whether anything can be heard at that instant.
    bool Sounding() { return Engine::IsInvoking(*sounds); }
    Ref<Core::MWSocket> potty;
    Ref<MWCHomeReceiveSound> sounds;
    Ref<Core::MWDraggableObject> duck, frog;
};

TEST_F(OccupiedPlace, SoundsWhileItHoldsSomethingAndNotWhileHushed) {
    potty->Receive(*duck, false, true);
    Frames(1);
    EXPECT_TRUE(Sounding());
    // The wait is longer than the largest listed delay, 1, so a call still waiting afterwards is a
    // later one than the first.
    RunFor(2.5f);
    EXPECT_TRUE(Sounding()) << "one sound after another";
    potty->Remove(*duck);
    Frames(1);
    EXPECT_FALSE(Sounding());
    Find("Hush").SetActive(true);
    potty->Receive(*frog, false, true);
    Frames(1);
    EXPECT_FALSE(Sounding());
}

TEST_F(OccupiedPlace, ItsOwnBodyIsHeldStillWhileItReceives) {
    auto body = Find("Potty").Get<Engine::Rigidbody2D>();
    // Starts as false, so the test also fails if the handler below is never called.
    bool stillWhileReceiving = false;
    // Joins after the place's own handler, so it sees what that handler did.
    potty->OnBeforeReceivedObject.Add(sounds.Get(), [&](Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
        stillWhileReceiving = !body->Simulated();
    });
    potty->Receive(*duck, false, true);
    Frames(1);
    EXPECT_TRUE(stillWhileReceiving);
    EXPECT_TRUE(body->Simulated()) << "moving again once the thing is in";
}

TEST_F(OccupiedPlace, AThingPutAwayOnItsWayInLetsTheBodyGo) {
    auto body = Find("Potty").Get<Engine::Rigidbody2D>();
    // Leaving out the third argument, which the other tests pass as true, keeps the frog on its
    // way in, so the next line can look at the body in mid-flight.
    potty->Receive(*frog, false);
    ASSERT_FALSE(body->Simulated()) << "still while the frog flies in";
    // The frog will now never arrive, so the body can't be let go by an arrival. It has to be
    // freed because the thing on its way is gone.
    frog->DestroyMe();
    Frames(2);
    EXPECT_TRUE(body->Simulated());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
