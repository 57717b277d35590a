// Serving things with real touches: a shaker sprinkles once per visit to a filled plate, a sauce bottle tips to the
// side of the food under its nozzle, a lid locks a dish, a popcorn box empties, a kettle fills a cup that then will
// not hang, and a food cooks picture by picture in an oven while its door is shut.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/cooking/kettle.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/coffee_cup.hpp"
#include "extensions/food/dish_with_lid.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/popcorn_box.hpp"
#include "extensions/food/salt_and_pepper.hpp"
#include "extensions/food/sauce_bottle.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// One room for the shaker, the sauce and the popcorn. HoldAt and LetGo belong together: both use
// touch 1, so one thing is held at a time, and the finger position that HoldAt returns is the one
// to release from.
class Serving : public ExtensionsTest {
protected:
    Serving() {
        // Juice and Bread are both built from food/bread. Apart from name and place, the room sets
        // only Juice's generalConsumeSound to Drink, and that is what the sauce test relies on to
        // tell a drink from a food.
        Room(R"(
- {name: Plate, use: food/plate, at: [-4, -3.4], with: {id: 1}}
- {name: Empty plate, use: food/plate, at: [-1, -3.4], with: {id: 2}}
- name: Shaker
  use: toys/draggable
  at: [2, -3.4]
  with: {id: 3, picture: "emoji:🧂", tags: [{socketTag: {name: Consumables\Plate}, onlyDetectHover: true}]}
  MWESaltAndPepper: {sock: {socketTag: {name: Consumables\Plate}}, saltPepperPs: ./Salt}
  children:
    - {name: Salt, ParticleSystem: {playOnAwake: false, loop: false, duration: 0.3}, ParticleSystemRenderer: {}}
- name: Sauce
  use: toys/draggable
  at: [5, -3.4]
  with: {id: 4, picture: "emoji:🥫", size: [0.6, 0.6]}
  MWEKetchup: {raycastOffset: [0, -0.6], offsetLeft: [-0.2, 0], offsetRight: [0.2, 0]}
- {name: Bread, use: food/bread, at: [-6, -3.4]}
- {name: Juice, use: food/bread, at: [6, -3.4], MWEFoodItem: {generalConsumeSound: Drink}}
- {name: Popcorn, use: toys/draggable, at: [0, 1], with: {id: 5, picture: "emoji:🍿"}, MWEPopcornBox: {popcorn: ./Sprites/Picture}}
)");
    }
    // A finger takes the thing by its middle and brings its middle to `to`, where it stays.
    Vec2 HoldAt(MWBehaviour& thing, Vec2 to) {
        const Vec2 from = thing.WorldPosition();
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        Vec2 finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // The thing need not sit exactly under the finger, so the finger is corrected by whatever
        // distance is still missing. If the thing hangs 0.2 too far left, the finger goes 0.2
        // further right. Two frames after each correction let the thing follow before it is
        // measured again.
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - thing.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
        // After the corrections this may differ from the target, so callers have to move on and
        // let go from here.
        return finger;
    }
    void LetGo(Vec2 finger) {
        TouchScript::Up(1, Pixel(finger));
        Frames(40);
    }
};

TEST_F(Serving, AShakerSprinklesOncePerVisitToAFilledPlate) {
    MWSocket& filled = *Find("Plate/Sprites/Top").Get<MWSocket>();
    // The bread is put into the plate's socket directly, since only the shaker's touch is under
    // test. This is an ordinary string literal, so the tag's backslash is doubled.
    filled.Receive(*Find("Bread").Get<MWDraggableObject>(),
                   Core::MWSocketTag({"Consumables\\Plate"}, {0, 0}, 0, false));
    Frames(3);
    MWESaltAndPepper& shaker = *Find("Shaker").Get<MWESaltAndPepper>();
    Engine::ParticleSystem& salt = *Find("Shaker/Salt").Get<Engine::ParticleSystem>();

    struct Case {
        const char* plate;
        bool sprinkles;
    };
    // The empty plate comes first, so its expected false cannot be confused with a reset after an
    // earlier sprinkle.
    for (const Case c : {Case{"Empty plate", false}, Case{"Plate", true}}) {
        SCOPED_TRACE(c.plate);
        const Vec2 over = Find(std::string(c.plate) + "/Sprites/Top").Get<MWSocket>()->WorldPosition() + Vec2{0, 0.6f};
        const Vec2 finger = HoldAt(shaker, over);
        EXPECT_EQ(shaker.alreadyCalled, c.sprinkles);
        EXPECT_EQ(salt.IsPlaying(), c.sprinkles);
        // The salt may have started while the shaker was still being brought over, so a running
        // one already counts as the first play. The loop then adds only changes from still to
        // playing. Sixty frames are a full second against a duration of 0.3, long enough for a
        // second sprinkle to show as a new start.
        int plays = salt.IsPlaying() ? 1 : 0;
        for (int i = 0; i < 60; ++i) {
            const bool was = salt.IsPlaying();
            Frames(1);
            plays += !was && salt.IsPlaying();
        }
        EXPECT_EQ(plays, c.sprinkles ? 1 : 0) << "once per visit, however long it is held there";
        // Lifting the shaker 3 units away while it is still held ends the visit, and the flag has
        // to be down again afterwards so that the next visit can sprinkle.
        TouchScript::Move(1, Pixel(finger + Vec2{0, 3}));
        Frames(3);
        LetGo(finger + Vec2{0, 3});
        EXPECT_FALSE(shaker.alreadyCalled);
    }
}

