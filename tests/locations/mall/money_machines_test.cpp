// The toy money machines: the cash machine's PIN, amounts, pay-out and relock; the cash register's drawer, opened by
// taps or by a coin put in, and its things shut in while it is shut; the coin ride's circling, signs, early end and
// reset.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/mall/first_floor/cash_register.hpp"
#include "locations/mall/first_floor/coin_ride.hpp"
#include "locations/mall/mall_fixture.hpp"
#include "locations/mall/second_floor/cash_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Unlocking takes four key taps but there are three stars, so the last tap lights nothing. The
// lock returns after 3 s without a tap, and the pay-out moves on in steps of 1 s.
constexpr const char* CashMachine = R"(
- name: Machine
  MWCMallAtm:
    spawner: ./Slot
    atm: ./Screen/Picture
    animDelay: 1
    buttons: {clickable: ./Keypad, clickToUnlock: 4, resetDelay: 3, asterisk: [./Star 1, ./Star 2, ./Star 3]}
    screen: {clickable: ./Screen, locked: "emoji:🔒", sum: ["emoji:💵", "emoji:💶", "emoji:💷"], finish: ["emoji:⏳", "emoji:💸", "emoji:👍"]}
    sounds: {pin: sounds/beep, finish: sounds/coin_sparkle}
  children:
    - {name: Screen, use: toys/tappable, at: [0, 2], with: {picture: "emoji:🔒", size: [2, 1.2], wiggle: [0, 0, 0]}}
    - {name: Keypad, use: toys/tappable, at: [0, 0], with: {picture: "emoji:🔢", size: [2, 1.2], wiggle: [0, 0, 0]}}
    - {name: Star 1, at: [-1, 3], SpriteRenderer: {sprite: "emoji:⭐", enabled: false}}
    - {name: Star 2, at: [0, 3], SpriteRenderer: {sprite: "emoji:⭐", enabled: false}}
    - {name: Star 3, at: [1, 3], SpriteRenderer: {sprite: "emoji:⭐", enabled: false}}
    - name: Slot
      at: [3, -1]
      MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children: [{name: Note, use: toys/draggable, with: {id: 970, picture: "emoji:💵", size: [0.8, 0.5]}}]
)";

class CashMachineTest : public MallTest {
protected:
    void SetUp() override {
        Room(CashMachine);
        Frames(2);
    }
    MWCMallAtm& Atm() { return Component<MWCMallAtm>("Machine"); }
    // Gives the picture's name, so a test can keep it and compare later; "none" stands for a
    // renderer without a sprite.
    std::string Shown() {
        const Ref<Engine::Sprite> s = Component<Engine::SpriteRenderer>("Machine/Screen/Picture").GetSprite();
        return s ? s->Name() : std::string("none");
    }
    bool Star(int i) { return Component<Engine::SpriteRenderer>("Star " + std::to_string(i)).Enabled(); }
    // The points are the places of Keypad and Screen in the scene text and must move with them.
    void Key() { Tap({0, 0}); }
    void Screen() { Tap({0, 2}); }
};

TEST_F(CashMachineTest, ThePinLightsItsStarsThenTheFirstAmountShowsAndTheScreenStepsRound) {
    const std::string locked = Shown();
    // The amounts are named from the component rather than written out, so the test holds whatever
    // name a sprite gets from its emoji.
    const std::string amounts[] = {Atm().screen.sum[0]->Name(), Atm().screen.sum[1]->Name(),
                                   Atm().screen.sum[2]->Name()};
    Screen(); // locked: nothing
    EXPECT_EQ(Shown(), locked);
    Key();
    EXPECT_TRUE(Star(1));
    EXPECT_EQ(Shown(), "none") << "the screen clears for the stars";
    EXPECT_TRUE(Playing(Atm().sounds.pin));
    Key();
    Key();
    EXPECT_TRUE(Star(3));
    Key(); // the fourth: past the last star, and in
    EXPECT_EQ(Atm().state, MWCMallAtm::State::unlocked);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(Star(i)) << i;
    EXPECT_EQ(Shown(), amounts[0]);
    for (const std::string& next : {amounts[1], amounts[2], amounts[0]}) {
        Screen();
        EXPECT_EQ(Shown(), next);
    }
}

