// Pixels: draw off screen, read back in the same call, look at points.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <optional>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_image.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// A camera of 2 x 2 world units at 100 x 100 pixels around the origin: a pixel is 0.02 units.
struct Drawing : Testing::WorldTest {
    Drawing() {
        auto& c = Make("Camera");
        c.GetTransform().SetPosition({0, 0, -10});
        camera = &c.Add<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::Black();
        target = RenderTarget::Create(100, 100);
        camera->targetTexture = target;
    }

    Ref<Sprite> Solid(Color32 c, int w = 100, int h = 100, Vec4 border = {}) {
        auto* t = Texture::Create(w, h);
        std::vector<Color32> px(static_cast<std::size_t>(w) * h, c);
        t->SetPixels(px);
        t->Apply();
        return Sprite::Create(t, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100, border);
    }

    SpriteRenderer& Square(std::string name, Color32 c, Vec3 at, SceneObject* parent = nullptr) {
        auto& o = Make(std::move(name), parent);
        o.GetTransform().SetPosition(at);
        auto& r = o.Add<SpriteRenderer>();
        r.SetSprite(Solid(c));
        return r;
    }

    Color32 At(int x, int y) {
        if (pixels.empty()) {
            camera->Render();
            pixels = target->ReadPixels();
        }
        return pixels[static_cast<std::size_t>(y) * 100 + x];
    }
    void Redraw() { pixels.clear(); }

    Camera* camera;
    Ref<RenderTarget> target;
    std::vector<Color32> pixels;
};

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

TEST_F(Drawing, ClearsAndDrawsWhereTheSpriteIs) {
    Square("A", Red, {0.5f, 0.5f, 0});
    EXPECT_EQ(At(75, 75), Red); // upper right quarter: y is up
    EXPECT_EQ(At(25, 25), Black);
}

TEST_F(Drawing, OrderFollowsLayerThenOrderThenZ) {
    struct Case {
        const char* what;
        std::int32_t layerA, layerB;
        int orderA, orderB;
        float zA, zB;
        Color32 front;
    };
    const Case cases[] = {
        {"a later layer wins over order", SortingLayers::Draggable, SortingLayers::Default, -5, 100, 0, 0, Red},
        {"a higher order wins over z", 0, 0, 2, 1, 5, -5, Red},
        {"the smaller z is in front", 0, 0, 0, 0, 1, -1, Green},
        {"orders clamp, they do not wrap", 0, 0, 40000, 32767, 0, -1, Green},
    };
    auto& a = Square("A", Red, {0, 0, 0});
    auto& b = Square("B", Green, {0, 0, 0});
    for (const Case& c : cases) {
        a.SetSortingLayerId(c.layerA);
        b.SetSortingLayerId(c.layerB);
        a.SetSortingOrder(c.orderA);
        b.SetSortingOrder(c.orderB);
        a.GetTransform().SetPosition({0, 0, c.zA});
        b.GetTransform().SetPosition({0, 0, c.zB});
        Redraw();
        EXPECT_EQ(At(50, 50), c.front) << c.what;
    }
    EXPECT_EQ(a.SortingOrder(), 32767);
}

TEST_F(Drawing, SortingGroupsNestAndADisabledOneStepsAside) {
    // Outer group at order 1 holds a red sprite of order -100; a green loose sprite at order 0 is behind it all.
    auto& outer = Make("Outer");
    auto& group = outer.Add<SortingGroup>();
    group.SetSortingOrder(1);
    auto& red = Square("Red", Red, {0, 0, 0}, &outer);
    red.SetSortingOrder(-100);
    auto& inner = Make("Inner", &outer);
    auto& innerGroup = inner.Add<SortingGroup>();
    innerGroup.SetSortingOrder(-200);
    auto& blue = Square("Blue", Blue, {0.5f, 0, 0}, &inner);
    blue.SetSortingOrder(50);
    Square("Green", Green, {0, 0, 0}).SetSortingOrder(0);

    EXPECT_EQ(At(40, 50), Red) << "the group sorts as one at order 1";
    EXPECT_EQ(At(70, 50), Red) << "inside, the inner group (-200) is behind red (-100)";

    innerGroup.SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(70, 50), Blue) << "a disabled group lets blue (50) sort in the outer one";

    group.SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(40, 50), Green) << "without groups red (-100) is behind green (0)";
}