TEST_F(Serving, TheSauceBottleTipsToTheSideOfTheFoodAndNeverOverADrink) {
    MWEKetchup& sauce = *Find("Sauce").Get<MWEKetchup>();
    std::vector<std::string> started;
    // Notes the name of each food the sauce starts on, so the test can tell which one was chosen
    // and, for the drink, that none was.
    sauce.OnStartSaucing.Add(nullptr, [&](Ref<Engine::SceneObject> o) { started.push_back(o->Name()); });
    Core::MWSprites& sprites = *sauce.Get<MWDraggableObject>()->Sprites();

    // The nozzle over the bread's right half: the food lies left of the bottle.
    MWEFoodItem& bread = *Find("Bread").Get<MWEFoodItem>();
    // The bottle is held 1.4 above the bread's position and its raycastOffset is 0.6 downwards, so
    // the ray starts 0.8 above the bread and 0.4 to the right of it.
    Vec2 finger = HoldAt(sauce, bread.WorldPosition() + Vec2{0.4f, 1.4f});
    EXPECT_TRUE(sauce.isCalled);
    EXPECT_NEAR(sprites.WorldRotation(), sauce.rotRight, 0.5f);
    // Reading the last entry of an empty list is undefined, so the test stops here if nothing was
    // started.
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), "Bread");
    LetGo(finger);
    EXPECT_FALSE(sauce.isCalled);
    EXPECT_NEAR(sprites.WorldRotation(), 0, 0.5f);

    // Bread's entries are dropped, so that whatever is in the list afterwards can only come from
    // the hold over the drink.
    started.clear();
    MWEFoodItem& juice = *Find("Juice").Get<MWEFoodItem>();
    finger = HoldAt(sauce, juice.WorldPosition() + Vec2{0, 1.4f});
    EXPECT_FALSE(sauce.isCalled) << "no sauce on a drink";
    EXPECT_TRUE(started.empty());
    LetGo(finger);
}

TEST_F(Serving, ThePopcornHeapSinksAsItIsEaten) {
    MWEPopcornBox& box = *Find("Popcorn").Get<MWEPopcornBox>();
    box.popcornState(3);
    // The empty box has its heap at 0.133, and level 3 raises it by 0.15 to 0.283.
    EXPECT_NEAR(box.popcorn->GetTransform().LocalPosition().y, 0.133f + 0.15f, 1e-5f);
    EXPECT_EQ(box.currLevel, 3);
    // Tried while the level is 3, so that ignoring the 6 can be told from cutting it down to 5 or
    // falling back to 0.
    box.popcornState(6);
    EXPECT_EQ(box.currLevel, 3) << "more than five is ignored";
    box.popcornState(0);
    EXPECT_NEAR(box.popcorn->GetTransform().LocalPosition().y, 0.133f, 1e-5f);
}

// The cup with its kettle and the oven with its cake share a room but do not touch each other. The
// kettle finds the cup through the tag Kitchen\CupOpening, which must be the same on the cup's
// Opening and in the kettle's hov. Coffee starts at scale 0, as an empty cup.
class Kitchenware : public ExtensionsTest {
protected:
    Kitchenware() {
        Room(R"(
- name: Cup
  use: toys/draggable
  at: [-2, -3.4]
  with: {id: 1, picture: "emoji:☕", size: [0.9, 0.9]}
  MWECoffeeCup: {growThis: ./Coffee, hangedSocket: {socketTag: {name: Kitchen\Hook}}, rotate: [0, 0, 30]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Hook}}]}
  children:
    - {name: Coffee, scale: 0}
    - name: Opening
      at: [0, 0.3]
      layer: 12
      BoxCollider2D: {size: [0.6, 0.4], isTrigger: true}
      MWHovering: {hoverTag: {name: Kitchen\CupOpening}}
- name: Kettle
  at: [3, -3.4]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D:
    - {size: [1.2, 1.2]}
    - {size: [1.2, 1.2], isTrigger: true}
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 2}
  MWDraggableObject: {}
  MWEKettle: {hov: {hoverTag: {name: Kitchen\CupOpening}}, targetPoint: ./Body/Spout, rotatePoint: [0, 0, 40], snapPosition: [0.65, 0.16, 0]}
  children:
    - name: Body
      children:
        - {name: Spout, at: [-0.6, 0.3]}
    - name: Sprites
      MWSprites: {}
      children:
        - {name: Picture, SpriteRenderer: {sprite: "emoji:🫖"}}