TEST_F(CashMachineTest, APayOutPutsOutTheNoteThenPlaysItsPicturesAndLocks) {
    // Four taps enter the PIN and leave the machine unlocked; the fifth is what starts the
    // pay-out.
    for (int i = 0; i < 4; ++i)
        Key();
    Key(); // pays out
    EXPECT_EQ(Atm().state, MWCMallAtm::State::finish);
    EXPECT_TRUE(Playing(Atm().sounds.finish));
    Key(); // heard by nobody while it pays
    // The note is looked for at about 0.75 s and at 1.05 s, either side of animDelay's 1 s.
    RunFor(0.75f);
    EXPECT_FALSE(Named("Note").ActiveSelf());
    RunFor(0.3f);
    EXPECT_TRUE(Named("Note").ActiveSelf()) << "after a second";
    const std::string frames[] = {Atm().screen.finish[0]->Name(), Atm().screen.finish[1]->Name(),
                                  Atm().screen.finish[2]->Name()};
    // The readings come about 2.05, 3.05 and 4.05 s into the pay-out, one for each finish picture.
    // By the last of them resetDelay's 3 s have passed and the state is still finish; the lock is
    // seen a step later, at about 5.05 s.
    for (const std::string& frame : frames) {
        RunFor(1.f);
        EXPECT_EQ(Shown(), frame);
    }
    EXPECT_EQ(Atm().state, MWCMallAtm::State::finish);
    RunFor(1.f);
    EXPECT_EQ(Shown(), Atm().screen.locked->Name());
    EXPECT_EQ(Atm().state, MWCMallAtm::State::locked);
}

TEST_F(CashMachineTest, LeftAloneTheMachineLocksAgain) {
    for (int i = 0; i < 4; ++i)
        Key();
    RunFor(2.f);
    Screen(); // a tap on the screen puts the lock off again
    RunFor(2.f);
    // Four seconds have passed since the PIN, more than the delay of 3 s, but just 2 s since the
    // screen tap. Another 1.2 s makes 3.2 s, and the machine locks.
    EXPECT_EQ(Atm().state, MWCMallAtm::State::unlocked);
    RunFor(1.2f);
    EXPECT_EQ(Atm().state, MWCMallAtm::State::locked);
    EXPECT_EQ(Shown(), Atm().screen.locked->Name());
}

// A restart finds the machine locked: the screen shows the locked picture, whatever amount the save showed.
TEST_F(CashMachineTest, ARestartShowsTheLockedScreen) {
    // This machine has neither buttons nor a spawner, so it must start without them. Its renderer
    // begins with the first amount, to stand for a saved screen.
    Room(R"(
- name: Saved machine
  MWCMallAtm: {atm: ./Screen, screen: {locked: "emoji:🔒", sum: ["emoji:💵"]}}
  children: [{name: Screen, SpriteRenderer: {sprite: "emoji:💵"}}]
)");
    Frames(2);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Saved machine/Screen").GetSprite(),
              Component<MWCMallAtm>("Saved machine").screen.locked);
}

// A tappable register with a drawer that slides down to open, a chute whose coins go to the dish,
// and a loose button with the coin's tag, which lets the till accept it. Two coins in the pool
// make it visible that an opening puts out one.
constexpr const char* Register = R"(
- name: Register
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallCashRegister: {openSound: sounds/ring, closeSound: sounds/latch_close, spawner: ./Chute, socket: ./Drawer/Till, open: Open, close: Close}
  Animator:
    controller:
      name: Register
      defaultState: Close
      states:
        - {name: Close, clip: {name: Close, length: 0.1, tracks: [{path: Drawer, property: position.y, keys: [{time: 0, value: -1.6}, {time: 0.1, value: -1.0}]}]}}
        - {name: Open, clip: {name: Open, length: 0.1, tracks: [{path: Drawer, property: position.y, keys: [{time: 0, value: -1.0}, {time: 0.1, value: -1.6}]}]}}
  children:
    - name: Drawer
      at: [0, -1]
      children: [{name: Till, use: toys/socket, with: {id: 980, tag: Mall\Coin, size: [2, 0.6], capacity: -1, places: 3}}]
    - name: Chute
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Dish, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: Coin 1, use: toys/draggable, with: {id: 981, picture: "emoji:🪙", size: [0.5, 0.5], tags: [{socketTag: {name: Mall\Coin}}]}}
            - {name: Coin 2, use: toys/draggable, with: {id: 982, picture: "emoji:🪙", size: [0.5, 0.5], tags: [{socketTag: {name: Mall\Coin}}]}}
