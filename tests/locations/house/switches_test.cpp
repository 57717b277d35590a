// The house's switches and set-up behaviours: a light switch over objects and colliders, a bin, things that appear
// one by one, and objects that follow a holder's enabled state.
#include "core/physics/mw_physics.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/house/entrance/fall_when_enabled.hpp"
#include "locations/house/girls_room/shown_together.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/bin.hpp"
#include "locations/house/switched_by_socket.hpp"
#include "locations/house/yard/appear_one_by_one.hpp"
#include "locations/shared/light_switch.hpp"
#include "locations/shared/popping_particles.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Works the switches of small rooms by taps, carries and enabling, then checks the active state,
// colliders or particle emission of the objects they govern. A switch keeps a state and flips it,
// so the checks depend on how many times it has been worked since the room was built. Particle
// effects are followed through their emission and the popping behaviour beside them, while plain
// objects are switched whole or by collider. Each test has its own room, which is why ids can
// recur.
TEST_F(HouseTest, ASwitchTurnsObjectsOrTheirCollidersButNeverItsOwn) {
    Room(R"(
- name: Switch
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickObject: {gameobjects: [/Lamp, /Shade], isActive: true}
- {name: Lamp}
- {name: Shade}
- name: Fan
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickObject: {gameobjects: [., /Blades], isActive: true, mode: SetCollider}
- {name: Blades, BoxCollider2D: {size: [1, 1]}}
)");
    EXPECT_TRUE(Named("Lamp").ActiveSelf());
    Tap({-3, 0});
    EXPECT_FALSE(Named("Lamp").ActiveSelf());
    EXPECT_FALSE(Named("Shade").ActiveSelf());
    Tap({-3, 0});
    EXPECT_TRUE(Named("Shade").ActiveSelf());

    // Fan lists itself, as the dot, among its targets. If its own collider went off with that of
    // Blades, the next tap would have nothing to hit.
    Tap({3, 0});
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Blades").Enabled());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Fan").Enabled()) << "the switch itself stays tappable";
}

