// The hall's balloons under real taps and drops: the tank fills the limp balloon on its nozzle and lets it float
// away, the pump blows the flat ones put on it while it is on, a growing balloon cannot be taken until it is full
// size, and the catcher under the ceiling takes home the kinds it lists.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "hall_fixture.hpp"
#include "locations/hospital/hall/balloon_pump.hpp"
#include "locations/hospital/hall/balloon_tank.hpp"
#include "locations/hospital/hall/balloons.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tank whose tap area starts as given (a save taken while a balloon filled stores it shut), with two balloons in
// its spawner's pool for the nozzle.
std::string TankRoom(bool tapAreaOn) {
    return R"(
- name: Reception
  children:
    - name: Tank
      at: [0, -1]
      MWCBalloonTank: {target: ./Nozzle, knob1: {_target: ./Closed, _objectId: 901}, knob2: {_target: ./Open, _objectId: 902}}
      children:
        - {name: Hiss}
        - name: Tap area
          layer: 8
          BoxCollider2D: {size: [1.6, 1.6], isTrigger: true, enabled: )" +
           std::string(tapAreaOn ? "true" : "false") + R"(}
          MWClickableObject: {actAsBackground: false}
        - {name: Closed, active: false, MWIdentifier: {ID: 901}}
        - {name: Open, MWIdentifier: {ID: 902}}
        - {name: Nozzle, at: [0, 2.2]}
        - name: Spawner
          MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [../Nozzle], TimeBetweenSpawnsStart: 0.5, TimeBetweenSpawnsEnd: 0.5}
          children:
            - name: Pool
              children:
)" + "                " +
           Balloon("Red", 910, "[0, 0]") + "                " + Balloon("Blue", 911, "[0, 0]");
}

class BalloonTankTest : public HallTest {
protected:
    void Load(bool tapAreaOn = true) {
        Room(TankRoom(tapAreaOn));
        tank = &Component<MWCBalloonTank>("Tank");
        tank->aud = nullptr;
        RunFor(1);
    }
    Engine::Transform& Pictures(const std::string& balloon) { return Thing(balloon).Sprites()->GetTransform(); }
    Engine::SceneObject& String(const std::string& balloon) {
        return Named(balloon).GetInChildren<Engine::LineRenderer>(true)->Owner();
    }
    bool TapAreaOn() { return Named("Tap area").Get<Engine::Collider2D>()->Enabled(); }
    MWCBalloonTank* tank = nullptr;
};

