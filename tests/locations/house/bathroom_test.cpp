// The bathroom under real taps and frames: the tub that fills while a tap runs and drains after, the shower that
// washes the foam and make-up off the doll under it, and the bear bath with its soap, shower head and dryer.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "house_fixture.hpp"
#include "locations/house/bathroom/bathtub.hpp"
#include "locations/house/bathroom/bear_bath.hpp"
#include "locations/house/bathroom/shampoo_bottle.hpp"
#include "locations/house/bathroom/shower.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;
using Extensions::MWECharacterController;

// One tub fed by two taps. Water height is the y scale of the two layers, 0 for empty and 1 for
// full, and both begin at 0.
class Bathtub : public HouseTest {
protected:
    Bathtub() {
        // The entries of isOn stand beside those of clickables, and those of speed beside those of
        // waters, so a new tap or layer needs an entry in both lists of its pair.
        Room(R"(
- name: Tub
  MWCHomeWaterLevel: {clickables: [/Hot, /Cold], isOn: [{on: false}, {on: false}], waters: [./Low, ./High],
                      speed: [0.01, 0.02], increaseDelay: 0.5, decreaseDelay: 15}
  children:
    - {name: Low, scale: [1, 0, 1]}
    - {name: High, scale: [1, 0, 1]}
- {name: Hot, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Cold, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
        // A plain pointer that owns nothing. It is good only as long as the Tub object exists in
        // the room.
        tub = Find("Tub").Get<MWCHomeWaterLevel>().Get();
    }
    float Level(const char* layer) { return Find(std::string("Tub/") + layer).GetTransform().LocalScale().y; }
    MWCHomeWaterLevel* tub = nullptr;
};

TEST_F(Bathtub, FillsLayerByLayerAfterItsDelayThenDrainsFromTheTop) {
    Tap({-3, 0});
    RunFor(0.4f);
    EXPECT_EQ(Level("Low"), 0) << "nothing moves during the delay";
    RunFor(0.3f);
    EXPECT_GT(Level("Low"), 0);
    EXPECT_EQ(Level("High"), 0) << "the low layer fills first";
    // By now 3.2 s have passed, 0.5 of them delay. At 0.01 and 0.02 a step the layers need 100 and
    // 50 steps, one after the other, and all 150 must fit into the remaining 2.7 s.
    RunFor(2.5f);
    EXPECT_GE(Level("Low"), 1);
    EXPECT_GE(Level("High"), 1);
    // The High layer climbs by 0.02 a step, so one step too many ends at 1.02. The last 0.001
    // leaves room for rounding.
    EXPECT_LT(Level("High"), 1.021f) << "a layer overshoots by at most one step";

    Tap({-3, 0});
    // 14 s stay just under the decreaseDelay of 15, and the 1.5 s after that carry the clock to
    // 15.5, half a second into the fall.
    RunFor(14.f);
    EXPECT_GE(Level("High"), 1) << "the water waits before it falls";
    RunFor(1.5f);
    EXPECT_LT(Level("High"), 1);
    EXPECT_GE(Level("Low"), 1) << "the top layer empties first";
    RunFor(12.f);
    EXPECT_LE(Level("High"), 0.01f);
    EXPECT_LE(Level("Low"), 0.01f);
    EXPECT_FALSE(tub->isIncreasing);
}

TEST_F(Bathtub, TheLastTapOffStopsTheRiseAndASecondTapKeepsItGoing) {
    Tap({-3, 0});
    Tap({3, 0});
    RunFor(0.6f);
    Tap({3, 0}); // one of two off: the water goes on rising without a new delay
    const float before = Level("Low");
    // Two frames are far shorter than the 0.5 s delay, so a rise seen here proves that the delay
    // was not started over.
    Frames(2);
    EXPECT_GT(Level("Low"), before);
    Tap({-3, 0}); // the last one off: the rise stops at once
    const float stopped = Level("Low");
    // One second is longer than the increaseDelay and much shorter than the decreaseDelay, so the
    // level must neither climb nor fall in it.
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Level("Low"), stopped);
    Tap({3, 0}); // on again while waiting to fall: it rises after its delay
    RunFor(0.7f);
    EXPECT_GT(Level("Low"), stopped);
}

// A shower that washes whoever sits in the Tub. It starts switched off, so a test has to tap the
// switch at (5, 2) before anything can be washed.
class Shower : public HouseTest {
protected:
    Shower() {
        WakePoses();
        Room(R"(
- name: Shower
  MWCHomeShower: {place: /Tub, switcher: /Tap}
- {name: Tap, at: [5, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Tub
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 2}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Hat, use: wearables/sun_hat, at: [-2, -3.4]}
- name: Foam
  active: false
  ParticleSystem: {duration: 100, loop: true}
- name: Shampoo
  use: toys/draggable
  at: [6, -3.4]
  with: {id: 5, picture: "emoji:🧴"}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}
  MWCHomeShampooBottle: {}
)");
        girl = Find("Girl").Get<MWECharacterController>();
    }
    // Puts the foam on directly, with the inactive Foam object as its source, so the washing tests
    // don't depend on the bottle working.
    void Lather() { girl->addShampoo(&Find("Foam"), {}, 100); }
    void SitInTub() {
        Find("Tub").Get<Core::MWSocket>()->Receive(*girl->Get<Core::MWDraggableObject>(), false, true);
        Frames(1);
    }
    Ref<MWECharacterController> girl;
};

