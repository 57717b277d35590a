// A cup held at a doll's mouth leaves the doll's face as it was: sensing the mouth gives it a sorting group of its
// own, which must not send the mouth behind the head.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Mouth : public ExtensionsTest {};

TEST_F(Mouth, StaysInFrontOfTheHeadAfterACupWasHeldToIt) {
    WakePoses();
    Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Cup, use: food/cup, at: [2, -3.4], with: {level: 0.5}}
)");
    auto& girl = *Find("Girl").Get<MWECharacterController>();
    Engine::Renderer* head = Find("Girl/Sprites/Head").Get<Engine::SpriteRenderer>().Get();
    Engine::Renderer* mouth = Find("Girl/Sprites/Mouth/Inside").Get<Engine::SpriteRenderer>().Get();
    auto mouthInFront = [&] {
        std::vector<Engine::Renderer*> order{mouth, head};
        Engine::SortBackToFront(order);
        return order.back() == mouth;
    };
    ASSERT_TRUE(mouthInFront());

    auto& cup = *Find("Cup").Get<MWDraggableObject>();
    const Vec2 from = cup.WorldPosition() + Vec2{0, 0.7f};
    const Vec2 to = girl.socketData.mouth->WorldPosition();
    TouchScript::Down(1, Pixel(from));
    Frames(1);
    Vec2 finger = from;
    for (int i = 1; i <= 8; ++i) {
        finger = from + (to - from) * (static_cast<float>(i) / 8);
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    for (int i = 0; i < 3; ++i) {
        finger = finger + (to - cup.WorldPosition());
        TouchScript::Move(1, Pixel(finger));
        Frames(2);
    }
    RunFor(0.5f);
    TouchScript::Up(1, Pixel(finger));
    Frames(20);
    ASSERT_TRUE(girl.socketData.mouth->Get<Engine::SortingGroup>()) << "the mouth was sensed";
    EXPECT_TRUE(mouthInFront());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
