// The beach's props under real touches: the starfish's wobble, the crab army's march, the ice-cream tubs that fill and
// recolour a spoon, the cone holder that keeps only cones, and the shower that rinses a doll only while its water
// runs.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/food/cutlery.hpp"
#include "locations/beach/beach/crabs.hpp"
#include "locations/beach/beach/ice_cream_tub.hpp"
#include "locations/beach/beach/shower.hpp"
#include "locations/beach/beach/starfish.hpp"
#include "locations/beach/beach_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// Adds nothing of its own; the pool manager, the late setting of sounds and the count of playing
// clips come from the shared beach fixture.
class BeachPropsTest : public BeachTest {};

TEST_F(BeachPropsTest, PressesDuringTheStarfishsWobbleAreIgnored) {
    Room(R"(
- name: Starfish
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeachStarfish: {}
)");
    auto& star = Component<MWCBeachStarfish>("Starfish");
    Engine::Transform& body = Named("Starfish").GetTransform();
    Tap({0, 0});
    EXPECT_TRUE(star.Animating());
    RunFor(0.1f);
    EXPECT_NE(body.LocalScale().x, 1) << "wobbling";
    Tap({0, 0});
    RunFor(0.3f);
    // This tap comes about 0.4 s after the first. Had it started the wobble over, the wobble would
    // last until about 1.4 s and still be running at the check below.
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_FALSE(star.Animating()) << "one wobble of a second, started by the first press";
    // The scale must come back to exactly 1, or the starfish would change its size a little with
    // every wobble.
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1);
    Tap({0, 0});
    EXPECT_TRUE(star.Animating()) << "a press after it starts another";
}

TEST_F(BeachPropsTest, TheCrabsMarchOnATapAndATapWhileTheyMarchDoesNothing) {
    // The click state stands in for the march: it lasts 2 s, calls PlayReturnSound by name at 1.9
    // s and goes back to idle at its end. The two waits of a second below are measured against
    // these times.
    RoomThen(R"(
- name: Crabs
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      defaultState: idle
      states:
        - {name: idle, clip: {name: idle, length: 1, loop: true}}
        - name: click
          clip: {name: click, length: 2, events: [{time: 1.9, operation: PlayReturnSound}]}
          transitions: [{to: idle, hasExitTime: true, exitTime: 1}]
  MWCCrabArmy: {}
)",
             [&] {
                 auto& crabs = Component<MWCCrabArmy>("Crabs");
                 crabs.startSound = Clip("drum");
                 crabs.returnSound = Clip("pop");
             });
    auto& crabs = Component<MWCCrabArmy>("Crabs");
    auto& anim = Component<Engine::Animator>("Crabs");
    Tap({0, 0});
    EXPECT_TRUE(anim.IsInState("click"));
    EXPECT_EQ(Playing(crabs.startSound), 1);
    RunFor(1);
    // Kept from the middle of the march: a tap that started the state over would throw its time
    // back to nearly 0, below this value.
    const float into = anim.StateTime();
    Tap({0, 0});
    EXPECT_GE(anim.StateTime(), into) << "not started over";
    RunFor(1);
    // Two seconds in, the event at 1.9 s has just gone off. After a restart by the second tap it
    // would come only at about 2.9 s, and no return sound would be playing yet.
    EXPECT_EQ(Playing(crabs.returnSound), 1) << "home again";
    EXPECT_TRUE(anim.IsInState("idle"));
}

// Two tubs side by side, strawberry and mint, and the ice-cream spoon between them, empty.
constexpr const char* TubsRoom = R"(
- name: Strawberry
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWHovering: {hoverTag: {name: Beach\IcecreamTub}}
  MWCIceCreamScoop: {iceCreamSprite: "emoji:🍨", iceCreamColor: "#F3A0AE"}
- name: Mint
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWHovering: {hoverTag: {name: Beach\IcecreamTub}}
  MWCIceCreamScoop: {iceCreamSprite: "emoji:🍨", iceCreamColor: "#9AD6AE"}
- name: spoon_icecream
  use: food/icecream_spoon
  at: [0, -2.5]
  with: {id: 830}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: Beach\IcecreamTub}}]}
)";