// Renderers keep the groups above them, and widgets their place in their canvas, from one drawing to the next: every
// change of what those come from must still reorder the next drawing.
TEST_F(Drawing, AnOrderWorkedOutBeforeFollowsEveryChangeOfTheHierarchyGroupsAndCanvases) {
    const auto names = [](const std::vector<Renderer*>& order) {
        std::vector<std::string> out;
        for (const Renderer* r : order)
            out.push_back(r->Owner().Name());
        return out;
    };
    struct Scene {
        SceneObject &group, &other, &a, &b;
    };
    struct Case {
        const char* what;
        void (*change)(Scene&);
    };
    const Case cases[] = {
        {"a leaves its group", [](Scene& s) { s.a.GetTransform().SetParent(nullptr); }},
        {"a moves into another group", [](Scene& s) { s.a.GetTransform().SetParent(&s.other.GetTransform()); }},
        {"its group is switched off", [](Scene& s) { s.group.Get<SortingGroup>()->SetEnabled(false); }},
        {"its group's order is written", [](Scene& s) { s.group.Get<SortingGroup>()->sortingOrder = 1; }},
        {"a group comes on b", [](Scene& s) { s.b.Add<SortingGroup>().SetSortingOrder(9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& group = Make("Group");
        group.Add<SortingGroup>().SetSortingOrder(5);
        auto& other = Make("Other");
        other.Add<SortingGroup>().SetSortingOrder(1);
        Square("A", Red, {0, 0, 0}, &group).SetSortingOrder(0);
        Square("B", Green, {0, 0, 0}).SetSortingOrder(3);
        Scene scene{group, other, Find("Group/A"), Find("B")};
        EXPECT_EQ(names(Graphics::ResolvedOrder(*camera)), (std::vector<std::string>{"B", "A"}));
        c.change(scene);
        EXPECT_EQ(names(Graphics::ResolvedOrder(*camera)), (std::vector<std::string>{"A", "B"}));
        for (SceneObject* o : {&group, &other, &scene.a, &scene.b})
            if (!o->IsDestroyed())
                DestroyImmediate(*o);
    }

    // Widgets: drawn in the order of the hierarchy, which a change of sibling places or a canvas above changes.
    auto& canvasObject = Make("Canvas");
    canvasObject.Add<RectTransform>();
    canvasObject.Add<Canvas>().mode = CanvasMode::Overlay;
    for (const char* name : {"First", "Second"}) {
        auto& w = Make(name, &canvasObject);
        w.Add<RectTransform>().SetSizeDelta({10, 10});
        w.Add<Image>();
    }
    EXPECT_EQ(names(OverlayOrder()), (std::vector<std::string>{"First", "Second"}));
    Find("Canvas/Second").GetTransform().SetAsFirstSibling();
    EXPECT_EQ(names(OverlayOrder()), (std::vector<std::string>{"Second", "First"}));
    auto& outer = Make("Outer");
    outer.Add<RectTransform>();
    outer.Add<Canvas>().mode = CanvasMode::Camera;
    canvasObject.GetTransform().SetParent(&outer.GetTransform(), false);
    EXPECT_TRUE(OverlayOrder().empty()) << "below a camera canvas the widgets are the cameras' to draw";
}

// A view keeps the order it last drew in, and sorts only when it finds it out of order: whatever decides the order,
// changed between two drawings, must show in the second.
TEST_F(Drawing, AViewDrawnAgainFollowsEveryChangeOfTheOrderSinceTheDrawingBefore) {
    struct Scene {
        SpriteRenderer &a, &b, &c;
    };
    struct Case {
        const char* what;
        void (*change)(Scene&);
        Color32 front;
    };
    // Red a (order 0) and green b (order 3) lie in the middle, blue c (order 5, made first) out of view.
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, Green},
        {"b's order is written lower", [](Scene& s) { s.b.SetSortingOrder(-1); }, Red},
        {"a's order is set higher", [](Scene& s) { s.a.SetSortingOrder(4); }, Red},
        {"a goes on a layer in front", [](Scene& s) { s.a.SetSortingLayerId(SortingLayers::Interactive); }, Red},
        {"a comes nearer on b's order",
         [](Scene& s) {
             s.a.SetSortingOrder(3);
             s.a.GetTransform().SetPosition({0, 0, -1});
         },
         Red},
        {"c comes into view, in front",
         [](Scene& s) {
             s.c.GetTransform().SetPosition({0, 0, 0});
         },
         Blue},
        {"c comes into view, behind",
         [](Scene& s) {
             s.c.SetSortingOrder(-5);
             s.c.GetTransform().SetPosition({0, 0, 0});
         },
         Green},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto& c = Square("C", Blue, {5, 0, 0});
        c.SetSortingOrder(5);
        auto& a = Square("A", Red, {0, 0, 0});
        auto& b = Square("B", Green, {0, 0, 0});
        b.SetSortingOrder(3);
        Redraw();
        EXPECT_EQ(At(50, 50), Green);
        Scene scene{a, b, c};
        k.change(scene);
        Redraw();
        EXPECT_EQ(At(50, 50), k.front);
        for (SpriteRenderer* r : {&a, &b, &c})
            DestroyImmediate(r->Owner());
    }
}

// A view passes over a sprite out of it by the box it kept from the frames before: anything that decides that box
// brings it into view at once.
TEST_F(Drawing, ASpriteOutOfViewIsDrawnAsSoonAsAnythingThatDecidesItsBoxBringsItIn) {
    struct Scene {
        Drawing& test;
        SceneObject& holder;
        SpriteRenderer* c;
    };
    struct Case {
        const char* what;
        void (*change)(Scene&);
    };
    // Red a lies in the middle; blue c (order 5), one unit wide, lies at x = 3 in a holder, out of the view's -1..1.
    const Case cases[] = {
        {"its holder moves",
         [](Scene& s) {
             s.holder.GetTransform().SetPosition({0, 0, 0});
         }},
        {"it moves",
         [](Scene& s) {
             s.c->GetTransform().SetLocalPosition({-3, 0, 0});
         }},
        {"it is shown a picture eight units wide",
         [](Scene& s) { s.c->SetSpriteKeepingSize(s.test.Solid(Blue, 800, 100)); }},
        {"it is flipped about a pivot on its left edge",
         [](Scene& s) {
             s.c->SetSprite(Sprite::Create(s.test.Solid(Blue, 200, 100)->GetTexture(), {0, 0, 200, 100}, {0, 0.5f}));
             s.holder.GetTransform().SetPosition({1.1f, 0, 0}); // 1.1 to 3.1
             s.test.Redraw();
             EXPECT_EQ(s.test.At(50, 50), Red);
             s.c->SetFlipX(true); // -0.9 to 1.1
         }},
        {"it is sliced at eight units wide",
         [](Scene& s) {
             s.c->SetDrawMode(SpriteDrawMode::Sliced);
             s.c->SetSize({8, 1});
         }},
        {"its sliced size grows",
         [](Scene& s) {
             s.c->SetDrawMode(SpriteDrawMode::Sliced);
             s.test.Redraw();
             EXPECT_EQ(s.test.At(50, 50), Red);
             s.c->SetSize({8, 1});
         }},
        {"it is moved while switched off, then switched on",
         [](Scene& s) {
             s.c->SetEnabled(false);
             s.test.Redraw();
             EXPECT_EQ(s.test.At(50, 50), Red);
             s.c->GetTransform().SetLocalPosition({-3, 0, 0});
             s.c->SetEnabled(true);
         }},
        {"another renderer comes in its place",
         [](Scene& s) {
             DestroyImmediate(s.c->Owner());
             s.c = &s.test.Square("D", Blue, {0, 0, 0}, &s.holder);
             s.c->SetSortingOrder(5);
         }},
        {"it goes on a layer the camera draws, in view",
         [](Scene& s) {
             s.test.camera->cullingMask = {~(1u << 3)};
             s.c->Owner().SetLayer(3);
             s.holder.GetTransform().SetPosition({0, 0, 0});
             s.test.Redraw();
             EXPECT_EQ(s.test.At(50, 50), Red);
             s.c->Owner().SetLayer(0);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        camera->cullingMask = LayerMask::Everything();
        auto& a = Square("A", Red, {0, 0, 0});
        auto& holder = Make("Holder");
        holder.GetTransform().SetPosition({3, 0, 0});
        SpriteRenderer& c = Square("C", Blue, {3, 0, 0}, &holder);
        c.SetSortingOrder(5);
        for (int frame = 0; frame < 2; ++frame) { // its box kept
            Redraw();
            EXPECT_EQ(At(50, 50), Red);
        }
        Scene scene{*this, holder, &c};
        k.change(scene);
        Redraw();
        EXPECT_EQ(At(50, 50), Blue);
        DestroyImmediate(a.Owner());
        DestroyImmediate(holder);
    }
}

// The drawing follows renderers switched on, off, freed and made between two drawings from the live list's changes,
// and collects them all again when there were more than it follows: each case is drawn twice, the second time from
// what the first kept.
TEST_F(Drawing, RenderersSwitchedOnOrOffBetweenDrawingsAreDrawnInTheirPlace) {
    struct Scene {
        Drawing& test;
        SpriteRenderer *red, *green, *blue; // orders 1, 2, 3 in the middle; blue shows only inside the mask
        SpriteMask& mask;
        std::vector<SceneObject*> made;
    };
    struct Case {
        const char* what;
        void (*change)(Scene&);
        Color32 seen;
    };
    const Case cases[] = {
        {"the front one is switched off", [](Scene& s) { s.blue->SetEnabled(false); }, Green},
        {"the front one is switched off and on again",
         [](Scene& s) {
             s.blue->SetEnabled(false);
             s.blue->SetEnabled(true);
         },
         Blue},
        {"the two in front are switched off, then the back one",
         [](Scene& s) {
             s.blue->SetEnabled(false);
             s.green->SetEnabled(false);
         },
         Red},
        {"the mask blue shows in is switched off", [](Scene& s) { s.mask.SetEnabled(false); }, Green},
        {"the middle one is freed and another made behind the back one",
         [](Scene& s) {
             s.blue->SetEnabled(false);
             DestroyImmediate(s.green->Owner());
             s.green = nullptr;
             SpriteRenderer& behind = s.test.Square("Behind", Blue, {0, 0, 0});
             behind.SetSortingOrder(0);
             s.made.push_back(&behind.Owner());
         },
         Red},
        {"one is made in front of them all",
         [](Scene& s) {
             SpriteRenderer& front = s.test.Square("Front", Blue, {0, 0, 0});
             front.SetSortingOrder(9);
             s.made.push_back(&front.Owner());
         },
         Blue},
        {"more are made than the drawing follows, the last in front",
         [](Scene& s) {
             for (int i = 0; i < 100; ++i) {
                 SpriteRenderer& r = s.test.Square("Many", i == 99 ? Blue : Red, {0, 0, 0});
                 r.SetSortingOrder(10 + i);
                 s.made.push_back(&r.Owner());
             }
         },
         Blue},
        {"more are switched off and on than the drawing follows, the front one off",
         [](Scene& s) {
             for (int i = 0; i < 50; ++i) {
                 s.red->SetEnabled(false);
                 s.red->SetEnabled(true);
             }
             s.blue->SetEnabled(false);
         },
         Green},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto& m = Make("Mask");
        auto& mask = m.Add<SpriteMask>();
        mask.sprite = Solid(Red);
        SpriteRenderer& red = Square("Red", Red, {0, 0, 0});
        SpriteRenderer& green = Square("Green", Green, {0, 0, 0});
        SpriteRenderer& blue = Square("Blue", Blue, {0, 0, 0});
        red.SetSortingOrder(1);
        green.SetSortingOrder(2);
        blue.SetSortingOrder(3);
        blue.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        for (int frame = 0; frame < 2; ++frame) {
            Redraw();
            EXPECT_EQ(At(50, 50), Blue);
        }
        Scene scene{*this, &red, &green, &blue, mask, {}};
        k.change(scene);
        for (int frame = 0; frame < 2; ++frame) {
            Redraw();
            EXPECT_EQ(At(50, 50), k.seen) << "drawing " << frame;
        }
        for (SceneObject* o : scene.made)
            DestroyImmediate(*o);
        for (SpriteRenderer* r : {scene.red, scene.green, scene.blue})
            if (r)
                DestroyImmediate(r->Owner());
        DestroyImmediate(m);
    }
}

// A view keeps the layer of each renderer and reads it again once any object's layer is set; the camera's own mask is
// read each drawing.
TEST_F(Drawing, ASpriteInViewFollowsItsLayerAndTheCamerasMask) {
    auto& a = Square("A", Red, {0, 0, 0});
    camera->cullingMask = {~(1u << 3)};
    const auto drawn = [&](int layer, Color32 seen) {
        a.Owner().SetLayer(layer);
        for (int frame = 0; frame < 2; ++frame) { // the second drawn from what the first kept
            Redraw();
            EXPECT_EQ(At(50, 50), seen) << "on layer " << layer;
        }
    };
    drawn(3, Black);
    drawn(0, Red);
    drawn(3, Black);
    drawn(0, Red);
    camera->cullingMask = {~1u};
    Redraw();
    EXPECT_EQ(At(50, 50), Black);
}

TEST_F(Drawing, MasksShowInsideOrOutsideAndRespectTheirRange) {
    // A mask over the right half of the view; the square covers the middle half.
    auto& m = Make("Mask");
    m.GetTransform().SetPosition({0.5f, 0, 0});
    auto& mask = m.Add<SpriteMask>();
    mask.sprite = Solid(Red, 100, 200);
    auto& inside = Square("Inside", Red, {0, 0, 0});
    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(At(60, 50), Red);
    EXPECT_EQ(At(40, 50), Black);

    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    Redraw();
    EXPECT_EQ(At(60, 50), Black);
    EXPECT_EQ(At(40, 50), Red);

    // Outside its range a mask does not act, so nothing counts as inside it.
    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    inside.SetSortingOrder(10);
    mask.isCustomRangeActive = true;
    mask.backSortingOrder = 0;
    mask.frontSortingOrder = 5;
    Redraw();
    EXPECT_EQ(At(60, 50), Black);
    mask.frontSortingOrder = 10;
    Redraw();
    EXPECT_EQ(At(60, 50), Red);
}

TEST_F(Drawing, SlicedSpritesKeepTheirCornersAndTiledOnesRepeat) {
    // 10 x 10 texture: a 2-pixel green border around red; drawn at 10 pixels per unit... via a sprite of ppu 10.
    auto* t = Texture::Create(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            t->SetPixel(x, y, (x < 2 || y < 2 || x >= 8 || y >= 8) ? Green : Red);
    t->SetFilter(TextureFilter::Point);
    t->Apply();
    auto& o = Make("Panel");
    auto& r = o.Add<SpriteRenderer>();
    r.SetSpriteKeepingSize(Sprite::Create(t, {0, 0, 10, 10}, {0.5f, 0.5f}, 10, {2, 2, 2, 2}));
    r.SetDrawMode(SpriteDrawMode::Sliced);
    r.SetSize({2, 2}); // the whole view; the border stays 0.2 units = 10 pixels
    EXPECT_EQ(At(5, 5), Green);
    EXPECT_EQ(At(95, 95), Green);
    EXPECT_EQ(At(15, 50), Red) << "just inside the border";
    EXPECT_EQ(At(50, 50), Red);
    EXPECT_EQ(r.WorldBounds().Size(), Vec3(2, 2, 0));

    // Tiled without a border: a 1-unit sprite repeats across 2 units, so the centre of the view is a tile's edge.
    r.SetSpriteKeepingSize(Sprite::Create(t, {0, 0, 10, 10}, {0.5f, 0.5f}, 10));
    r.SetDrawMode(SpriteDrawMode::Tiled);
    Redraw();
    EXPECT_EQ(At(25, 25), Red);
    EXPECT_EQ(At(48, 25), Green) << "the first tile's right edge";
    EXPECT_EQ(At(52, 25), Green) << "the second tile's left edge";
}

TEST_F(Drawing, ColoursClampWhenDrawnAndFlipMirrorsAboutThePivot) {
    auto& r = Square("A", {255, 255, 255, 255}, {0, 0, 0});
    r.SetColor({2, -1, 0.5f, 1});
    EXPECT_EQ(r.GetColor().r, 2.f);
    const Color32 c = At(50, 50);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 128, 1);

    // A sprite whose pivot is its left edge draws right of the object, and left of it when flipped.
    r.SetSpriteKeepingSize(Sprite::Create(r.GetSprite()->GetTexture(), {0, 0, 100, 100}, {0, 0.5f}, 200));
    r.SetColor(Color::White());
    Redraw();
    EXPECT_EQ(At(60, 50).g, 255);
    EXPECT_EQ(At(40, 50), Black);
    r.SetFlipX(true);
    Redraw();
    EXPECT_EQ(At(40, 50).g, 255);
    EXPECT_EQ(At(60, 50), Black);
    EXPECT_LT(r.WorldBounds().Max().x, 0.01f);
}

TEST_F(Drawing, ReadBackSeesChangesMadeInTheSameFrame) {
    auto& r = Square("A", Red, {0, 0, 0});
    EXPECT_EQ(At(50, 50), Red);
    r.SetColor({0, 0, 0, 1});
    r.SetSpriteKeepingSize(Solid(Blue));
    r.SetColor(Color::White());
    Redraw();
    EXPECT_EQ(At(50, 50), Blue) << "same frame, second render";
    // Copy into a texture and draw that.
    auto* copy = Texture::Create(1, 1);
    target->CopyTo(*copy);
    EXPECT_EQ(copy->GetPixel(50, 50), Blue);
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCall) {
    Ref<Sprite> s = Solid(Red);
    for (int i = 0; i < 20; ++i) {
        auto& o = Make("S" + std::to_string(i));
        o.GetTransform().SetPosition({i * 0.05f - 0.5f, 0, 0});
        o.Add<SpriteRenderer>().SetSprite(s);
    }
    Graphics::TakeDrawCallCount();
    camera->Render();
    EXPECT_EQ(Graphics::TakeDrawCallCount(), 1);
}

TEST_F(Drawing, SpritesPackedOnAnAtlasDrawAsBeforeInOneCall) {
    auto& a = Square("A", Red, {-0.5f, 0, 0});
    auto& b = Square("B", Blue, {0.5f, 0, 0});
    b.SetSortingOrder(1);
    Graphics::TakeDrawCallCount();
    camera->Render();
    EXPECT_EQ(Graphics::TakeDrawCallCount(), 2);
    Sprite* sprites[] = {a.GetSprite().Get(), b.GetSprite().Get()};
    Texture* atlas = SpriteAtlas::Pack(sprites);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(a.GetSprite()->GetTexture().Get(), atlas);
    EXPECT_EQ(b.GetSprite()->GetTexture().Get(), atlas);
    Redraw();
    EXPECT_EQ(At(10, 50), Red);
    EXPECT_EQ(At(90, 50), Blue);
    EXPECT_EQ(At(49, 50), Red) << "no bleeding from the neighbour at the edge";
    EXPECT_EQ(Graphics::TakeDrawCallCount(), 1);
}

TEST_F(Drawing, MaterialsAreSharedSwappableAndOverriddenPerRenderer) {
    auto& a = Square("A", {255, 255, 255, 255}, {-0.5f, 0, 0});
    auto& b = Square("B", {255, 255, 255, 255}, {0.5f, 0, 0});
    Ref<Material> shared = Material::Create();
    shared->SetColor("_Color", {0, 1, 0, 1});
    shared->EnableKeyword("SOFT_EDGES"); // a keyword the shader does not use changes nothing
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    EXPECT_EQ(At(10, 50), Green);
    EXPECT_EQ(At(90, 50), Green);

    b.Overrides().SetColor(MaterialProperties::Color, {0, 0, 1, 1});
    shared->SetColor("_Color", {1, 0, 0, 1});
    Redraw();
    EXPECT_EQ(At(10, 50), Red) << "a change to the shared material reaches every renderer";
    EXPECT_EQ(At(90, 50), Blue) << "but not a value that a renderer overrides";

    // The level shader cuts the picture above a height (0 bottom, 1 top).
    Ref<Material> liquid = Material::Create("Sprites/Level");
    liquid->SetFloat("_Level", 0.5f);
    a.SetSharedMaterial(liquid);
    Redraw();
    EXPECT_EQ(At(10, 40).r, 255);
    EXPECT_EQ(At(10, 60), Black);
}

// Batches of one material in a row, each with a picture of its own, take its values but where a renderer overrides
// them: the one after an overriding renderer is drawn with the material's colour again.
TEST_F(Drawing, BatchesOfOneMaterialInARowTakeItsValuesButWhereOverridden) {
    Ref<Material> shared = Material::Create();
    shared->SetColor("_Color", {0, 1, 0, 1});
    const Color32 white{255, 255, 255, 255};
    const struct {
        const char* what;
        std::optional<Color> overridden;
        Color32 shows;
    } squares[] = {
        {"the first", std::nullopt, Green},        {"one overriding its colour", Color{0, 0, 1, 1}, Blue},
        {"the one after it", std::nullopt, Green}, {"another overriding it", Color{1, 0, 0, 1}, Red},
        {"the last", std::nullopt, Green},
    };
    for (int i = 0; i < 5; ++i) {
        auto& o = Make("Square");
        o.GetTransform().SetPosition({-0.8f + 0.4f * static_cast<float>(i), 0, 0});
        auto& r = o.Add<SpriteRenderer>();
        r.SetSprite(Solid(white, 40, 40));
        r.SetSortingOrder(i);
        r.SetSharedMaterial(shared);
        if (squares[i].overridden)
            r.Overrides().SetColor(MaterialProperties::Color, *squares[i].overridden);
    }
    Graphics::TakeDrawCallCount();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(10 + 20 * i, 50), squares[i].shows) << squares[i].what;
    EXPECT_EQ(Graphics::TakeDrawCallCount(), 5);
}

// A material keeps the program it was last drawn with until its shader or keywords change: each change draws with
// the program it asks for.
TEST_F(Drawing, AMaterialDrawsWithTheProgramItsShaderAndKeywordsAskForAfterEveryChange) {
    auto& square = Square("A", Red, {0, 0, 0});
    Ref<Material> material = Material::Create();
    material->SetFloat("_Level", 0); // the level shader cuts everything away
    square.SetSharedMaterial(material);
    struct Change {
        const char* what;
        std::function<void()> make;
        Color32 shows;
    };
    const Change changes[] = {
        {"drawn with its texture", [] {}, Red},
        {"its shader set to the colour alone", [&] { material->SetShader("Unlit/Color"); },
         Color32{255, 255, 255, 255}},
        {"a keyword enabled", [&] { material->EnableKeyword("SOFT_EDGES"); }, Color32{255, 255, 255, 255}},
        {"its shader set to the level's", [&] { material->SetShader("Sprites/Level"); }, Black},
        {"the keyword disabled", [&] { material->DisableKeyword("SOFT_EDGES"); }, Black},
        {"its shader set back", [&] { material->SetShader("Sprites/Default"); }, Red},
        {"a copy of it given the colour alone",
         [&] {
             Ref<Material> copy = Material::Create(*material);
             copy->SetShader("Unlit/Color");
             square.SetSharedMaterial(copy);
         },
         Color32{255, 255, 255, 255}},
        {"the original back", [&] { square.SetSharedMaterial(material); }, Red},
    };
    for (const Change& c : changes) {
        c.make();
        Redraw();
        EXPECT_EQ(At(50, 50), c.shows) << c.what;
    }
}

// What a material's batches take of its values is worked out once while they stand: after each way of setting them
// the square is drawn as a copy of the material never drawn before draws it, and not as it was.
TEST_F(Drawing, AMaterialsValuesAreTakenAfreshAfterEveryChange) {
    auto& square = Square("A", {255, 255, 255, 255}, {0, 0, 0});
    Ref<Material> material = Material::Create("Sprites/Level");
    material->SetFloat("_Level", 0.5f);
    square.SetSharedMaterial(material);
    Ref<Sprite> blue = Solid(Blue);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"its colour set",
         [&] {
             material->SetColor("_Color", {0.5f, 1, 1, 1});
         }},
        {"its level set", [&] { material->SetFloat(MaterialProperties::Level, 0.75f); }},
        {"its rectangle set",
         [&] {
             material->SetVector("_localRectangle", {0, 0, 1, 0.5f});
         }},
        {"its angle set", [&] { material->SetFloat("_Angle", 0.5f); }},
        {"its bend set", [&] { material->SetFloat("_Radian", 45); }},
        {"its colour set by id",
         [&] {
             material->SetColor(MaterialProperties::Color, {1, 0.5f, 1, 1});
         }},
        {"a picture of its own given", [&] { material->SetTexture("_MainTex", blue->GetTexture()); }},
        {"that picture destroyed", [&] { DestroyImmediate(*blue->GetTexture()); }},
        {"its shader set", [&] { material->SetShader("Sprites/Default"); }},
    };
    camera->Render();
    std::vector<Color32> before = target->ReadPixels();
    for (const Change& c : changes) {
        c.make();
        camera->Render();
        const std::vector<Color32> kept = target->ReadPixels();
        square.SetSharedMaterial(Ref<Material>(Material::Create(*material)));
        camera->Render();
        EXPECT_EQ(kept, target->ReadPixels()) << c.what;
        EXPECT_NE(kept, before) << c.what << " changes the picture";
        square.SetSharedMaterial(material);
        before = kept;
    }
}

