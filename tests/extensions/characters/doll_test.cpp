// A doll played with real touches: lifted, seated, laid in bed, stood up, and handed a toy.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Doll : public ExtensionsTest {
protected:
    Doll() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Chair
  at: [0, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- name: Bed
  at: [4, -2.4]
  layer: 8
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
- name: Ball
  at: [-1, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharLeftHand}}]}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:⚽"}}]}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    // Where a finger picks the doll up: its tummy.
    Vec2 Grip() const { return girl->WorldPosition() + Vec2{0, 1.4f}; }
    MWSocket& Socket(std::string_view path) { return *Find(path).Get<MWSocket>(); }

    MWECharacterController* girl = nullptr;
};

TEST_F(Doll, IsSeatedLaidInBedAndStoodUpAgain) {
    ASSERT_NE(girl, nullptr);
    const auto& look = girl->visualData;
    EXPECT_EQ(girl->charState(), CharState::Standing);
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_stand");
    EXPECT_TRUE(look.AreEyesOpen());

    std::vector<CharState> poses;
    girl->OnStateChanged.Add(nullptr, [&](CharState s) { poses.push_back(s); });
    Carry(Grip(), Vec2{0, -2.6f} + Vec2{0, 1.4f});
    EXPECT_TRUE(Socket("Chair").Contains(*girl->DraggableObject()));
    EXPECT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_sit");
    EXPECT_NEAR(girl->socketData.shoes->GetTransform().LocalPosition().y, 0.3f, 1e-4f) << "the pose table moved it";

    Carry(Grip(), Vec2{4, -2.4f} + Vec2{0, 1.4f});
    EXPECT_TRUE(Socket("Bed").Contains(*girl->DraggableObject()));
    EXPECT_EQ(girl->charState(), CharState::Sleeping);
    EXPECT_FALSE(look.bodyRenderer->Owner().ActiveSelf()) << "under the blanket";
    EXPECT_FALSE(look.hairRenderer2->Owner().ActiveSelf());
    EXPECT_FALSE(look.AreEyesOpen());
    RunFor(12);
    EXPECT_FALSE(look.AreEyesOpen()) << "a sleeper's blinks keep the eyes shut";

    // Lying down, only the head shows above the blanket: that is where a child takes it.
    const Engine::Vec3 head = look.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-3, 0});
    EXPECT_EQ(girl->charState(), CharState::Standing);
    EXPECT_TRUE(look.bodyRenderer->Owner().ActiveSelf());
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_stand");
    EXPECT_TRUE(look.AreEyesOpen());
    EXPECT_NE(std::find(poses.begin(), poses.end(), CharState::Sleeping), poses.end());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
