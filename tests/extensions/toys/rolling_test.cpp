// Toys that roll on after the finger lets go: a doll on rollerblades and a doll on a skateboard, played by real
// touches, and the floor test both rely on.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/toys/floor_roll.hpp"
#include "extensions/toys/skateboard.hpp"
#include "extensions/wearables/rollerblades.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Rolling : public ThingsTest {
protected:
    Rolling() {
        // A room's floor reaching from the bottom of the view up to y -1.1, as in the house, in place of the
        // fixture's thin one.
        LoadScene(R"(
- name: Rink
  use: rooms/floor
  at: [-10, -3.4]
  with: {size: [20, 2.3], middle: [10, 1.15], back: [[0, 2.3], [20, 2.3]], front: [[0, -0.3], [20, -0.3]]}
  children:
    - {name: Girl, use: characters/girl, at: [6, 0.4]}
    - {name: Boy, use: characters/boy, at: [14.5, 0.4]}
    - {name: Rollerblades, use: wearables/rollerblades, at: [4.5, 0.5]}
    - {name: Skateboard, use: toys/skateboard, at: [12, 0.4], with: {id: 35001, deck_id: 35002}}
)");
        Frames(2);
        girl = Find("Rink/Girl").Get<MWECharacterController>().Get();
        blades = Find("Rink/Rollerblades").Get<MWERollerblades>().Get();
        board = Find("Rink/Skateboard").Get<MWESkateboard>().Get();
    }
    float SupportOffsetY(Engine::Component& c) {
        return c.Get<Core::MWDraggableObject>()->Physics()->SupportCollider()->Offset().y;
    }
    // The girl, taken by her body, carried by dx and let go, the way a child throws a doll along the floor.
    void Push(Engine::Component& who, float dx) {
        const Vec2 from = Vec2{who.GetTransform().Position().x, who.GetTransform().Position().y} + Vec2{0, 1.2f};
        Carry(from, from + Vec2{dx, 0});
    }
    MWECharacterController* girl = nullptr;
    MWERollerblades* blades = nullptr;
    MWESkateboard* board = nullptr;
};

TEST_F(Rolling, RollerbladesLiftTheDollAndGiveBackItsFootingWhenTakenOff) {
    const float y0 = girl->WorldPositionY(), offset0 = SupportOffsetY(*girl);
    Bring(*blades, At("Rink/Girl/Sprites/Shoes"));
    ASSERT_EQ(blades->Wearer().Get(), girl);
    EXPECT_NEAR(girl->WorldPositionY(), y0 + 0.15f, 0.02f) << "on its wheels";
    EXPECT_NEAR(SupportOffsetY(*girl), offset0 - 0.15f, 1e-4f) << "its footing stays on the floor";
    // Worn shoes take no touches of their own: the doll lets go of them.
    girl->socketData.shoes->Remove(*blades->Get<Core::MWDraggableObject>());
    Frames(2);
    EXPECT_FALSE(blades->Wearer());
    EXPECT_NEAR(SupportOffsetY(*girl), offset0, 1e-4f);
    EXPECT_GT(girl->WorldPositionY(), y0 + 0.2f) << "taking the blades off raises the doll once more";
}

TEST_F(Rolling, ADollOnRollerbladesRollsOnTheWayItWasDraggedUntilTheViewEnds) {
    Bring(*blades, At("Rink/Girl/Sprites/Shoes"));
    Push(*girl, 2);
    ASSERT_TRUE(blades->IsRolling()) << "let go on the floor, it rolls";
    const float x = girl->WorldPositionX();
    Frames(10);
    EXPECT_GT(girl->WorldPositionX(), x + 0.5f) << "to the right, about 6 units a second";
    RunFor(3);
    EXPECT_FALSE(blades->IsRolling());
    const float right = view->ViewportToWorldPoint({1, 0, 0}).x;
    EXPECT_NEAR(blades->WorldPositionX(), right - 0.2f, 0.15f) << "the camera's margin counts twice";

    Push(*girl, -2);
    Frames(10);
    const float back = girl->WorldPositionX();
    TouchScript::Down(1, Pixel(girl->WorldPosition() + Vec2{0, 1.2f}));
    Frames(2);
    EXPECT_FALSE(blades->IsRolling()) << "a finger on the doll stops it";
    TouchScript::Up(1, Pixel(girl->WorldPosition() + Vec2{0, 1.2f}));
    Frames(20);
    EXPECT_LT(back, right - 2) << "it rolled left";
}

