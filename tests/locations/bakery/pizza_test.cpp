// The pizza of the pizza room under real touches: toppings recorded by name, the recipe that decides the main
// ingredient, baking, the six slices and their colour, a grinder held over the plate and the rebuild after a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "locations/bakery/pizza_room/grinder.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEFoodItem;

// A pizza on its plate, with three topping pictures, a slice spawner for its mushroom recipe holding six slices,
// and a grinder of cheese over the plate.
std::string PizzaRoom(const std::string& saved = "") {
    std::string slices;
    for (int i = 0; i < 6; ++i)
        slices += "                      - {name: Slice " + std::to_string(i + 1) +
                  ", use: toys/draggable, with: {id: " + std::to_string(700 + i) +
                  R"(, picture: "emoji:🍕", size: [0.6, 0.6]}}
)";
    return R"(
- name: Plate
  at: [0, -1]
  use: toys/socket
  with: {id: 600, tag: Test\Plate, size: [2, 1.4]}
  children:
    - name: Pizza
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D:
        - {size: [1.4, 0.2], offset: [0, 0.1]}
        - {size: [1.6, 1.4], offset: [0, 0.7], isTrigger: true}
      MWPhysics: {placementLayers: [9]}
      MWIdentifier: {ID: 601}
      MWDraggableObject: {socketTags: [{socketTag: {name: Test\Plate}}, {socketTag: {name: Kitchen\Stowe}}]}
      MWEFoodItem: {foodSprites: ["emoji:⚪", "emoji:⚪"], currentState: -1, cookType: Passive}
      MWCCreatePizzaHandler:
        toppings: ./Toppings
        spawners: ./Slices
        socket: "./Top#MWSocket"
        recipes: [{ingredientsRequired: [Tomato]}, {ingredientsRequired: [Mushroom, Olive]}]
        foodSprites:
          - {name: MushroomOlive, foodSprites: ["emoji:🍕", "emoji:🥧", "emoji:🥧", "emoji:🥧", "emoji:🥧", "emoji:🍰"]}
)" + saved +
           R"(
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: food_sprite, at: [0, 0.7], SpriteRenderer: {sprite: "emoji:⚪"}}]}
        - name: Toppings
          children:
            - {name: Dough, active: false, SpriteRenderer: {sprite: "emoji:⚪"}}
            - {name: Olive, active: false, SpriteRenderer: {sprite: "emoji:🫒"}}
            - {name: Mushroom, active: false, SpriteRenderer: {sprite: "emoji:🍄"}}
        - {name: Top, use: toys/socket, at: [0, 0.7], with: {id: 602, tag: Test\Topping, size: [1.6, 1.2], capacity: -1}}
        - name: Slices
          active: false
          children:
            - name: Mushroom
              layer: 8
              BoxCollider2D: {size: [1.6, 1.4], offset: [0, 0.7], isTrigger: true}
              MWClickableObject: {actAsBackground: true}
              MWClickSpawner: {generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
              children:
                - name: Pool
                  children:
)" + slices +
           R"(
- name: Grinder
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPizzaIngredientsHandler: {pizzaDoughSocket: "/Plate#MWSocket", psDuration: 0.5, ingredient: Cheese, grinderHandle: ./Handle}
  children:
    - {name: Handle, at: [0, 0.5]}
    - {name: Sprinkle, MWEInstantiateParticleSystem: {sprite: "emoji:🟨"}}
)";
}

