// The oven under its stove as a room holds it after a load: its door is found again through the saved reference,
// the oven follows the door's state, a food inside shows the look its baking had reached, and the door's touch area
// follows its leaf.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/cooking/oven_door.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds an oven room from text for each test, with the door's state and the sausage's remaining
// looks written in as saved values. A test calls Load, or Room with its own text, before it uses
// Door or Sausage, which look their objects up by path on each call. The checks then follow the
// door's effect on the oven's collider, on the food's colliders and on baking.
class Oven : public ExtensionsTest {
protected:
    // The oven with its door open or shut and a sausage inside that has `state` looks left to bake.
    void Load(bool open, int state) {
        // The two arguments are spliced into the text: Load(false, 0) gives a door with open:
        // false and a sausage with currState: 0.
        Room(R"(
- name: Oven space
  use: cooking/oven
  at: [0, -3.4]
  with: {door: 1, inside: 2}
  children:
    - name: Oven door
      MWEDoor: {open: )" +
             std::string(open ? "true" : "false") + R"(}
    - name: Oven
      children:
        - {name: Sausage, use: cooking/sausage, with: {id: 3}, MWECookingFoodItem: {currState: )" +
             std::to_string(state) + "}}\n");
    }
    MWEDoor& Door() { return *Find("Oven space/Oven door").Get<MWEDoor>(); }
    MWECookingFoodItem& Sausage() { return *Find("Oven space/Oven/Sausage").Get<MWECookingFoodItem>(); }
    static bool AllOn(Engine::SceneObject& o) {
        for (const Ref<Engine::Collider2D>& c : o.GetAll<Engine::Collider2D>())
            if (!c->Enabled())
                return false;
        return true;
    }
    // Not the opposite of AllOn: with one collider on and one off, both return false. With no
    // colliders at all, both return true.
    static bool AllOff(Engine::SceneObject& o) {
        for (const Ref<Engine::Collider2D>& c : o.GetAll<Engine::Collider2D>())
            if (c->Enabled())
                return false;
        return true;
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
        // Gives the door half a second to finish moving before its box is checked or tapped again.
        RunFor(0.5f);
    }
};

TEST_F(Oven, LoadedShutItKeepsItsFoodOutOfReachAndGoesOnBaking) {
    Load(false, 0);
    MWEOven& oven = *Find("Oven space/Oven").Get<MWEOven>();
    EXPECT_EQ(oven.door.Get(), &Door()) << "the door is found through its saved reference";
    EXPECT_FALSE(oven.Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(AllOff(Sausage().Owner())) << "behind the shut door, touch area and all";
    EXPECT_TRUE(Sausage().IsCooking());
    // The sausage was loaded with 0, its last look before done, so a little over a second finishes
    // it.
    RunFor(1.1f);
    EXPECT_TRUE(Sausage().Get<MWEFoodItem>()->isCooked);
    // No frame runs between this call and the check, so the food's colliders must come back on
    // within the call itself.
    Door().NextState();
    EXPECT_TRUE(AllOn(Sausage().Owner())) << "the open door gives it back";
}

TEST_F(Oven, LoadedOpenItTakesFood) {
    // The sausage still has baking left, so it is the open door that keeps it from cooking.
    Load(true, 1);
    EXPECT_TRUE(Find("Oven space/Oven").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Sausage().IsCooking());
}

TEST_F(Oven, AFoodShowsTheLookItsBakingReached) {
    struct Case {
        const char* name;
        int state, left; // looks left to bake; pieces left to eat (1 whole, 0 bitten)
        const char* look;
    };
    // Baking counts down from 1 through 0 to -1, which is done. The last row shows that a bite
    // taken from a done sausage decides the look.
    const Case cases[] = {{"Raw", 1, 1, "sausage_raw"},
                          {"Half", 0, 1, "sausage_half"},
                          {"Done", -1, 1, "sausage_done"},
                          {"Bitten", -1, 0, "sausage_bite"}};
    std::string yaml;
    int id = 10;
    for (const Case& c : cases) {
        // Ids 10, 12, 14 and 16 give the places -2, 0, 2 and 4, so the four sausages stand side by
        // side in one room.
        yaml += std::string("- {name: ") + c.name + ", use: cooking/sausage, at: [" + std::to_string(id - 12) +
                ", -3.4], with: {id: " + std::to_string(id) +
                "}, MWECookingFoodItem: {currState: " + std::to_string(c.state) +
                "}, MWEFoodItem: {currentState: " + std::to_string(c.left) + "}}\n";
        id += 2;
    }
    Room(yaml);
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.name).GetInChildren<Engine::SpriteRenderer>()->GetSprite()->Name(), c.look) << c.name;
}

TEST_F(Oven, TheDoorIsTouchedWhereItsLeafIs) {
    Load(false, 1);
    RunFor(0.5f);
    // The shut leaf is tapped at -3.4 + 0.5 + 0.85 = -2.05, and the open one lower down at -3.25.
    // Entry 0 of the door's sizes belongs to the shut state and entry 1 to the open one.
    Tap({0, -3.4f + 0.5f + 0.85f});
    ASSERT_TRUE(Door().isOpen());
    Engine::BoxCollider2D& box = *Door().Get<Engine::BoxCollider2D>();
    EXPECT_EQ(box.Size(), Door().size[1]);
    EXPECT_EQ(box.Offset(), Door().offset[1]);
    Tap({0, -3.4f + 0.5f - 0.35f});
    EXPECT_FALSE(Door().isOpen()) << "the folded-down leaf is what a finger finds";
    EXPECT_EQ(box.Size(), Door().size[0]);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
