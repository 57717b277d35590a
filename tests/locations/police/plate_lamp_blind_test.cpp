// The plate fixer, the board lamp and the blind under real touches.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/first_floor/blind.hpp"
#include "locations/police/first_floor/board_light.hpp"
#include "locations/police/garage/plate_fixer.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Works the props in small rooms written as text, with a simulated finger. Each test builds its
// own room, lets five frames pass and then presses, drags and waits before it reads sockets,
// objects or scale. Carry is the step the plate and lamp tests share: it picks a thing up, brings
// it to a point and, unless let is false, drops it. The expected numbers follow from the room
// texts, so the two must change together.
class PlateLampBlindTest : public LocationTest {
protected:
    // With let false the finger stays down and the caller must release it; otherwise ten frames
    // pass after the drop before the test goes on.
    void Carry(const std::string& name, Vec2 to, bool let = true) {
        MWDraggableObject& thing = Thing(name);
        Press(thing.WorldPosition());
        DragTo(finger + Vec2{0, 1});
        BringTo(thing, to);
        if (let) {
            Release();
            Frames(10);
        }
    }
};

TEST_F(PlateLampBlindTest, ThePlateStaysInItsPlaceAndNothingElseIsHeldThere) {
    Room(R"(
- {name: Plate place, at: [0, 1], use: toys/socket, with: {id: 970, tag: Test\Plate, size: [1.8, 0.8], capacity: 2, places: 2}}
- {name: Plate, use: toys/draggable, at: [-3, -3], with: {id: 971, picture: "emoji:🪪", size: [1, 0.5], tags: [{socketTag: {name: Test\Plate}}]}, MWCPolicePlateFixer: {socket: /Plate place}}
- {name: Sticker, use: toys/draggable, at: [3, -3], with: {id: 972, picture: "emoji:⭐", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Plate}}]}}
)");
    Frames(5);
    Carry("Plate", {0, 1});
    ASSERT_TRUE(Component<MWSocket>("Plate place").Contains(Thing("Plate")));
    // The socket has a capacity of 2, so the sticker lands beside the plate and shows that the
    // fixer locks its own thing only.
    Carry("Sticker", {0, 1});
    ASSERT_TRUE(Component<MWSocket>("Plate place").Contains(Thing("Sticker")));
    EXPECT_TRUE(Thing("Sticker").Physics()->DraggableCollider()->Enabled()) << "not the sticker's own place";
    const Vec2 plate = Thing("Plate").WorldPosition();
    Press(plate);
    DragTo(plate + Vec2{0, -3});
    Release();
    EXPECT_TRUE(Component<MWSocket>("Plate place").Contains(Thing("Plate"))) << "screwed on for good";
}

TEST_F(PlateLampBlindTest, TheLampLightsForFourSecondsFromTheFirstThingCarriedOverTheBoard) {
    Room(R"(
- name: Lamp
  at: [-3, 2]
  MWEClickObjectAnimation: {objects: [./Off, ./On], frameSpeed: 0.1}
  MWCPoliceBoardLight: {socketBoard: {_target: /Board, _objectId: 980, _typeId: "Game:Mirrowen.Core.MWSocket"}}
  children:
    - {name: Off}
    - {name: On, active: false}
    - {name: Under, at: [0, -1], use: toys/socket, with: {id: 981, tag: Test\Board, size: [1, 1], capacity: 0}}
- {name: Board, at: [2, 1], use: toys/socket, with: {id: 980, tag: Test\Board, size: [2, 1.5], capacity: 0}}
- {name: Pin, use: toys/draggable, at: [0, -3], with: {id: 982, picture: "emoji:📌", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Board}}]}}
)");
    Frames(5);
    auto& anim = Component<Extensions::MWEClickObjectAnimation>("Lamp");
    Carry("Pin", {2, 1}, false);
    RunFor(0.5f);
    EXPECT_TRUE(Named("On").ActiveSelf());
    RunFor(2);
    BringTo(Thing("Pin"), {-3, 1}); // under the lamp while it is lit: the 4 s are not started again
    BringTo(Thing("Pin"), {2, 1});
    // 0.5 + 2 + 1.8 makes 4.3 s since the first pass. Had the second pass restarted the count,
    // only 1.8 s and the carry back would have gone by, and the lamp would still be lit.
    RunFor(1.8f);
    EXPECT_FALSE(Named("On").ActiveSelf()) << "out 4 s after the first pass";
    EXPECT_EQ(anim.index, 0);
    Release();
}

TEST_F(PlateLampBlindTest, TheBlindMovesOneStepADragEventAndStaysWithinItsLengths) {
    Room(R"(
- name: Blind
  at: [0, 2]
  scale: [1, 0.5]
  layer: 8
  BoxCollider2D: {size: [2, 2], offset: [0, -1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPoliceCurtainSliding: {}
)");
    Frames(5);
    auto scaleY = [&] { return Named("Blind").GetTransform().LocalScale().y; };
    // The collider hangs from y 2 down to y 1 at scale 0.5, so 1.6 is on the cloth.
    Press({0, 1.6f});
    TouchScript::Move(1, Pixel({0, 0.5f})); // a long way down is still one step
    Frames(1);
    EXPECT_NEAR(scaleY(), 0.55f, 1e-4f);
    // Nine steps of 0.05 lead from 0.55 to 1, so twenty moves push well past the limit; the way
    // back to 0.2 needs sixteen and gets thirty.
    DragTo({0, 0.4f}, 20);
    EXPECT_NEAR(scaleY(), 1, 1e-4f) << "never longer than its cloth";
    DragTo({0, 3.5f}, 30);
    EXPECT_NEAR(scaleY(), 0.2f, 1e-4f) << "never shorter than its roll";
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
