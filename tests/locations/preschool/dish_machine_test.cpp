// The eat room's dish machine: a meal button serves its meal onto the plate in the machine while the door is shut,
// locks plate and door while it serves, and a save meanwhile serves at once; the cabinet shelves what it is given.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/eat_room/cabinet.hpp"
#include "locations/preschool/eat_room/dish_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Runs the dish machine through whole orders and checks plate, door, lamps and button picture at
// each stage. A tapped button hands its pool's meal to the machine, which blinks red with plate
// and door locked, then puts the food into the socket on the plate's top and shows green. An order
// needs a plate in the slot, a shut door and a meal in the pool, so the tests put the plate in
// first. The cabinet shares the room but is tested apart from the machine.
constexpr const char* Kitchen = R"(
- name: Machine
  MWIdentifier: {ID: 75390}
  MWCPreschoolFoodMachineState: {blueLight: ./Blue, redLight: ./Red, greenLight: ./Green, dishSocket: ./Slot, door: ./Door}
  children:
    - {name: Blue, at: [-1, 4], SpriteRenderer: {sprite: "emoji:🔵"}}
    - {name: Red, at: [0, 4], active: false, SpriteRenderer: {sprite: "emoji:🔴"}}
    - {name: Green, at: [1, 4], active: false, SpriteRenderer: {sprite: "emoji:🟢"}}
    - {name: Slot, use: toys/socket, at: [0, 0], with: {id: 75391, tag: Preschool\DishMachine, size: [2.4, 1.6]}}
    - name: Door
      at: [5, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWIdentifier: {ID: 75392}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Open, active: false}]
    - name: Soup
      use: toys/tappable
      at: [-4, 4]
      with: {picture: "emoji:🍲"}
      MWIdentifier: {ID: 75393}
      MWCPreschoolDishButton:
        rFoodStateMachine: {_target: "..#MWCPreschoolFoodMachineState"}
        rDishSocket: {_target: "../Slot#MWSocket"}
        rPart: {_target: "..#MWCPreschoolFoodMachineState"}
        rMachineDoor: {_target: ../Door}
        rPool: {_target: ./Pool}
        onSprite: "emoji:🔆"
        offSprite: "emoji:🍲"
      children:
        - name: Pool
          at: [0, -20]
          MWIdentifier: {ID: 75386}
          children:
            - {name: Bowl, use: food/food, with: {name: Bowl, picture: "emoji:🍲"}, MWIdentifier: {ID: 75394}}
            - {name: Bread, use: food/food, with: {name: Bread, picture: "emoji:🍞"}, MWIdentifier: {ID: 75395}}
            - {name: Spare, use: food/food, active: false, with: {name: Spare, picture: "emoji:🍞"}, MWIdentifier: {ID: 75396}}
    - name: Empty
      use: toys/tappable
      at: [-6, 4]
      with: {picture: "emoji:🍽"}
      MWIdentifier: {ID: 75397}
      MWCPreschoolDishButton:
        rFoodStateMachine: {_target: "..#MWCPreschoolFoodMachineState"}
        rDishSocket: {_target: "../Slot#MWSocket"}
        rPart: {_target: "..#MWCPreschoolFoodMachineState"}
        rPool: {_target: ./Pool}
      children: [{name: Pool, MWIdentifier: {ID: 75387}}]
- {name: Plate, use: preschool/dish, at: [-6, -3], with: {id: 75398}}
- {name: Old food, use: food/food, at: [-2, -3], with: {name: Old food, picture: "emoji:🥕"}, MWIdentifier: {ID: 75399}}
- name: Cabinet
  at: [6, -3]
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWIdentifier: {ID: 75389}
  MWSocket: {socketTag: {name: Preschool\Cabinet}, maxAcceptedItems: -1}
  MWCPreschoolEatRoomCabinet: {dish: [-1, 0.5, 0], spoon: [0.5, 1, 0], cup: [1, -1, 0]}
