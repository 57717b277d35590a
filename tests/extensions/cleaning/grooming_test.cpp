// Grooming tools by real touches: the wool clipper shears a tuft at most every half second, only once it has touched
// the sheep and never over water; the toilet brush stays within its bowl's height, drawn inside the bowl behind its
// front; the make-up brush takes a cup's
// colour when rested on it and paints a doll's eye shadow; the window cleaner sprays over a window, facing it.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/make_up_brush.hpp"
#include "extensions/cleaning/palette_cup.hpp"
#include "extensions/cleaning/toilet_brush.hpp"
#include "extensions/cleaning/window_cleaner.hpp"
#include "extensions/cleaning/wool_clipper.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Adds to the things' fixture a hold that keeps the finger moving and a count of the sheep's
// visible tufts. Each test builds its own room.
class Grooming : public ThingsTest {
protected:
    // Holds the thing with its own place at `at`, wiggling for that many frames.
    void HoldThere(std::string_view name, Vec2 at, int frames) {
        Engine::SceneObject& o = Thing(name);
        Hold(o.Get<Core::MWDraggableObject>()->WorldPosition(), at);
        // `Hold` takes the thing to the place first; this call then brings the thing's own
        // position there, wherever on it the finger took hold.
        HoldThingAt(*o.Get<Core::MWDraggableObject>(), at);
        for (int i = 0; i < frames; ++i) {
            // Frame 0 goes 0.02 left and frame 1 goes 0.02 right, so an even number of frames ends
            // where it began. Each frame thus has a move, yet the thing hardly leaves its place.
            finger.x += i % 2 ? 0.02f : -0.02f;
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
    }
    // Tufts start out inactive and shearing shows them, so the count rises from 0 to 4 as the
    // clipper works.
    int Tufts() {
        int n = 0;
        for (const char* t : {"Tuft1", "Tuft2", "Tuft3", "Tuft4"})
            n += Thing(t).ActiveInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(Grooming, TheClipperShearsATuftEveryHalfSecondFromTheSheepsBackOnly) {
    Room(R"(
- {name: Sheep, use: cleaning/sheep, at: [0, -3.4], with: {id: 34911, tuft1: 34912, tuft2: 34913, tuft3: 34914, tuft4: 34915}}
- {name: Clipper, use: cleaning/wool_clipper, at: [5, -2], with: {id: 34916}}
- {name: Pond, at: [-5, 0], layer: 4, BoxCollider2D: {size: [2, 2], isTrigger: true}}
- {name: Box, use: toys/socket, at: [5, 1], with: {id: 34917, tag: Toys\Box}, layer: 12}
)");
    auto& clipper = *Thing("Clipper").Get<MWEWoolClipper>();
    // Forty frames are longer than the half second between tufts, so a clipper that worked over
    // this other socket would have had time to show one.
    HoldThere("Clipper", {5, 1}, 40);
    EXPECT_TRUE(clipper.wasStarted) << "it buzzes while held";
    EXPECT_EQ(Tufts(), 0) << "another socket counts only after the sheep's";
    HoldThingAt(*Thing("Clipper").Get<Core::MWDraggableObject>(), {-5, 0});
    Frames(40);
    EXPECT_EQ(Tufts(), 0) << "nothing over water";
    HoldThingAt(*Thing("Clipper").Get<Core::MWDraggableObject>(), At("Sheep/Back"));
    // This wait only brings the clipper into its rhythm; its length is not checked. The limit of
    // 60 frames makes a clipper that never shears fail at the assertion below instead of looping
    // for ever.
    int frames = 0;
    while (Tufts() < 2 && frames++ < 60)
        Frames(1);
    ASSERT_EQ(Tufts(), 2);
    // Counting starts again when the second tuft appears, so the time taken to reach the sheep
    // does not matter. Thirty frames make half a second at 60 frames a second, with two either way
    // allowed.
    frames = 0;
    while (Tufts() < 3 && frames++ < 60)
        Frames(1);
    EXPECT_EQ(Tufts(), 3);
    EXPECT_NEAR(frames, 30, 2) << "each tuft half a second after the last";
    Release();
    // Despite its name, `wasStarted` tells whether the clipper runs now: it goes back to false on
    // release.
    EXPECT_FALSE(clipper.wasStarted);
    EXPECT_FLOAT_EQ(Thing("Blade").GetTransform().LocalPosition().x, 0) << "the blade rests";
}

TEST_F(Grooming, TheToiletBrushSlidesWithTheFingerWithinTheBowl) {
    Room(R"(
- {name: Toilet, use: cleaning/toilet, at: [0, -3.4]}
- {name: Brush, use: cleaning/toilet_brush, at: [4, -3.4], with: {id: 34921}}
)");
    const Vec2 bowl = At("Toilet/Bowl");
    HoldThere("Brush", bowl, 4);
    Engine::Transform& brush = Thing("Brush").GetTransform();
    // The later checks read the brush's local position, which is measured from the bowl only while
    // the brush is its child. That is why this one must hold before going on.
    ASSERT_TRUE(brush.IsChildOf(&Find("Toilet/Bowl").GetTransform()));
    // Drawn after the toilet and before the front of its bowl: the brush goes into the bowl, not in front of it.
    const auto depth = [](std::int32_t layer, int order) {
        // Pairs compare the layer's value first and the order only within one layer: (1, 9) is
        // drawn before (2, 0).
        return std::pair{Engine::SortingLayer::Value(layer), order};
    };
    const Engine::SortingGroup& held = *Thing("Brush").Get<Engine::SortingGroup>();
    const auto& back = *Find("Toilet/Picture").Get<Engine::SpriteRenderer>();
    const auto& front = *Find("Toilet/Front").Get<Engine::SpriteRenderer>();
    EXPECT_LT(depth(back.SortingLayerId(), back.SortingOrder()), depth(held.SortingLayerId(), held.SortingOrder()));
    EXPECT_LT(depth(held.SortingLayerId(), held.SortingOrder()), depth(front.SortingLayerId(), front.SortingOrder()));
    // The finger goes down to -0.9 from its start and then up to +0.6. Both ends lie beyond the
    // 0.45 that the brush may move, so it has to stop at the bottom and at the top while the
    // finger goes on.
    for (float dy : {-0.3f, -0.3f, -0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}) {
        finger.y += dy;
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
        EXPECT_LE(std::abs(brush.LocalPosition().y), 0.45f + 1e-4f) << "never past the bowl's half height";
        EXPECT_NEAR(brush.LocalPosition().x, 0, 1e-4f);
    }
    finger = finger + Vec2{4, 0};
    TouchScript::Move(1, Pixel(finger));
    Frames(3);
    EXPECT_FALSE(brush.IsChildOf(&Find("Toilet/Bowl").GetTransform())) << "let go of the bowl once out of it";
    Release();
}

TEST_F(Grooming, TheMakeUpBrushTakesACupsColourAndPaintsTheEyes) {
    Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Palette, use: cleaning/palette, at: [3, -1]}
- {name: Brush, use: cleaning/makeup_brush, at: [6, -2], with: {id: 34931}}
)");
    auto& doll = *Find("Girl").Get<MWECharacterController>();
    auto& brush = *Thing("Brush").Get<MWEBrush>();
    Engine::SpriteRenderer& shadow = *doll.visualData.makeupRenderer;
    const Engine::Color pink = Find("Palette/Pink").Get<MWEBrushColor>()->brushColor;
    // The doll has no socket at its eyes to aim for, so the spot is taken as 0.6 below the hat's
    // socket.
    const Vec2 eyes = doll.socketData.hat->WorldPosition() - Vec2{0, 0.6f};

    HoldThere("Brush", eyes, 10);
    EXPECT_TRUE(doll.visualData.isMakeupChanged) << "a clean brush marks the face without colouring it";
    EXPECT_FLOAT_EQ(shadow.GetColor().a, 0);
    doll.visualData.isMakeupChanged = false;

    HoldThingAt(*Thing("Brush").Get<Core::MWDraggableObject>(), At("Palette/Pink"));
    // The brush swings 0.06 to and fro for 30 frames, longer than the 20 frames of rest that
    // follow. Time spent over the cup is therefore not enough; the brush has to be still.
    for (int i = 0; i < 30; ++i) {
        finger.x += i % 2 ? 0.06f : -0.06f;
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    EXPECT_FALSE(MWEBrush::SameColor(brush.chosenColor, pink)) << "a brush kept moving over the cup takes nothing";
    // No touch moves are sent here, so the brush rests on the cup.
    Frames(20);
    EXPECT_TRUE(MWEBrush::SameColor(brush.chosenColor, pink)) << "rested a moment, it does";
    EXPECT_TRUE(MWEBrush::SameColor(brush.brushHead->GetColor(), pink)) << "the tip shows it";

    HoldThingAt(*Thing("Brush").Get<Core::MWDraggableObject>(), eyes);
    Frames(4);
    EXPECT_TRUE(MWEBrush::SameColor(shadow.GetColor(), pink));
    Release();
    // The brush goes back to its pool and is not deleted, so `brush` can still be read. Its colour
    // must be cleared, or the next one to take it out would start with pink.
    Thing("Brush").Get<Core::MWDraggableObject>()->DestroyMe();
    Frames(2);
    EXPECT_FLOAT_EQ(brush.chosenColor.a, 0) << "back in its pool it has no colour";
}

TEST_F(Grooming, TheWindowCleanerSpraysOverAWindowFacingIt) {
    Room(R"(
- {name: Window, use: cleaning/window, at: [-3, 1]}
- name: Windowleft
  at: [4, 1.5]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWHovering: {hoverTag: {name: Cleaning\Dust}}
- {name: Bottle, use: cleaning/window_cleaner, at: [0, -2.4], with: {id: 34941}}
)");
    auto& bottle = *Thing("Bottle").Get<MWEWindowCleaner>();
    struct Case {
        const char* region;
        bool leftSide, mirrored;
    };
    // The glass of `Window` wants the bottle facing left and `Windowleft` wants it facing right.
    // The picture is mirrored only when it is drawn the other way: drawn facing right at `Window`
    // it is flipped, drawn facing left it stays as it is.
    const Case cases[] = {{"Window/Window glass", false, true},
                          {"Window/Window glass", true, false},
                          {"Windowleft", true, true},
                          {"Windowleft", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + (c.leftSide ? ", drawn facing left" : ""));
        bottle.leftSide = c.leftSide;
        HoldThere("Bottle", At(c.region), 30);
        EXPECT_TRUE(bottle.IsSpraying());
        // Mirroring is done with a negative x scale, so the sign alone tells which way the bottle
        // is turned.
        EXPECT_EQ(Thing("Bottle").GetTransform().LocalScale().x < 0, c.mirrored);
        // Euler angles may be reported from 0 to 360, so a lever turned to -20 reads as 340.
        // Taking 360 off values above 180 restores the sign before the comparison.
        EXPECT_LT(bottle.handle->LocalEulerAngles().z > 180 ? bottle.handle->LocalEulerAngles().z - 360
                                                            : bottle.handle->LocalEulerAngles().z,
                  0.01f)
            << "the lever is pulled";
        // This spot lies outside both windows. The finger still holds the bottle, so the spray
        // must stop because the window is left and not because of a release.
        HoldThingAt(*Thing("Bottle").Get<Core::MWDraggableObject>(), {0, -1});
        Frames(2);
        EXPECT_FALSE(bottle.IsSpraying());
        Release();
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
