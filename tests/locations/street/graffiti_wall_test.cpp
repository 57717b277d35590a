// The graffiti wall: stamps laid straight on its canvas, and cans, a cup and a finger under real touches.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "locations/street/entrance/graffiti_wall.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Color32;

const Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{0, 0, 0, 0};

// A picture of w x h: the colour on its left `share` of the columns, transparent beyond.
Ref<Engine::Sprite> Picture(int w, int h, Color32 c, float share = 1) {
    auto* t = Engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, static_cast<float>(x) < share * static_cast<float>(w) ? c : Clear);
    t->Apply();
    return Ref<Engine::Sprite>(Engine::Sprite::Create(t, 100));
}

// A wall of 4.6 x 3.7 from (-2.3, -1.85), two cans lying on the floor to the left, a cup to the right. The red
// picture covers only the left half of the canvas.
class GraffitiWall : public StreetTest {
protected:
    GraffitiWall() {
        Room(R"(
- name: Wall
  at: [-2.3, -1.85]
  layer: 8
  BoxCollider2D: {size: [4.6, 3.7], offset: [2.3, 1.85], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWHovering: {hoverTag: {name: Street\Graffiti}}
  MWCStreetGraffitiDraw: {updateEveryXDrag: 100}
- {name: GraffitiSpray red, use: toys/draggable, at: [-5.5, -3.0], with: {id: 1, picture: "emoji:🥫", size: [0.6, 0.6]},
   MWDraggableObject: {hoverTags: [{hoverTag: {name: Street\Graffiti}}]}, MWEDataHolder: {ints: 0}}
- {name: GraffitiSpray blue, use: toys/draggable, at: [-4.5, -3.0], with: {id: 2, picture: "emoji:🥫", size: [0.6, 0.6]},
   MWDraggableObject: {hoverTags: [{hoverTag: {name: Street\Graffiti}}]}, MWEDataHolder: {ints: 1}}
- {name: Cup, use: toys/draggable, at: [5.5, -3.0], with: {id: 3, picture: "emoji:☕", size: [0.6, 0.6]},
   MWDraggableObject: {hoverTags: [{hoverTag: {name: Street\Graffiti}}]}, MWEDataHolder: {ints: 0}}
)");
        wall = &Component<MWCStreetGraffitiDraw>("Wall");
        wall->graffityTextures = {Picture(460, 370, Red, 0.5f), Picture(460, 370, Blue)};
        wall->brushTexture = Picture(10, 10, Red);
        wall->eraserTexture = Picture(10, 10, Color32{0, 0, 0, 128});
    }

    Color32 At(int x, int y) { return wall->GetTexture2D()->GetPixel(x, y); }
    // Pixels of the canvas that are not transparent.
    int Painted() {
        int n = 0;
        for (const Color32& p : wall->GetTexture2D()->Pixels())
            n += p.a > 0 ? 1 : 0;
        return n;
    }
    // Carries a thing over the wall from left to right at height y and takes it off the wall again.
    void SprayAcross(const std::string& thing, float y) {
        const Engine::Vec3 at = Named(thing).GetTransform().Position();
        Press({at.x, at.y});
        Frames(20);
        BringTo(Thing(thing), {-1.5f, y});
        for (float x = -1.5f; x <= 1.5f; x += 0.1f)
            BringTo(Thing(thing), {x, y});
        BringTo(Thing(thing), {4.5f, y});
        Release();
        Frames(30);
    }

    MWCStreetGraffitiDraw* wall = nullptr;
};

TEST_F(GraffitiWall, AStampLiesFromItsCornerAndIsCutAtTheCanvasEdges) {
    EXPECT_FALSE(Find("Wall").Get<Engine::SpriteRenderer>()) << "no canvas before the first stamp";
    // Left of and below the wall: the corner pixel (0, 0), red at once under a full brush.
    wall->UpdateTexture({-9, -9}, false);
    ASSERT_TRUE(Find("Wall").Get<Engine::SpriteRenderer>());
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(9, 9), Red);
    EXPECT_EQ(At(10, 0), Clear);
    const int corner = Painted();
    EXPECT_EQ(corner, 100);
    // The right edge maps to column 460: the whole stamp falls outside.
    wall->UpdateTexture({2.3f, 0}, false);
    EXPECT_EQ(Painted(), corner);
    // The blue picture near the top right: cut at row 369 and column 459, nothing wraps round.
    wall->graffitiIndex = 1;
    wall->UpdateTexture({-2.3f + 4.55f, -1.85f + 3.65f}, false);
    EXPECT_EQ(At(459, 369), Blue);
    EXPECT_EQ(At(455, 365), Blue);
    EXPECT_EQ(At(454, 365), Clear);
    EXPECT_EQ(At(0, 365), Clear);
    EXPECT_EQ(Painted(), corner + 25);
    // Where the red picture is transparent (its right half) a spray changes nothing.
    wall->graffitiIndex = 0;
    wall->UpdateTexture({1.0f, 0}, false);
    EXPECT_EQ(Painted(), corner + 25);
    // A number beyond the list sprays nothing.
    wall->graffitiIndex = 2;
    wall->UpdateTexture({-2.3f, -1.85f}, false);
    EXPECT_EQ(At(0, 0), Red);
    // Erasing with half alpha halves every channel, alpha included; again, and it goes on fading.
    wall->UpdateTexture({-9, -9}, true);
    const Color32 half = At(5, 5);
    EXPECT_NEAR(half.r, 127, 1);
    EXPECT_NEAR(half.a, 127, 1);
    EXPECT_EQ(half.g, 0);
    wall->UpdateTexture({-9, -9}, true);
    EXPECT_NEAR(At(5, 5).a, 63, 1);
}

