// Lines, trails, meshes, text and loaded pictures, read back as pixels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// 2 x 2 world units at 100 x 100 pixels around the origin.
struct DrawnShapes : Testing::WorldTest {
    // One world unit is 50 pixels and the origin falls on pixel 50, so world x -0.8 lies at column
    // 10 and world y 0.5 at row 75. The pixel numbers in the tests below come from this.
    DrawnShapes() {
        auto& c = Make("Camera");
        camera = &c.Add<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::Black();
        target = RenderTarget::Create(100, 100);
        camera->targetTexture = target;
    }
    // Renders at once, without running a frame, so a test can change a component and look at the
    // result straight away.
    std::vector<Color32> Draw() {
        camera->Render();
        return target->ReadPixels();
    }
    // Rows are stored one after another, 100 pixels each, with row 0 at the bottom: a larger y is
    // higher in the world. Neither x nor y is checked, so both must stay within 0 to 99.
    static Color32 At(const std::vector<Color32>& px, int x, int y) {
        return px[static_cast<std::size_t>(y) * 100 + x];
    }
    Camera* camera;
    Ref<RenderTarget> target;
};

TEST_F(DrawnShapes, LinesBlendTheirColoursAndRoundTheirEnds) {
    auto& o = Make("Line");
    auto& line = o.Add<LineRenderer>();
    // At 50 pixels per unit the line runs from column 10 to column 90. Columns 12 and 88 are
    // therefore just inside its red and blue ends, and column 7 is just outside.
    line.SetPositions({{-0.8f, 0, 0}, {0.8f, 0, 0}});
    line.SetWidth(0.2f, 0.2f);
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    auto px = Draw();
    EXPECT_GT(At(px, 12, 50).r, 200);
    EXPECT_GT(At(px, 88, 50).b, 200);
    EXPECT_EQ(At(px, 50, 60).a, 255) << "0.1 above the centre is inside a 0.2 wide line";
    EXPECT_EQ(At(px, 50, 70).r + At(px, 50, 70).b, 0) << "0.4 above it is not";
    EXPECT_EQ(At(px, 7, 50).r, 0) << "no cap: the line stops at its end";
    // A cap adds half the width, 0.1 units or 5 pixels, so the line now starts near column 5 and
    // covers column 7.
    line.numCapVertices = 4;
    px = Draw();
    EXPECT_GT(At(px, 7, 50).r, 200) << "a round cap reaches past the end";

    // Local points follow the object.
    line.useWorldSpace = false;
    // The points keep y 0, now measured from the object, so the line is drawn at world y 0.5,
    // which is row 75. Column 50 is halfway along, where red and blue are mixed, hence the sum of
    // both channels.
    o.GetTransform().SetPosition({0, 0.5f, 0});
    px = Draw();
    EXPECT_GT(At(px, 50, 75).r + At(px, 50, 75).b, 200);
    EXPECT_EQ(line.WorldBounds().center.y, 0.5f);
}