TEST_F(Shower, TheShampooHeldAtADollsFaceLathersIt) {
    // The finger takes the bottle at y = -3 while the bottle lies at -3.4. Moving the finger to
    // the mouth can therefore leave the bottle itself 0.4 away, which is why BringTo follows with
    // the bottle as its subject.
    Press({6, -3.f});
    DragTo(girl->socketData.mouth->WorldPosition());
    BringTo(*Find("Shampoo").Get<Core::MWDraggableObject>(), girl->socketData.mouth->WorldPosition());
    RunFor(0.3f);
    Release();
    EXPECT_TRUE(girl->hasShampooPS());
}

TEST_F(Shower, WashesFoamAndMakeupOffTheDollUnderIt) {
    Lather();
    ASSERT_TRUE(girl->hasShampooPS());
    girl->visualData.isMakeupChanged = true;
    Tap({5, 2});
    SitInTub();
    RunFor(0.5f);
    EXPECT_TRUE(girl->hasShampooPS()) << "a pass watches for a moment first";
    // Together with the first half second this makes 1.2 s since she sat down, by which time the
    // pass must have finished.
    RunFor(0.7f);
    EXPECT_FALSE(girl->hasShampooPS());
    EXPECT_FALSE(girl->visualData.isMakeupChanged);
}

TEST_F(Shower, AHatKeepsTheFoamAndAStoppedShowerWashesNothing) {
    girl->socketData.hat->Receive(*Find("Hat").Get<Core::MWDraggableObject>(), false, true);
    Frames(2);
    Lather();
    SitInTub();
    // Two seconds are well over the 1.2 s in which a running shower has washed her in the test
    // above, so foam that is still there means no pass ran.
    RunFor(2.f);
    EXPECT_TRUE(girl->hasShampooPS()) << "the shower is off";
    Tap({5, 2});
    RunFor(2.5f);
    EXPECT_TRUE(girl->hasShampooPS()) << "under a hat";
    // Neither the switch nor the seat is touched after this, so the foam can only go if the shower
    // keeps making new passes while it runs.
    girl->socketData.hat->RemoveAll();
    RunFor(2.5f);
    EXPECT_FALSE(girl->hasShampooPS()) << "the next pass, with the hat off";
}