TEST_F(Rolling, ADollOnTheSkateboardRollsWithItAndATouchOnTheDollStopsIt) {
    Bring(*girl, board->charSocket->WorldPosition() + Vec2{0, 0.2f});
    ASSERT_TRUE(board->charSocket->Contains(*girl->Get<Core::MWDraggableObject>()));
    const float x0 = board->WorldPositionX();
    // Taken by its tail, away from the rider.
    Hold(board->WorldPosition() + Vec2{0.85f, 0.15f}, board->WorldPosition() + Vec2{-1.15f, 0.15f});
    Release(40);
    ASSERT_TRUE(board->character) << "rider " << girl->GetTransform().Parent()->Owner().Name();
    ASSERT_LT(board->WorldPositionX(), x0 - 1.5f) << "carried";
    ASSERT_TRUE(board->IsRolling());
    EXPECT_TRUE(board->GoingLeft());
    EXPECT_EQ(board->GetTransform().LocalScale().x, 1) << "facing left";
    Frames(5);
    TouchScript::Down(1, Pixel(girl->WorldPosition() + Vec2{0, 1.5f}));
    Frames(2);
    EXPECT_FALSE(board->IsRolling());
    TouchScript::Up(1, Pixel(girl->WorldPosition() + Vec2{0, 1.5f}));
    Frames(20);
    EXPECT_TRUE(board->charSocket->Contains(*girl->Get<Core::MWDraggableObject>())) << "the rider was not lifted";
}

TEST_F(Rolling, TheSkateboardRefusesADollOnRollerbladesAndThrowsItsRiderOffInAHand) {
    Bring(*blades, At("Rink/Girl/Sprites/Shoes"));
    Bring(*girl, board->charSocket->WorldPosition() + Vec2{0, 0.2f});
    EXPECT_FALSE(board->charSocket->Contains(*girl->Get<Core::MWDraggableObject>()));

    MWECharacterController& boy = *Find("Rink/Boy").Get<MWECharacterController>();
    Bring(boy, board->charSocket->WorldPosition() + Vec2{0, 0.2f});
    ASSERT_TRUE(board->charSocket->Contains(*boy.Get<Core::MWDraggableObject>()));
    board->DropCharacter();
    Frames(30);
    EXPECT_EQ(board->charSocket->Count(), 0);
    EXPECT_FALSE(boy.GetInParent<MWESkateboard>(true));
}

TEST_F(Rolling, AThingRollsOnWhileItsFloorGoesOnAhead) {
    Engine::EdgeCollider2D& edge = Make("Edge floor").Add<Engine::EdgeCollider2D>();
    edge.SetPoints({{0, 0}, {10, 0}});
    Engine::BoxCollider2D& box = Make("Rug").Add<Engine::BoxCollider2D>();
    box.SetSize({4, 2});
    Engine::CircleCollider2D& circle = Make("Ball").Add<Engine::CircleCollider2D>();
    Frames(1);
    struct Case {
        Engine::Collider2D* floor;
        float x;
        bool left, on;
    };
    const Case cases[] = {
        {&edge, 9.7f, false, true},   // 0.3 short of the right end
        {&edge, 9.85f, false, false}, // within the 0.2 margin
        {&edge, 0.25f, true, true},   {&edge, 0.15f, true, false},
        {&box, 1.9f, false, true},    {&box, 2.1f, false, false}, // a box floor holds while the point is inside it
        {&circle, 0, false, false},                               // no floor to roll on
        {nullptr, 0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        EXPECT_EQ(FloorRoll::IsOnFloor(Ref<Engine::Collider2D>(k.floor), {k.x, 0}, k.left, 0.2f), k.on);
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
