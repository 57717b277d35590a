// A watched renderer tells when it comes into a camera's view and when it leaves the view of every camera.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/visibility_watch.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Counts what its watch raises; the test says what it does on a change.
class Watcher : public Behaviour {
public:
    void Start(Ref<Renderer> r) {
        watch.Watch(r);
        watch.OnBecameVisible.Add<&Watcher::Came>(this);
        watch.OnBecameInvisible.Add<&Watcher::Left>(this);
    }
    void Came() {
        ++came;
        if (onChange)
            onChange();
    }
    void Left() {
        ++left;
        if (onChange)
            onChange();
    }
    VisibilityWatch watch;
    int came = 0, left = 0;
    std::function<void()> onChange;
};
MW_COMPONENT(Watcher, Behaviour);

struct Visibility : Testing::WorldTest {
    Visibility() {
        // Two cameras side by side, each 2 high and about 3.6 wide at the default aspect.
        for (float x : {0.f, 20.f}) {
            auto& c = Make(x == 0 ? "Left camera" : "Right camera").Add<Camera>();
            c.orthographicSize = 1;
            c.GetTransform().SetPosition({x, 0, -10});
        }
    }
    SpriteRenderer& Picture(std::string name, Vec3 at) {
        auto& o = Make(std::move(name));
        o.GetTransform().SetPosition(at);
        return o.Add<SpriteRenderer>();
    }
    Watcher& Watch(Renderer& r) {
        auto& w = Make("Watcher").Add<Watcher>();
        w.Start(Ref<Renderer>(&r));
        return w;
    }
};

TEST_F(Visibility, LeavingEveryViewAndComingBackRaiseOnceEachAndSwitchingOffCountsAsLeaving) {
    SpriteRenderer& lamp = Picture("Lamp", {0, 0, 0});
    Watcher& w = Watch(lamp);
    EXPECT_TRUE(w.watch.Visible());
    Frames(2);
    EXPECT_EQ(w.came + w.left, 0) << "nothing for being as it was when the watch began";

    struct Step {
        Vec3 to;
        int came, left;
        const char* what;
    };
    for (const Step s : {Step{{50, 0, 0}, 0, 1, "out of both views"}, Step{{60, 0, 0}, 0, 1, "still out: no more"},
                         Step{{20, 0, 0}, 1, 1, "into the other camera's view"},
                         Step{{0, 0, 0}, 1, 1, "from one view straight into the other: still seen"},
                         Step{{0, 5, 0}, 1, 2, "above both"}, Step{{0, 0, 0}, 2, 2, "back"}}) {
        lamp.GetTransform().SetPosition(s.to);
        Frames(1);
        EXPECT_EQ(w.came, s.came) << s.what;
        EXPECT_EQ(w.left, s.left) << s.what;
    }

    lamp.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(w.left, 3) << "a renderer switched off is out of view";
    lamp.SetEnabled(true);
    Find("Left camera").Get<Camera>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(w.came, 2) << "the only camera that could see it is off";
    Find("Left camera").Get<Camera>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(w.came, 3);
    Destroy(lamp.Owner());
    Frames(2);
    EXPECT_EQ(w.left, 4) << "a destroyed renderer has left the view";
    EXPECT_FALSE(w.watch.Visible());
}

TEST_F(Visibility, AStoppedOrFreedWatchRaisesNothingEvenWhenAnotherHandlerEndsIt) {
    SpriteRenderer& a = Picture("A", {0, 0, 0});
    SpriteRenderer& b = Picture("B", {0, 0.5f, 0});
    Watcher& first = Watch(a);
    Watcher& second = Watch(b);
    Watcher& third = Watch(b);
    // The first to hear of the change frees the second and stops the third before their turn.
    auto& secondObject = second.Owner();
    first.onChange = [&] {
        DestroyImmediate(secondObject);
        third.watch.Stop();
    };
    third.onChange = [&] { ADD_FAILURE() << "a stopped watch raised"; };
    // Both pictures leave in the same frame; whichever watch comes first, the others must stay quiet once ended.
    a.GetTransform().SetPosition({50, 0, 0});
    b.GetTransform().SetPosition({50, 0, 0});
    Frames(1);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(third.left, 0);

    // A stopped watch may start again, on another renderer, from that one's state.
    first.onChange = third.onChange = nullptr;
    third.watch.Watch(Ref<Renderer>(&a));
    EXPECT_FALSE(third.watch.Visible());
    a.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(third.came, 1);
}

} // namespace
} // namespace Mirrowen::Engine