// A particle effect among the switched objects is turned by its emission, with its popping, not by its object; one
// that is not playing at start is left alone until the first tap.
TEST_F(HouseTest, ASwitchTurnsAnEffectByItsEmissionAndItsPopping) {
    Room(R"(
- name: Switch
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickObject: {gameobjects: [/Foam, /Sparks], isActive: false}
- name: Foam
  MWEInstantiateParticleSystem: {sprite: "emoji:🫧", playOnAwake: true}
- name: Sparks
  MWEInstantiateParticleSystem: {sprite: "emoji:✨"}
)");
    auto& foam = Component<Extensions::MWEInstantiateParticleSystem>("Foam");
    auto& sparks = Component<Extensions::MWEInstantiateParticleSystem>("Sparks");
    // Popping is added to the object that holds the particle system, after the room is built, so
    // the taps below are what turn it on and off.
    auto& popping = foam.ParticleSystem()->Owner().Add<MWCHomeOnClickParticle>();
    EXPECT_FALSE(foam.ParticleSystem()->emission) << "playing at start: switched to the switch's state";
    EXPECT_FALSE(foam.isPlaying);
    EXPECT_TRUE(sparks.ParticleSystem()->emission) << "not playing at start: untouched";
    EXPECT_TRUE(Named("Foam").ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(foam.ParticleSystem()->emission);
    EXPECT_TRUE(sparks.isPlaying);
    Frames(2);
    EXPECT_TRUE(popping.IsEnabled()) << "its bubbles pop under a finger";
    Tap({0, 0});
    EXPECT_FALSE(foam.ParticleSystem()->emission);
    RunFor(1.1f); // the listening ends after one cycle of the effect
    EXPECT_FALSE(popping.IsEnabled());
    EXPECT_TRUE(Named("Foam").ActiveSelf()) << "never switched off as an object";
}

TEST_F(HouseTest, ABinTapSendsWhatItHoldsBackToThePool) {
    Room(R"(
- name: Bin
  at: [0, 0]
  use: toys/socket
  with: {id: 9501, tag: Living\Bin, size: [2, 2], capacity: -1}
  MWClickableObject: {actAsBackground: false}
  MWCHomeClickTrash: {socket: .}
- {name: Ball, use: toys/draggable, at: [-4, -3.4],
   with: {id: 9502, picture: "emoji:⚽", tags: [{socketTag: {name: Living\Bin}}]}}
)");
    Carry(Thing("Ball").WorldPosition(), {0, 0});
    ASSERT_TRUE(Thing("Ball").CurrentSocketParent());
    // Off the middle, where the ball was dropped, but still inside the bin, which reaches from -1
    // to 1 both ways.
    Tap({0.8f, 0.8f});
    Frames(2);
    EXPECT_FALSE(Thing("Ball").CurrentSocketParent());
    EXPECT_FALSE(Named("Ball").ActiveSelf()) << "out of play: without pools it simply goes";
}

TEST_F(HouseTest, ThingsAppearOneByOneAndFollowTheirHolder) {
    Room(R"(
- name: Birds
  MWCHomeInvokeEnable: {items: [/Robin, /Owl], time: [1, 1]}
- {name: Robin, active: false}
- {name: Owl, active: false}
- name: Holder
  MWCHomeOnEnableObject: {objects: [/Flag]}
- {name: Flag}
- name: Shelf
  children:
    - {name: Ball, use: toys/draggable, at: [0, 2], with: {id: 9511, picture: "emoji:⚽"}}
)");
    // The check falls just before the first second is up, and the next one at 0.9 + 0.2 = 1.1
    // seconds. Both birds are there by then, so their times of 1 both count from the start; added
    // up, Owl would come at 2.
    RunFor(0.9f);
    EXPECT_FALSE(Named("Robin").ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(Named("Robin").ActiveSelf());
    EXPECT_TRUE(Named("Owl").ActiveSelf());

    Named("Holder").SetActive(false);
    EXPECT_FALSE(Named("Flag").ActiveSelf());
    Named("Holder").SetActive(true);
    EXPECT_TRUE(Named("Flag").ActiveSelf());

    auto& ball = Thing("Ball");
    ASSERT_TRUE(ball.Physics()->Kinematic());
    // The shelf is switched off before the behaviour is added, so that switching it on again is an
    // enabling the behaviour sees. The ball then stops being kinematic, which means it is let go.
    Named("Shelf").SetActive(false);
    Named("Shelf").Add<MWCHomeOnEnableDiscard>();
    Named("Shelf").SetActive(true);
    EXPECT_FALSE(ball.Physics()->Kinematic());
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(HouseTest, WhatASocketReceivesSwitchesTheRoomAndADiscardSwitchesTwice) {
    Room(R"(
- name: Plug
  use: toys/socket
  at: [0, 0]
  with: {id: 9521, tag: Living\Plug, size: [2, 2]}
  MWCHomeOnReceiveObject: {items: [/Lamp, /Fan], disableObject: false, negateCurrentValue: true}
- {name: Lamp, BoxCollider2D: {size: [1, 1]}}
- {name: Fan, BoxCollider2D: {size: [1, 1], enabled: false}}
- {name: Cord, use: toys/draggable, at: [-4, -3.4],
   with: {id: 9522, picture: "emoji:🔌", tags: [{socketTag: {name: Living\Plug}}]}}
)");
    // Lamp starts with its collider on and Fan with its collider off, so the checks can tell
    // flipping from setting both to one value.
    auto on = [&](const char* o) { return Component<Engine::BoxCollider2D>(o).Enabled(); };
    Carry(Thing("Cord").WorldPosition(), {0, 0});
    ASSERT_TRUE(Thing("Cord").CurrentSocketParent());
    EXPECT_FALSE(on("Lamp"));
    EXPECT_TRUE(on("Fan")) << "each collider flips";
    Carry(Thing("Cord").WorldPosition(), {-4, -3});
    EXPECT_TRUE(on("Lamp"));
    // Lamp is on before this carry and off after it. The discard below then flips it twice, on for
    // the removal and off for the discard itself. A single flip would leave it on, so the final
    // check tells the two apart.
    Carry(Thing("Cord").WorldPosition(), {0, 0});
    Component<Core::MWSocket>("Plug").Discard(Thing("Cord"));
    EXPECT_FALSE(on("Lamp")) << "a removal and a discard: two flips after the receive";
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// A plug in the socket starts the particles of the tap switch among its objects, with their popping, tinted by a
// thing drawn fully transparent; the first switch after the room is built leaves the particles alone.
TEST_F(HouseTest, WhatASocketReceivesStartsTheSwitchedParticlesAndTintsThem) {
    Room(R"(
- name: Socket
  use: toys/socket
  at: [0, 0]
  with: {id: 9521, tag: Living\Plug, size: [1.5, 1]}
  MWCHomeOnReceiveObject: {items: [/Toggle], colorPs: true}
- name: Toggle
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWCHomeOnClickObject: {gameobjects: [/Foam]}
- name: Foam
  MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}
- name: Plug
  use: toys/draggable
  at: [-5, -3]
  with: {id: 9522, picture: "emoji:🔌", size: [0.8, 0.8], tags: [{socketTag: {name: Living\Plug}}]}
  SpriteRenderer: {color: [1, 0, 0, 0]}
)");
    Engine::ParticleSystem& foam = *Component<Extensions::MWEInstantiateParticleSystem>("Foam").ParticleSystem();
    auto& popping = foam.Owner().Add<MWCHomeOnClickParticle>();
    // The plug's colour is red with alpha 0 and the particles start white with alpha 0.5. The
    // expected mix takes red from the plug and 0.5 from the particles; with the plug's alpha they
    // would be invisible.
    foam.startColor = Engine::Color{1, 1, 1, 0.5f};
    foam.emission = false;
    Carry(Thing("Plug").WorldPosition(), {0, 0});
    EXPECT_FALSE(foam.emission) << "the first switch only sets colliders";
    // Taking the plug out is the second switch and putting it back the third. The first was spent
    // on colliders alone, so the plug has to go in twice before the particles start.
    Carry({0, 0}, {-5, -3});
    Carry(Thing("Plug").WorldPosition(), {0, 0});
    EXPECT_TRUE(foam.emission);
    EXPECT_TRUE(popping.IsEnabled());
    EXPECT_EQ(foam.startColor, (Engine::Color{1, 0, 0, 0.5f})) << "the tint, with the particles' own alpha";
    Carry({0, 0}, {-5, -3});
    EXPECT_FALSE(foam.emission) << "taken out";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