TEST_F(BalloonTankTest, ALimpBalloonWaitsOnTheNozzleAndATapFillsItAndLetsItFloatAway) {
    Load();
    ASSERT_EQ(tank->Waiting().Get(), &Thing("Red"));
    EXPECT_NEAR(Pictures("Red").LocalEulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(Pictures("Red").LocalScale().x, 0.2f, 1e-5);
    EXPECT_NEAR(Pictures("Red").LocalScale().y, 0.3f, 1e-5);
    EXPECT_NEAR(Thing("Red").Sprites()->MainSprite()->GetColor().r, 0.85f, 1e-5);
    EXPECT_FALSE(String("Red").ActiveSelf()) << "no string while it is limp";
    EXPECT_FALSE(Thing("Red").Physics()->Simulated());
    EXPECT_TRUE(Named("Closed").ActiveSelf());
    EXPECT_FALSE(Named("Open").ActiveSelf());

    Tap({0, -1.6f});
    EXPECT_TRUE(Named("Open").ActiveSelf());
    EXPECT_FALSE(Named("Closed").ActiveSelf());
    EXPECT_FALSE(TapAreaOn()) << "no second tap while it fills";
    RunFor(0.3f);
    EXPECT_NEAR(Thing("Red").Sprites()->MainSprite()->GetColor().r, 1, 1e-5) << "white in a quarter of a second";
    RunFor(1.4f);
    EXPECT_EQ(Thing("Red").GetTransform().Parent(), &Named("Nozzle").GetTransform()) << "still filling";

    RunFor(0.4f);
    Engine::Transform& red = Thing("Red").GetTransform();
    EXPECT_EQ(red.Parent(), nullptr) << "free";
    EXPECT_NEAR(Pictures("Red").LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(Pictures("Red").LocalEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(Body("Red").BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(Body("Red").GravityScale(), -0.1f);
    EXPECT_TRUE(String("Red").ActiveSelf());
    EXPECT_TRUE(String("Red").Get<Engine::LineRenderer>()->Enabled());
    EXPECT_TRUE(Thing("Red").Physics()->DraggableCollider()->Enabled());
    EXPECT_FALSE(Thing("Red").Physics()->SupportCollider()->Enabled());
    EXPECT_TRUE(Named("Closed").ActiveSelf());
    EXPECT_TRUE(TapAreaOn());
    const float y = red.Position().y;
    RunFor(1);
    EXPECT_GT(red.Position().y, y + 0.1f) << "it rises";
    RunFor(0.5f);
    EXPECT_EQ(tank->Waiting().Get(), &Thing("Blue")) << "the spawner puts the next one on the nozzle";
}

TEST_F(BalloonTankTest, ATapWithNothingOnTheNozzleDoesNothing) {
    Load();
    Thing("Red").GetTransform().SetParent(nullptr);
    Frames(1);
    Tap({0, -1.6f});
    EXPECT_TRUE(Named("Closed").ActiveSelf());
    EXPECT_TRUE(TapAreaOn());
}

// A save taken while a balloon filled stores the tap area shut; the tank opens it again at start.
TEST_F(BalloonTankTest, ATankSavedWhileFillingTakesTapsAgainAfterARestart) {
    Load(false);
    EXPECT_TRUE(TapAreaOn());
    Tap({0, -1.6f});
    EXPECT_TRUE(Named("Open").ActiveSelf());
}

// A pump with its switch, a nozzle for balloons, and a flat balloon, a blown one and a ball beside it.
constexpr const char* PumpRoom = R"(
- name: Pump
  MWCBlowBalloon: {button: "./Switch#MWClickableObject", socket: "./Nozzle#MWSocket"}
  children:
    - name: Switch
      at: [-4, -2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - {name: Nozzle, use: toys/socket, at: [0, 0], with: {id: 920, tag: Hospital\Balloon, size: [1.6, 2.4]}}
)";

class BalloonPumpTest : public HallTest {
protected:
    void Load(const std::string& extra = "") {
        Room(
            std::string(PumpRoom) + extra +
            Balloon(
                "Flat", 921, "[3, -2.5]", 0.5f,
                R"(, rotation: 90, StateMachine: {startState: Flat, states: [{name: Flat, transitions: [{event: isTrigger, to: Blown}]}, {name: Blown}]})") +
            Balloon("Blown", 922, "[5, -2.5]"));
        pump = &Component<MWCBlowBalloon>("Pump");
        nozzle = &Component<MWSocket>("Nozzle");
        RunFor(0.5f);
    }
    // Where a finger takes a balloon: the middle of its touch area, which floats above its place.
    Vec2 Grip(const std::string& balloon) {
        const Vec3 c = Thing(balloon).Physics()->DraggableCollider()->GetBounds().center;
        return {c.x, c.y};
    }
    MWCBlowBalloon* pump = nullptr;
    MWSocket* nozzle = nullptr;
};

// Both the pump's nozzle and a socket with MWCAcceptBalloon take balloons still to be blown, and nothing else.
TEST_F(BalloonPumpTest, OnlyBalloonsStillToBeBlownAreTaken) {
    Load(R"(
- name: Holder
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Hospital\Balloon}}
  MWCAcceptBalloon: {}
- {name: Ball, use: toys/draggable, at: [-2, -2.5], scale: 0.5, with: {id: 923, picture: "emoji:⚽", tags: [{socketTag: {name: Hospital\Balloon}}]}}
- {name: Kite, use: toys/draggable, at: [-3, -2.5], scale: 0.5, with: {id: 924, picture: "emoji:🪁", tags: [{socketTag: {name: Hospital\Balloon}}]}, MWEDataHolder: {ints: 2}}
)");
    auto& holder = Component<MWCAcceptBalloon>("Holder");
    const struct {
        const char* thing;
        bool taken;
    } cases[] = {{"Flat", true}, {"Blown", false}, {"Ball", false}, {"Kite", false}};
    for (const auto& c : cases) {
        Ref<MWDraggableObject> d(&Thing(c.thing));
        EXPECT_EQ(pump->IgnoreDraggable(d, {}), !c.taken) << c.thing;
        EXPECT_EQ(holder.IgnoreBalloon(d, {}), !c.taken) << c.thing;
    }
    Carry(Grip("Blown"), {0, 0.3f});
    EXPECT_EQ(nozzle->Count(), 0) << "a blown balloon is refused";
    Carry(Grip("Flat"), {0, 0.3f});
    EXPECT_EQ(nozzle->Count(), 1);
}

// Switched on over a flat balloon, the pump blows it at once in under a second, even when switched off meanwhile;
// the balloon turns upright, is let go to float up, and a hand holds it 1.5 below its middle.
TEST_F(BalloonPumpTest, SwitchedOnItBlowsTheBalloonOnItsNozzleAndLetsItGo) {
    Load();
    ASSERT_TRUE(nozzle->Receive(Thing("Flat")));
    Frames(30);
    Tap({-4, -2});
    EXPECT_TRUE(pump->isOn);
    EXPECT_TRUE(pump->isRuning);
    EXPECT_FALSE(nozzle->Collider()->Enabled()) << "the nozzle takes nothing while it blows";
    RunFor(0.4f);
    Tap({-4, -2});
    EXPECT_FALSE(pump->isOn);
    const Vec2 half = Thing("Flat").Scale();
    EXPECT_GT(half.x, 0.6f);
    EXPECT_LT(half.x, 0.95f);
    RunFor(0.6f);
    MWDraggableObject& flat = Thing("Flat");
    EXPECT_FALSE(pump->isRuning);
    EXPECT_NEAR(flat.Scale().x, 1, 1e-6);
    EXPECT_NEAR(flat.LocalRotation(), 0, 1e-4);
    EXPECT_EQ(nozzle->Count(), 0);
    EXPECT_TRUE(nozzle->Collider()->Enabled());
    EXPECT_EQ(Body("Flat").BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(Body("Flat").GravityScale(), -0.08f);
    EXPECT_EQ(Named("Flat").Get<Engine::StateMachine>()->ActiveStateName(), "Blown");
    for (const char* hand : {"Default\\CharLeftHand", "Default\\CharRightHand"}) {
        const Core::MWSocketTag* tag = flat.ContainsTagType(hand);
        ASSERT_NE(tag, nullptr) << hand;
        EXPECT_NEAR(tag->offset.y, 1.5f, 1e-6) << hand;
    }
    EXPECT_TRUE(pump->IgnoreDraggable(Ref<MWDraggableObject>(&flat), {})) << "and it is blown for good";
}

TEST_F(BalloonPumpTest, WhileOnItBlowsEachFlatBalloonDroppedOnItAndOffItBlowsNone) {
    Load(Balloon("Second", 925, "[-2, -2.5]", 0.5f));
    Carry(Grip("Flat"), {0, 0.3f});
    RunFor(1.2f);
    EXPECT_EQ(nozzle->Count(), 1) << "off: it waits";
    EXPECT_NEAR(Thing("Flat").Scale().x, 0.5f, 1e-5);
    Tap({-4, -2});
    RunFor(1.2f);
    EXPECT_NEAR(Thing("Flat").Scale().x, 1, 1e-6);
    ASSERT_TRUE(nozzle->Receive(Thing("Second")));
    RunFor(1.2f);
    EXPECT_NEAR(Thing("Second").Scale().x, 1, 1e-6) << "on: the next is blown as soon as it is put on";
}

// A socket where balloons grow by their own machine, and a flat balloon whose machine grows its pictures.
std::string GrowRoom() {
    return R"(
- name: Stand
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.6], isTrigger: true}
  MWIdentifier: {ID: 930}
  MWSocket: {socketTag: {name: Hospital\Balloon}, GoToAnchorX: true, GoToAnchorY: true}
  MWCBalloonInSocket: {}
)" + Balloon("Growing", 931, "[3, -2.5]", 0.5f,
             R"(, StateMachine: {startState: Flat, states: [{name: Flat, transitions: [{event: OnTrigger, to: Grow}]}, {name: Grow}]}, ScaleAction: {state: Grow, target: ./Sprites, to: [1, 1, 1], seconds: 1}, children: [{name: Sprites, scale: 0.3}])");
}

