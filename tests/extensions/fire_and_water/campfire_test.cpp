// The campfire by touch: two fire sticks light the fire plank, the burning plank lights the campfire and goes home
// empty, a ham on the spit roasts, split wood burns only while the fire does, and the fire burns down and goes back
// to the plank.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/campfire.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/fire_and_water/fire_plank.hpp"
#include "extensions/fire_and_water/log_piece.hpp"
#include "extensions/food/food.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Plays the whole life of one fire by touch: sticks laid on the plank light it, the plank carried
// to the campfire hands the fire over, and the campfire sends it back once it has burnt down. The
// fire is a single object that changes parent, so the tests follow it by asking whose child it is.
// The constructor loads the room and keeps raw pointers for the helpers, which build on each
// other: LayStick serves LightThePlank, and a lit plank is then brought to Stones(). PlankSentHome
// adds the plank's return, by pool or by save, and CampfireBackFromASave starts with the fire
// already in the fireplace.
class Campfire : public ThingsTest {
protected:
    Campfire() {
        // The ids tie the objects together and must agree: the campfire's wood list holds 30954,
        // the plank, and 30958, the firewood, while the plank's stick1 and stick2 are the ids
        // given to Stick1 and Stick2.
        Room(R"(
- name: Campfire
  use: fire_and_water/campfire
  at: [-3.5, -3.4]
  with: {place_id: 30951, spit_id: 30952, flare_id: 30953, plank: /Plank, wood: [{_objectId: 30954}, {_objectId: 30958}]}
- {name: Plank, use: fire_and_water/plank, at: [2, -3], with: {id: 30954, place_id: 30955, stick1: 30956, stick2: 30957}}
- {name: Stick1, use: fire_and_water/fire_stick, at: [4.5, -2.6], with: {id: 30956}}
- {name: Stick2, use: fire_and_water/fire_stick, at: [5.8, -2.6], with: {id: 30957}}
- {name: Ham, use: fire_and_water/ham, at: [0, -3.2], with: {id: 30959}}
- name: Firewood
  use: fire_and_water/split_wood
  at: [-0.5, -2.2]
  with: {id: 30958, flare: /Campfire/FirePlace_Socket/Flare}
  MWEChoppingWood: {hasBeenChoppped: true}
)");
        campfire = Thing("Campfire").Get<MWECookHam>().Get();
        plank = Thing("Plank").Get<MWEMuseumMakeFire>().Get();
        // Read while the fire still belongs to the plank. The pointer stays good afterwards, since
        // the same object moves to the campfire and back.
        fire = plank->fire.Get();
    }
    // Anchor i is the i-th child of the plank's socket. Its position is read at each call, so it
    // is right wherever the plank stands.
    Vec2 Anchor(int i) { return plank->sock->GetTransform().Child(i)->Owner().Get<MWBehaviour>()->WorldPosition(); }
    void LayStick(const char* name, int anchor) { Bring(*Thing(name).Get<Core::MWDraggableObject>(), Anchor(anchor)); }
    static bool Touchable(Engine::SceneObject& o) {
        return o.Get<Core::MWDraggableObject>()->Physics()->DraggableCollider()->Enabled();
    }
    // The sticks need about a second to catch and the fire about half a second to grow, so 1.7
    // seconds ends with a fire at full health.
    void LightThePlank() {
        LayStick("Stick1", 0);
        LayStick("Stick2", 1);
        RunFor(1.7f);
    }
    Vec2 Stones() { return campfire->firePlace->WorldPosition() + Vec2{0, 0.3f}; }
    // Goes by parentage and not by position: a thing lying on the stones that the fireplace did
    // not take gives false.
    bool InCampfire(Engine::Component& thing) {
        return thing.GetTransform().IsChildOf(&campfire->firePlace->GetTransform());
    }

    MWECookHam* campfire = nullptr;
    MWEMuseumMakeFire* plank = nullptr;
    MWEFire* fire = nullptr;
};

TEST_F(Campfire, ThePlankCatchesFireASecondAfterItsSecondStick) {
    LayStick("Stick1", 0);
    EXPECT_EQ(plank->Sticks(), 1);
    EXPECT_FALSE(plank->isOn);
    EXPECT_TRUE(Touchable(Thing("Stick1")));
    LayStick("Stick2", 1);
    ASSERT_EQ(plank->Sticks(), 2);
    // isOn turns true as soon as both sticks lie there, while the fire's health is still zero. It
    // means that the lighting has begun, not that something burns.
    EXPECT_TRUE(plank->isOn);
    EXPECT_FALSE(Touchable(Thing("Stick1"))) << "the sticks lock";
    EXPECT_FALSE(Touchable(Thing("Stick2")));
    EXPECT_LE(fire->fireHealth, 0) << "not yet";
    RunFor(1.7f);
    EXPECT_FLOAT_EQ(fire->fireHealth, 1);
}

TEST_F(Campfire, APlankWithOneStickIsNotTaken) {
    LayStick("Stick1", 0);
    Bring(*plank, Stones());
    EXPECT_FALSE(InCampfire(*plank));
    EXPECT_FALSE(campfire->Burning());
}

