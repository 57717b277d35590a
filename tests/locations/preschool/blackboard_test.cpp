// The classroom's blackboard: a tapped chalk writes where the finger drags, the sponge wipes, and a piece glides back
// to the tray when the finger lifts.
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/render/render_target.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/classroom/blackboard.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A board 8 x 4 around the middle of the view, a chalk and the sponge in its tray below it.
constexpr const char* Board = R"(
- name: Blackboard
  MWCPreschoolBlackboard:
    eventsObject: "./Area#MWClickableObject"
    board: "./Drawing#SpriteRenderer"
    drawingSound: sounds/chalk_scratch
    deleteSound: sounds/wipe
    texwidth: 200
    texheight: 100
  children:
    - {name: Area, layer: 8, BoxCollider2D: {size: [8, 4], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Drawing, SpriteRenderer: {}}
    - name: Chalk
      at: [-2, -2.6]
      layer: 8
      BoxCollider2D: {size: [1, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCPreschoolChalk: {board: "..#MWCPreschoolBlackboard", chalk: {color: [1, 0, 0, 1], scale: 0.02}}
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:⬜"}}]
    - name: Sponge
      at: [2, -2.6]
      layer: 8
      BoxCollider2D: {size: [1, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCPreschoolChalk: {board: "..#MWCPreschoolBlackboard", chalk: {color: [0, 0, 0, 1], scale: 0.1, isSponge: true}}
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🧽"}}]
)";

class BlackboardTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Board);
        board = &Component<MWCPreschoolBlackboard>("Blackboard");
    }
    // The drawing's pixel under a point of the world.
    Engine::Color32 At(Vec2 world) {
        const auto px = board->Texture()->ReadPixels();
        const int x = static_cast<int>((world.x + 4) / 8 * 200), y = static_cast<int>((world.y + 2) / 4 * 100);
        return px[static_cast<std::size_t>(y) * 200 + x];
    }
    void Stroke(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to);
        Release();
    }
    Vec3 ChalkAt() { return Named("Chalk").GetTransform().LocalPosition(); }

    MWCPreschoolBlackboard* board = nullptr;
};

TEST_F(BlackboardTest, ATappedChalkWritesItsColourAlongTheDragAndTheSpongeWipesIt) {
    Tap({-2, -2.6});
    EXPECT_EQ(board->mainChalk.obj.Get(), &Component<MWCPreschoolChalk>("Chalk"));
    RunFor(0.4f); // the hop
    Press({-3, 0});
    DragTo({3, 0});
    EXPECT_TRUE(board->DrawSound()->IsPlaying());
    EXPECT_NEAR(Named("Chalk").GetTransform().LocalEulerAngles().z, 30, 0.01f) << "the chalk leans as it writes";
    Release();
    EXPECT_FALSE(board->DrawSound()->IsPlaying());
    for (float x : {-2.f, 0.f, 2.5f})
        EXPECT_EQ(At({x, 0}).r, 255) << x;
    EXPECT_EQ(At({0, 1}).r, 0) << "off the line the board stays black";
    EXPECT_EQ(At({-2.5f, 0}).r, 0) << "the first point of a stroke only marks where it begins";

    Tap({2, -2.6});
    RunFor(0.4f);
    Stroke({-3, 0.3f}, {3, 0.3f});
    EXPECT_EQ(At({0, 0}).r, 0);
    EXPECT_EQ(At({2.5f, 0}).r, 0);
    EXPECT_FALSE(board->DeleteSound()->IsPlaying());
}

TEST_F(BlackboardTest, APieceStaysOnTheBoardAndGlidesBackToTheTrayWhenTheFingerLifts) {
    const Vec3 rest = ChalkAt();
    Tap({-2, -2.6});
    RunFor(0.4f);
    Press({0, 0});
    DragTo({9, 6});
    const Vec3 held = Named("Chalk").GetTransform().Position();
    EXPECT_NEAR(held.x, 4, 0.01f) << "kept on the board's edge";
    EXPECT_NEAR(held.y, 2, 0.01f);
    EXPECT_EQ(At({3.9f, 1.97f}).r, 255) << "the line runs along the edge";
    Release();
    RunFor(0.3f);
    EXPECT_NEAR(ChalkAt().x, rest.x, 0.01f);
    EXPECT_NEAR(ChalkAt().y, rest.y, 0.01f);
    EXPECT_NEAR(Named("Chalk").GetTransform().LocalEulerAngles().z, 0, 0.01f);
}

TEST_F(BlackboardTest, TheEdgesFollowABoardMovedAfterItWasMade) {
    Named("Blackboard").GetTransform().SetPosition({1, 0, 0}); // as a loaded room is put in its place
    Tap({-1, -2.6});
    RunFor(0.4f);
    Press({1, 0});
    DragTo({9, 0});
    EXPECT_NEAR(Named("Chalk").GetTransform().Position().x, 5, 0.01f);
    Release();
}

TEST_F(BlackboardTest, NothingOfTheBoardMovesAPieceOnceTheBoardIsGone) {
    Tap({-2, -2.6});
    RunFor(0.4f);
    Stroke({0, 0}, {2, 1});
    Engine::Destroy(*board); // while the piece glides home
    Frames(1);
    const Vec3 left = ChalkAt();
    RunFor(0.5f);
    EXPECT_EQ(ChalkAt(), left);
}

// A new board is black all over, what it makes ready for the first stroke included; drags without a piece leave it so.
TEST_F(BlackboardTest, DragsDrawNothingUntilAPieceIsChosen) {
    const auto black = [&] {
        const auto px = board->Texture()->ReadPixels();
        return std::all_of(px.begin(), px.end(),
                           [](Engine::Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255; });
    };
    EXPECT_TRUE(black());
    Stroke({-3, 0}, {3, 0});
    EXPECT_TRUE(black());
    EXPECT_FALSE(board->DrawSound()->IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