- {name: Spoon, use: toys/draggable, at: [3, -3], with: {id: 75381, picture: "emoji:🥄", tags: [{socketTag: {name: Preschool\Cabinet}}, {socketTag: {name: Kitchen\Silverware}, onlyDetectHover: true}]}}
- {name: Cup, use: toys/draggable, at: [3, -1], with: {id: 75382, picture: "emoji:🥤", tags: [{socketTag: {name: Preschool\Cabinet}}, {socketTag: {name: Kitchen\CupGlassHolder}, onlyDetectHover: true}]}}
- {name: Mug, use: toys/draggable, at: [3, 1], with: {id: 75383, picture: "emoji:☕", tags: [{socketTag: {name: Kitchen\Silverware}, onlyDetectHover: true}, {socketTag: {name: Preschool\Cabinet}}, {socketTag: {name: Kitchen\CupGlassHolder}, onlyDetectHover: true}]}}
)";

// Taps aim at points, so these must match the places in Kitchen. Machine has no place of its own,
// so its children's values serve as room points unchanged.
const Vec2 SoupButton{-4, 4}, EmptyButton{-6, 4}, DoorAt{5, 0};

class DishMachineTest : public LocationTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the pool manager is already awake when the
    // room with its pools is built.
    DishMachineTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    // This body runs before the base class's destructor. The check keeps a manager that is already
    // gone from being destroyed twice, and Instance is cleared because a static pointer would
    // outlive this test and reach the next one.
    ~DishMachineTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void SetUp() override {
        Room(Kitchen);
        Frames(3);
        // Looked up by path while the plate still lies at the root of the room. The tests keep
        // using this pointer after the plate has gone into the slot.
        top = &Component<MWSocket>("Plate/Sprites/Top");
    }
    MWCPreschoolFoodMachineState& Machine() { return Component<MWCPreschoolFoodMachineState>("Machine"); }
    MWSocket& PlateTop() { return *top; }
    // Returns void because ASSERT_TRUE can only be used in such functions. The 0.6 s give the
    // plate time to settle in the slot before anything is ordered.
    void PlateIn() {
        ASSERT_TRUE(Component<MWSocket>("Slot").Receive(Thing("Plate")));
        RunFor(0.6f);
    }
    // The machine locks the plate by switching off the collider it is dragged by, and the door by
    // switching off its collider, so these flags tell whether either can be used.
    bool PlateLiftable() { return Thing("Plate").Physics()->DraggableCollider()->Enabled(); }
    bool DoorTappable() { return Named("Door").Get<Engine::Collider2D>()->Enabled(); }
    bool OnPlate(const char* name) { return PlateTop().Contains(Thing(name)); }
    bool Lit(const char* lamp) { return Named(lamp).ActiveSelf(); }

    Core::MWPoolManager* pools = nullptr;
    MWSocket* top = nullptr; // the plate's top, wherever the plate goes
};

TEST_F(DishMachineTest, AnOrderClearsThePlateAndServesTheMealAfterThreeRedBlinks) {
    PlateIn();
    ASSERT_TRUE(PlateTop().Receive(Thing("Old food")));
    Frames(2);
    EXPECT_TRUE(Lit("Blue"));
    Tap(SoupButton);
    EXPECT_TRUE(Machine().Spawning());
    EXPECT_FALSE(OnPlate("Old food")) << "what lay on the plate went back";
    EXPECT_TRUE(Lit("Red"));
    EXPECT_FALSE(Lit("Blue"));
    EXPECT_FALSE(PlateLiftable());
    EXPECT_FALSE(DoorTappable());
    EXPECT_EQ(Named("Machine/Soup/Picture").Get<Engine::SpriteRenderer>()->GetSprite(),
              Component<MWCPreschoolDishButton>("Soup").onSprite);
    // Food is still missing after 1.0 s and there after 1.3 s. Three blinks within that span make
    // one blink about 0.4 s, which is why 0.45 s is enough for the lamp to change further down.
    RunFor(1.f);
    EXPECT_EQ(PlateTop().Count(), 0) << "still blinking red";
    RunFor(0.3f);
    EXPECT_FALSE(Machine().Spawning());
    EXPECT_TRUE(OnPlate("Bowl"));
    EXPECT_TRUE(OnPlate("Bread"));
    // The count also shows that the old food did not come back: only the bowl and the bread are
    // there.
    EXPECT_EQ(PlateTop().Count(), 2) << "an item switched off under the pool is no part of the meal";
    EXPECT_TRUE(PlateLiftable());
    EXPECT_TRUE(DoorTappable());
    EXPECT_FALSE(Lit("Red"));
    EXPECT_TRUE(Lit("Green"));
    EXPECT_EQ(Named("Machine/Soup/Picture").Get<Engine::SpriteRenderer>()->GetSprite(),
              Component<MWCPreschoolDishButton>("Soup").offSprite);
    // Taking the plate out sends the machine back to ready within one blink.
    ASSERT_TRUE(Component<MWSocket>("Slot").Remove(Thing("Plate")));
    RunFor(0.45f);
    EXPECT_FALSE(Lit("Green"));
    EXPECT_TRUE(Lit("Blue"));
}

