// Drawing on the blackboard with real touches: a piece of chalk tapped in the tray draws in its colour where the
// finger goes, the stroke stays on the board when the finger leaves it, and the sponge wipes it off again.
#include <gtest/gtest.h>

#include "extensions/crafts/blackboard.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Blackboard : public ThingsTest {
protected:
    Blackboard() {
        Room("- {name: Board, use: crafts/blackboard, at: [0, 1]}\n");
        board = Find("Board").Get<MWEBlackboard>().Get();
    }
    // A finger drawn over the board from a to b, in steps.
    void Stroke(Vec2 a, Vec2 b, int steps = 12, bool lift = true) {
        TouchScript::Down(1, Pixel(a));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(a + (b - a) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        if (lift)
            Lift(b);
    }
    void Lift(Vec2 at) {
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // The drawing's pixel under a world point.
    Engine::Color32 PixelAt(Vec2 world) const {
        const Vec2 local = world - board->WorldPosition() + Vec2{1.9f, 1.15f};
        const int x = static_cast<int>(local.x / 3.8f * board->texwidth);
        const int y = static_cast<int>(local.y / 2.3f * board->texheight);
        return board->Picture()->GetPixel(x, y);
    }

    MWEBlackboard* board = nullptr;
};

TEST_F(Blackboard, NothingIsDrawnBeforeAPieceIsChosen) {
    Stroke({-1, 1}, {1, 1});
    EXPECT_EQ(board->Covered(), 0);
    EXPECT_FALSE(board->mainChalk.obj);
}

TEST_F(Blackboard, ChalkDrawsInItsColourAndTheSpongeWipes) {
    Engine::Transform& pink = Find("Board/Tray/Pink chalk").GetTransform();
    const Engine::Vec3 rest = pink.LocalPosition();
    Tap(At("Board/Tray/Pink chalk"));
    RunFor(0.4f);
    ASSERT_EQ(board->mainChalk.obj.Get(), Find("Board/Tray/Pink chalk").Get<MWEChalk>().Get());

    // Across the board and out over its right edge: the piece stays on the edge, and so does the line.
    Stroke({-1.2f, 1.2f}, {3, 1.2f}, 12, false);
    EXPECT_NEAR(pink.Position().x, 1.9f, 1e-3f) << "clamped to the board";
    EXPECT_NEAR(pink.LocalEulerAngles().z, 30, 0.01f) << "tilted as it draws";
    Lift({3, 1.2f});
    const Engine::Color32 drawn = PixelAt({0, 1.2f});
    EXPECT_GT(drawn.r, 200);
    EXPECT_GT(drawn.r, drawn.g) << "pink: " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
    EXPECT_GT(PixelAt({1.88f, 1.2f}).r, 100) << "the line reaches the edge";
    EXPECT_EQ(PixelAt({0, 0}).r, 0) << "and nowhere else";
    const float covered = board->Covered();
    EXPECT_GT(covered, 0.005f);

    // Let go, the piece goes back to its place in the tray in a fifth of a second, upright.
    RunFor(0.25f);
    EXPECT_NEAR((pink.LocalPosition() - rest).Magnitude(), 0, 1e-3f);
    EXPECT_NEAR(pink.LocalEulerAngles().z, 0, 0.01f);

    // The sponge rubbed along the same line takes it off.
    Tap(At("Board/Tray/Sponge"));
    RunFor(0.4f);
    ASSERT_TRUE(board->mainChalk.isSponge);
    Stroke({-1.4f, 1.2f}, {1.9f, 1.2f}, 20);
    EXPECT_EQ(PixelAt({0, 1.2f}).r, 0);
    EXPECT_LT(board->Covered(), covered * 0.05f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