- {name: Dish, use: toys/socket, at: [3, 0], with: {id: 984, tag: Mall\Coin, size: [1, 0.5], capacity: -1}}
- {name: Button, use: toys/draggable, at: [4, -3], with: {id: 983, picture: "emoji:🔘", size: [0.5, 0.5], tags: [{socketTag: {name: Mall\Coin}}]}}
)";

class CashRegisterTest : public MallTest {
protected:
    void SetUp() override {
        Room(Register);
        Frames(2);
    }
    // This is the register's own component, in spite of the name; the socket called Till in the
    // scene is fetched by its name in the tests.
    MWCMallCashRegister& Till() { return Component<MWCMallCashRegister>("Register"); }
    bool Touchable(const char* thing) { return Named(thing).Get<Engine::BoxCollider2D>()->Enabled(); }
};

TEST_F(CashRegisterTest, ThreeTapsOpenTheDrawerAndPutOutACoinAndTheNextShutsWhatLiesInside) {
    Tap({0, 1});
    Tap({0, 1});
    EXPECT_FALSE(Till().isOpen);
    Tap({0, 1});
    EXPECT_TRUE(Till().isOpen);
    EXPECT_TRUE(Playing(Till().openSound));
    RunFor(0.5f);
    EXPECT_TRUE(Component<MWSocket>("Dish").Contains(Thing("Coin 1")));
    EXPECT_FALSE(Named("Coin 2").ActiveSelf()) << "one coin an opening";
    // The same call as in the next test, but with the drawer open: the button stays touchable and
    // no second coin comes out.
    ASSERT_TRUE(Component<MWSocket>("Till").Receive(Thing("Button"), false, true));
    Frames(1);
    EXPECT_TRUE(Till().isOpen);
    EXPECT_TRUE(Touchable("Button"));
    EXPECT_FALSE(Named("Coin 2").ActiveSelf()) << "put into the open drawer, it only lies there";
    Tap({0, 1});
    EXPECT_FALSE(Till().isOpen);
    EXPECT_TRUE(Playing(Till().closeSound));
    RunFor(0.3f);
    EXPECT_FALSE(Till().isOpen) << "shutting lets nothing fall out";
    EXPECT_FALSE(Touchable("Button")) << "shut in";
    // The three taps that opened the drawer are forgotten and the shutting tap is not counted, so
    // the next opening needs three again.
    EXPECT_EQ(Till().numberTimesClicked, 0);
    for (int i = 0; i < 3; ++i)
        Tap({0, 1});
    EXPECT_TRUE(Till().isOpen) << "the count starts again at every opening";
    EXPECT_TRUE(Touchable("Button"));
}

TEST_F(CashRegisterTest, SomethingPutIntoTheShutDrawerOpensIt) {
    ASSERT_TRUE(Component<MWSocket>("Till").Receive(Thing("Button"), false, true));
    // No tap is made here: the arrival of the button in the shut drawer does the work of three
    // taps, coin included.
    Frames(2);
    EXPECT_TRUE(Till().isOpen);
    EXPECT_TRUE(Named("Coin 1").ActiveSelf()) << "and puts out a coin";
}