TEST_F(HallTest, AGrowingBalloonCannotBeTakenUntilItIsFullSize) {
    Room(GrowRoom());
    auto& stand = Component<MWSocket>("Stand");
    RunFor(0.2f);
    ASSERT_TRUE(stand.Receive(Thing("Growing"), true, true));
    Frames(1);
    Engine::Collider2D& grab = *Thing("Growing").Physics()->DraggableCollider();
    EXPECT_EQ(Named("Growing").Get<Engine::StateMachine>()->ActiveStateName(), "Grow");
    RunFor(0.7f);
    EXPECT_FALSE(grab.Enabled()) << "still growing";
    RunFor(0.6f);
    EXPECT_TRUE(grab.Enabled()) << "full size";
}

TEST_F(HallTest, ABalloonTakenOutOfItsGrowingPlaceIsTouchableAgain) {
    Room(GrowRoom());
    auto& stand = Component<MWSocket>("Stand");
    RunFor(0.2f);
    ASSERT_TRUE(stand.Receive(Thing("Growing"), true, true));
    RunFor(0.3f);
    Engine::Collider2D& grab = *Thing("Growing").Physics()->DraggableCollider();
    EXPECT_FALSE(grab.Enabled());
    stand.Remove(Thing("Growing"));
    RunFor(0.25f);
    EXPECT_TRUE(grab.Enabled());
}

