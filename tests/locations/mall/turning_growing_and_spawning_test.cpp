// The mall's small shared behaviours: a tap that turns a sign through its poses, a thing that grows in when shown,
// a spawner whose new item pushes the older ones out, and the straight slide of the picture maker.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/mall/mall_fixture.hpp"
#include "locations/mall/shared/grows_in.hpp"
#include "locations/mall/shared/only_the_newest_stays.hpp"
#include "locations/mall/shared/picture_capture.hpp"
#include "locations/mall/shared/revolving_sign.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SmallBehavioursTest : public MallTest {
protected:
    float Turn(const char* path) { return Named(path).GetTransform().LocalEulerAngles().z; }
};

TEST_F(SmallBehavioursTest, ATapTurnsTheSignThroughEveryPoseOnceAndTapsMeanwhileAreIgnored) {
    Room(R"(
- name: Sign
  use: toys/tappable
  with: {picture: "emoji:🎶", size: [1.2, 1.2], wiggle: [0, 0, 0]}
  MWCMallClickRotate:
    clickable: .
    target: ./Picture
    state: [{angle: [0, 0, 60], time: 1}, {angle: [0, 0, 120], time: 1}, {angle: [0, 0, 30], time: 1}]
)");
    auto& sign = Component<MWCMallClickRotate>("Sign");
    Tap({0, 0}); // the turn starts as the finger goes down
    EXPECT_TRUE(sign.isRotating);
    RunFor(0.88f);
    EXPECT_NEAR(Turn("Sign/Picture"), 60, 1.5f);
    Tap({0, 0}); // ignored: the turn goes on to the second pose
    RunFor(0.88f);
    EXPECT_NEAR(Turn("Sign/Picture"), 120, 1.5f);
    RunFor(1.f);
    EXPECT_NEAR(Turn("Sign/Picture"), 30, 1.5f);
    RunFor(0.2f);
    EXPECT_FALSE(sign.isRotating);
    RunFor(1.f);
    EXPECT_NEAR(Turn("Sign/Picture"), 30, 1e-2) << "it stays in its last pose";
    Tap({0, 0}); // starts again from the first pose
    RunFor(0.88f);
    EXPECT_NEAR(Turn("Sign/Picture"), 60, 1.5f);
}

TEST_F(SmallBehavioursTest, ASignWithoutPosesOnlyRaisesAndClearsItsFlag) {
    Room(
        R"(- {name: Sign, use: toys/tappable, with: {picture: "emoji:🎶", wiggle: [0, 0, 0]}, MWCMallClickRotate: {clickable: ., target: ./Picture}})");
    Tap({0, 0});
    EXPECT_FALSE(Component<MWCMallClickRotate>("Sign").isRotating);
    EXPECT_NEAR(Turn("Sign/Picture"), 0, 1e-3);
}

TEST_F(SmallBehavioursTest, AThingGrowsInWhenShownAndShrinksWhenHidden) {
    Room(
        R"(- {name: Ball, active: false, SpriteRenderer: {sprite: "emoji:🪩"}, MWCMallScaleOnEnable: {target: ., scaleFrom: [0.2, 0.2, 1], scaleTo: [1.4, 1.4, 1], time: 0.4}})");
    Engine::SceneObject& ball = Named("Ball");
    ball.SetActive(true);
    Frames(1);
    EXPECT_LT(ball.GetTransform().LocalScale().x, 1.f);
    RunFor(0.45f);
    EXPECT_NEAR(ball.GetTransform().LocalScale().x, 1.4f, 1e-3);
    Component<MWCMallScaleOnEnable>("Ball").SetEnabled(false);
    Frames(1);
    EXPECT_GT(ball.GetTransform().LocalScale().x, 0.6f);
    RunFor(0.45f);
    EXPECT_NEAR(ball.GetTransform().LocalScale().x, 0.2f, 1e-3);
}

// Three notes lie in the tray that the slot fills; a fourth pushes them out and they fall, the new one stays.
TEST_F(SmallBehavioursTest, ANewItemInASocketPushesTheOlderOnesOut) {
    Room(R"(
- name: Slot
  at: [0, 1]
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Tray, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCMallSpawnerDiscardLast: {}
  children:
    - name: Pool
      children:
        - {name: Note 4, use: toys/draggable, with: {id: 964, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Mall\Banknote}}]}}
