// The sea bottom under real touches: what falls past the water lands on it, may land on the sea again, and rises to
// lie just off the sand; a press stops only the thing pressed.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/tween/tween.hpp"
#include "locations/beach/beach_fixture.hpp"
#include "locations/beach/sea/sea_bottom.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SeaBottomTest : public BeachTest {
protected:
    SeaBottomTest() {
        // The water line high above the sand, where the sea bottom lets things rise to.
        std::string yaml = SeaYaml;
        yaml += R"(  at: [0, 2]
- {name: Helper, MWCWaterHelper: {}}
- name: Bottom
  at: [0, -3]
  layer: 9
  EdgeCollider2D: {points: [[-6, 0], [6, 0]]}
  MWPlacementCollider: {}
  MWCBeachBottomCollider: {}
  MWCCustomColliderSound: {volume: 0.5, dropPitch: 1.5}
)";
        Room(yaml, R"(
  children:
    - {name: Crate, use: toys/draggable, at: [-5, 0.5], with: {id: 6990, size: [1, 1], picture: "emoji:📦"}}
    - {name: Ball, use: toys/draggable, at: [5, 0.5], with: {id: 6991, size: [1, 1], picture: "emoji:⚽"}}
)");
    }
    // Let go with its bottom 0.3 above the water line: it falls past the sea onto the bottom.
    void DropPastTheSea(const char* name, float x) {
        Press(Thing(name).WorldPosition());
        DragTo({x, 3});
        BringTo(Thing(name), {x, 2.8f});
        Frames(15);
        Release();
    }
    float Rest(const char* name) {
        return Core::MWUtilities::CalculateBoundsFromRenderers(Thing(name).Owner(), nullptr, {}).height / 2 +
               MWCBeachBottomCollider::AboveSand;
    }
    bool PassesTheSea(const char* name) {
        return Engine::Physics2D::GetIgnoreCollision(*Thing(name).Physics()->SupportCollider(),
                                                     *Sea().Get<Engine::Collider2D>());
    }
};

TEST_F(SeaBottomTest, AThingThatFellPastTheSeaRisesOffTheSandAndMayLandOnTheSeaAgain) {
    Component<MWCCustomColliderSound>("Bottom").collisionSound = Clip("thud");
    DropPastTheSea("Crate", -2);
    Frames(3);
    EXPECT_TRUE(PassesTheSea("Crate"));
    float lowest = 10;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        lowest = std::min(lowest, Thing("Crate").WorldPositionY());
    }
    EXPECT_LT(lowest, -2); // down on the bottom
    EXPECT_FALSE(PassesTheSea("Crate"));
    bool thud = false;
    for (const Ref<Core::MWAudioController>& c : Thing("Crate").Owner().GetAllInChildren<Core::MWAudioController>(true))
        thud = thud || (c->IsPlaying() && c->Pitch() == 1.5f);
    EXPECT_TRUE(thud);
    // Up from about -2.5 to its rest at five units a second: 0.6 s and more.
    RunFor(0.3f);
    EXPECT_LT(Thing("Crate").WorldPositionY(), Rest("Crate") - 0.3f);
    RunFor(0.8f);
    EXPECT_NEAR(Thing("Crate").WorldPositionY(), Rest("Crate"), 1e-3f);
}

TEST_F(SeaBottomTest, APressStopsTheRiseOfThatThingAlone) {
    // Two fingers let both go at once, so that both rise together.
    const Vec2 crate = Thing("Crate").WorldPosition(), ball = Thing("Ball").WorldPosition();
    TouchScript::Down(1, Pixel(crate));
    TouchScript::Down(2, Pixel(ball));
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        TouchScript::Move(1, Pixel(crate + (Vec2{-2, 3.4f} - crate) * t));
        TouchScript::Move(2, Pixel(ball + (Vec2{2, 3.4f} - ball) * t));
        Frames(1);
    }
    // Each carried so that it is let go 0.3 above the water line, to fall past it.
    Vec2 f1{-2, 3.4f}, f2{2, 3.4f};
    for (int k = 0; k < 8; ++k) {
        f1 = f1 + (Vec2{-2, 2.8f} - Thing("Crate").WorldPosition());
        f2 = f2 + (Vec2{2, 2.8f} - Thing("Ball").WorldPosition());
        TouchScript::Move(1, Pixel(f1));
        TouchScript::Move(2, Pixel(f2));
        Frames(3);
    }
    ASSERT_NEAR(Thing("Ball").WorldPositionY(), 2.8f, 0.05f);
    TouchScript::Up(1, Pixel(f1));
    TouchScript::Up(2, Pixel(f2));
    for (int i = 0; i < 120 && Engine::Tween::Count(Thing("Ball").Owner()) == 0; ++i) {
        Frames(1);
    }
    Frames(3);
    ASSERT_GT(Engine::Tween::Count(Thing("Crate").Owner()), 0);
    ASSERT_GT(Engine::Tween::Count(Thing("Ball").Owner()), 0);
    Press(Thing("Crate").WorldPosition());
    Frames(2);
    EXPECT_EQ(Engine::Tween::Count(Thing("Crate").Owner()), 0);
    EXPECT_GT(Engine::Tween::Count(Thing("Ball").Owner()), 0);
    RunFor(1);
    EXPECT_NEAR(Thing("Ball").WorldPositionY(), Rest("Ball"), 1e-3f);
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