class PizzaTest : public LocationTest {
protected:
    PizzaTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PizzaTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCCreatePizzaHandler& Pizza() { return Component<MWCCreatePizzaHandler>("Pizza"); }
    bool Shown(const std::string& topping) {
        for (Engine::Transform* child : Pizza().toppings->GetTransform().Children())
            if (child->Owner().Name() == topping)
                return child->Owner().ActiveSelf();
        return false;
    }
    // The pizza baked as the oven does it: the recipe looked up, then baked outside the oven.
    void Bake() {
        ASSERT_TRUE(Pizza().SearchRecipe());
        Pizza().CookPiza(false);
        Frames(2);
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PizzaTest, AToppingIsRecordedByItsNameAndShowsItsPicture) {
    Room(PizzaRoom());
    Frames(2);
    // A copy of an olive is an olive; a name no picture has is kept all the same.
    EXPECT_TRUE(Pizza().AddIngredient("Olive (3)"));
    EXPECT_FALSE(Pizza().AddIngredient("Pepper"));
    EXPECT_FALSE(Pizza().AddIngredient(""));
    EXPECT_TRUE(Pizza().AddIngredient("Olive"));
    EXPECT_EQ(Pizza().ingredients, (std::vector<std::string>{"Olive", "Pepper", "Olive"}));
    EXPECT_TRUE(Shown("Olive"));
    EXPECT_FALSE(Shown("Mushroom"));
}

TEST_F(PizzaTest, TheFirstRecipeWithAHitDecidesAndItsLastNamePresentIsTheMainIngredient) {
    Room(PizzaRoom());
    Frames(2);
    // Nothing of a recipe: no main ingredient, and baking does nothing.
    Pizza().AddIngredient("Pepper");
    EXPECT_FALSE(Pizza().SearchRecipe());
    Pizza().CookPiza(false);
    EXPECT_FALSE(Pizza().cooked);
    // Olive then mushroom against [Tomato] and [Mushroom, Olive]: the second recipe, and olive, its last name here.
    Pizza().AddIngredient("Olive");
    Pizza().AddIngredient("Mushroom");
    EXPECT_TRUE(Pizza().SearchRecipe());
    EXPECT_EQ(Pizza().MainIngredient(), "Olive");
    // A tomato too: the earlier recipe wins.
    Pizza().AddIngredient("Tomato");
    EXPECT_TRUE(Pizza().SearchRecipe());
    EXPECT_EQ(Pizza().MainIngredient(), "Tomato");
}

TEST_F(PizzaTest, SixTapsTakeSixSlicesInThePizzasColourAndLeaveAFreshDough) {
    Room(PizzaRoom());
    Frames(2);
    Pizza().AddIngredient("Mushroom");
    Bake();
    ASSERT_TRUE(Pizza().cooked);
    EXPECT_FALSE(Shown("Mushroom")); // the baked picture stands for the toppings
    EXPECT_TRUE(Named("Slices").ActiveSelf());
    const Engine::Color burned{0.7f, 0.5f, 0.4f, 1};
    Pizza().slicesTint = burned;
    MWEFoodItem& food = Component<MWEFoodItem>("Pizza");
    std::vector<std::string> resets;
    const int listening = Engine::AddLogListener([&](const Engine::LogEntry& entry) {
        if (entry.text.starts_with("destroy pizzzaa"))
            resets.emplace_back(entry.text);
    });
    for (int slice = 1; slice <= 6; ++slice) {
        Tap({0, -0.2f});
        Frames(3);
        // Each slice shows the pizza's colour, the last one too, although taking it makes the pizza fresh.
        const auto& picture = *Named("Slice " + std::to_string(slice)).GetInChildren<Engine::SpriteRenderer>(true);
        EXPECT_EQ(picture.GetColor(), burned) << "slice " << slice;
        if (slice < 6) {
            EXPECT_EQ(Pizza().slicesEaten, slice);
            EXPECT_EQ(food.currentState, 5 - slice);
        }
    }
    Engine::RemoveLogListener(listening);
    // The reset says so in the log, naming the pizza.
    EXPECT_EQ(resets, std::vector<std::string>{"destroy pizzzaa Pizza"});
    EXPECT_FALSE(Pizza().cooked);
    EXPECT_EQ(Pizza().slicesEaten, 0);
    EXPECT_TRUE(Pizza().ingredients.empty());
    EXPECT_TRUE(Pizza().MainIngredient().empty());
    EXPECT_EQ(Pizza().slicesTint, Engine::Color::White());
    EXPECT_TRUE(Named("food_sprite").ActiveSelf());
}

TEST_F(PizzaTest, APizzaSavedBakedWithTwoSlicesGoneComesBackSoInItsColour) {
    Room(PizzaRoom(R"(        cooked: true
        ingredients: [Olive, Mushroom]
        slicesEaten: 2
        slicesTint: [0.7, 0.5, 0.4, 1])"));
    Frames(3);
    EXPECT_TRUE(Pizza().cooked);
    EXPECT_EQ(Pizza().MainIngredient(), "Olive");
    EXPECT_EQ(Component<MWEFoodItem>("Pizza").currentState, 3);
    EXPECT_EQ(Named("food_sprite").Get<Engine::SpriteRenderer>()->GetColor(), (Engine::Color{0.7f, 0.5f, 0.4f, 1}));
}

TEST_F(PizzaTest, AGrinderHeldOverARawPizzaAddsItsIngredientOncePerHold) {
    Room(PizzaRoom());
    Frames(2);
    auto& grinder = Component<MWCPizzaIngredientsHandler>("Grinder");
    for (int hold = 1; hold <= 2; ++hold) {
        TouchScript::Down(1, Pixel({0, 2}));
        RunFor(1.6f);
        EXPECT_TRUE(grinder.Turning());
        TouchScript::Up(1, Pixel({0, 2}));
        Frames(2);
        EXPECT_FALSE(grinder.Turning());
        EXPECT_EQ(Pizza().ingredients.size(), static_cast<size_t>(hold));
    }
    // Baked, it takes nothing more.
    Pizza().AddIngredient("Mushroom");
    Bake();
    TouchScript::Down(1, Pixel({0, 2}));
    RunFor(1);
    TouchScript::Up(1, Pixel({0, 2}));
    Frames(2);
    EXPECT_EQ(Pizza().ingredients, (std::vector<std::string>{"Cheese", "Cheese", "Mushroom"}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