TEST_F(DrawnShapes, TrailsFollowTheObjectForTheirLifetimeAndClear) {
    auto& o = Make("Comet");
    auto& trail = o.Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.widthMultiplier = 0.2f;
    trail.endColor = Color::White();
    // Ten steps of 0.15 lead from x -0.8 to 0.55, each long enough to leave a point of its own.
    // Column 30, x -0.4, lies between the third and fourth points, in the older part of the trail.
    for (int i = 0; i < 10; ++i) {
        o.GetTransform().SetPosition({-0.8f + i * 0.15f, 0, 0});
        Frames();
    }
    EXPECT_EQ(trail.PositionCount(), 10);
    EXPECT_GT(At(Draw(), 30, 50).r, 200);
    // 0.6 seconds outlast the lifetime of 0.5, so the points left on the way expire while the
    // object stands still.
    RunFor(0.6f);
    EXPECT_EQ(trail.PositionCount(), 1) << "only the resting point is younger than the lifetime";
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

// A trail that rests reads neither its points nor its transform; each case changes what that rest leans on, and the
// next frame must add, keep and drop points as if every frame looked afresh. The trail rests at x 0.4 with points at
// 0, 0.2 and 0.4, under a parent at y 1.
using ResolvedTrail = Testing::WorldTest;
TEST_F(ResolvedTrail, ARestingTrailSeesEveryChangeToWhatItRestsOn) {
    // What is expected one frame after the change: the number of points, and the edges of the
    // bounds around them. With a width of zero those edges are the outermost points themselves.
    struct Case {
        const char* what;
        std::function<void(SceneObject& parent, SceneObject& object, TrailRenderer& trail)> change;
        int points;
        float minX, maxX, minY;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](auto&, auto&, auto&) {}, 3, 0, 0.4f, 1},
        {"its parent moved",
         [](SceneObject& p, auto&, auto&) {
             // The local x of 0.4 now means world x 1.4, where a fourth point is laid. The older
             // points stay where they were left, so the smallest x is still 0.
             p.GetTransform().SetPosition({1, 1, 0});
         },
         4, 0, 1.4f, 1},
        {"it moved less than the spacing",
         [](auto&, SceneObject& o, auto&) {
             // The object ends 0.05 from the last point, too little for a new one, so the bounds
             // must still end at 0.4.
             o.GetTransform().SetLocalPosition({0.45f, 0, 0});
         },
         3, 0, 0.4f, 1},
        {"the spacing fell to nothing", [](auto&, auto&, TrailRenderer& t) { t.minVertexDistance = 0; }, 4, 0, 0.4f, 1},
        {"it moved less than the spacing, which then fell below the move",
         [this](auto&, SceneObject& o, TrailRenderer& t) {
             // The frame in between sees the move of 0.05 and lays nothing. After it only the
             // spacing changes, to 0.01, and the next frame must still find that the object stands
             // far enough from its last point.
             o.GetTransform().SetLocalPosition({0.45f, 0, 0});
             Frames();
             t.minVertexDistance = 0.01f;
         },
         4, 0, 0.45f, 1},
        {"the lifetime fell to nothing", [](auto&, auto&, TrailRenderer& t) { t.time = 0; }, 1, 0.4f, 0.4f, 1},
        {"it was cleared", [](auto&, auto&, TrailRenderer& t) { t.Clear(); }, 1, 0.4f, 0.4f, 1},
        {"it moved while not emitting",
         [this](auto&, SceneObject& o, TrailRenderer& t) {
             // The frame without emitting lays no point at x 1. Once emitting is back the object
             // no longer moves, yet the fourth point has to appear there.
             t.emitting = false;
             o.GetTransform().SetLocalPosition({1, 0, 0});
             Frames();
             t.emitting = true;
         },
         4, 0, 1, 1},
        {"it left its parent", [](auto&, SceneObject& o, auto&) { o.GetTransform().SetParent(nullptr, false); }, 4, 0,
         0.4f, 0},
        {"it stopped emitting", [](auto&, auto&, TrailRenderer& t) { t.emitting = false; }, 3, 0, 0.4f, 1},
        {"it moved while switched off",
         [this](auto&, SceneObject& o, TrailRenderer& t) {
             // The points laid earlier survive being switched off. The move happens in a frame the
             // trail does not take part in, so it must be noticed after switching on, with the
             // object already at rest.
             t.SetEnabled(false);
             o.GetTransform().SetLocalPosition({1, 0, 0});
             Frames();
             t.SetEnabled(true);
         },
         4, 0, 1, 1},
        {"its lifetime ran out while it stood",
         [this](auto&, auto&, TrailRenderer& t) {
             // The old points expire during the 0.6 seconds, leaving the one where the object
             // rests. Raising the lifetime again must not bring them back.
             t.time = 0.5f;
             RunFor(0.6f);
             t.time = 10;
         },
         1, 0.4f, 0.4f, 1},
        {"it was cleared and stood without emitting for a while",
         [this](auto&, auto&, TrailRenderer& t) {
             // The frame without emitting leaves the trail empty. When emitting returns, the
             // object has not moved, but a first point is due all the same, whatever the spacing.
             t.Clear();
             t.emitting = false;
             Frames();
             t.emitting = true;
         },
         1, 0.4f, 0.4f, 1},
        {"its points ran out while not emitting",
         [this](auto&, auto&, TrailRenderer& t) {
             // Here the points go by age and not by a call to clear them, and no new one may
             // replace them until emitting is back. The long lifetime then lets the new point
             // stay.
             t.emitting = false;
             t.time = 0;
             Frames();
             t.time = 10;
             t.emitting = true;
         },
         1, 0.4f, 0.4f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& parent = Make("Sled");
        // The height of 1 comes from the parent alone, so a trail that misses the loss of its
        // parent shows in the smallest y.
        parent.GetTransform().SetPosition({0, 1, 0});
        auto& o = Make("Comet", &parent);
        auto& trail = o.Add<TrailRenderer>();
        trail.widthMultiplier = 0;
        trail.time = 10;
        // The first three positions lay the three points. The two repeats at 0.4 add none and
        // bring the trail to rest before the case makes its change.
        for (const float x : {0.f, 0.2f, 0.4f, 0.4f, 0.4f}) {
            o.GetTransform().SetLocalPosition({x, 0, 0});
            Frames();
        }
        ASSERT_EQ(trail.PositionCount(), 3);
        c.change(parent, o, trail);
        Frames();
        EXPECT_EQ(trail.PositionCount(), c.points);
        const Bounds b = trail.WorldBounds();
        EXPECT_NEAR(b.Min().x, c.minX, 1e-5f);
        EXPECT_NEAR(b.Max().x, c.maxX, 1e-5f);
        EXPECT_NEAR(b.Min().y, c.minY, 1e-5f);
        Destroy(o);
        Destroy(parent);
        Frames();
    }
}