// The level shader measures within the sprite's own part of its texture, keeps the cut level in the world however
// the sprite is turned, and bends it up towards the sides.
TEST_F(Drawing, TheLevelShaderCutsLevelInTheWorldWithinTheSpritesOwnPart) {
    constexpr Color32 White{255, 255, 255, 255};
    auto* texture = Texture::Create(100, 200);
    texture->SetPixels(std::vector<Color32>(100 * 200, White));
    texture->Apply();
    // The sprite is the top half of its texture; it covers pixels 25 to 75 both ways.
    auto& water = Make("Water");
    auto& r = water.Add<SpriteRenderer>();
    r.SetSprite(Ref<Sprite>(Sprite::Create(Ref<Texture>(texture), {0, 100, 100, 100}, {0.5f, 0.5f}, 100)));
    r.SetSharedMaterial(Ref<Material>(Material::Create("Sprites/Level")));
    r.Overrides().SetFloat(MaterialProperties::Level, 0.5f);
    r.Overrides().SetVector(MaterialProperties::LocalRectangle, {0, 0.5f, 1, 1});
    EXPECT_EQ(At(50, 40), White) << "filled up to the middle of the sprite, not of its texture";
    EXPECT_EQ(At(50, 60), Black);

    // Turned a quarter to the left, the liquid still lies at the bottom.
    water.GetTransform().SetRotation(Quat::Euler(0, 0, 90));
    r.Overrides().SetFloat(MaterialProperties::Angle, std::numbers::pi_v<float> / 2);
    Redraw();
    for (int x : {30, 50, 70}) {
        EXPECT_EQ(At(x, 40), White) << x;
        EXPECT_EQ(At(x, 60), Black) << x;
    }

    // A bent top rises towards the sides: at 45 degrees a quarter of the height at the very edge.
    water.GetTransform().SetRotation(Quat::Identity());
    r.Overrides().SetFloat(MaterialProperties::Angle, 0);
    r.Overrides().SetFloat(MaterialProperties::Radian, 45);
    Redraw();
    EXPECT_EQ(At(27, 55), White) << "up by the side";
    EXPECT_EQ(At(72, 55), White);
    EXPECT_EQ(At(50, 55), Black) << "down in the middle";
    EXPECT_EQ(At(50, 45), White);

    r.Overrides().SetFloat(MaterialProperties::Level, 0);
    Redraw();
    EXPECT_EQ(At(27, 27), Black) << "empty is empty, even at the bent edges";

    // A tall, narrow sprite half full and turned by 30 degrees: its top is still level through its middle.
    r.SetSprite(Ref<Sprite>(Sprite::Create(Ref<Texture>(texture), {0, 100, 50, 100}, {0.5f, 0.5f}, 100)));
    r.Overrides().SetVector(MaterialProperties::LocalRectangle, {0, 0.5f, 0.5f, 1});
    r.Overrides().SetFloat(MaterialProperties::Level, 0.5f);
    r.Overrides().SetFloat(MaterialProperties::Radian, 0);
    r.Overrides().SetFloat(MaterialProperties::Angle, std::numbers::pi_v<float> / 6);
    water.GetTransform().SetRotation(Quat::Euler(0, 0, 30));
    Redraw();
    for (int x : {40, 60}) {
        EXPECT_EQ(At(x, 47), White) << x;
        EXPECT_EQ(At(x, 52), Black) << x;
    }
}

