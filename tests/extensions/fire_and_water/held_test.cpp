// Things a doll holds, by real touches: the water pistol stands up in a hand and squirts there, and lies flat on
// the floor; the umbrella opens in a hand, mirrored in the left one, and closes when it is picked up.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cleaning/mouth_spray.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/umbrella.hpp"
#include "extensions/fire_and_water/water_pistol.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Puts a girl, a water pistol, an umbrella and a mouth spray in one room and moves them with
// simulated touches. Carry takes a thing from one point to another, and the tests then read what
// changed: the main picture, the open state, the mirroring or the particles. The mouth spray is
// driven by a finger that stays down, because its test needs to look at it in mid-hold. GoogleTest
// builds the fixture anew for each test, so a flag set in one does not reach the next.
class Held : public ExtensionsTest {
protected:
    Held() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Pistol, use: fire_and_water/water_pistol, at: [1, -3], with: {id: 24401}}
- {name: Umbrella, use: fire_and_water/umbrella, at: [4, -2.4], with: {id: 24402}}
- {name: Spray, use: cleaning/mouth_spray, at: [-1, -2.7], with: {id: 24403}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        pistol = Find("Pistol").Get<MWEWaterpistol>().Get();
        umbrella = Find("Umbrella").Get<MWEUmbrella>().Get();
    }
    static std::string Look(MWBehaviour& b) {
        return b.Get<Core::MWDraggableObject>()->Sprites()->MainSprite()->GetSprite()->Name();
    }
    Vec2 Hand(bool left) const {
        return (left ? girl->socketData.leftHand : girl->socketData.rightHand)->WorldPosition();
    }
    // Drops already in the air count too, so a short burst is still noticed after the emitter has
    // stopped.
    bool Squirting() {
        return pistol->particle->ParticleSystem()->IsEmitting() ||
               pistol->particle->ParticleSystem()->ParticleCount() > 0;
    }

    MWECharacterController* girl = nullptr;
    MWEWaterpistol* pistol = nullptr;
    MWEUmbrella* umbrella = nullptr;
};

TEST_F(Held, TheWaterPistolStandsUpInAHandAndSquirtsThere) {
    EXPECT_EQ(Look(*pistol), "water_pistol_rest");
    Carry(pistol->WorldPosition(), Hand(false));
    ASSERT_TRUE(pistol->Get<Core::MWDraggableObject>()->CurrentSocketParent());
    EXPECT_EQ(Look(*pistol), "water_pistol_held");
    EXPECT_FALSE(pistol->fload);
    Carry(pistol->WorldPosition(), {2, -3});
    EXPECT_EQ(Look(*pistol), "water_pistol_rest") << "put down, it lies flat";
}

TEST_F(Held, AfterAStartInAHandTheFirstReturnDoesNotSquirt) {
    // Set by hand to stand for a pistol that began in a hand. The first arrival uses the flag up
    // without squirting, and only then can the second one squirt.
    pistol->fload = true;
    Carry(pistol->WorldPosition(), Hand(false));
    EXPECT_FALSE(Squirting());
    EXPECT_FALSE(pistol->fload);
    Carry(pistol->WorldPosition(), {2, -3});
    Carry(pistol->WorldPosition(), Hand(true));
    EXPECT_TRUE(Squirting()) << "every later time it squirts";
}

TEST_F(Held, TheUmbrellaOpensInAHandMirroredInTheLeftAndClosesWhenTaken) {
    EXPECT_FALSE(umbrella->IsOpen());
    Carry(umbrella->WorldPosition(), Hand(true));
    ASSERT_TRUE(umbrella->IsOpen());
    EXPECT_FLOAT_EQ(umbrella->flipThis->LocalScale().x, -1);
    // Read while the umbrella is open, since the next touch has to land on the opened part and not
    // on the umbrella's own position.
    const Engine::Vec3 dome = umbrella->flipThis->Position();
    Carry({dome.x, dome.y}, {2, -1});
    EXPECT_FALSE(umbrella->IsOpen()) << "taken by its open top, it closes";
    // The right hand after the left also shows that the mirroring is undone: the x scale goes from
    // -1 back to 1.
    Carry(umbrella->WorldPosition(), Hand(false));
    ASSERT_TRUE(umbrella->IsOpen());
    EXPECT_FLOAT_EQ(umbrella->flipThis->LocalScale().x, 1);
}

TEST_F(Held, AMouthSprayPuffsAtTheMouthAndNowhereElse) {
    MWESpray& spray = *Find("Spray").Get<MWESpray>();
    const Vec2 from = spray.WorldPosition();
    TouchScript::Down(1, Pixel(from));
    Frames(2);
    // Over the doll's body first, then at her mouth.
    const Vec2 body = girl->WorldPosition() + Vec2{0.2f, 0};
    // Eight even steps with a frame each, so the spray is dragged and does not jump: step 4 is
    // halfway, step 8 exactly at the body.
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(from + (body - from) * (static_cast<float>(i) / 8)));
        Frames(1);
    }
    RunFor(0.5f);
    EXPECT_FALSE(spray.IsSpraying()) << "not at her tummy";
    Vec2 finger = body;
    const Vec2 mouth = girl->socketData.mouth->WorldPosition();
    // The spray need not sit exactly under the finger, so the finger moves by what the spray still
    // lacks: with the spray 0.3 left of the mouth, it goes 0.3 right. Repeating this closes any
    // gap that remains.
    for (int i = 0; i < 4; ++i) {
        finger = finger + (mouth - spray.WorldPosition());
        TouchScript::Move(1, Pixel(finger));
        Frames(2);
    }
    RunFor(0.3f);
    EXPECT_TRUE(spray.IsSpraying());
    TouchScript::Up(1, Pixel(finger));
    Frames(2);
    EXPECT_FALSE(spray.IsSpraying());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
