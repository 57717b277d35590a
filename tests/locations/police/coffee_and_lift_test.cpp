// The office's coffee machine and the hand scanner's lift, by taps on the coffee button and the scanner: a cup made
// and poured, the scanner refusing while it pours, the lift going down and up again, a room saved during a pour, and
// a machine with no cup left.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/first_floor/coffee_machine.hpp"
#include "locations/police/first_floor/hand_scanner.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The machine as a load may bring it back: a flag and a button; its cups; the lift's scanner, aquarium, racks and
// the hatch whose animation plays on every move.
std::string Office(const char* pouring, const char* button, int cups, bool cupInHolder) {
    std::string pool;
    for (int i = 1; i <= cups; ++i)
        pool += "            - {name: Cup " + std::to_string(i) +
                ", use: toys/draggable, with: {id: " + std::to_string(950 + i) +
                R"(, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Police\CoffeeCup}}]}}
)";
    const std::string kept = cupInHolder ? R"(
      children:
        - {name: Kept cup, use: toys/draggable, with: {id: 959, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Police\CoffeeCup}}]}})"
                                         : "";
    return std::string(R"(
- name: Coffee machine
  at: [-3, 0]
  MWCPoliceCoffeeMachine:
    clickSpawner: ./Button
    clickMachine: ./Pour
    socketMachine: ./Holder
    socketMachineCurrentPos: -1
    socketMachineAfterPos: -1.5
    spawner: ./Cups
    tap: ./Spout
    isPouring: )") +
           pouring + R"(
  children:
    - name: Button
      at: [1.5, 1]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true, enabled: )" +
           button + R"(}
      MWClickableObject: {actAsBackground: false}
    - name: Pour
      MWClickableObject: {actAsBackground: false}
      StateMachine:
        machineName: Pour
        startState: Still
        states:
          - {name: Still, transitions: [{event: OnPointerDown, to: Pouring}]}
          - {name: Pouring, transitions: [{event: Done, to: Still}]}
      ActivateAction: [{state: Pouring, target: ./Stream}, {state: Still, target: ./Stream, active: false}]
      WaitAction: {state: Pouring, seconds: 1.5, doneEvent: Done}
      children: [{name: Stream, active: false}]
    - {name: Spout, at: [0, -0.084]}
    - name: Holder
      use: toys/socket
      at: [0, -1]
      with: {id: 940, tag: Police\CoffeeCup, size: [1, 0.8]}
      MWSocket: {MoveToAnimation: false})" +
           kept + R"(
    - name: Cups
      at: [0, -1]
      MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
)" + pool + R"(
- name: Scanner
  at: [4, 2]
  layer: 8
  MWIdentifier: {ID: 941}
  BoxCollider2D: {size: [1, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
- name: Hatch
  at: [0, 3]
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  children:
    - name: Door
      MWIdentifier: {ID: 942}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Open, active: false}]
- {name: Rack, at: [-3, 50]}
- {name: Shelf, at: [0, 50]}
- name: Lift
  at: [0, -4]
  MWCPoliceLiftDown:
    handClickR: {_target: /Scanner, _objectId: 941, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    coffeeMachineR: {_target: /Hatch/Door, _objectId: 942, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}
    aquariumTransform: ./Aquarium
    socketsGo: /Rack
    socketUpTransform: /Shelf
    coffeMachine: /Coffee machine
    clickableBg: /Hatch
    fishTank: ./Aquarium
    socketsPos: 0.5
    socketUpPos: 2.5
  children:
    - {name: Aquarium, at: [2, 4.43], BoxCollider2D: {size: [1, 1], isTrigger: true}}
)";
}