TEST_F(Drawing, RenderTargetsKeepWhatIsDrawnIntoThem) {
    target->Clear({0, 0, 0, 1});
    target->DrawQuad({0, 0, 50, 100}, {1, 0, 0, 1});
    target->DrawQuad({0, 0, 100, 50}, {0, 0, 1, 0.5f});
    target->DrawQuad({75, 75, 25, 25}, {0, 1, 0, 0.25f}, false);
    const auto px = target->ReadPixels();
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 100 + x]; };
    EXPECT_EQ(at(25, 75), Red);
    EXPECT_NEAR(at(25, 25).r, 128, 2) << "blended: half red, half blue";
    EXPECT_NEAR(at(25, 25).b, 128, 2);
    EXPECT_NEAR(at(90, 90).a, 64, 1) << "unblended: the alpha is written as it is";
    EXPECT_EQ(at(90, 90).g, 255);
}

TEST_F(Drawing, ASlantedShapeFillsOnlyBetweenItsCorners) {
    target->Clear({0, 0, 0, 1});
    // A band from the lower left to the upper right, ten pixels across.
    target->DrawShape({Vec2{0, 10}, Vec2{10, 0}, Vec2{100, 90}, Vec2{90, 100}}, {1, 0, 0, 1});
    const auto px = target->ReadPixels();
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 100 + x]; };
    for (int i : {10, 50, 85})
        EXPECT_EQ(at(i, i), Red) << i;
    EXPECT_EQ(at(80, 20), Black) << "below the band";
    EXPECT_EQ(at(20, 80), Black) << "above the band";
}