TEST_F(Campfire, TheBurningPlankLightsTheCampfireTheHamRoastsAndTheFireBurnsDown) {
    LightThePlank();
    Bring(*plank, Stones());
    EXPECT_TRUE(campfire->Burning());
    EXPECT_TRUE(InCampfire(*fire));
    // Destroyed here means put away for a later return. The object lives on, which is why the
    // plank can still be asked for its sticks below.
    EXPECT_TRUE(plank->hasBeenDestroyed);
    EXPECT_FALSE(InCampfire(*plank)) << "the plank goes home";
    EXPECT_EQ(plank->Sticks(), 0) << "and lets its sticks go";
    EXPECT_TRUE(Touchable(Thing("Stick1")));
    EXPECT_TRUE(Touchable(Thing("Stick2")));

    auto& ham = *Thing("Ham").Get<MWEFoodItem>();
    Bring(ham, campfire->hamPlace->WorldPosition());
    ASSERT_TRUE(campfire->hamPlace->Contains(*ham.Get<Core::MWDraggableObject>()));
    // Being on the spit is not enough: the ham is still raw on arrival and needs the 1.6 seconds
    // over the fire.
    EXPECT_FALSE(ham.isCooked);
    RunFor(1.6f);
    EXPECT_TRUE(ham.isCooked);

    // The fire has already burnt while the ham was carried and roasted, so a full burnTime counted
    // from here runs past its end.
    RunFor(MWECookHam::burnTime);
    EXPECT_FALSE(campfire->Burning());
    EXPECT_LE(fire->fireHealth, 0);
    EXPECT_TRUE(fire->GetTransform().IsChildOf(&plank->GetTransform())) << "the fire goes back to the plank";
    // With isOn cleared as well, the plank is ready for a new pair of sticks.
    EXPECT_FALSE(plank->isOn);
}

struct HomeCase {
    const char* name;
    bool save; // a save comes while it waits, else it grows back in its own time
};

// Campfire already brings the gtest base class, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class PlankSentHome : public Campfire, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(PlankSentHome, TakesNothingWhileHiddenAndComesBackWholeSoItCanBeLitAgain) {
    LightThePlank();
    Bring(*plank, Stones());
    ASSERT_TRUE(campfire->Burning());
    const Ref<Engine::BoxCollider2D> place = plank->sock->Get<Engine::BoxCollider2D>();
    EXPECT_FALSE(place->Enabled()) << "hidden at home, its stick place takes nothing";
    EXPECT_FALSE(Touchable(plank->Owner()));
    // Taken while the plank is hidden. If it fell while it waited with its collider off, the
    // height compared after its return would differ.
    const float home = plank->WorldPositionY();
    if (GetParam().save) {
        // No frame runs between this and the checks below, so the save has to bring the plank back
        // within the call itself.
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    } else {
        // That makes 1920 rounds of one frame and one pool update. Frames alone would not do, as
        // the pool's turn is given here by hand.
        for (int i = 0; i < 60 * 32; ++i) { // the pool brings it back into view, as the game manager has it do
            Frames(1);
            pools->HandleUpdate();
        }
    }
    EXPECT_NEAR(plank->WorldPositionY(), home, 0.05f) << "it waited where it belongs";
    EXPECT_TRUE(Touchable(plank->Owner()));
    EXPECT_TRUE(place->Enabled());
    // The count going from 0 to 1 shows both that the old sticks are forgotten and that the place
    // takes new ones.
    LayStick("Stick1", 0);
    EXPECT_EQ(plank->Sticks(), 1);
}

// The case names become the end of the test names, as in GrownBack, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Returns, PlankSentHome,
                         ::testing::Values(HomeCase{"GrownBack", false}, HomeCase{"Saved", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Campfire, SplitWoodBurnsOnlyWhileTheFireDoes) {
    auto& wood = *Thing("Firewood").Get<Core::MWDraggableObject>();
    ASSERT_TRUE(wood.Active());
    Bring(wood, Stones());
    EXPECT_FALSE(InCampfire(wood)) << "a cold campfire does not take it";
    LightThePlank();
    Bring(*plank, Stones());
    ASSERT_TRUE(campfire->Burning());
    Bring(wood, Stones());
    EXPECT_FALSE(InCampfire(wood)) << "it burnt and went back to its place";
    // The wood is outside the fireplace after both tries, once refused and once burnt. The flare
    // playing is what tells the second from the first.
    const Ref<MWEInstantiateParticleSystem> flare = Thing("Flare").Get<MWEInstantiateParticleSystem>();
    ASSERT_TRUE(flare && flare->ParticleSystem());
    EXPECT_TRUE(flare->ParticleSystem()->IsPlaying());
}

// A campfire that comes back from a save with the plank's fire in it burns again, and burns down in its own time.
class CampfireBackFromASave : public ThingsTest {};

TEST_F(CampfireBackFromASave, BurnsAgainAndBurnsDown) {
    // The fire is written as a child of the fireplace socket, which is where a save made during
    // burning leaves it. No stick is laid in this test, so the campfire must take up the fire it
    // finds there.
    Room(R"(
- name: Campfire
  use: fire_and_water/campfire
  at: [-3.5, -3.4]
  with: {place_id: 30961, spit_id: 30962, flare_id: 30963, plank: /Plank, wood: [{_objectId: 30964}]}
  children:
    - name: FirePlace_Socket
      children: [{name: Fire, use: fire_and_water/fire}]
- {name: Plank, use: fire_and_water/plank, at: [2, -3], with: {id: 30964, place_id: 30965, stick1: 30966, stick2: 30967}}
)");
    auto& campfire = *Thing("Campfire").Get<MWECookHam>();
    auto& plank = *Thing("Plank").Get<MWEMuseumMakeFire>();
    RunFor(1);
    EXPECT_TRUE(campfire.Burning());
    EXPECT_TRUE(campfire.fire->particles.front()->IsEmitting());
    // Together with the second before it, the fire gets burnTime plus one second from loading,
    // enough to burn down if the countdown starts by itself.
    RunFor(MWECookHam::burnTime);
    EXPECT_FALSE(campfire.Burning());
    EXPECT_TRUE(campfire.GetInChildren<MWEFire>(true) == nullptr) << "the fire went back to the plank";
    EXPECT_TRUE(plank.GetInChildren<MWEFire>(true));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