// Each step removes the hindrance before it and adds another, so every refusal has a single cause.
// The open door comes last because it is not shut again.
TEST_F(DishMachineTest, NoOrderWithTheDoorOpenNoPlateOrAnEmptyMeal) {
    Tap(SoupButton);
    EXPECT_FALSE(Machine().Spawning()) << "no plate";
    PlateIn();
    // The plate is in and the door shut, so only the meal is lacking: this button's pool has no
    // children.
    Tap(EmptyButton);
    EXPECT_FALSE(Machine().Spawning()) << "a button with no meal";
    Tap(DoorAt);
    RunFor(0.3f);
    // Index 0 is Shut, the first in the door's list, so any other index means that the door has
    // left its shut picture.
    ASSERT_NE(Component<Extensions::MWEClickObjectAnimation>("Door").index, 0);
    Tap(SoupButton);
    EXPECT_FALSE(Machine().Spawning()) << "the door is open";
    // A refused order must not lock the plate.
    EXPECT_TRUE(PlateLiftable());
}

TEST_F(DishMachineTest, ASaveWhileServingServesAtOnceAndLeavesPlateAndDoorFree) {
    PlateIn();
    Tap(SoupButton);
    RunFor(0.5f);
    // Without this the checks after the save would prove little, since a plate that was never
    // locked is free as well.
    ASSERT_FALSE(PlateLiftable());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(PlateLiftable());
    EXPECT_TRUE(DoorTappable());
    EXPECT_TRUE(OnPlate("Bowl"));
    EXPECT_FALSE(Machine().Spawning());
    EXPECT_FALSE(Lit("Red"));
    EXPECT_TRUE(Lit("Green"));
    // Well past the moment when the blinking would have ended by itself, so a serving still
    // waiting its turn would show up as more than two items.
    RunFor(2.f);
    EXPECT_EQ(PlateTop().Count(), 2) << "the cut serving adds nothing later";
}

TEST_F(DishMachineTest, TheCabinetShelvesPlatesCutleryAndCupsAtTheirPlaces) {
    // A thing with several fitting tags goes to the place of the last.
    const std::pair<const char*, Vec2> cases[] = {
        {"Plate", {-1, 0.5f}}, {"Spoon", {0.5f, 1}}, {"Cup", {1, -1}}, {"Mug", {1, -1}}};
    // Nothing is taken out between the cases, so the cabinet, whose maxAcceptedItems is -1, holds
    // all four things at the end. The mug's tags name first the silverware and last the cup
    // holder, so it goes to the cup's place (1, -1) and not to the spoon's (0.5, 1).
    for (const auto& [name, place] : cases) {
        ASSERT_TRUE(Component<MWSocket>("Cabinet").Receive(Thing(name))) << name;
        RunFor(0.6f);
        // The places are offsets from the cabinet, so the local position is compared and the
        // cabinet's own place (6, -3) does not enter into it.
        const Vec3 at = Thing(name).GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, place.x, 1e-4f) << name;
        EXPECT_NEAR(at.y, place.y, 1e-4f) << name;
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
