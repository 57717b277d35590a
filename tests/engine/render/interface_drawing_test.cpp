// Pixels of what the services hand the renderer: tweened tints, the interface toolkit, particles. Every picture is
// drawn the way a shot is (all cameras, then the overlay canvases) after real frames.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {
namespace InterfacePixels {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

// The game camera (size 3.84 at y 3.84) on a black background, and a screen of a chosen size.
struct Pictures : Testing::WorldTest {
    // Sets up a view 7.68 units tall centred on y 3.84. At 400 by 300 one unit is 300 / 7.68 =
    // 39.0625 pixels, and the world point {0, 3.84} lands on pixel (200, 150), which the tests
    // below count on.
    Pictures() {
        auto& c = Make("Main Camera");
        c.SetTag("MainCamera");
        c.GetTransform().SetPosition({0, 3.84f, -10});
        camera = &c.Add<Camera>();
        camera->backgroundColor = Color::Black();
        SetScreen(400, 300);
    }
    // The screen size is set through a static call and outlives the fixture, so it is put back for
    // whichever test runs next.
    ~Pictures() override { Screen::SetSize(1280, 720); }

    // Drops the kept picture along with the size: At indexes the pixels by width, so a picture of
    // the old size would be read at the wrong places.
    void SetScreen(int w, int h) {
        Screen::SetSize(w, h);
        width = w;
        height = h;
        pixels.clear();
    }

    // At 100 pixels to the unit the default sprite is one unit wide, about 39 screen pixels at 400
    // by 300; a size of 20 gives a fifth of that, about 8.
    Ref<Sprite> Solid(Color32 c, int size = 100) {
        auto* t = Texture::Create(size, size);
        t->SetPixels(std::vector<Color32>(static_cast<std::size_t>(size) * size, c));
        t->Apply();
        return Sprite::Create(t, 100);
    }

    Canvas& MakeCanvas(CanvasMode mode) {
        auto& o = Make("Canvas");
        o.Add<RectTransform>();
        auto& c = o.Add<Canvas>();
        c.mode = mode;
        o.Add<CanvasHitTester>();
        return c;
    }
    // Both anchors and the pivot are the same point, so the size delta is the widget's whole size
    // and the position is the offset of its own corner from the same corner of the parent. With
    // anchor {1, 1}, position {-20, -20} and size {120, 80} on a 1024 by 768 canvas it covers x
    // 884 to 1004 and y 668 to 748.
    template <class G = Image>
    G& Widget(std::string name, SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
        auto& o = Make(std::move(name), &parent);
        auto& r = o.Add<RectTransform>();
        r.SetAnchors(anchor, anchor);
        r.SetPivot(anchor);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        auto& g = o.Add<G>();
        g.color = color;
        return g;
    }