class CoffeeAndLiftTest : public LocationTest {
protected:
    CoffeeAndLiftTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~CoffeeAndLiftTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void Office(const char* pouring = "false", const char* button = "true", int cups = 2, bool kept = false) {
        Room(Testing::Office(pouring, button, cups, kept));
        RunFor(1.1f); // the machine's start
    }
    MWCPoliceCoffeeMachine& Machine() { return Component<MWCPoliceCoffeeMachine>("Coffee machine"); }
    MWCPoliceLiftDown& Lift() { return Component<MWCPoliceLiftDown>("Lift"); }
    MWSocket& Holder() { return Component<MWSocket>("Holder"); }
    bool ButtonOn() { return Named("Button").Get<Engine::BoxCollider2D>()->Enabled(); }
    void TapButton() { Tap({-1.5f, 1}); }
    void Scan() { Tap({4, 2}); }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(CoffeeAndLiftTest, ATapMakesACupThatIsPouredUnderTheSpoutAndTheButtonWorksAgain) {
    Office();
    TapButton();
    EXPECT_TRUE(Machine().isPouring);
    EXPECT_FALSE(ButtonOn());
    ASSERT_TRUE(Holder().Contains(Thing("Cup 1")));
    RunFor(0.6f); // the holder's way down, at 1.3 a second
    EXPECT_NEAR(Holder().LocalPositionY(), -1.5f, 1e-3);
    RunFor(1.4f);
    EXPECT_NEAR(Named("Spout").GetTransform().LocalPosition().y, MWCPoliceCoffeeMachine::PouringSpoutY, 1e-3);
    EXPECT_TRUE(Named("Stream").ActiveSelf()) << "the machine pressed its own pouring control";
    EXPECT_FALSE(ButtonOn());
    RunFor(2);
    EXPECT_TRUE(ButtonOn());
    EXPECT_FALSE(Machine().isPouring);
    Holder().Remove(Thing("Cup 1"));
    Frames(1);
    EXPECT_FLOAT_EQ(Holder().LocalPositionY(), -1) << "back up at once";
    TapButton();
    EXPECT_TRUE(Holder().Contains(Thing("Cup 2")));
}

TEST_F(CoffeeAndLiftTest, TheScannerRefusesWhileCoffeePoursAndThenMovesTheLiftDownAndUp) {
    Office();
    TapButton();
    Scan();
    EXPECT_TRUE(Lift().isUp) << "refused";
    EXPECT_TRUE(Holder().Contains(Thing("Cup 1")));
    RunFor(4.5f);
    Scan();
    EXPECT_FALSE(Lift().isUp);
    EXPECT_FALSE(Holder().Contains(Thing("Cup 1"))) << "the cup drops out";
    EXPECT_FALSE(Named("Coffee machine").ActiveSelf());
    EXPECT_FALSE(Named("Hatch").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FLOAT_EQ(Named("Rack").GetTransform().LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(Named("Shelf").GetTransform().LocalPosition().y, 2.5f);
    RunFor(0.3f);
    Scan();
    EXPECT_TRUE(Lift().isUp);
    EXPECT_TRUE(Named("Coffee machine").ActiveSelf());
    EXPECT_FLOAT_EQ(Named("Rack").GetTransform().LocalPosition().y, 0.5f) << "shown until the aquarium is up";
    RunFor(1);
    EXPECT_NEAR(Named("Aquarium").GetTransform().LocalPosition().y, MWCPoliceLiftDown::AquariumUpY, 1e-3);
    EXPECT_FLOAT_EQ(Named("Rack").GetTransform().LocalPosition().y, 50);
    EXPECT_FLOAT_EQ(Named("Shelf").GetTransform().LocalPosition().y, 50);
}

// The room as a save during a pour left it: the flag set, the button off and the cup in the holder. The pour itself
// did not come back, so nothing else would ever clear them.
TEST_F(CoffeeAndLiftTest, ARoomSavedDuringAPourComesBackReady) {
    Office("true", "false", 1, true);
    EXPECT_FALSE(Machine().isPouring);
    EXPECT_TRUE(ButtonOn());
    EXPECT_TRUE(Thing("Kept cup").Get<Engine::BoxCollider2D>()->Enabled());
    Scan();
    EXPECT_FALSE(Lift().isUp);
}

// A tap in the machine's first second, with a cup the load put back: the pour it starts runs to its end.
TEST_F(CoffeeAndLiftTest, ACupMadeInTheFirstSecondAfterALoadIsPouredToTheEnd) {
    Room(Testing::Office("false", "true", 1, true));
    RunFor(0.3f);
    TapButton();
    ASSERT_TRUE(Holder().Contains(Thing("Cup 1")));
    RunFor(4.5f);
    EXPECT_FALSE(Machine().isPouring);
    EXPECT_TRUE(ButtonOn());
}

TEST_F(CoffeeAndLiftTest, WithNoCupLeftTheMachineIsReadyAgainAtOnce) {
    Office("false", "true", 1);
    TapButton();
    RunFor(4.5f);
    Holder().Remove(Thing("Cup 1")); // taken, and not put back
    Frames(1);
    TapButton();
    EXPECT_FALSE(Machine().isPouring);
    EXPECT_TRUE(ButtonOn());
    Scan();
    EXPECT_FALSE(Lift().isUp);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
