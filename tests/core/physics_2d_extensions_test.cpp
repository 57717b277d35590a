/*
 * Checks the containment helpers with box and circle colliders placed at known positions: first
 * one collider against another, then whole objects with their children, then lists of objects. The
 * Box helper positions in world space, even for a child.
 */
#include "core/utilities/physics_2d_extensions.hpp"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::Ref;
using Engine::Vec2;

struct Containment : Mirrowen::Testing::WorldTest {
    Engine::BoxCollider2D& Box(const char* name, Vec2 at, float size, Engine::SceneObject* parent = nullptr) {
        auto& o = Make(name, parent);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({size, size});
        return box;
    }
};

TEST_F(Containment, AColliderIsInsideAnotherOnlyWhenWhollyWithinIt) {
    auto& big = Box("Big", {0, 0}, 4);
    auto& ring = Make("Ring");
    auto& circle = ring.Add<Engine::CircleCollider2D>();
    circle.SetRadius(2);
    struct Case {
        const char* name;
        Vec2 at;
        float size;
        bool inBig, inCircle;
    };
    // Big and the circle both reach 2 from the origin. Sticking out ends at 1.8 + 0.5 = 2.3,
    // beyond both. The corner box ends at 1.9 on each axis, within Big, but its far corner is
    // about 2.69 from the centre, outside the circle.
    for (const Case& c :
         {Case{"middle", {0, 0}, 1, true, true}, Case{"sticking out", {1.8f, 0}, 1, false, false},
          Case{"in the circle's corner", {1.7f, 1.7f}, 0.4f, true, false}, Case{"larger", {0, 0}, 5, false, false}}) {
        auto& a = Box(c.name, c.at, c.size);
        EXPECT_EQ(Physics2DExtensions::IsInsideCollider(a, big), c.inBig) << c.name;
        EXPECT_EQ(Physics2DExtensions::IsInsideCollider(a, circle), c.inCircle) << c.name;
        Engine::DestroyImmediate(a.Owner());
    }
    // A collider does not count as inside itself, although equal bounds do encapsulate each other.
    EXPECT_FALSE(Physics2DExtensions::IsInsideCollider(big, big));
    EXPECT_TRUE(Physics2DExtensions::BoundsIsEncapsulated(big.GetBounds(), big.GetBounds())) << "borders count";
}

TEST_F(Containment, ObjectsCountTheirActiveCollidersAndTheirChildrens) {
    auto& house = Box("House", {0, 0}, 6).Owner();
    auto& toy = Box("Toy", {0, 0}, 1).Owner();
    Box("Arm", {0.5f, 0}, 0.5f, &toy);
    Box("Far", {20, 0}, 1);
    EXPECT_TRUE(Physics2DExtensions::IsInsideGameObject(toy, house));
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(house, toy));

    // The house ends at x 3 and this box spans 3 to 4. One such child is enough to fail the whole
    // toy.
    Box("Arm", {3.5f, 0}, 1, &toy); // a child that sticks out of the house
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(toy, house));

    // Only colliders on an inactive child: inside nothing.
    auto& ghost = Make("Ghost");
    auto& part = Box("Part", {0, 0}, 1, &ghost);
    part.Owner().SetActive(false);
    EXPECT_FALSE(Physics2DExtensions::IsInsideGameObject(ghost, house));

    // Every collider of A switched off: vacuously inside.
    auto& off = Box("Off", {30, 0}, 1);
    off.SetEnabled(false);
    // Off stands at x 30, far from the house, so only an empty A can give true here, whereas
    // IsInsideGameObject above answers false when no active collider is found.
    ComponentsIterator<Engine::Collider2D> a(off.Owner(), true, true, false), b(house, true, false, false);
    EXPECT_TRUE(Physics2DExtensions::AreCollidersAInsideCollidersB(a, b));

    const std::vector<Ref<Engine::SceneObject>> none, some{&Find("Far"), &house};
    EXPECT_FALSE(Physics2DExtensions::IsInsideAnyOf(Find("Toy/Arm"), none));
    // Far does not hold the arm but the house does: one match in the list is enough.
    EXPECT_TRUE(Physics2DExtensions::IsInsideAnyOf(Find("Toy/Arm"), some));
}

} // namespace
} // namespace Mirrowen::Core
