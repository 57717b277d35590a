// Things a doll holds, by real touches: the water pistol stands up in a hand and squirts there, and lies flat on
// the floor; the umbrella opens in a hand, mirrored in the left one, and closes when it is picked up.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/mwe_umbrella.hpp"
#include "extensions/fire_and_water/mwe_waterpistol.hpp"
#include "extensions/mechanisms/mwe_instantiate_particle_system.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Held : public ExtensionsTest {
protected:
    Held() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Pistol, use: fire_and_water/water_pistol, at: [1, -3], with: {id: 24401}}
- {name: Umbrella, use: fire_and_water/umbrella, at: [4, -2.4], with: {id: 24402}}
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
    const Engine::Vec3 dome = umbrella->flipThis->Position();
    Carry({dome.x, dome.y}, {2, -1});
    EXPECT_FALSE(umbrella->IsOpen()) << "taken by its open top, it closes";
    Carry(umbrella->WorldPosition(), Hand(false));
    ASSERT_TRUE(umbrella->IsOpen());
    EXPECT_FLOAT_EQ(umbrella->flipThis->LocalScale().x, 1);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