TEST_F(GraffitiWall, TheCanvasIsHandedOverEverySoManyStamps) {
    wall->updateEveryXDrag = 3;
    const std::uint32_t made = wall->GetTexture2D()->Version();
    for (int i = 1; i <= 6; ++i) {
        wall->UpdateTexture({0, 0}, false);
        EXPECT_EQ(wall->GetTexture2D()->Version(), made + static_cast<std::uint32_t>(i / 3)) << "stamp " << i;
    }
}

TEST_F(GraffitiWall, CansRevealTheirOwnPicturesAndShowThemWhenTheStrokeEnds) {
    const std::uint32_t before = wall->GetTexture2D()->Version();
    SprayAcross("GraffitiSpray red", -1.0f);
    // Fewer stamps than a hand-over needs, yet the stroke is shown once the can has left the wall.
    EXPECT_GT(wall->GetTexture2D()->Version(), before);
    EXPECT_GT(Painted(), 0);
    int red = 0, blue = 0;
    for (const Color32& p : wall->GetTexture2D()->Pixels()) {
        red += p == Red ? 1 : 0;
        blue += p == Blue ? 1 : 0;
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0);
    SprayAcross("GraffitiSpray blue", 1.0f);
    blue = 0;
    for (const Color32& p : wall->GetTexture2D()->Pixels())
        blue += p == Blue ? 1 : 0;
    EXPECT_GT(blue, 0);
    EXPECT_EQ(wall->graffitiIndex, 1);
}

TEST_F(GraffitiWall, OnlyCansSprayAndAFingerRubsThePaintAway) {
    // A cup carried onto the wall and let go over the red picture's half leaves no paint.
    const Engine::Vec3 cup = Named("Cup").GetTransform().Position();
    Press({cup.x, cup.y});
    Frames(20);
    BringTo(Thing("Cup"), {-1.0f, -1.0f});
    BringTo(Thing("Cup"), {-1.5f, -1.0f});
    Release();
    Frames(30);
    EXPECT_EQ(Painted(), 0) << "a cup sprays nothing";

    SprayAcross("GraffitiSpray blue", 0.0f);
    const int sprayed = Painted();
    ASSERT_GT(sprayed, 0);
    const std::uint32_t before = wall->GetTexture2D()->Version();
    // The can sprays where it senses the wall, half a unit under its middle: the rub goes over that line.
    Press({-1.6f, -0.55f});
    DragTo({1.6f, -0.55f}, 40);
    DragTo({-1.6f, -0.5f}, 40);
    Release();
    Frames(2);
    EXPECT_GT(wall->GetTexture2D()->Version(), before) << "the rub is shown when the finger lifts";
    int faded = 0;
    for (const Color32& p : wall->GetTexture2D()->Pixels())
        faded += p.a > 0 && p.a < 255 ? 1 : 0;
    EXPECT_LT(Painted() - faded, sprayed) << "the rubbed paint has faded";
}

TEST_F(StreetTest, ATrailFollowsTheFingerAPointEveryTenthOfAUnit) {
    Room(R"(
- name: Rag
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  LineRenderer: {}
  MWCStreetGraffityEraser: {lineRend: ".#LineRenderer"}
)");
    auto& trail = Component<MWCStreetGraffityEraser>("Rag");
    auto& line = *Find("Rag").Get<Engine::LineRenderer>();
    trail.UpdateLine({0, 0, 0});
    trail.UpdateLine({0.05f, 0, 0});
    EXPECT_EQ(trail.PointCount(), 1) << "too close to the last point";
    trail.UpdateLine({0.2f, 0, 0});
    EXPECT_EQ(trail.PointCount(), 2);
    EXPECT_EQ(line.PositionCount(), 2);
    EXPECT_NEAR(line.GetPosition(1).x, 0.2f, 1e-5f);
    Press({0, 0});
    DragTo({0.45f, 0}, 3);
    Release();
    EXPECT_EQ(trail.PointCount(), 4) << "the finger's drag adds its points too";
}

// A room's save keeps the line's positions, but not the trail's points: the line must not come back from a
// restart only to be cut down to one point at the next stroke.
TEST_F(StreetTest, ATrailBroughtBackByASaveIsClearedAndGrowsAnew) {
    Room(R"(
- name: Crayon
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  LineRenderer: {positions: [[-2, 0, 0], [-1, 0, 0], [-1, 1, 0]]}
  MWCStreetGraffityEraser: {lineRend: ".#LineRenderer"}
)");
    auto& trail = Component<MWCStreetGraffityEraser>("Crayon");
    auto& line = *Find("Crayon").Get<Engine::LineRenderer>();
    EXPECT_EQ(line.PositionCount(), 0) << "the old line is gone at the start";
    trail.UpdateLine({0, 0, 0});
    trail.UpdateLine({0.5f, 0, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    ASSERT_EQ(line.PositionCount(), 2) << "a load in the same run keeps this run's trail";
    EXPECT_NEAR(line.GetPosition(0).x, 0, 1e-5f);
    EXPECT_NEAR(line.GetPosition(1).x, 0.5f, 1e-5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
