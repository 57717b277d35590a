// The bedroom's dark corner gives its pictures the corner's dim light.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/grandparents/bedroom/dark_corner.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A lamp with a shade and a hidden glow, and a vase beside that is not listed.
constexpr const char* Corner = R"(
- name: Corner
  children:
    - name: Lamp
      SpriteRenderer: {sprite: "emoji:🛋️"}
      children:
        - {name: Shade, SpriteRenderer: {sprite: "emoji:🔺"}}
        - {name: Glow, active: false, SpriteRenderer: {sprite: "emoji:✨"}}
    - {name: Vase, SpriteRenderer: {sprite: "emoji:🏺"}}
    - {name: Dark corner, MWCSetSpritesMaterial: {spriteMat: materials/grandparents/dark_corner, objects: [../Lamp]}}
)";

class DarkCornerTest : public LocationTest {};

TEST_F(DarkCornerTest, ShowingPicturesOfTheListedObjectsTakeTheMaterialAtTheStart) {
    Room(Corner);
    Frames(2);
    const Ref<Engine::Material> dim = Component<MWCSetSpritesMaterial>("Corner/Dark corner").spriteMat;
    ASSERT_TRUE(dim);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Corner/Lamp").SharedMaterial(), dim) << "the object itself";
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Corner/Lamp/Shade").SharedMaterial(), dim);
    EXPECT_NE(Component<Engine::SpriteRenderer>("Corner/Lamp/Glow").SharedMaterial(), dim) << "hidden at the start";
    EXPECT_NE(Component<Engine::SpriteRenderer>("Corner/Vase").SharedMaterial(), dim) << "not listed";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
