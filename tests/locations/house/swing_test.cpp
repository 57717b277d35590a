// The swing seat swings while something sits on it, also when it held it from the start as a restored room does;
// the tap swing rocks away from the finger and comes to rest.
#include "locations/house/rocks_when_tapped.hpp"
#include "locations/house/yard/swing.hpp"

#include <cmath>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/house/house_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

float Signed(float degrees) {
    return std::remainder(degrees, 360.f);
}

TEST(SwingAngle, GoesTheShorterWayFromStartToEnd) {
    struct Case {
        float start, end, left, duration, angle;
    } cases[] = {
        {0, 30, 1, 1, 0},                           // all the way to go: still at the start
        {0, 30, 0, 1, 30},                          // done
        {0, 30, 0.5f, 1, 15},                       // half way
        {350, 10, 0.5f, 1, 0},                      // across 0, not round the long way
        {30, -30, 0.25f, 1, -15}, {0, 30, 2, 1, 0}, // more time left than the swing lasts counts as its start
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Signed(SwingAngle(c.start, c.end, c.left, c.duration)), c.angle, 1e-3f)
            << c.start << " to " << c.end << " with " << c.left << " left";
}

class Swings : public HouseTest {
protected:
    Swings() {
        Room(R"(
- name: Swing
  at: [-3, 2]
  MWCHomeSwingSeat: {myObject: ./Rope, mySocket: ./Rope/Seat, myAngle: 30, myDuration: 1}
  children:
    - name: Rope
      children:
        - {name: Seat, at: [0, -3], use: toys/socket, with: {id: 9201, tag: Yard\Swing, size: [1.6, 1]}}
- {name: Ball, use: toys/draggable, at: [2, -3.4],
   with: {id: 9202, picture: "emoji:⚽", size: [0.8, 0.8], tags: [{socketTag: {name: Yard\Swing}}]}}
- name: Horse
  at: [3, -1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickForce: {}
)");
    }
    float Rope() { return Signed(Find("Swing/Rope").GetTransform().LocalEulerAngles().z); }
    Vec2 SeatAt() {
        const Engine::Vec3 p = Find("Swing/Rope/Seat").GetTransform().Position();
        return {p.x, p.y};
    }
    float Horse() { return Signed(Find("Horse").GetTransform().LocalEulerAngles().z); }
};

TEST_F(Swings, TheSeatSwingsWhileItHoldsSomething) {
    Frames(30);
    EXPECT_FLOAT_EQ(Rope(), 0) << "nobody on it";
    Carry(Thing("Ball").WorldPosition(), SeatAt());
    ASSERT_TRUE(Thing("Ball").CurrentSocketParent());
    // The carry's last frames already swung it; follow it to its sides.
    float low = 0, high = 0;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        low = std::min(low, Rope());
        high = std::max(high, Rope());
    }
    EXPECT_NEAR(high, 30, 1);
    EXPECT_NEAR(low, -30, 1);

    Carry(Thing("Ball").WorldPosition(), {4, -3});
    EXPECT_FALSE(Thing("Ball").CurrentSocketParent());
    EXPECT_FLOAT_EQ(Rope(), 0);
    Frames(30);
    EXPECT_FLOAT_EQ(Rope(), 0) << "it stops when the seat is empty";
}

TEST_F(Swings, ATapRocksAwayFromTheFingerAndComesToRest) {
    Tap({3.5f, -1}); // right of the pivot: the first swing turns clockwise
    auto& box = Component<Engine::BoxCollider2D>("Horse");
    EXPECT_FALSE(box.Enabled()) << "not tappable while it rocks";
    RunFor(1.02f);
    EXPECT_NEAR(Horse(), -15, 1);
    RunFor(2);
    EXPECT_NEAR(Horse(), 7.5f, 1); // 22.5 back
    RunFor(4.1f);
    EXPECT_NEAR(Horse(), 0, 0.01f);
    EXPECT_TRUE(box.Enabled());

    Tap({2.5f, -1}); // left of it: anticlockwise
    RunFor(1.02f);
    EXPECT_NEAR(Horse(), 15, 1);
}

// A room kept with a ball on the seat, whose socket has taken the ball in before the swing starts: the swing swings
// and creaks from the start, and both stop when the ball goes.
TEST_F(HouseTest, ASeatTakenFromTheStartSwingsAndCreaks) {
    Room(R"(
- name: Swing
  children:
    - name: Rope
      children:
        - name: Seat
          at: [0, -3]
          use: toys/socket
          with: {id: 9201, tag: Yard\Swing, size: [1.6, 1]}
          children:
            - {name: Ball, use: toys/draggable, with: {id: 9202, picture: "emoji:⚽", size: [0.8, 0.8],
                                                       tags: [{socketTag: {name: Yard\Swing}}]}}
    - name: Frame
      MWCHomeSwingSeat: {myObject: ../Rope, mySocket: ../Rope/Seat, myAngle: 30, myDuration: 1,
                         sound: sounds/swing_creak}
)");
    const auto creaking = [&] {
        for (const Ref<Core::MWAudioController>& a : Named("Swing").GetAllInChildren<Core::MWAudioController>(true))
            if (a->IsPlaying())
                return true;
        return false;
    };
    RunFor(0.3f);
    EXPECT_GT(std::abs(Signed(Find("Swing/Rope").GetTransform().LocalEulerAngles().z)), 1.f) << "swinging";
    EXPECT_TRUE(creaking());
    Named("Seat").Get<Core::MWSocket>()->Remove(Thing("Ball"));
    Frames(2);
    EXPECT_FALSE(creaking());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