// Moves another object along x in its late call.
class LateMover : public Behaviour {
public:
    SceneObject* target = nullptr;

private:
    void LateInFrame() override {
        // Reads and writes the world position and checks nothing, so the target has to be set
        // before the first frame runs.
        const Vec3 at = target->GetTransform().Position();
        target->GetTransform().SetPosition({at.x + 0.5f, at.y, at.z});
    }
};
MW_COMPONENT(LateMover, Behaviour);

// A trail's late call keeps its place among the other late calls: one made before it moves the trail before its
// call sees it, one made after it only for the next frame's.
TEST_F(ResolvedTrail, ATrailsLateCallKeepsItsPlaceAmongTheOthers) {
    // The order in which the two components are made is all that differs between the rounds. It
    // decides whose late call comes first.
    for (const bool moverFirst : {true, false}) {
        SCOPED_TRACE(moverFirst ? "moved before its call" : "moved after its call");
        LateMover* mover = moverFirst ? &Make("Hand").Add<LateMover>() : nullptr;
        auto& o = Make("Comet");
        auto& trail = o.Add<TrailRenderer>();
        trail.widthMultiplier = 0;
        if (!mover)
            mover = &Make("Hand").Add<LateMover>();
        mover->target = &o;
        Frames(3);
        EXPECT_EQ(trail.PositionCount(), 3);
        // The object goes 0.5 further in each of three frames. With the mover first the trail sees
        // 0.5, 1 and 1.5; with the trail first it sees 0, 0.5 and 1, and the last move is left for
        // a frame that is not run.
        EXPECT_NEAR(trail.WorldBounds().Max().x, moverFirst ? 1.5f : 1.f, 1e-5f);
        EXPECT_NEAR(o.GetTransform().Position().x, 1.5f, 1e-5f);
        Destroy(o);
        Destroy(mover->Owner());
        Frames();
    }
}

// Moves another object along x in its late call, or first makes a trail on it there.
class LateMaker : public Behaviour {
public:
    SceneObject* target = nullptr;
    TrailRenderer* made = nullptr;

private:
    // The first call only makes the trail and moves nothing. From the second call on the target
    // moves by 0.5 each time.
    void LateInFrame() override {
        if (!made)
            made = &target->Add<TrailRenderer>();
        else
            target->GetTransform().SetPosition(target->GetTransform().Position() + Vec3(0.5f, 0, 0));
    }
};
MW_COMPONENT(LateMaker, Behaviour);

