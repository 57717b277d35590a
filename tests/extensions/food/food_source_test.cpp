// A food source without a picture of its own: cutlery of its lists takes a portion picture or a whole portion that
// its spawner puts out, and with nothing put out yet it has no portion to hand over.
#include <gtest/gtest.h>

#include "extensions/food/food_source.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

constexpr const char* Pot = R"(
- name: Soup pot
  layer: 8
  BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}
  MWHovering: {hoverTag: {name: Test\Soup}}
  MWEFoodItemNoSprite: {foodSprite: "emoji:🥣", canTakeWith: [SPOON, BIGSPOON], canTakeFoodWith: [FORK]}
  children:
    - name: Ladle
      layer: 8
      BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Bowl, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - {name: Bowl}
        - name: Pool
          children: [{name: Dumpling, use: toys/draggable, with: {id: 74590, picture: "emoji:🥟", size: [0.5, 0.5]}}]
)";

class FoodSourceTest : public ThingsTest {};

TEST_F(FoodSourceTest, CutleryOfItsListsTakesAPortionOrAWholeOneItsSpawnerPutsOut) {
    Room(Pot);
    auto& pot = *Thing("Soup pot").Get<MWEFoodItemNoSprite>();
    struct Case {
        CulteryType type;
        bool picture, whole;
    };
    for (const Case& c : {Case{CulteryType::SPOON, true, false}, Case{CulteryType::BIGSPOON, true, false},
                          Case{CulteryType::FORK, false, true}, Case{CulteryType::KNIFE, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(pot.CheckType(c.type), c.picture);
        EXPECT_EQ(pot.CheckTypeFood(c.type), c.whole);
    }
    EXPECT_EQ(pot.GetItem(true), pot.foodSprite);
    // Nothing put out yet: no portion to hand over.
    EXPECT_FALSE(pot.GetPrefab());
    ASSERT_TRUE(pot.SpawnFood());
    Frames(2);
    ASSERT_TRUE(pot.GetPrefab());
    EXPECT_EQ(pot.GetPrefab()->Name(), "Dumpling");
    // The pool is empty now.
    EXPECT_FALSE(pot.SpawnFood());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