// The bear game with its three tools. All of them hover by the same tag over the bear's Head, and
// the shower head and the dryer share one Drips effect, whose maxParticles serves as the measure
// of how wet the bear is.
class BearBath : public HouseTest {
protected:
    BearBath() {
        Room(R"(
- name: Entry
  at: [-6, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  WMCBearMinigame: {gamePos: [0, 0, -10], roomPos: [0, 0, -10], game: /Game}
- name: Game
  active: false
  children:
    - name: Bear
      at: [0, 1]
      children:
        - name: Head
          layer: 8
          BoxCollider2D: {size: [2, 2], isTrigger: true}
          MWHovering: {hoverTag: {name: Bath\Bear}}
          children: [{name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
        - {name: Dirt, SpriteRenderer: {sprite: "emoji:🟤"}}
        - {name: Drips, MWEInstantiateParticleSystem: {sprite: "emoji:✨", maxParticles: 0}}
    - name: Soap
      use: toys/draggable
      at: [-4, -2]
      with: {id: 1, picture: "emoji:🧼"}
      MWDraggableObject: {hoverTags: [{hoverTag: {name: Bath\Bear}}]}
      MWCSoapController: {}
    - name: Shower head
      use: toys/draggable
      at: [4, -2]
      with: {id: 2, picture: "emoji:🚿"}
      MWDraggableObject: {hoverTags: [{hoverTag: {name: Bath\Bear}}]}
      MWCShowerController: {bearDirtSprite: ../Bear/Dirt, vetParticleSystem: ../Bear/Drips, soap: ../Soap,
                            dirtButton: ../Dirty}
    - name: Dryer
      use: toys/draggable
      at: [6, 2]
      with: {id: 3, picture: "emoji:💨"}
      MWDraggableObject: {hoverTags: [{hoverTag: {name: Bath\Bear}}]}
      MWCHairDryerController: {vetParticleSystem: ../Bear/Drips, bear: ../Bear}
    - {name: Dirty, at: [-6, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
        // The game is still closed here, so these lookups reach into objects under an inactive
        // parent. The tests can then watch the same effects before and after it opens.
        bubbles = Find("Game/Bear/Head/Bubbles").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem();
        drips = Find("Game/Bear/Drips").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem();
        dirt = Find("Game/Bear/Dirt").Get<Engine::SpriteRenderer>();
    }
    // Holds a tool over the bear's head for a while, then takes it back where it lay.
    void UseOnBear(Vec2 tool, float seconds) {
        Press(tool);
        // The point is the bear's own position and the middle of the Head's 2 by 2 box, so the
        // tool stays over the head for the whole wait.
        DragTo({0, 1});
        RunFor(seconds);
        // Bringing the tool back to its starting point lets the same coordinates pick it up again,
        // as the second rinse in the test below does.
        DragTo(tool);
        Release();
    }
    Ref<Engine::ParticleSystem> bubbles, drips;
    Ref<Engine::SpriteRenderer> dirt;
};

TEST_F(BearBath, TheBearIsSoapedRinsedAndDried) {
    Tap({-6, 2});
    ASSERT_TRUE(Find("Game").ActiveSelf());
    UseOnBear({-4, -2}, 0.5f);
    EXPECT_TRUE(bubbles->IsPlaying()) << "soap raises bubbles";

    UseOnBear({4, -2}, 5.f);
    // Only the emission has to end. Bubbles already in the air may live on, so IsPlaying would be
    // the wrong question here.
    EXPECT_FALSE(bubbles->IsEmitting()) << "the water rinses them off";
    EXPECT_NEAR(dirt->GetColor().a, 0.5f, 0.1f) << "five seconds wash half the dirt away";
    EXPECT_EQ(drips->maxParticles, MWCShowerController::wetDrips);
    // At half the dirt in five seconds the whole takes ten. These six bring the total to eleven,
    // so the alpha must stop at exactly 0 and not go below.
    UseOnBear({4, -2}, 6.f);
    EXPECT_EQ(dirt->GetColor().a, 0);

    UseOnBear({6, 2}, 7.f);
    EXPECT_EQ(drips->maxParticles, 0) << "six seconds of the dryer dry it";
    Tap({-6, -1});
    EXPECT_EQ(dirt->GetColor().a, 1) << "the button makes it dirty again";
}

TEST_F(BearBath, TheDryerFacesTheBear) {
    Tap({-6, 2});
    Engine::Transform& dryer = Find("Game/Dryer").GetTransform();
    Press({6, 2});
    DragTo({3, 3});
    // The Bear stands at x = 0, so the dryer is to its right at x = 3 and to its left at x = -3.
    // The sign of the x scale mirrors the picture to match.
    EXPECT_EQ(dryer.LocalScale().x, -1);
    DragTo({-3, 3});
    EXPECT_EQ(dryer.LocalScale().x, 1);
    Release();
}

TEST_F(BearBath, ClosingTheGameShutsItAndFreesTheRoomsSlide) {
    auto& entry = *Find("Entry").Get<WMCBearMinigame>();
    Tap({-6, 2});
    EXPECT_TRUE(entry.IsOpen());
    entry.CloseGame();
    EXPECT_FALSE(entry.IsOpen());
    // Goes through all the rooms, since a flag left on in just one of them would keep that room
    // from sliding after the game is closed.
    for (auto& room : general->rooms)
        EXPECT_FALSE(room.DisableSliderInThisRoom);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