TEST_F(Drawing, CamerasConvertBetweenScreenViewportAndWorld) {
    camera->GetTransform().SetPosition({3, 3.84f, -10});
    camera->orthographicSize = 3.84f;
    camera->rect = {0.5f, 0, 0.5f, 1}; // right half of a 200 x 100 target
    target = RenderTarget::Create(200, 100);
    camera->targetTexture = target;
    EXPECT_EQ(camera->Aspect(), 1.f);
    EXPECT_EQ(camera->WorldToViewportPoint({3, 3.84f, 0}), Vec3(0.5f, 0.5f, 10));
    EXPECT_EQ(camera->WorldToScreenPoint({3, 3.84f, 0}), Vec3(150, 50, 10));
    EXPECT_EQ(camera->ScreenToWorldPoint({100, 0, 0}), Vec3(3 - 3.84f, 0, 0));
    EXPECT_EQ(camera->ScreenToViewportPoint({125, 25, 0}), Vec3(0.25f, 0.25f, 0));
}

TEST_F(Drawing, BoundsFollowTheTransformAndVisibilityTheCamera) {
    auto& r = Square("A", Red, {0, 0, 0});
    EXPECT_TRUE(r.IsVisibleTo(*camera));
    r.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(r.WorldBounds().center, Vec3(5, 0, 0));
    EXPECT_FALSE(r.IsVisibleTo(*camera));
    r.GetTransform().SetPosition({0, 0, 0});
    r.Owner().SetLayer(3);
    camera->cullingMask = LayerMask{~(1u << 3)};
    EXPECT_FALSE(r.IsVisibleTo(*camera));
}