// The catcher takes home the balloons of its kinds that float into it, back into their spawner's pool, and lets
// everything else pass.
TEST_F(HallTest, TheCatcherUnderTheCeilingTakesHomeTheKindsItLists) {
    Room(R"(
- name: Catcher
  at: [0, 2.5]
  BoxCollider2D: {size: [14, 1], isTrigger: true}
  MWCBalloonDestroy: {ids: [1]}
- name: Deaf catcher
  at: [0, 2.5]
  BoxCollider2D: {size: [14, 1], isTrigger: true}
  MWCBalloonDestroy: {ids: []}
- name: Box
  at: [-3, 0]
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - )" +
         Balloon("Rising", 940, "[0, 0]").substr(2) + R"(
- {name: Kite, use: toys/draggable, at: [3, 0], with: {id: 941, picture: "emoji:🪁"}, MWEDataHolder: {ints: 2}}
- {name: Ball, use: toys/draggable, at: [5, 0], with: {id: 942, picture: "emoji:⚽"}}
)");
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Box").GenerateNewItem());
    Frames(1);
    for (const char* name : {"Rising", "Kite", "Ball"}) {
        Thing(name).Physics()->SetKinematic(false);
        Body(name).SetGravityScale(-1);
        Thing(name).Physics()->SupportCollider()->SetEnabled(false); // as the tank lets its balloons go
    }
    RunFor(2);
    EXPECT_FALSE(Named("Rising").ActiveInHierarchy()) << "taken home";
    EXPECT_EQ(Named("Rising").GetTransform().Parent(), &Named("Pool").GetTransform());
    EXPECT_GT(Thing("Kite").WorldPositionY(), 3) << "passed through";
    EXPECT_GT(Thing("Ball").WorldPositionY(), 3) << "passed through";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