- name: Tray
  use: toys/socket
  at: [0, 0]
  with: {id: 960, tag: Mall\Banknote, size: [3, 1], capacity: -1, places: 4}
  children:
    - {name: Note 1, use: toys/draggable, with: {id: 961, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Mall\Banknote}}]}}
    - {name: Note 2, use: toys/draggable, with: {id: 962, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Mall\Banknote}}]}}
    - {name: Note 3, use: toys/draggable, with: {id: 963, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Mall\Banknote}}]}}
)");
    auto& tray = Component<MWSocket>("Tray");
    ASSERT_EQ(tray.Count(), 3);
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Slot").GenerateNewItem());
    RunFor(0.3f);
    EXPECT_EQ(tray.Count(), 1);
    EXPECT_TRUE(tray.Contains(Thing("Note 4")));
    RunFor(1.f);
    for (const char* note : {"Note 1", "Note 2", "Note 3"})
        EXPECT_LT(Thing(note).WorldPosition().y, -1) << note << " fell";
}

TEST_F(SmallBehavioursTest, ACompanionWithoutASpawnerSaysSoOnce) {
    AllowError("spawner not found.");
    Room(R"(- {name: Shelf, MWCMallSpawnerDiscardLast: {}})");
    Frames(3);
    EXPECT_FALSE(Component<MWCMallSpawnerDiscardLast>("Shelf").spawner);
}

TEST_F(SmallBehavioursTest, ASlideGoesStraightAndEndsExactlyOnItsGoal) {
    Room(R"(
- {name: Maker, use: toys/tappable, with: {picture: "emoji:📷"}, MWCMallParvel: {}}
- {name: Ball, at: [0, 0]}
)");
    auto& maker = Component<MWCMallParvel>("Maker");
    Engine::Transform& ball = Named("Ball").GetTransform();
    maker.StartMove(Ref<Engine::Transform>(&ball), {0, 0}, {4, 0}, 2);
    RunFor(1.f);
    EXPECT_NEAR(ball.Position().x, 2, 0.1f);
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(ball.Position().x, 4);
    EXPECT_FLOAT_EQ(ball.Position().y, 0);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(ball.Position().x, 4);
}

// A shot is a picture of the size asked for at 100 pixels a unit, made with the camera switched on for the moment
// of the shot only; put on a thing, it takes the pixel size of the thing's picture.
TEST_F(SmallBehavioursTest, AShotIsAPictureOfTheSizeAskedForAndTheCameraIsOffAgain) {
    Room(R"(
- {name: Maker, use: toys/tappable, with: {picture: "emoji:📷"}, MWCMallParvel: {}}
- {name: Lens, at: [0, 0, -2], Camera: {orthographicSize: 1, backgroundColor: "#4E9E6A", enabled: false}}
- {name: Card, use: toys/draggable, at: [3, 0], with: {id: 1040, picture: "emoji:⬜", size: [0.6, 0.6]}}
)");
    auto& maker = Component<MWCMallParvel>("Maker");
    auto& lens = Component<Engine::Camera>("Lens");
    const Ref<Engine::Sprite> shot = maker.Capture(lens, 40, 30);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->TextureRect().width, 40);
    EXPECT_EQ(shot->TextureRect().height, 30);
    EXPECT_FLOAT_EQ(shot->PixelsPerUnit(), 100);
    EXPECT_FALSE(lens.Enabled());
    EXPECT_FALSE(lens.targetTexture);

    const Ref<Engine::SpriteRenderer> main = Thing("Card").Sprites()->MainSprite();
    const Ref<Engine::Sprite> blank = main->GetSprite();
    const Engine::Rect before = blank->TextureRect();
    maker.Capture(lens, Thing("Card"));
    EXPECT_NE(main->GetSprite(), blank);
    EXPECT_EQ(main->GetSprite()->TextureRect().width, static_cast<int>(before.width));
    EXPECT_EQ(main->GetSprite()->TextureRect().height, static_cast<int>(before.height));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