TEST_F(Drawing, AShotWritesAPng) {
    Square("A", Green, {0, 0, 0});
    const Mirrowen::Testing::ScratchFolder scratch("mw-shot");
    const std::string path = (scratch / "shot.png").string();
    ASSERT_TRUE(TakeShot(world, path, 64, 32));
    auto* t = Texture::Create(1, 1);
    ASSERT_TRUE(t->LoadFile(path));
    EXPECT_EQ(t->Width(), 64);
    EXPECT_EQ(t->GetPixel(32, 16), Green);
    EXPECT_EQ(t->GetPixel(0, 0), Black);
}

TEST_F(Drawing, HandlersGetThePictureBeingDrawnToClearFreezeAndDrawBackOver) {
    auto& square = Square("A", Red, {0.5f, 0.5f, 0});
    camera->clearFlags = CameraClear::Nothing;
    Ref<RenderTarget> frozen = RenderTarget::Create(100, 100);
    Ref<Material> plain = Material::Create("Sprites/Default");
    bool freezing = true;
    camera->OnBeforeDrawing.Add(nullptr, [&](Ref<Camera> c) {
        ASSERT_TRUE(c->DrawingImage());
        EXPECT_EQ(c->DrawingImage()->Width(), 100);
        c->DrawingImage()->Clear(freezing ? Green.ToColor() : Blue.ToColor());
    });
    camera->OnImageDone.Add(nullptr, [&](Ref<Camera> c) {
        CameraImage& image = *c->DrawingImage();
        if (freezing)
            image.CopyTo(*frozen);
        else // shrunk into the lower left quarter
            image.DrawPicture(*frozen, *plain, {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{0.5f, 0.5f}, Vec2{0, 0.5f}});
    });
    EXPECT_EQ(At(75, 75), Red);
    EXPECT_EQ(At(25, 25), Green);
    EXPECT_FALSE(camera->DrawingImage()) << "only while it draws";

    freezing = false;
    square.SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(75, 75), Blue) << "the live view";
    EXPECT_EQ(At(37, 37), Red) << "the frozen square, upright, in the upper right of the quarter";
    EXPECT_EQ(At(12, 12), Green);
    EXPECT_EQ(At(12, 37), Green);
    EXPECT_EQ(At(75, 12), Blue);
}