- {name: Hook, use: toys/socket, at: [-5, 1], with: {id: 3, tag: Kitchen\Hook, size: [1, 1]}}
- name: Oven
  at: [5, -2]
  layer: 8
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Oven}, GoToAnchorX: true, GoToAnchorY: true}
  MWEOven: {door: ./Door}
  children:
    - {name: Door, use: furniture/door, at: [0, 0.2]}
    - name: Cake
      use: food/pancake
      MWECookingFoodItem: {currState: 2, cookingStates: [art/food/pancake_3, art/food/pancake_2, art/food/pancake_1]}
)");
    }
};

TEST_F(Kitchenware, AKettleFillsACupThatThenWillNotHang) {
    MWECoffeeCup& cup = *Find("Cup").Get<MWECoffeeCup>();
    MWDraggableObject& kettle = *Find("Kettle").Get<MWDraggableObject>();
    const Engine::Vec3 spout = Find("Kettle/Body/Spout").GetTransform().Position();
    // Measured while the kettle still stands upright. Taking it away from the opening's place
    // gives where the kettle must go for its spout to be there: with a spout at (-0.6, 0.3), that
    // is 0.6 right of the opening and 0.3 below it.
    const Vec2 spoutOffset = Vec2{spout.x, spout.y} - kettle.WorldPosition();
    const Vec2 from = kettle.WorldPosition();
    TouchScript::Down(1, Pixel(from));
    Frames(1);
    Vec2 finger = from;
    const Vec2 goal = Find("Cup/Opening").Get<Core::MWHovering>()->WorldPosition() - spoutOffset;
    // Each round moves the finger by half of what is still missing, measured from where the kettle
    // really is. If the kettle follows at once, the distance halves every time, so it closes in
    // without overshooting.
    for (int i = 0; i < 12; ++i) {
        finger = finger + (goal - (kettle.WorldPosition())) * 0.5f;
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    Frames(30);
    EXPECT_GT(cup.Fill(), 0.01f) << "the coffee rises";
    EXPECT_GT(cup.Pourers(), 1) << "faster the longer it pours";
    TouchScript::Up(1, Pixel(finger));
    Frames(2);
    // The level is read two frames after the release, so that the pouring has ended before the cup
    // is watched for 20 more frames.
    const float filled = cup.Fill();
    Frames(20);
    EXPECT_FLOAT_EQ(cup.Fill(), filled) << "let go, the coffee stops";

    MWSocket& hook = *Find("Hook").Get<MWSocket>();
    // The cup and the hook carry the same tag, so it is the coffee that keeps the cup off.
    Carry(cup.WorldPosition(), hook.WorldPosition());
    EXPECT_FALSE(hook.Contains(*cup.Get<MWDraggableObject>())) << "a cup with coffee does not hang";
}

TEST_F(Kitchenware, TheOvenCooksPictureByPictureOnlyWithItsDoorShut) {
    // The state counts down through the list: currState 2 is the last entry, pancake_1, and 0 is
    // the first, pancake_3.
    MWECookingFoodItem& cake = *Find("Oven/Cake").Get<MWECookingFoodItem>();
    MWEDoor& door = *Find("Oven/Door").Get<MWEDoor>();
    Engine::SpriteRenderer& look = *cake.GetInChildren<Engine::SpriteRenderer>();
    // The door's callbacks are called directly, without dragging the door. The first picture is
    // checked before any time has passed.
    door.onClosing(Ref<MWBehaviour>(&door));
    EXPECT_EQ(look.GetSprite()->Name(), "pancake_1");
    // Slightly more than one second, enough for one step and too short for two.
    RunFor(1.05f);
    EXPECT_EQ(look.GetSprite()->Name(), "pancake_2");
    door.onOpening(Ref<MWBehaviour>(&door));
    // Three seconds would be enough for the remaining steps if the cake went on cooking, so an
    // unchanged picture shows that it has stopped.
    RunFor(3);
    EXPECT_EQ(look.GetSprite()->Name(), "pancake_2") << "an open door stops it where it is";
    EXPECT_FALSE(cake.Get<MWEFoodItem>()->isCooked);
    door.onClosing(Ref<MWBehaviour>(&door));
    // No time passes between shutting the door and this check, so the step to the next picture
    // comes with the closing itself. Another 1.05 seconds on that last picture then finish the
    // cake.
    EXPECT_EQ(look.GetSprite()->Name(), "pancake_3") << "and it goes on from there";
    RunFor(1.05f);
    EXPECT_TRUE(cake.Get<MWEFoodItem>()->isCooked);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
