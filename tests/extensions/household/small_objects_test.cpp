// The small tricks of the house by touch: the globe turns, the blind rolls down and up, the scale's pointer swings
// with something on it, and a present unwraps in a girl's hand but not on the floor.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/household/gift_box.hpp"
#include "extensions/household/grows_together_when_pressed.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// All the things stand in one room, which is built anew for each test, so nothing moved or
// unwrapped in one test carries over into the next.
class SmallObjects : public ThingsTest {
protected:
    SmallObjects() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Globe, use: household/globe, at: [5, 2]}
- {name: Blind, use: household/blind, at: [0, 3]}
- {name: Scale, use: household/scale, at: [3, -3.4], with: {id: 25501}}
- {name: Gift, use: household/gift_box, at: [-1, -2.8], with: {id: 25502}}
- {name: Apple, use: toys/draggable, at: [6, -3], with: {id: 25503, picture: art/props/apple, tags: [{socketTag: {name: Kitchen\Scale}}]}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(SmallObjects, TheGlobeShowsEachFrameForATenthOfASecond) {
    const Engine::SpriteRenderer& picture = *Find("Globe/Picture").Get<Engine::SpriteRenderer>();
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        // The name is stored and not the sprite, as the renderer shows another sprite by the next
        // sample. Samples lie 0.1 s apart, so seen[4] is taken 0.4 s after seen[0]: four frames of
        // a tenth each bring the first one back.
        seen.push_back(picture.GetSprite()->Name());
        RunFor(0.1f);
    }
    EXPECT_EQ(seen[0], seen[4]) << "round in 0.4 s";
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[2], seen[3]);
}

TEST_F(SmallObjects, TheBlindRollsDownOnATapAndIgnoresTapsWhileItMoves) {
    auto& blind = *Find("Blind").Get<MWEObjectsScaler>();
    Engine::Transform& cloth = Find("Blind/Cloth").GetTransform();
    // The cloth's height is its scale: 0.1 is rolled up, 1 is fully down.
    EXPECT_NEAR(cloth.LocalScale().y, 0.1f, 1e-4f);
    Tap(At("Blind"));
    EXPECT_TRUE(blind.Animating());
    RunFor(0.2f);
    Tap(At("Blind")); // while it moves
    // With the 0.2 s before the second tap this gives the first roll at least 0.8 s to end. Had
    // that tap counted, the cloth would not be standing at 1 here.
    RunFor(0.6f);
    EXPECT_FALSE(blind.Animating());
    EXPECT_NEAR(cloth.LocalScale().y, 1, 1e-4f) << "down, the tap in between changed nothing";
    Tap(At("Blind"));
    RunFor(0.8f);
    EXPECT_NEAR(cloth.LocalScale().y, 0.1f, 1e-4f) << "and up again";
}

TEST_F(SmallObjects, TheScalesPointerSwingsWithSomethingOnItAndStandsStraightWithout) {
    Engine::Transform& pointer = Find("Scale/Pointer").GetTransform();
    Core::MWDraggableObject& apple = *Thing("Apple").Get<Core::MWDraggableObject>();
    const Ref<MWSocket> tray = Find("Scale/Tray").Get<MWSocket>();
    // Repeated so that the pointer is also seen to swing again after it has been set straight by
    // taking the apple off.
    for (int i = 0; i < 3; ++i) {
        Bring(apple, At("Scale/Tray") + Vec2{0, 0.6f});
        ASSERT_TRUE(tray->Contains(apple));
        // Euler angles may come back as 0 to 360, so remainder folds them to between -180 and 180:
        // 330 becomes -30 and passes the lower bound. The extra 0.01 on both bounds is for
        // rounding.
        const float angle = std::remainder(pointer.LocalEulerAngles().z, 360.f);
        EXPECT_GE(angle, -30.01f);
        EXPECT_LE(angle, 50.01f);
        Bring(apple, {6, -2.9f});
        EXPECT_NEAR(std::remainder(pointer.LocalEulerAngles().z, 360.f), 0, 1e-4f);
    }
}

TEST_F(SmallObjects, APresentUnwrapsInAHandAndStaysWrappedOnTheFloor) {
    auto& gift = *Thing("Gift").Get<MWEGiftBox>();
    Bring(gift, {1, -2.8f});
    // Longer than the 0.3 s a present takes to unwrap in a hand, so a wrapped one here was not
    // merely caught too early.
    RunFor(0.5f);
    EXPECT_FALSE(gift.revealed);
    EXPECT_TRUE(Thing("Wrapped").ActiveSelf());
    Bring(gift, girl->socketData.rightHand->WorldPosition() + Vec2{0, 0.55f});
    // Checked first, so that a present that missed the hand is not mistaken for one that failed to
    // unwrap. No time is run between Bring and the next check, so the 0.3 s must pass within Bring
    // itself.
    ASSERT_TRUE(girl->socketData.rightHand->Contains(*gift.Get<Core::MWDraggableObject>()));
    EXPECT_TRUE(gift.revealed) << "0.3 s after it was given";
    EXPECT_FALSE(Thing("Wrapped").ActiveSelf());
    EXPECT_TRUE(Thing("Teddy").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