// A camera of size 1 over a unit square: in a target of w x h the square is h / 2 pixels a side, in its middle.
void ExpectSquareIn(const RenderTarget& target, Color32 colour, const std::string& what) {
    const std::vector<Color32> px = target.ReadPixels();
    const int w = target.Width(), h = target.Height(), edge = w / 2 - h / 4;
    const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; };
    EXPECT_EQ(at(w / 2, h / 2), colour) << what;
    EXPECT_EQ(at(edge + 2, h / 2), colour) << what << ": just inside the square's left edge";
    EXPECT_EQ(at(edge - 2, h / 2), Black) << what << ": just outside it";
}

TEST_F(Drawing, EachTargetIsDrawnAtItsSizeWhateverTargetsWereDrawnOrDestroyedBefore) {
    Square("Red", Red, {0, 0, 0});
    Square("Green", Green, {10, 0, 0});
    auto& o = Make("Second camera");
    o.GetTransform().SetPosition({10, 0, -10});
    Camera& second = o.Add<Camera>();
    second.orthographicSize = 1;
    second.backgroundColor = Color::Black();
    Ref<RenderTarget> targets[3] = {target, RenderTarget::Create(60, 40), RenderTarget::Create(200, 100)};
    Color32 holds[3] = {};
    struct Step {
        const char* what;
        int camera; // 0 the first, which sees red; 1 the second, which sees green
        int target;
        bool remade = false; // the target is destroyed first and another of its size made in its place
    };
    const Step steps[] = {
        {"the first camera into its own target", 0, 0},
        {"the first camera into a smaller target", 0, 1},
        {"the second camera into the first one's target", 1, 0},
        {"the first camera into a wider target", 0, 2},
        {"the second camera into a target made where one was destroyed", 1, 1, true},
        {"the first camera into its own target again", 0, 0},
        {"the second camera into the wider target", 1, 2},
        {"the first camera into a target made again", 0, 2, true},
    };
    for (const Step& step : steps) {
        if (step.remade) {
            const int w = targets[step.target]->Width(), h = targets[step.target]->Height();
            DestroyImmediate(*targets[step.target]);
            targets[step.target] = RenderTarget::Create(w, h);
        }
        Camera& c = step.camera == 0 ? *camera : second;
        c.targetTexture = targets[step.target];
        c.Render();
        holds[step.target] = step.camera == 0 ? Red : Green;
        for (int t = 0; t < 3; ++t)
            if (holds[t] != Color32{})
                ExpectSquareIn(*targets[t], holds[t], std::string(step.what) + ", target " + std::to_string(t));
    }
}

TEST_F(Drawing, ACameraDrawnFromAnothersHandlersDrawsItsPictureAndLeavesTheOthersStanding) {
    auto& red = Square("Red", Red, {0, 0, 0});
    auto& blue = Square("Blue", Blue, {0, 0, 0});
    blue.SetSortingOrder(1);
    blue.SetEnabled(false);
    auto& green = Square("Green", Green, {10, 0, 0});
    auto& o = Make("Inner camera");
    o.GetTransform().SetPosition({10, 0, -10});
    Camera& inner = o.Add<Camera>();
    inner.orthographicSize = 1;
    inner.backgroundColor = Color::Black();
    Ref<RenderTarget> before = RenderTarget::Create(60, 40), after = RenderTarget::Create(80, 40);
    // The inner camera is drawn before the outer one's list is made, and again once its picture is done.
    camera->OnBeforeDrawing.Add(nullptr, [&](Ref<Camera>) {
        inner.targetTexture = before;
        inner.Render();
    });
    camera->OnImageDone.Add(nullptr, [&](Ref<Camera>) {
        inner.targetTexture = after;
        inner.Render();
    });
    struct Frame {
        const char* what;
        void (*change)(SpriteRenderer& red, SpriteRenderer& blue, SpriteRenderer& green);
        Color32 outer, inner;
    };
    const Frame frames[] = {
        {"the first drawing", [](SpriteRenderer&, SpriteRenderer&, SpriteRenderer&) {}, Red, Green},
        {"nothing changed", [](SpriteRenderer&, SpriteRenderer&, SpriteRenderer&) {}, Red, Green},
        {"a square switched on in front of the outer one's",
         [](SpriteRenderer&, SpriteRenderer& b, SpriteRenderer&) { b.SetEnabled(true); }, Blue, Green},
        {"the inner one's square given another colour",
         [](SpriteRenderer&, SpriteRenderer&, SpriteRenderer& g) { g.SetColor(Color::Black()); }, Blue, Black},
        {"the front square moved onto the inner one's",
         [](SpriteRenderer&, SpriteRenderer& b, SpriteRenderer& g) {
             g.SetColor(Color::White());
             b.GetTransform().SetPosition({10, 0, 0});
         },
         Red, Blue},
    };
    for (const Frame& f : frames) {
        f.change(red, blue, green);
        camera->Render();
        ExpectSquareIn(*target, f.outer, std::string(f.what) + ": the outer camera's picture");
        ExpectSquareIn(*before, f.inner, std::string(f.what) + ": the inner one's before the outer one's list");
        ExpectSquareIn(*after, f.inner, std::string(f.what) + ": the inner one's after the outer one's picture");
    }
}

TEST_F(Drawing, ACameraAfterAnotherDrawsWhatThatOnesHandlerSwitchedOnOrOff) {
    auto& shown = Square("Shown", Red, {0.5f, 0.5f, 0});
    auto& hidden = Square("Hidden", Green, {-0.5f, -0.5f, 0});
    hidden.SetEnabled(false);
    auto& second = Make("Second camera");
    second.GetTransform().SetPosition({0, 0, -10});
    auto& after = second.Add<Camera>();
    after.orthographicSize = 1;
    after.depth = 1;
    after.backgroundColor = Color::Black(); // its picture covers the first one's
    camera->OnImageDone.Add(nullptr, [&](Ref<Camera>) {
        shown.SetEnabled(false);
        hidden.SetEnabled(true);
    });
    Graphics::RenderAllCameras(*target);
    pixels = target->ReadPixels();
    EXPECT_EQ(At(75, 75), Black) << "switched off by the first camera's handler";
    EXPECT_EQ(At(25, 25), Green) << "switched on by it";
}

