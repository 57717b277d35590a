// The school bus at the bus stop: the lamp post calls it to the stop and sends it off, one call at a time, and its
// windows slide open and shut. A second bus in the scene removes itself.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/bus_stop/lamp_post.hpp"
#include "locations/preschool/bus_stop/school_bus.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tap on the post calls the parked bus from x -8 to the stop at 3.5, and the next one sends it
// away; taps during a drive change nothing. The lamps, read as red and green, follow along: 0 and
// 2 parked, 1 and 2 driving, 0 and 3 at the stop. They start on a picture outside the post's four,
// so a valid reading means the post has set them. The body is hidden while the bus is parked, so
// door and window are tried at the stop.
constexpr const char* Stop = R"(
- name: Bus
  at: [-8, 0]
  MWCPreschoolBusController: {idle: sounds/car_engine, arrive: sounds/car_horn, doorAnim: ./Body/Door, body: ./Body}
  children:
    - name: Body
      children:
        - name: Door
          at: [2, 1]
          layer: 8
          BoxCollider2D: {size: [1, 2], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
          children: [{name: Shut}, {name: Open, active: false}]
        - name: Window
          at: [-1, 3]
          layer: 8
          BoxCollider2D: {size: [1, 1], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          MWCPreschoolBusWindow: {}
- {name: Other bus, at: [20, 0], MWCPreschoolBusController: {}}
- name: Post
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolBusLights: {lightStates: ["emoji:⚫", "emoji:🔴", "emoji:⚪", "emoji:🟢"]}
  children:
    - {name: Red, at: [0, 0.5], SpriteRenderer: {sprite: "emoji:🟤"}}
    - {name: Green, at: [0, -0.5], SpriteRenderer: {sprite: "emoji:🟤"}}
)";

// Must match the post's place in the scene above, or the taps miss it.
const Vec2 PostAt{-5, 2};

class SchoolBusTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Stop);
        // The last test expects the second bus to be gone by the end of these two frames.
        Frames(2);
    }
    MWCPreschoolBusController& Bus() { return Component<MWCPreschoolBusController>("Bus"); }
    MWCPreschoolBusLights& Lights() { return Component<MWCPreschoolBusLights>("Post"); }
    // Index 0 is shut, because Shut comes first in the door's objects; another value means it has
    // left that state.
    Extensions::MWEClickObjectAnimation& Door() { return Component<Extensions::MWEClickObjectAnimation>("Door"); }
    float BusX() { return Named("Bus").GetTransform().Position().x; }
    // The lamps as the post shows them: indexes into its four pictures.
    std::pair<int, int> Lamps() {
        auto shown = [&](const char* lamp) {
            const Ref<Engine::Sprite> s = Named(std::string("Post/") + lamp).Get<Engine::SpriteRenderer>()->GetSprite();
            for (std::size_t i = 0; i < Lights().lightStates.size(); ++i)
                if (Lights().lightStates[i] == s)
                    return static_cast<int>(i);
            return -1;
        };
        return {shown("Red"), shown("Green")};
    }
};

TEST_F(SchoolBusTest, TheLampPostCallsTheBusToTheStopAndSendsItOff) {
    EXPECT_EQ(Lamps(), std::make_pair(0, 2));
    EXPECT_FALSE(Named("Bus/Body").ActiveSelf()) << "a parked bus is out of view";
    Tap(PostAt);
    EXPECT_EQ(Lamps(), std::make_pair(1, 2));
    EXPECT_TRUE(Bus().Idling());
    RunFor(1.f);
    const float halfway = BusX();
    EXPECT_GT(halfway, -8.f);
    EXPECT_LT(halfway, 3.5f);
    Tap(PostAt); // ignored while the bus drives
    RunFor(1.2f);
    EXPECT_NEAR(BusX(), 3.5f, 0.25f) << "within a frame's travel of the stop";
    EXPECT_NE(Door().index, 0) << "the door opened at the stop";
    EXPECT_EQ(Lamps(), std::make_pair(0, 3));
    EXPECT_TRUE(Lights().BusIsOnScreen());
    EXPECT_TRUE(Bus().Idling()) << "a bus at the stop keeps idling";

    Tap(PostAt);
    EXPECT_EQ(Lamps(), std::make_pair(1, 2));
    RunFor(0.5f);
    EXPECT_EQ(Door().index, 0) << "the door shut before it drives";
    Tap(PostAt);
    RunFor(1.2f);
    // The parked place is compared exactly, while the stop allows 0.25 for the last frame of
    // driving.
    EXPECT_FLOAT_EQ(BusX(), -8.f) << "parked again";
    EXPECT_FALSE(Bus().Idling());
    EXPECT_FALSE(Named("Bus/Body").ActiveSelf());
    EXPECT_EQ(Lamps(), std::make_pair(0, 2));
    EXPECT_FALSE(Lights().BusIsOnScreen());
}

TEST_F(SchoolBusTest, ADoorTheChildShutAtTheStopIsLeftShutWhenTheBusLeaves) {
    Tap(PostAt);
    RunFor(2.2f);
    ASSERT_NE(Door().index, 0);
    // Read with the bus at the stop, since the door rides along with it: about 3.5 + 2 = 5.5
    // across.
    const Vec3 door = Named("Door").GetTransform().Position();
    Tap({door.x, door.y});
    RunFor(0.3f);
    ASSERT_EQ(Door().index, 0);
    // Leaving shuts an open door, but a plain toggle would swing this shut one open. The isPlaying
    // check catches a door that has just begun to move.
    Tap(PostAt);
    RunFor(0.4f);
    EXPECT_EQ(Door().index, 0) << "not opened again by the leaving bus";
    EXPECT_FALSE(Door().isPlaying);
}

TEST_F(SchoolBusTest, AWindowSlidesOneUnitAndIgnoresTapsWhileItSlides) {
    // The bus is brought to the stop first, because the window sits on the hidden body until then
    // and its position has to hold still for the taps.
    Tap(PostAt);
    RunFor(2.2f);
    auto& window = Component<MWCPreschoolBusWindow>("Window");
    const float shut = Named("Window").GetTransform().Position().y;
    const Vec2 at{Named("Window").GetTransform().Position().x, shut};
    Tap(at);
    EXPECT_TRUE(window.inMotion);
    // The window's box reaches 0.5 from its centre, so 0.3 below still hits it and the slide is
    // what turns the tap down.
    Tap({at.x, shut - 0.3f}); // mid-slide
    RunFor(0.9f);
    EXPECT_FALSE(window.inMotion);
    EXPECT_TRUE(window.opened);
    EXPECT_NEAR(Named("Window").GetTransform().Position().y, shut - 1, 0.02f);
    // A window that had not moved would reach down to shut - 0.5, and this tap would miss it.
    Tap({at.x, shut - 1});
    RunFor(0.9f);
    EXPECT_FALSE(window.opened);
    EXPECT_NEAR(Named("Window").GetTransform().Position().y, shut, 0.02f);
}

TEST_F(SchoolBusTest, ASecondBusRemovesItselfAndThePostDrivesTheFirst) {
    EXPECT_EQ(MWCPreschoolBusController::Instance.Get(), &Bus());
    // Named throws for an object the room no longer has, which is how the removal shows.
    EXPECT_THROW(Named("Other bus"), std::runtime_error);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