// A trail made during the late calls is called from the next frame on, when it starts, in its place after its maker.
TEST_F(ResolvedTrail, ATrailMadeDuringTheLateCallsJoinsThem) {
    auto& maker = Make("Hand").Add<LateMaker>();
    auto& o = Make("Comet");
    maker.target = &o;
    Frames();
    ASSERT_NE(maker.made, nullptr);
    // The trail was added while the late calls were running, so it must not get one in that same
    // frame.
    EXPECT_EQ(maker.made->PositionCount(), 0);
    Frames();
    EXPECT_EQ(maker.made->PositionCount(), 1) << "it starts in the next frame and is called in it";
    Frames();
    EXPECT_EQ(maker.made->PositionCount(), 2);
    // The maker moves the object to 0.5 in the second frame and to 1 in the third, and the trail
    // sees both. Called before its maker it would end at 0.5. The width is left at its default
    // here, so half of it is added to the bounds.
    EXPECT_NEAR(maker.made->WorldBounds().Max().x, 1.f + maker.made->widthMultiplier / 2, 1e-5f)
        << "each call comes after its maker's";
}

TEST_F(DrawnShapes, MeshesDrawWithTheirMaterialsPicture) {
    auto& o = Make("Quad");
    // The quad is centred on the origin and reaches 0.5 units each way, covering columns and rows
    // 25 to 75. Pixel 50, 50 is inside it and pixel 10, 10 shows the background.
    o.Add<MeshFilter>().mesh = Mesh::Quad(1, 1);
    auto& r = o.Add<MeshRenderer>();
    auto* tex = Texture::Create(2, 2);
    tex->SetPixels(std::vector<Color32>(4, Color32{0, 255, 0, 255}));
    tex->Apply();
    r.OwnMaterial().SetTexture("_MainTex", tex);
    auto px = Draw();
    EXPECT_EQ(At(px, 50, 50), (Color32{0, 255, 0, 255}));
    // An override for this renderer alone tints it.
    r.Overrides().SetColor(MaterialProperties::Color, {0, 0.5f, 0, 1});
    px = Draw();
    EXPECT_NEAR(At(px, 50, 50).g, 128, 1);
    EXPECT_EQ(At(px, 10, 10), (Color32{0, 0, 0, 255}));
}

TEST_F(DrawnShapes, WorldTextDrawsLettersAtItsAnchor) {
    auto& o = Make("Label");
    auto& text = o.Add<WorldText>();
    text.text = "Hello";
    text.fontSize = 40;
    // With its lower left corner at the origin, the text fills only the upper right quarter of the
    // view, from row 50 upwards.
    text.anchor = TextAnchor::LowerLeft;
    const Bounds b = text.WorldBounds();
    EXPECT_NEAR(b.Min().x, 0, 1e-5);
    EXPECT_NEAR(b.Min().y, 0, 1e-5);
    EXPECT_GT(b.Size().y, 0.3f);
    const auto px = Draw();
    // Each pixel brighter than half adds one to the counter for its side of the origin's row.
    int lit = 0, litBelow = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            (y >= 50 ? lit : litBelow) += At(px, x, y).r > 128;
    EXPECT_GT(lit, 30);
    EXPECT_EQ(litBelow, 0);
}

// Asked for its size again and again, as culling does each frame, an unchanged text costs no allocation; a changed
// one is drawn again.
TEST_F(DrawnShapes, AnUnchangedWorldTextIsMeasuredWithoutAllocating) {
    auto& text = Make("Label").Add<WorldText>();
    // At 33 characters the string does not fit in the storage inside a std::string, so even a
    // single copy of it while measuring would show up as an allocation.
    text.text = "A name longer than a short string";
    // The first measurement may allocate, so it is made before the watch begins.
    const float width = text.WorldBounds().Size().x;
    {
        Testing::AllocationWatch watch;
        for (int i = 0; i < 50; ++i)
            EXPECT_NEAR(text.WorldBounds().Size().x, width, 1e-5);
        EXPECT_EQ(watch.Count(), 0u);
    }
    text.text = "Short";
    EXPECT_LT(text.WorldBounds().Size().x, width);
}