TEST_F(BeachPropsTest, AnEmptySpoonTakesAScoopAndTakesAnotherFlavourOverAnotherTub) {
    RoomThen(TubsRoom, [&] { Component<MWCIceCreamScoop>("Strawberry").takeSound = Clip("plop"); });
    // Both colours are read from the tubs, so the checks follow the room's text when a flavour is
    // recoloured there.
    const Color strawberry = Component<MWCIceCreamScoop>("Strawberry").iceCreamColor;
    const Color mint = Component<MWCIceCreamScoop>("Mint").iceCreamColor;
    auto& spoon = Component<Extensions::MWESilverware>("spoon_icecream");
    // One renderer shows whatever the spoon holds, so this reference serves for both flavours.
    Engine::SpriteRenderer& portion = *spoon.foodSprite;
    ASSERT_TRUE(spoon.isEmpty());
    Press(Thing("spoon_icecream").WorldPosition() + Vec2{0, 0.7f});
    RunFor(0.3f);
    // The tub's box ends at y -0.6, so the spoon's own place stays half a unit below it; what
    // meets the tub is a higher part of the spoon.
    BringTo(Thing("spoon_icecream"), {-2, -1.1f});
    RunFor(0.3f);
    EXPECT_TRUE(spoon.isEmpty()) << "not before half a second";
    RunFor(0.4f);
    ASSERT_FALSE(spoon.isEmpty());
    EXPECT_EQ(portion.GetColor(), strawberry);
    EXPECT_EQ(Playing(Component<MWCIceCreamScoop>("Strawberry").takeSound), 1);
    // The spoon goes over full and still held, so the second flavour has to replace the first
    // without the spoon being emptied between.
    BringTo(Thing("spoon_icecream"), {2, -1.1f});
    RunFor(0.3f);
    // The wait counts afresh over each tub. If the 0.7 s spent over the strawberry still counted,
    // the colour would have changed by now.
    EXPECT_EQ(portion.GetColor(), strawberry);
    RunFor(0.4f);
    EXPECT_EQ(portion.GetColor(), mint) << "the other flavour";
    const Ref<Engine::Sprite> scoop = portion.GetSprite();
    // Three times the half-second wait, so a tub that served again after each wait would have done
    // so here.
    RunFor(1.5f);
    EXPECT_EQ(portion.GetSprite(), scoop) << "a tub of the spoon's own flavour changes nothing";
    Release();
}

TEST_F(BeachPropsTest, TheConeHolderKeepsAConeAndACupPutInFallsOut) {
    // The cone and the cup both carry the holder's socket tag, so the tag alone cannot turn the
    // cup away; what the cone has besides is the data string "cone". The spawn time of 30 s is far
    // longer than the test, so no refill is due while the holder is being tried.
    Room(R"(
- name: Cone stand
  at: [-3, -2.5]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Holder], TimeBetweenSpawnsStart: 30, TimeBetweenSpawnsEnd: 30}
  MWCIcecreamSpawnerHelper: {}
  children:
    - {name: Holder, use: toys/socket, at: [0, 0.5], with: {id: 840, tag: Beach\ConeHolder, size: [1.2, 1.2]}}
    - name: Pool
      children:
        - name: Cone
          use: toys/draggable
          with: {id: 841, picture: "emoji:🍦", tags: [{socketTag: {name: Beach\ConeHolder}}]}
          MWEDataHolder: {strings: cone}
- {name: Cup, use: toys/draggable, at: [3, -2.5], with: {id: 842, picture: "emoji:🥤", tags: [{socketTag: {name: Beach\ConeHolder}}]}}
)");
    RunFor(0.5f);
    auto& holder = Component<MWSocket>("Cone stand/Holder");
    ASSERT_TRUE(holder.Contains(Thing("Cone"))) << "filled at the start";
    Press(Thing("Cone").WorldPosition());
    // The cone is taken well away first, so that the cup is offered to an empty holder and is not
    // refused merely because the place is taken.
    DragTo({0, 1});
    Release();
    RunFor(1);
    ASSERT_FALSE(holder.Contains(Thing("Cone")));
    Press(Thing("Cup").WorldPosition());
    BringTo(Thing("Cup"), holder.WorldPosition());
    Release();
    RunFor(0.5f);
    EXPECT_FALSE(holder.Contains(Thing("Cup")));
    // Not being held is not enough: the cup must also have dropped below the holder and not be
    // left hanging in front of it.
    EXPECT_LT(Thing("Cup").WorldPositionY(), holder.WorldPositionY()) << "it fell out";
    // The cone gets the same handling and the same half second as the cup, which shows that the
    // holder still works after throwing something out.
    Press(Thing("Cone").WorldPosition());
    BringTo(Thing("Cone"), holder.WorldPosition());
    Release();
    RunFor(0.5f);
    EXPECT_TRUE(holder.Contains(Thing("Cone"))) << "a cone stays";
}

