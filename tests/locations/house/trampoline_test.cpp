// Things dropped on the trampoline keep bouncing; it counts a limited number of riders and throws the rest off.
#include "locations/shared/trampoline.hpp"

#include <algorithm>

#include "core/physics/mw_physics.hpp"
#include "locations/house/house_fixture.hpp"
#include <cmath>

namespace Mirrowen::Locations::Testing {
namespace {

class Trampoline : public HouseTest {
protected:
    Trampoline() {
        Room(R"(
- name: Trampoline
  at: [0, -2]
  layer: 9
  BoxCollider2D: {size: [5, 0.3]}
  MWPlacementCollider: {}
  MWCHomeJump: {placement: ., limit: 1, power: 500}
- {name: Ball, use: toys/draggable, at: [-4, -3.4], with: {id: 9001, picture: "emoji:⚽", size: [0.8, 0.8]}}
- {name: Bear, use: toys/draggable, at: [4, -3.4], with: {id: 9002, picture: "emoji:🧸", size: [0.8, 0.8]}}
)");
        jump = &Component<MWCHomeJump>("Trampoline");
    }
    bool Rides(const std::string& name) {
        const auto& items = jump->Items();
        return std::find(items.begin(), items.end(), Ref<MWDraggableObject>(&Thing(name))) != items.end();
    }
    // The highest point reached in the next seconds.
    float Highest(const std::string& name, float seconds) {
        float top = -100;
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Frames(1);
            top = std::max(top, Thing(name).WorldPositionY());
        }
        return top;
    }
    MWCHomeJump* jump = nullptr;
};

TEST_F(Trampoline, ThingsKeepBouncingAndOnlyTheLimitRide) {
    EXPECT_FLOAT_EQ(jump->PlacementLength(), 5);
    Carry(Thing("Ball").WorldPosition(), {0, 1.5f});
    // Let go above the bed, the ball lands, and is thrown up again and again, well above the bed.
    EXPECT_GT(Highest("Ball", 3), -1.f);
    EXPECT_GT(Highest("Ball", 2), -1.f);
    EXPECT_TRUE(Rides("Ball"));

    Carry(Thing("Bear").WorldPosition(), {1, 1.5f});
    // One too many is thrown hard to the side, out to the edge; the rider bounces on nearer the middle.
    RunFor(3);
    EXPECT_FALSE(Rides("Bear")) << "the trampoline holds one rider";
    EXPECT_GT(std::abs(Thing("Bear").WorldPositionX()), 2.f);
    EXPECT_LT(std::abs(Thing("Ball").WorldPositionX()), 2.f);
    EXPECT_EQ(jump->Items().size(), 1u);
}

TEST_F(Trampoline, AFingerTakesARiderOffAndTheEdgePushesInwards) {
    Carry(Thing("Ball").WorldPosition(), {0, 1.5f});
    RunFor(1);
    ASSERT_TRUE(Rides("Ball"));
    TouchScript::Down(1, Pixel(Thing("Ball").WorldPosition()));
    Frames(3);
    EXPECT_FALSE(Rides("Ball"));
    TouchScript::Up(1, Pixel(Thing("Ball").WorldPosition()));
    Frames(2);

    // 0.4 of the length from the middle is not yet the edge; past it, the push is always towards the middle.
    EXPECT_FALSE(jump->IsOnEdge(2.f));
    EXPECT_TRUE(jump->IsOnEdge(2.001f));
    EXPECT_TRUE(jump->IsOnEdge(-2.001f));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
