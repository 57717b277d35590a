// A hover sensor at the tip of a carried brush, driven by real touches and frames.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/sockets/mw_hover_detect.hpp"
#include "core/sockets/mw_hovering.hpp"

namespace Mirrowen::Core::Testing {
namespace {

// Lays out tagged trigger boxes and a brush carried by a finger, then checks which hover events a
// sensor set off from the brush's middle raises. Region and Brush build the scene, each test adds
// its handlers to the sensor, and only then does Carry move the finger, since an event raised
// before that would go unnoted. The handlers write into locals of the test, which are compared
// with the expected list after each step. What is hovered depends on the tags the brush holds and
// on what is drawn in front of the region.
struct HoverSense : DragTest {
    MWHovering& Region(std::string name, Vec2 at, std::string tag, Engine::SceneObject* parent = nullptr) {
        auto& o = Make(std::move(name), parent);
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({1, 1});
        box.SetIsTrigger(true);
        auto& h = o.Add<MWHovering>();
        h.hoverTag = SensitiveType{std::move(tag)};
        return h;
    }
    // A brush whose sensor sits 1 to the right of its middle, sensing foam only.
    MWHoverDetect& Brush() {
        // Set inside the callback, which has to run before Toy returns, as the pointer is followed
        // straight afterwards.
        MWHoverDetect* detect = nullptr;
        Toy("Brush", {0, 0.4f}, {}, [&](Engine::SceneObject& o, MWDraggableObject& d) {
            d.hoverTags.push_back({SensitiveType{"Bath\\Foam"}});
            auto& tip = Make("Tip", &o);
            tip.GetTransform().SetLocalPosition({1, 0, 0});
            detect = &o.Add<MWHoverDetect>();
            detect->targetPoint = &tip.GetTransform();
        });
        return *detect;
    }
};

TEST_F(HoverSense, TheSensorAtTheTipRaisesEnterHoldAndExitAndSkipsRegionsTheThingDoesNotKnow) {
    Region("Foam", {3, 2}, "Bath\\Foam");
    Region("Soap", {-3, 2}, "Bath\\Soap");
    MWHoverDetect& detect = Brush();
    Strings events;
    int holds = 0;
    // Events may carry an empty reference, so h is tested before its owner's name is read.
    auto name = [](const Ref<MWHovering>& h) { return h ? h->Owner().Name() : std::string("none"); };
    detect.OnOverHoverEnter.Add(nullptr,
                                [&](Ref<MWBehaviour>, Ref<MWHovering> h) { events.push_back("enter " + name(h)); });
    detect.OnOverHoverExit.Add(nullptr,
                               [&](Ref<MWBehaviour>, Ref<MWHovering> h) { events.push_back("exit " + name(h)); });
    detect.OnOverHoverHold.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWHovering>) { ++holds; });
    Frames(2);

    // The finger stays left of the foam, so that only the tip is over it; the thing itself senses nothing.
    Carry(1, {0, 0.4f}, {2, 1.6f});
    // With the finger at x 2 the tip is at x 3, the middle of the foam's span from 2.5 to 3.5,
    // while the brush's own middle at 2 stays outside it.
    ASSERT_EQ(events, (Strings{"exit none", "enter Foam"})) << "enter and exit carry none when nothing was current";
    // Drops the holds counted during the carry, so that the 60 below belong to the one second
    // alone.
    holds = 0;
    RunFor(1);
    EXPECT_NEAR(detect.HoverTime(), 1, 0.1f);
    EXPECT_EQ(holds, 60) << "one hold a frame";

    Carry(1, {2, 1.6f}, {-4, 1.6f}, 12); // the tip passes out of the foam and over the soap
    // The tip ends at x -3, the middle of the soap, yet no enter follows, because the brush lists
    // only the foam's tag.
    EXPECT_EQ(events, (Strings{"exit none", "enter Foam", "exit Foam"}));
    TouchScript::Up(1, Pixel({-4, 1.6f}));
    Frames(2);
}

TEST_F(HoverSense, ASocketInFrontOfTheRegionEndsTheHoverWithAnEnterOfNone) {
    Region("Foam", {3, 2}, "Bath\\Foam");
    // Shares its middle with the foam, so the tip is over both at once and the drawing order
    // decides between them.
    MWSocket& cup = Socket({3, 2}, "Bath\\Cup", 1);
    cup.SetSortingOrder(5); // drawn in front of the foam
    MWHoverDetect& detect = Brush();
    Strings events;
    detect.OnOverHoverEnter.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWHovering> h) {
        events.push_back(h ? "enter " + h->Owner().Name() : "enter none");
    });
    detect.OnOverHoverExit.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWHovering> h) {
        events.push_back(h ? "exit " + h->Owner().Name() : "exit none");
    });
    Frames(2);
    Carry(1, {0, 0.4f}, {2, 1.6f});
    EXPECT_EQ(events, (Strings{"exit none", "enter Foam"})) << "a socket the brush has no tag for is passed over";

    // The tag is added in mid-carry with the finger at rest, so the new events a frame later come
    // from the changed tags and not from movement.
    detect.GetObject<MWDraggableObject>()->socketTags.push_back(MWSocketTag(SensitiveType{"Bath\\Cup"}, {}, 0, true));
    Frames(1);
    EXPECT_EQ(events, (Strings{"exit none", "enter Foam", "exit Foam", "enter none"}))
        << "the front region is now the socket, which is no hover region";
    TouchScript::Up(1, Pixel({2, 1.6f}));
    Frames(2);
}

TEST_F(HoverSense, AnInputDrawnInFrontHidesTheRegionUnlessBothBelongToOneThing) {
    for (const bool sameThing : {false, true}) {
        auto& tub = Make("Tub");
        // The foam is the tub's child in both rounds; only the curtain's parent changes.
        Region("Foam", {3, 2}, "Bath\\Foam", &tub);
        // A tappable curtain drawn in front, over the brush's middle once it is carried to (2, 2).
        auto& curtain = Make("Curtain", sameThing ? &tub : nullptr);
        curtain.SetLayer(ToyLayer);
        curtain.GetTransform().SetPosition({2.5f, 2, 0});
        auto& box = curtain.Add<Engine::BoxCollider2D>();
        // Spans x 1.5 to 3.5, which covers both the brush's middle at 2 and its tip at 3.
        box.SetSize({2, 1});
        box.SetIsTrigger(true);
        curtain.Add<MWClickableObject>().SetSortingOrder(10);
        MWHoverDetect& detect = Brush();
        int enters = 0;
        // An enter that carries none adds nothing, so the count is of regions really entered.
        detect.OnOverHoverEnter.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWHovering> h) { enters += h ? 1 : 0; });
        Frames(2);
        Carry(1, {0, 0.4f}, {2, 1.6f});
        EXPECT_EQ(enters, sameThing ? 1 : 0) << (sameThing ? "one thing" : "an unrelated input in front");
        TouchScript::Up(1, Pixel({2, 1.6f}));
        Frames(2);
        // A curtain that is the tub's child goes with the tub, so each entry is checked before it
        // is destroyed. The brush must go before the round ends, as its handler refers to this
        // round's counter.
        for (Engine::SceneObject* o : {&tub, &curtain, &detect.Owner()})
            if (Ref<Engine::SceneObject>(o))
                Engine::DestroyImmediate(*o);
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Core::Testing