// A girl with shampoo bubbles, make-up and a changed lip colour, standing under the shower.
class ShowerTest : public BeachTest {
protected:
    // Loads the shower with the girl already in its socket, then gives her the three things to be
    // rinsed. The water's sound is set before the objects start, but her looks are changed after
    // it, once her parts are there to be written to.
    ShowerTest() {
        RoomThen(R"(
- name: Bubbles
  active: false
  ParticleSystem: {duration: 60, loop: false}
- name: Shower
  at: [0, -2.6]
  use: toys/socket
  with: {id: 850, tag: Default\CharSitArea, size: [1.6, 1.4]}
  MWCBeachShower: {showerGo: {_target: /Head, _objectId: 851}}
  children:
    - {name: Girl, use: characters/girl}
- name: Head
  at: [0, 2.5]
  layer: 8
  MWIdentifier: {ID: 851}
  BoxCollider2D: {size: [1.2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children:
    - {name: Water, MWEInstantiateParticleSystem: {sprite: "emoji:💧", duration: 3, loop: false}}
)",
                 [&] { Component<MWCBeachShower>("Shower").waterSound = Clip("water"); });
        girl = &Component<MWECharacterController>("Girl");
        // Sixty seconds is far longer than any test here, so bubbles that vanish were rinsed off
        // and did not simply run out.
        girl->addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 60);
        auto& look = girl->visualData;
        look.makeupRenderer->SetColor({1, 0.5f, 0.5f, 1});
        // The colours are written straight to the renderers, so the flags that mark them as
        // changed are set by hand beside them.
        look.isMakeupChanged = true;
        lips = Named("Girl").GetInChildren<Extensions::MWEEmotions>(true)->exterior.Get();
        // A blue unlike her own lip colour, so that finding the original colour later shows that
        // it was really put back.
        lips->SetColor({0.2f, 0.2f, 0.9f, 1});
        look.isLipsColorChanged = true;
    }
    // Both pointers only borrow from the loaded room, which owns the girl and her face.
    MWECharacterController* girl = nullptr;
    Engine::SpriteRenderer* lips = nullptr;
};

TEST_F(ShowerTest, NothingIsRinsedUntilTheWaterRunsThenBubblesMakeUpAndLipsGo) {
    ASSERT_TRUE(girl->hasShampooPS());
    // Longer than the 1.1 s that is enough once the water runs, so the dry shower has had every
    // chance to rinse her.
    RunFor(2.5f);
    // Rinsing tells that a doll stands under the shower, and is true even while it is dry;
    // WaterRunning tells of the water.
    EXPECT_TRUE(Component<MWCBeachShower>("Shower").Rinsing());
    EXPECT_TRUE(girl->hasShampooPS()) << "no water yet";
    EXPECT_TRUE(girl->visualData.isMakeupChanged);
    Tap({0, 2.5f});
    EXPECT_TRUE(Component<MWCBeachShower>("Shower").WaterRunning());
    EXPECT_EQ(Playing(Component<MWCBeachShower>("Shower").waterSound), 1);
    // Well within the 3 s for which the water runs after one tap.
    RunFor(1.1f);
    EXPECT_FALSE(girl->hasShampooPS());
    // The make-up is faded until it cannot be seen, while the lips go back to the colour kept as
    // their original.
    EXPECT_FLOAT_EQ(girl->visualData.makeupRenderer->GetColor().a, 0);
    EXPECT_FALSE(girl->visualData.isMakeupChanged);
    EXPECT_EQ(lips->GetColor(), girl->visualData.originalLipsColor);
    EXPECT_FALSE(girl->visualData.isLipsColorChanged);
}

TEST_F(ShowerTest, SteppingOutEndsTheRinse) {
    Press(Thing("Girl").WorldPosition() + Vec2{0, 1.5f});
    // The socket is 1.6 wide around x 0, so at x 4 she is well out of it.
    DragTo({4, 0});
    Release();
    RunFor(0.5f);
    EXPECT_FALSE(Component<MWCBeachShower>("Shower").Rinsing());
    Tap({0, 2.5f});
    // Again longer than the 1.1 s in which the other test sees the bubbles go, so water still
    // reaching her would have taken them.
    RunFor(1.5f);
    EXPECT_TRUE(girl->hasShampooPS()) << "rinsed only under the shower";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