// The opening drawer's animation asks for the push: what stands on the counter at the drawer's front edge moves aside,
// a tenth a frame, until it is clear of the edge; a second later the push ends.
TEST_F(CashRegisterTest, TheOpeningDrawerPushesWhatStandsOnTheCounterBesideIt) {
    Room(R"(
- {name: Counter, at: [0, -1], layer: 13, EdgeCollider2D: {points: [[-3, 0], [3, 0]]}, MWPlacementCollider: {}}
- name: Pushing register
  at: [0, 1]
  MWCMallCashRegister: {socket: ./Front till, pushPlacement: [/Counter], open: Open, close: Close}
  Animator:
    controller:
      name: Pusher
      defaultState: Close
      states:
        - {name: Close}
        - {name: Open, clip: {name: Open, length: 0.1, events: [{time: 0, operation: StartPushObjects}]}}
  children:
    - {name: Front till, use: toys/socket, at: [0, -1], with: {id: 987, tag: Mall\Coin, size: [2, 0.6], capacity: -1}}
- {name: Cup, use: toys/draggable, at: [1.0, -0.5], with: {id: 988, picture: "emoji:🥤", size: [0.5, 0.5]}}
)");
    Frames(2);
    auto& pusher = Component<MWCMallCashRegister>("Pushing register");
    // The cup was placed by the scene, not dropped, so it is told by hand that it stands on the
    // counter, the surface listed in pushPlacement.
    Thing("Cup").SetCurrentPlacementParent(Named("Counter").Get<Core::MWPlacementCollider>());
    // The button comes from the scene that SetUp() built, which is still there beside this one.
    ASSERT_TRUE(Component<MWSocket>("Front till").Receive(Thing("Button"), false, true)); // opens it
    // The till is 2 wide around x = 0, so its edge is at 1; the cup, 0.5 wide at x = 1.0, is clear
    // of it from 1.25 on. Steps of 0.1 reach that at 1.3, after three frames. Ten frames could
    // have carried it to 2.0, so the upper bound shows that it stops.
    Frames(10);
    EXPECT_TRUE(pusher.Pushing());
    EXPECT_GT(Thing("Cup").WorldPosition().x, 1.2f) << "pushed clear of the drawer's edge";
    EXPECT_LT(Thing("Cup").WorldPosition().x, 1.45f) << "and no further";
    RunFor(1.f);
    EXPECT_FALSE(pusher.Pushing());
}

TEST_F(CashRegisterTest, ARestartWithTheDrawerShutKeepsItsThingsShutIn) {
    // The coin lies in the till from the start, as the scene's child, and does not go through
    // Receive(). The register must therefore find it at its own start, shut it in and not take it
    // for a coin put in.
    Room(R"(
- name: Shut register
  at: [0, 1]
  MWCMallCashRegister: {socket: ./Till}
  children:
    - name: Till
      use: toys/socket
      with: {id: 985, tag: Mall\Coin, size: [2, 0.6], capacity: -1}
      children: [{name: Old coin, use: toys/draggable, with: {id: 986, picture: "emoji:🪙", size: [0.5, 0.5], tags: [{socketTag: {name: Mall\Coin}}]}}]
)");
    Frames(2);
    EXPECT_FALSE(Component<MWCMallCashRegister>("Shut register").isOpen) << "what it held was not put in";
    EXPECT_FALSE(Touchable("Old coin"));
}

// The car rests at (0, 1) under the ride, which defPos repeats. The ball carries the seat's tag,
// so the seat takes it and it is left to the ride to tell it from a doll.
constexpr const char* Ride = R"(
- name: Ride
  at: [0, -3]
  MWCMallSlotMachine: {socket: ./Car/Seat, moveThis: ./Car, defPos: [0, 1], soundManager: ./Tune, empty: ./Free, occupied: ./Taken, ignoreDraggable: true, duration: 10, radius: 0.005}
  children:
    - name: Car
      at: [0, 1]
      children: [{name: Seat, use: toys/socket, with: {id: 990, tag: Default\CharSitArea, size: [1.6, 1.2]}}]
    - {name: Tune, MWCMallSoundManager: {sound: sounds/carousel_tune, loop: true, is3D: false}}
    - {name: Free, SpriteRenderer: {sprite: "emoji:🟢"}}
    - {name: Taken, SpriteRenderer: {sprite: "emoji:🔴", enabled: false}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 991}}
