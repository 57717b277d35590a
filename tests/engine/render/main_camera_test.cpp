// Which camera is the main one, and in what order cameras draw, as cameras come, go and change.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct MainCamera : Testing::WorldTest {
    // A given parent makes the new object its child, so cameras under one parent can be reordered
    // as siblings. The depth is set only after the camera is added.
    Camera& Add(std::string name, float depth, bool main = true, SceneObject* parent = nullptr) {
        auto& o = Make(std::move(name), parent);
        if (main)
            o.SetTag("MainCamera");
        auto& c = o.Add<Camera>();
        c.depth = depth;
        return c;
    }
    // With no camera this gives "none", so a missing main camera shows up as a readable mismatch,
    // not a null dereference.
    static std::string Name(const Ref<Camera>& c) { return c ? c->Owner().Name() : "none"; }
};

TEST_F(MainCamera, TheLowestEnabledMainCameraWinsAndTheFirstInTheScenesOnATie) {
    EXPECT_EQ(Name(Camera::Main()), "none");
    auto& rig = Make("Rig");
    Camera& near = Add("Near", 1, true, &rig);
    Camera& far = Add("Far", 2, true, &rig);
    Add("Side", -5, false); // not tagged: never the main one, yet it draws first
    EXPECT_EQ(Name(Camera::Main()), "Near");

    near.SetEnabled(false);
    EXPECT_EQ(Name(Camera::Main()), "Far") << "a disabled camera is not the main one";
    near.SetEnabled(true);
    far.depth = 1;
    EXPECT_EQ(Name(Camera::Main()), "Near") << "a tie goes to the first in the scene, not the last enabled";
    // Near and Far now share depth 1 and the parent Rig. Index 0 puts Far ahead of Near there, so
    // the tie turns to Far.
    far.Owner().GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(Name(Camera::Main()), "Far");

    std::vector<std::string> order;
    for (Camera* c : Camera::AllEnabled())
        order.push_back(c->Owner().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Side", "Far", "Near"})) << "by depth, then the scenes' order";

    Destroy(far.Owner());
    Frames(1);
    // Near is the only tagged camera left; Side, at -5, still does not count.
    EXPECT_EQ(Name(Camera::Main()), "Near");
    Make("Holder").SetActive(false);
    // At depth -10 Hidden would beat Near at 1, so only its inactive parent keeps it out.
    Add("Hidden", -10, true, &Find("Holder"));
    EXPECT_EQ(Name(Camera::Main()), "Near") << "a camera under an inactive object does not count";
}

} // namespace
} // namespace Mirrowen::Engine