    // Draws everything as a shot of the screen's size would.
    Color32 At(int x, int y) {
        // Only the first read after a clear draws; later reads share that picture. A test that
        // changes something must call Redraw or SetScreen before reading again, or it sees the old
        // pixels.
        if (pixels.empty()) {
            RenderTarget target(width, height);
            Graphics::RenderAllCameras(target);
            pixels = target.ReadPixels();
        }
        // Rows count the same way as the interface's y, so a widget's canvas position can be used
        // directly as a pixel.
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    // Draws nothing itself: the next At does, with the world as it stands by then.
    void Redraw() { pixels.clear(); }

    Camera* camera;
    int width = 0, height = 0;
    // Empty means that the next At has to draw.
    std::vector<Color32> pixels;
};

TEST_F(Pictures, AFadeOnASpriteChangesItsPixels) {
    auto& o = Make("Toy");
    o.GetTransform().SetPosition({0, 3.84f, 0});
    o.Add<SpriteRenderer>().SetSprite(Solid({255, 255, 255, 255}));
    Frames(1);
    EXPECT_EQ(At(200, 150).r, 255);
    // The target alpha is 0 and the fade takes half a second.
    Tween::Fade(o, 0, 0.5f);
    RunFor(0.1f); // a fifth of the way, with the default ease-out about three quarters faded
    Redraw();
    // White over black leaves the sprite's alpha in the red channel, so a quarter left reads about
    // 64. The wide bounds below only ask that the fade is under way, neither untouched nor
    // finished.
    const int half = At(200, 150).r;
    EXPECT_GT(half, 10);
    EXPECT_LT(half, 245);
    // 0.6 seconds have now passed of a fade of 0.5, so it has ended and only the background is
    // left.
    RunFor(0.5f);
    Redraw();
    EXPECT_EQ(At(200, 150), Black);
}

TEST_F(Pictures, AButtonAnchoredToACornerIsDrawnInThatCornerAt4By3And21By9) {
    const struct { int w, h; } screens[] = {{1024, 768}, {2520, 1080}};
    Canvas& canvas = MakeCanvas(CanvasMode::Overlay);
    Image& button = Widget("Play", canvas.Owner(), {1, 1}, {-20, -20}, {120, 80}, Color{1, 0, 0, 1});
    button.Owner().Add<Button>();
    for (const auto& s : screens) {
        // The same canvas serves both sizes; the frame after the change lets the layout follow the
        // new screen before anything is read.
        SetScreen(s.w, s.h);
        Frames(1);
        // The middle of the button: 20 of margin plus half of 120 is 80 from the right, and 20
        // plus half of 80 is 60 from the top.
        EXPECT_EQ(At(s.w - 80, s.h - 60), Red) << s.w << "x" << s.h << ": inside the button";
        EXPECT_EQ(At(s.w - 10, s.h - 10), Black) << s.w << "x" << s.h << ": the margin stays clear";
        // The button's left edge is 20 + 120 = 140 pixels from the right, so 160 is just past it.
        EXPECT_EQ(At(s.w - 160, s.h - 60), Black) << s.w << "x" << s.h << ": left of the button";
        EXPECT_EQ(At(s.w / 2, s.h / 2), Black) << s.w << "x" << s.h;
    }
}

TEST_F(Pictures, WidgetsDrawInHierarchyOrderWithFillGroupAlphaAndTheirCanvasesPlace) {
    // A world sprite in the middle of the screen, red.
    auto& toy = Make("Toy");
    toy.GetTransform().SetPosition({0, 3.84f, 0});
    auto& sprite = toy.Add<SpriteRenderer>();
    sprite.SetSprite(Solid(Red));
    sprite.SetSortingOrder(5);

    // A camera canvas: sorts among sprites, at its order.
    Canvas& behind = MakeCanvas(CanvasMode::Camera);
    behind.sortingOrder = 0;
    // Centred and as large as the screen, so it shows wherever nothing lies in front of it.
    Widget("Backdrop", behind.Owner(), {0.5f, 0.5f}, {0, 0}, {400, 300}, Color{0, 0, 1, 1});

    // An overlay canvas: a green panel on the left half, its child covering it in hierarchy order, half filled.
    Canvas& overlay = MakeCanvas(CanvasMode::Overlay);
    // Covers x 0 to 100 over the full height. The cover below takes its lowest 100 pixels and,
    // half filled, only x 0 to 50 of them, so at y 50 the pixel at 25 is the cover and the one at
    // 75 is the panel.
    Image& panel = Widget("Panel", overlay.Owner(), {0, 0}, {0, 0}, {100, 300}, Color{0, 1, 0, 1});
    Image& cover = Widget("Cover", panel.Owner(), {0, 0}, {0, 0}, {100, 100}, Color{1, 1, 1, 1});
    cover.SetFillAmount(0.5f);
    Frames(1);

    EXPECT_EQ(At(200, 150), Red) << "the sprite (order 5) is in front of the camera canvas (order 0)";
    EXPECT_EQ(At(300, 250), Blue) << "the camera canvas covers the background";
    EXPECT_EQ(At(50, 250), Green) << "the overlay is over the world";
    EXPECT_EQ(At(25, 50), (Color32{255, 255, 255, 255})) << "a child covers its parent";
    EXPECT_EQ(At(75, 50), Green) << "the child's fill shows its left half only";

    behind.sortingOrder = 10;
    overlay.Owner().Add<CanvasGroup>().alpha = 0.5f;
    Frames(1);
    Redraw();
    EXPECT_EQ(At(200, 150), Blue) << "at order 10 the camera canvas is in front of the sprite";
    // This pixel is above the cover, so only the panel at half alpha lies over the blue backdrop:
    // about half green and half blue.
    const Color32 faded = At(50, 250);
    EXPECT_NEAR(faded.g, 128, 3) << "the group halves the overlay's alpha";
    EXPECT_NEAR(faded.b, 127, 3);

    overlay.SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(50, 250), Blue) << "a disabled canvas draws nothing";
}

// A widget's drawing keeps its graphic's kind, its widget and the groups above it; each change below is drawn at the
// very next drawing, with no frame between.
TEST_F(Pictures, AWidgetIsDrawnAsItsGraphicAndTheGroupsAboveItStandAtEachDrawing) {
    Canvas& overlay = MakeCanvas(CanvasMode::Overlay);
    auto& shade = Make("Shade", &overlay.Owner()); // covers the canvas
    auto& cover = shade.Add<RectTransform>();
    // Stretched over the whole canvas with no size of its own, so the panel keeps its place on the
    // screen when it is put under the shade. Black in that case then comes from the clear group
    // and not from a move.
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({});
    Image& panel = Widget("Panel", overlay.Owner(), {0, 0}, {0, 0}, {100, 300}, Color{0, 1, 0, 1});
    // The object outlives the Image that a later case destroys, so the cases go through the holder
    // and not through the panel reference.
    SceneObject& holder = panel.Owner();
    const Ref<Sprite> red = Solid(Red), blue = Solid(Blue);
    const Color32 White{255, 255, 255, 255};
    CanvasGroup* group = nullptr;
    struct Case {
        const char* change;
        std::function<void()> make;
        Color32 seen;
    };
    // The cases build on each other and must run in this order: each starts from what the one
    // before left, and the group made in the second is used until the fifth destroys it.
    const std::vector<Case> cases = {
        {"nothing", [] {}, Green},
        {"a group made on the panel, clear", [&] { (group = &holder.Add<CanvasGroup>())->alpha = 0; }, Black},
        {"the group switched off", [&] { group->SetEnabled(false); }, Green},
        {"the group on again and opaque by its field",
         [&] {
             group->SetEnabled(true);
             group->alpha = 1;
         },
         Green},
        {"the group destroyed while clear",
         [&] {
             // Clear at the moment it goes: if the destroyed group still counted, the panel would
             // stay invisible.
             group->alpha = 0;
             World::Current().DestroyImmediate(*group);
         },
         Green},
        {"a clear group on the shade, the panel put under it",
         [&] {
             shade.Add<CanvasGroup>().alpha = 0;
             holder.GetTransform().SetParent(&shade.GetTransform(), false);
         },
         Black},
        {"the panel back on the canvas", [&] { holder.GetTransform().SetParent(&overlay.GetTransform(), false); },
         Green},
        {"the image replaced by a raw image of a red picture",
         [&] {
             World::Current().DestroyImmediate(*holder.Get<Image>());
             // A new graphic starts with its own colour. Were the old image's green tint carried
             // over, the red picture would come out black.
             holder.Add<RawImage>().texture = red->GetTexture();
         },
         Red},
        {"the raw image replaced by an image of a blue sprite",
         [&] {
             World::Current().DestroyImmediate(*holder.Get<RawImage>());
             holder.Add<Image>().sprite = blue;
         },
         Blue},
        {"the image's sprite swapped for the red one by its field", [&] { holder.Get<Image>()->sprite = red; }, Red},
        {"the image given the red sprite's texture, which is no sprite: a plain white quad",
         [&] { holder.Get<Image>()->sprite = red->GetTexture(); }, White},
        {"the blue sprite again", [&] { holder.Get<Image>()->sprite = blue; }, Blue},
        {"the blue sprite destroyed: a plain white quad", [&] { World::Current().DestroyImmediate(*blue); }, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // No frame runs between the change and the drawing, so the drawing itself has to notice
        // it.
        c.make();
        Redraw();
        EXPECT_EQ(At(50, 150), c.seen);
    }
}

// What decides how a widget is drawn can change between two drawings with no frame between them: its canvas's mode,
// a plain field, and a scale of 0 on it or above it.
TEST_F(Pictures, AWidgetFollowsItsCanvasModeAndScalesAtTheNextDrawing) {
    // A red sprite over the screen's left 60 pixels, in front of a camera canvas at order 0.
    auto& toy = Make("Toy");
    // The centre lands at pixel 200 - 170 = 30 and the one-unit sprite is scaled to 60 pixels, so
    // it covers x 0 to 60. Eight units of height are 312 pixels, more than the screen's 300.
    toy.GetTransform().SetPosition({-170 / 39.0625f, 3.84f, 0});
    toy.GetTransform().SetLocalScale({60 / 39.0625f, 8, 1});
    auto& sprite = toy.Add<SpriteRenderer>();
    sprite.SetSprite(Solid(Red));
    sprite.SetSortingOrder(5);
    Canvas& canvas = MakeCanvas(CanvasMode::Overlay);
    Image& panel = Widget("Panel", canvas.Owner(), {0, 0}, {0, 0}, {100, 300}, Color{0, 1, 0, 1});
    Widget("Cover", panel.Owner(), {0, 0}, {0, 0}, {100, 100}, Color{1, 1, 1, 1});
    Frames(1);
    const Color32 White{255, 255, 255, 255};
    // The first step flattens the panel before anything has been drawn, and the fifth does it
    // again once it has been, so both ways into that state are tried.
    const struct {
        const char* what;
        CanvasMode mode;
        float scale;
        Color32 panel[2], cover[2]; // over the sprite and beside it
    } steps[] = {
        {"the panel flattened, and the cover below it", CanvasMode::Overlay, 0, {Red, Black}, {Red, Black}},
        {"an overlay", CanvasMode::Overlay, 1, {Green, Green}, {White, White}},
        {"a camera canvas, behind the sprite", CanvasMode::Camera, 1, {Red, Green}, {Red, White}},
        {"an overlay again", CanvasMode::Overlay, 1, {Green, Green}, {White, White}},
        {"the panel flattened, and the cover below it", CanvasMode::Overlay, 0, {Red, Black}, {Red, Black}},
        {"the panel shown again", CanvasMode::Overlay, 1, {Green, Green}, {White, White}},
    };
    for (const auto& step : steps) {
        canvas.mode = step.mode;
        // A width of 0 on the panel flattens its child as well, although the cover's own scale
        // stays 1.
        panel.GetTransform().SetLocalScale({step.scale, 1, 1});
        Redraw();
        // x 30 lies over the sprite and x 80 past its edge at 60, both within the panel's 100. y
        // 200 is above the cover and y 50 on it.
        EXPECT_EQ(At(30, 200), step.panel[0]) << step.what;
        EXPECT_EQ(At(80, 200), step.panel[1]) << step.what;
        EXPECT_EQ(At(30, 50), step.cover[0]) << step.what;
        EXPECT_EQ(At(80, 50), step.cover[1]) << step.what;
    }
}

TEST_F(Pictures, TextAndRawImagesDrawInsideTheirRectangles) {
    Canvas& canvas = MakeCanvas(CanvasMode::Overlay);
    // Hung from the top left corner, so its rectangle is x 0 to 200 and y 200 to 300, the area
    // counted as inside below.
    Text& label = Widget<Text>("Label", canvas.Owner(), {0, 1}, {0, 0}, {200, 100}, Color{1, 1, 0, 1});
    label.text = "Go!";
    label.fontSize = 60;
    label.alignment = Alignment::MiddleCenter;
    auto* texture = Texture::Create(2, 1);
    texture->SetPixels(std::vector<Color32>{Green, Blue});
    // Without blending between texels the 100-pixel picture is two plain halves of 50, green from
    // x 300 and blue from x 350.
    texture->SetFilter(TextureFilter::Point);
    texture->Apply();
    RawImage& picture = Widget<RawImage>("Picture", canvas.Owner(), {1, 0}, {0, 0}, {100, 100}, Color::White());
    picture.texture = Ref<Object>(texture);
    Frames(1);

    EXPECT_GT(label.PreferredSize().x, 40) << "the renderer measures text";
    int yellow = 0, outside = 0;
    for (int y = 0; y < 300; y += 2)
        for (int x = 0; x < 400; x += 2) {
            const Color32 c = At(x, y);
            // Yellow needs red and green high and blue low, so the picture's own green and blue
            // pixels are not counted as text outside the label.
            const bool lit = c.r > 128 && c.g > 128 && c.b < 64;
            const bool inside = x < 200 && y >= 200;
            (inside ? yellow : outside) += lit;
        }
    EXPECT_GT(yellow, 50) << "the text is drawn in its colour";
    EXPECT_EQ(outside, 0) << "and only inside its rectangle";
    EXPECT_EQ(At(320, 50), Green) << "the raw image's texture, left texel";
    EXPECT_EQ(At(380, 50), Blue) << "right texel";
}

TEST_F(Pictures, TouchesOverTheInterfaceAreTakenAndTheWorldDoesNotSeeThem) {
    // Input is reached through static calls, so what is attached here is reset at the end of the
    // test, before the world goes.
    Input::Attach(world);
    Canvas& canvas = MakeCanvas(CanvasMode::Overlay);
    Image& button = Widget("Button", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, Color::White());
    int clicks = 0;
    button.Owner().Add<Button>().OnClick.Add(nullptr, [&] { ++clicks; });
    Frames(1);

    struct Case {
        const char* what;
        Vec2 at;
        bool over;
    };
    const Case cases[] = {{"on the button", {50, 50}, true}, {"beside it", {250, 50}, false}};
    for (const Case& c : cases) {
        TouchScript::Down(7, c.at);
        Frames(1);
        // The touch is asked for by its place, 0, and not by the finger's number, 7.
        EXPECT_EQ(Input::IsOverInterface(0), c.over) << c.what << ": already in the first frame";
        EXPECT_EQ(Input::TouchCount(), 1) << c.what;
        // A taken touch still counts in TouchCount and is missing only from what the world is
        // given.
        EXPECT_EQ(Input::WorldTouches().size(), c.over ? 0u : 1u) << c.what;
        TouchScript::Up(7, c.at);
        // Lets the release be handled before the next case puts the same finger down again.
        Frames(2);
    }
    // Only the first case pressed and released on the button.
    EXPECT_EQ(clicks, 1);
    Input::Reset();
}

TEST_F(Pictures, ParticlesDrawAsColouredSquaresOfTheirSize) {
    auto& o = Make("Sparks");
    o.GetTransform().SetPosition({0, 3.84f, 0});
    auto& system = o.Add<ParticleSystem>();
    // With playing off, the single Emit below is the only source, so exactly one particle is
    // expected; without speed it stays at the centre, where the pixels are read.
    system.playOnAwake = false;
    system.startSpeed = {0, 0};
    system.startSize = {1, 1};
    system.startColor = Color{0, 1, 0, 1};
    auto& renderer = o.Add<ParticleSystemRenderer>();
    system.Emit(1);
    Frames(1);
    ASSERT_EQ(system.ParticleCount(), 1);
    // 300 pixels show 7.68 units: a square of one unit is about 39 pixels across.
    EXPECT_EQ(At(200, 150), Green);
    // Half the square is about 19.5 pixels, so 17 along both axes is still inside. A disc of that
    // radius would miss this point, 24 pixels from the centre, while 23 along one axis is outside
    // the square.
    EXPECT_EQ(At(200 + 17, 150 + 17), Green);
    EXPECT_EQ(At(200 + 23, 150), Black);

    auto& front = Make("Front");
    front.GetTransform().SetPosition({0, 3.84f, 0});
    // About 8 pixels wide, it lies wholly within the particle's square, so the centre pixel shows
    // whichever of the two is in front.
    front.Add<SpriteRenderer>().SetSprite(Solid(Red, 20));
    renderer.SetSortingOrder(1);
    Redraw();
    EXPECT_EQ(At(200, 150), Green) << "particles sort like other renderers";
    renderer.SetSortingOrder(-1);
    Redraw();
    EXPECT_EQ(At(200, 150), Red);
}

} // namespace InterfacePixels
} // namespace
} // namespace Mirrowen::Engine