- {name: Ball, use: toys/draggable, at: [4, -3], with: {id: 992, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)";

class CoinRideTest : public MallTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Ride);
        RunFor(0.6f); // the reset after start
    }
    MWCMallSlotMachine& Machine() { return Component<MWCMallSlotMachine>("Ride"); }
    // Local to the ride, so the rest position reads (0, 1) although the ride itself stands at y
    // -3.
    Vec2 Car() {
        const Vec3 p = Named("Ride/Car").GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    bool Sign(const char* name) { return Component<Engine::SpriteRenderer>(std::string("Ride/") + name).Enabled(); }
    void Sit(const char* who) {
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its own
        // checks. The frame after it lets the ride notice its passenger.
        ASSERT_TRUE(Component<MWSocket>("Seat").Receive(Thing(who), false, true));
        Frames(1);
    }
    bool Tune() { return Component<Extensions::MWCMallSoundManager>("Tune").IsPlaying(); }
};

TEST_F(CoinRideTest, ASeatedDollRidesRoundForTenSecondsUntouchableAndComesBackWhereItStarted) {
    Sit("Girl");
    EXPECT_TRUE(Sign("Taken"));
    EXPECT_FALSE(Sign("Free"));
    // Two turns in 10 s make 5 s a turn, so at 2.5 s the car is opposite its start, the farthest
    // it gets.
    RunFor(2.5f); // a half turn
    EXPECT_TRUE(Tune());
    EXPECT_GT((Car() - Vec2(0, 1)).Magnitude(), 0.3f) << "it has gone round";
    EXPECT_FALSE(Named("Girl").Get<Engine::BoxCollider2D>()->Enabled()) << "she cannot be lifted off meanwhile";
    RunFor(7.6f);
    EXPECT_FALSE(Machine().Riding());
    EXPECT_FALSE(Tune());
    EXPECT_LT((Car() - Vec2(0, 1)).Magnitude(), 0.05f) << "two whole turns";
    EXPECT_TRUE(Named("Girl").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(CoinRideTest, AThingThatIsNoDollDoesNotRide) {
    Sit("Ball");
    RunFor(1.f);
    EXPECT_FALSE(Machine().Riding());
    EXPECT_TRUE(Sign("Free"));
}

TEST_F(CoinRideTest, TakenOffAtOnceTheDollEndsTheRideWhereItIsAndAPauseBringsTheCarBack) {
    Sit("Girl");
    RunFor(1.f);
    ASSERT_TRUE(Component<MWSocket>("Seat").Remove(Thing("Girl")));
    Frames(1);
    EXPECT_FALSE(Machine().Riding());
    EXPECT_FALSE(Tune());
    EXPECT_TRUE(Sign("Free"));
    EXPECT_FALSE(Sign("Taken"));
    EXPECT_TRUE(Named("Girl").Get<Engine::BoxCollider2D>()->Enabled());
    const Vec2 left = Car();
    EXPECT_GT((left - Vec2(0, 1)).Magnitude(), 0.05f) << "the car stays where the ride left it";
    // With nobody seated nothing moves the car; the exact comparison would catch even a slow drift
    // home.
    RunFor(1.f);
    EXPECT_EQ(Car(), left);
    Sit("Girl");
    RunFor(1.f);
    // The doll is still seated and the ride one second in. After the pause the ride is over, the
    // car is back at (0, 1) and the doll can be lifted again.
    world.SetPaused(true); // the game goes to the background and comes back
    world.SetPaused(false);
    Frames(1);
    EXPECT_FALSE(Machine().Riding());
    EXPECT_LT((Car() - Vec2(0, 1)).Magnitude(), 1e-4f);
    EXPECT_TRUE(Named("Girl").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(CoinRideTest, ASaveDuringARideSavesTheCarAtRestAndTheDollFree) {
    Sit("Girl");
    RunFor(1.f);
    // No frame runs between this call and the checks, so the ride must end and put the car and the
    // doll's collider back within Raise() itself.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Machine().Riding());
    EXPECT_LT((Car() - Vec2(0, 1)).Magnitude(), 1e-4f);
    EXPECT_TRUE(Named("Girl").Get<Engine::BoxCollider2D>()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
