// Whether one object's colliders lie inside another's, on real colliders.
#include <gtest/gtest.h>

#include "core/utilities/physics_2d_extensions.hpp"
#include "engine/physics/collider_2d.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {
namespace {

struct Inside : Mirrowen::Testing::WorldTest {
    // SetPosition works in world space, unlike SetLocalPosition, so `at` is a world position even
    // for a box with a parent.
    Engine::SceneObject& Box(const char* name, Vec2 at, Vec2 size, Engine::SceneObject* parent = nullptr) {
        auto& o = Make(name, parent);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return o;
    }
};

TEST_F(Inside, OnlyAWhollyContainedColliderIsInside) {
    auto& page = Box("Page", {0, 0}, {4, 4});
    struct Case {
        const char* name;
        Vec2 at, size;
        bool inside;
    };
    // The page reaches from -2 to 2 on both axes. The box at 1.8 spans 1.3 to 2.3 and crosses that
    // edge; the one at 4 starts at 3.5; the larger one reaches 2.5 on every side.
    const Case cases[] = {{"well inside", {0.5f, 0.5f}, {1, 1}, true},
                          {"across the edge", {1.8f, 0}, {1, 1}, false},
                          {"beside it", {4, 0}, {1, 1}, false},
                          {"larger", {0, 0}, {5, 5}, false}};
    for (const Case& c : cases) {
        auto& sticker = Box(c.name, c.at, c.size);
        EXPECT_EQ(Physics2DExtensions::IsInsideGameObject(sticker, page), c.inside) << c.name;
        Engine::DestroyImmediate(sticker);
    }
    const auto& box = *page.Get<Engine::BoxCollider2D>();
    EXPECT_FALSE(Physics2DExtensions::IsInsideCollider(box, box)) << "not inside itself";
}

TEST_F(Inside, EveryActiveColliderMustBeInsideAndObjectsWithoutAnyAreNeither) {
    auto& page = Box("Page", {0, 0}, {4, 4});
    auto& sticker = Box("Sticker", {0, 0}, {1, 1});
    // Spans 2.5 to 3.5 in x, wholly past the page's edge at 2, while its parent lies well within.
    auto& corner = Box("Corner", {3, 0}, {1, 1}, &sticker);
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(sticker, page)) << "a child sticks out";
    corner.SetActive(false);
    EXPECT_TRUE(Physics2DExtensions::IsInsideGameObject(sticker, page)) << "inactive children do not count";

    auto& bare = Make("Bare");
    // With no collider there is nothing to compare, so the answer is false whether the bare object
    // is the content or the container.
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(bare, page));
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(sticker, bare));
    const auto object = [](Engine::SceneObject* o) { return o; };
    EXPECT_FALSE(Physics2DExtensions::IsInsideAnyOf(sticker, std::vector<Engine::SceneObject*>{}, object));
    // One match is enough: `bare` fails, yet `page` makes the answer true. The function passed
    // last turns a list element into its object.
    EXPECT_TRUE(Physics2DExtensions::IsInsideAnyOf(sticker, std::vector<Engine::SceneObject*>{&bare, &page}, object));
}

} // namespace
} // namespace Mirrowen::Core::Testing
