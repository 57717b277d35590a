// The stove's whistle check under real frames: a swinging thing on a burner whose effect runs starts to rattle at a
// check, stops at a later check once the effect is out, starts again when it is lit again, and stops at once when
// taken off.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/location_kit/alive_at_sockets.hpp"
#include "house_fixture.hpp"
#include "locations/house/kitchen/kettle_whistle.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(HouseTest, ATeapotRattlesOnlyWhileItsBurnerIsAlight) {
    Room(R"(
- name: Burners
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWIdentifier: {ID: 9701}
  MWSocket: {socketTag: {name: Kitchen\Burner}, maxAcceptedItems: 2}
  MWCHomeOvenWhistle: {mySocket: ., checkTime: 1, myOvens: [{particleInstantiater: /Heat, position: .}]}
- name: Heat
  MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}
- name: Teapot
  use: toys/draggable
  at: [-5, -3]
  with: {id: 9702, picture: "emoji:🫖", size: [0.8, 0.8], tags: [{socketTag: {name: Kitchen\Burner}}]}
  MWEOnReceiveRotation: {myAngle: 8, myDuration: 0.25}
)");
    auto& swing = Component<Extensions::MWEOnReceiveRotation>("Teapot");
    Engine::ParticleSystem& heat = *Component<Extensions::MWEInstantiateParticleSystem>("Heat").ParticleSystem();
    Carry(Thing("Teapot").WorldPosition(), {0, 0});
    ASSERT_TRUE(Thing("Teapot").CurrentSocketParent());
    RunFor(1.5f);
    EXPECT_FALSE(swing.isRotating) << "the burner is out";

    // Each row: the burner lit or not, then the swing after the next check.
    const struct {
        bool lit, rattling;
    } steps[] = {{true, true}, {true, true}, {false, false}, {true, true}, {true, true}, {false, false}};
    for (const auto& step : steps) {
        if (step.lit)
            heat.Play();
        else
            heat.Stop();
        RunFor(2.1f); // past the next check, whichever question it asks
        EXPECT_EQ(swing.isRotating, step.rattling) << "lit " << step.lit;
    }
    Carry({0, 0}, {-5, -3});
    EXPECT_FALSE(swing.isRotating) << "taken off: still at once";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