// A text's bounds are kept from frame to frame: each change of what they are worked out from gives the bounds a text
// made afresh with the same settings, at the same place, has.
TEST_F(DrawnShapes, AWorldTextsKeptBoundsFollowEveryChange) {
    // Held for the whole test, since the font case captures it by reference and each round may
    // compare against it.
    Ref<Font> plain(Font::Create(Font::PlainPath()));
    struct Case {
        const char* what;
        std::function<void(WorldText&, SceneObject& parent, SceneObject& other)> change;
        bool moves = true; // whether the bounds are other than before
    };
    // The text as long replaces four letters by four others, so comparing lengths alone would miss
    // it. Alignment leaves the bounds as they are because the text has a single line.
    const Case cases[] = {
        {"nothing", [](WorldText&, SceneObject&, SceneObject&) {}, false},
        {"text", [](WorldText& t, SceneObject&, SceneObject&) { t.text = "Longer words"; }},
        {"text as long", [](WorldText& t, SceneObject&, SceneObject&) { t.text = "WWWW"; }},
        {"font", [&](WorldText& t, SceneObject&, SceneObject&) { t.font = plain; }},
        {"font size", [](WorldText& t, SceneObject&, SceneObject&) { t.fontSize = 80; }},
        {"style", [](WorldText& t, SceneObject&, SceneObject&) { t.fontStyle = FontStyle::BoldAndItalic; }},
        {"alignment", [](WorldText& t, SceneObject&, SceneObject&) { t.alignment = TextAlignment::Right; }, false},
        {"character size", [](WorldText& t, SceneObject&, SceneObject&) { t.characterSize = 2.5f; }},
        {"anchor", [](WorldText& t, SceneObject&, SceneObject&) { t.anchor = TextAnchor::UpperRight; }},
        {"moved",
         [](WorldText& t, SceneObject&, SceneObject&) {
             t.GetTransform().SetLocalPosition({1, 2, 0});
         }},
        {"turned",
         [](WorldText& t, SceneObject&, SceneObject&) {
             t.GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent scaled",
         [](WorldText&, SceneObject& p, SceneObject&) {
             // Nothing on the text's own object changes here; the new scale reaches it only
             // through its parent.
             p.GetTransform().SetLocalScale({2, 3, 1});
         }},
        {"parent moved",
         [](WorldText&, SceneObject& p, SceneObject&) {
             p.GetTransform().SetPosition({-2, 1, 0});
         }},
        {"put under another",
         [](WorldText& t, SceneObject&, SceneObject& o) { t.GetTransform().SetParent(&o.GetTransform(), false); }},
        {"emptied and filled",
         [](WorldText& t, SceneObject&, SceneObject&) {
             // Measuring while the text is empty makes the empty result the latest one, and the
             // filled text must not be given it.
             t.text.clear();
             (void)t.WorldBounds();
             t.text = "Filled again";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& parent = Make("Parent");
        auto& other = Make("Other");
        other.GetTransform().SetPosition({3, -1, 0});
        other.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        auto& text = Make("Label", &parent).Add<WorldText>();
        text.text = "Abcd";
        text.fontSize = 40;
        const Bounds before = text.WorldBounds();
        // The second reading, with nothing changed in between, has to match the first exactly.
        ASSERT_EQ(text.WorldBounds(), before);
        c.change(text, parent, other);
        const Bounds kept = text.WorldBounds();
        Transform& t = text.GetTransform();
        // The parent is read after the change, because one case moves the label under another
        // object. With the same parent and the same local placing, the fresh label stands exactly
        // where the changed one does.
        auto& fresh = Make("Fresh", t.Parent() ? &t.Parent()->Owner() : nullptr).Add<WorldText>();
        fresh.GetTransform().SetLocalPosition(t.LocalPosition());
        fresh.GetTransform().SetLocalRotation(t.LocalRotation());
        fresh.GetTransform().SetLocalScale(t.LocalScale());
        fresh.text = text.text;
        fresh.font = text.font;
        fresh.fontSize = text.fontSize;
        fresh.fontStyle = text.fontStyle;
        fresh.alignment = text.alignment;
        fresh.characterSize = text.characterSize;
        fresh.anchor = text.anchor;
        const Bounds want = fresh.WorldBounds();
        EXPECT_NEAR(kept.center.x, want.center.x, 1e-5f);
        EXPECT_NEAR(kept.center.y, want.center.y, 1e-5f);
        EXPECT_NEAR(kept.extents.x, want.extents.x, 1e-5f);
        EXPECT_NEAR(kept.extents.y, want.extents.y, 1e-5f);
        // Agreeing with the fresh label is not enough: a change that had no effect at all would
        // pass that. This also checks that the bounds moved where the case says so, and stayed
        // exactly equal where it does not.
        EXPECT_EQ(kept != before, c.moves);
        // The fresh label hangs under one of the other two objects, so it is destroyed ahead of
        // them.
        DestroyImmediate(fresh.Owner());
        DestroyImmediate(parent);
        DestroyImmediate(other);
    }
}

TEST_F(DrawnShapes, EmojiAndSvgBecomeNamedSprites) {
    Sprite* apple = LoadSprite("emoji:🍎");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->Name(), "emoji:🍎");
    EXPECT_EQ(apple->GetTexture()->Width(), 128);
    // 128 pixels at 100 pixels per unit make 1.28 units.
    EXPECT_EQ(apple->Size(), Vec2(1.28f, 1.28f));
    const Color32 middle = apple->GetTexture()->GetPixel(64, 64);
    EXPECT_GT(middle.r, 150) << "a red apple";
    EXPECT_EQ(apple->GetTexture()->GetPixel(0, 127).a, 0) << "transparent around it";

    Sprite* box = SpriteFromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"><rect x="0" y="0" width="50" height="10" fill="#0000ff"/></svg>)",
        "box");
    ASSERT_NE(box, nullptr);
    // More pixels at as many more pixels per unit: the world size stays, to a pixel.
    EXPECT_GT(box->GetTexture()->Width(), 50);
    // The stated size of 50 x 20 at 100 pixels per unit is 0.5 x 0.2 units, however many pixels
    // were drawn for it.
    EXPECT_NEAR(box->Size().x, 0.5f, 0.01f);
    EXPECT_NEAR(box->Size().y, 0.2f, 0.01f);
    const int height = box->GetTexture()->Height();
    EXPECT_EQ(box->GetTexture()->GetPixel(10, height - 3).b, 255) << "the top rows are the rectangle: y is up";
    // SVG counts y downwards, so the rectangle from 0 to 10 fills the upper half. Row 3 from the
    // bottom is in the lower half, where nothing is drawn.
    EXPECT_EQ(box->GetTexture()->GetPixel(10, 3).a, 0);
}

TEST_F(DrawnShapes, TexturesEncodeAndForgetTheirPixelsWhenAsked) {
    auto* t = Texture::Create(8, 4);
    t->SetPixels(std::vector<Color32>(32, Color32{200, 100, 50, 255}));
    // One dark pixel in a corner keeps the picture from being a single flat colour. The check
    // after loading reads the far corner and allows 12 either way, since JPEG does not keep
    // colours exactly.
    t->SetPixel(0, 0, {0, 0, 0, 255});
    const auto jpg = t->EncodeToJpg(90);
    ASSERT_GT(jpg.size(), 100u);
    // Starts at 1 x 1, so the width of 8 checked below can only come from the loaded picture.
    auto* back = Texture::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(jpg));
    EXPECT_EQ(back->Width(), 8);
    EXPECT_NEAR(back->GetPixel(6, 3).r, 200, 12);

    // This gives up the readable pixels, so the encoding above has to come first. The texture is
    // still drawn afterwards, through a sprite.
    t->Apply(true);
    auto& o = Make("S");
    o.Add<SpriteRenderer>().SetSprite(Sprite::Create(t));
    Draw();
    EXPECT_FALSE(t->IsReadable());
    // Reading the pixels now reports an error, which has to be allowed before the call that causes
    // it.
    AllowError("not readable");
    EXPECT_TRUE(t->Pixels().empty());
}

} // namespace
} // namespace Mirrowen::Engine