void Watching(Ref<Camera>) {}

// Cameras without handlers have every list built before any is handed over; a handler on one has each drawn whole in
// turn. Both give the same picture, frame after frame, while what each list shows changes between the frames: a
// sprite moves, a picture is uploaded anew, a camera's view moves, a layer changes, a camera is switched off. Also with
// more cameras than views are kept.
TEST_F(Drawing, CamerasWithoutHandlersDrawWhatTheyDrawOneByOne) {
    for (const int count : {3, 10}) {
        SCOPED_TRACE(count);
        std::vector<Camera*> cameras{camera};
        for (int i = 1; i < count; ++i) {
            auto& o = Make("Camera " + std::to_string(i));
            o.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, -10});
            Camera& c = o.Add<Camera>();
            c.orthographicSize = 1;
            c.depth = static_cast<float>(i);
            c.rect = {0.05f * static_cast<float>(i), 0.04f * static_cast<float>(i), 0.5f, 0.5f};
            c.cullingMask = {i % 2 ? 1u << 1 : 1u << 0 | 1u << 1};
            c.clearFlags = i % 3 ? CameraClear::SolidColor : CameraClear::Nothing;
            c.backgroundColor = Color{0.1f * static_cast<float>(i), 0, 0.5f, 1};
            cameras.push_back(&c);
        }
        auto& moving = Square("Moving", Red, {0.5f, 0.5f, 0});
        auto& other = Square("On layer 1", Green, {-0.5f, -0.2f, 0});
        other.Owner().SetLayer(1);
        auto* repainted = Texture::Create(4, 4);
        auto& painted = Make("Painted").Add<SpriteRenderer>();
        painted.SetSprite(Sprite::Create(repainted, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
        painted.GetTransform().SetPosition({-0.3f, 0.4f, 0});
        for (int frame = 0; frame < 5; ++frame) {
            SCOPED_TRACE(frame);
            moving.GetTransform().SetPosition({0.5f - 0.2f * static_cast<float>(frame), 0.5f, 0});
            repainted->SetPixels(std::vector<Color32>(16, Color32{0, 40, static_cast<std::uint8_t>(50 * frame), 255}));
            repainted->Apply();
            if (frame == 2)
                cameras.back()->GetTransform().SetPosition({-0.4f, 0.2f, -10});
            if (frame == 3)
                moving.Owner().SetLayer(1);
            if (frame == 4)
                cameras[1]->SetEnabled(false);
            Graphics::RenderAllCameras(*target);
            const std::vector<Color32> together = target->ReadPixels();
            cameras.back()->OnImageDone.Add(&Watching);
            Graphics::RenderAllCameras(*target);
            cameras.back()->OnImageDone.Remove(&Watching);
            EXPECT_EQ(together, target->ReadPixels());
        }
        for (std::size_t i = 1; i < cameras.size(); ++i)
            DestroyImmediate(cameras[i]->Owner());
        DestroyImmediate(moving.Owner());
        DestroyImmediate(other.Owner());
        DestroyImmediate(painted.Owner());
    }
}

// The drawing sets only the driver's state that is not known to hold already: whatever else binds, clears, reads,
// destroys or draws unblended between two drawings, the second comes out as the first.
TEST_F(Drawing, ADrawingComesOutAlikeWhateverWasDoneToTheDriversStateBeforeIt) {
    Square("Under", Green, {-0.25f, 0, 0});
    auto& over = Square("Over", Red, {0.25f, 0, 0});
    over.SetColor({1, 1, 1, 0.5f}); // blended over the green and the black
    over.SetSortingOrder(1);
    camera->Render();
    const std::vector<Color32> drawn = target->ReadPixels();
    ASSERT_NE(drawn[50 * 100 + 50], Red) << "the fixture blends";
    Ref<RenderTarget> other = RenderTarget::Create(30, 20);
    struct Between {
        const char* what;
        std::function<void()> act;
    };
    const Between cases[] = {
        {"nothing", [] {}},
        {"another target made and read", [&] { other = RenderTarget::Create(30, 20), other->ReadPixels(); }},
        {"another target cleared", [&] { other->Clear(Blue.ToColor()); }},
        {"a quad drawn unblended into another target",
         [&] {
             other->DrawQuad({0, 0, 10, 10}, {0, 0, 1, 0.5f}, false);
         }},
        {"another target destroyed after it was drawn into",
         [&] {
             other->DrawQuad({0, 0, 10, 10}, {0, 0, 1, 1});
             DestroyImmediate(*other);
             other = RenderTarget::Create(30, 20);
         }},
        {"its own target destroyed and another made in its place",
         [&] {
             DestroyImmediate(*target);
             target = RenderTarget::Create(100, 100);
             camera->targetTexture = target;
         }},
        {"the picture it drew last destroyed and another made",
         [&] {
             Texture* old = over.GetSprite()->GetTexture().Get();
             over.SetSpriteKeepingSize(Solid(Red));
             DestroyImmediate(*old);
         }},
        {"its own picture copied out", [&] { target->CopyTo(*Texture::Create(1, 1)); }},
    };
    for (const Between& c : cases) {
        target->Clear(Blue.ToColor()); // what the drawing does not reach shows
        c.act();
        camera->Render();
        EXPECT_EQ(target->ReadPixels(), drawn) << c.what;
    }
}

TEST_F(Drawing, TheDriversTimeInsideItsCallsIsCountedOnlyWhileAsked) {
    Square("A", Red, {0.5f, 0.5f, 0});
    camera->Render();
    Graphics::TakeDriverSeconds();
    camera->Render();
    EXPECT_EQ(Graphics::TakeDriverSeconds(), 0);
    Graphics::TimeDriver(true);
    camera->Render();
    Graphics::TimeDriver(false);
    EXPECT_GT(Graphics::TakeDriverSeconds(), 0);
    EXPECT_EQ(Graphics::TakeDriverSeconds(), 0) << "taken";
}

} // namespace
} // namespace Mirrowen::Engine
