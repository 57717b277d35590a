// The selling room's juice machines under real touches: a cup put in starts a pour that uses a serving, a pour into
// nothing fills a cup slid under it for free, the empty machine refills after its wait, and the coffee machine's
// steam follows both machines.
#include <gtest/gtest.h>

#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/bakery/selling_room/juice_machine.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A machine, and under it the place for its cup, which stands on its own.
std::string Machine(const std::string& name, float x, const std::string& fields = "") {
    // The same x text goes into both objects, so the machine and its place line up. Extra fields
    // land inside the machine's braces after _socket, so they must begin with a comma. The place's
    // ID is 740 plus x cut to a whole number: 737 for the machine at -3, 743 for the one at 3. Two
    // machines with the same whole part would share an ID.
    const std::string at = std::to_string(x);
    return R"(
- name: )" +
           name + R"(
  at: [)" + at +
           R"(, 0]
  layer: 8
  BoxCollider2D: {size: [0.8, 0.7], offset: [0, 0.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryJuiceMachine: {liquidColor: "#F59A42", liquidLevel: ./Level, partInst: "./Stream#MWEInstantiateParticleSystem", leverOn: ./On, leverOff: ./Off, _socket: "/)" +
           name + R"( place#MWSocket")" + fields + R"(}
  children:
    - {name: Level}
    - {name: On}
    - {name: Off}
    - {name: Stream, MWEInstantiateParticleSystem: {sprite: "emoji:🟠"}}
- name: )" +
           name + R"( place
  at: [)" + at +
           R"(, -0.6]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.0], isTrigger: true}
  MWIdentifier: {ID: )" +
           std::to_string(740 + static_cast<int>(x)) + R"(}
  MWSocket: {socketTag: {name: Consumables\Dispenser}, GoToAnchorX: true, GoToAnchorY: true}
)";
}

// The coffee machine finds the juice machines by the paths /Left and /Right, so a rename here must
// change those too. The box bears the places' own tag, which leaves it to the socket's query, not
// the tag, to turn it away.
std::string JuiceRoom(const std::string& leftFields = "") {
    return Machine("Left", -3, leftFields) + Machine("Right", 3) + R"(
- name: Coffee
  MWCBakeryCoffeeMachineParticleSystem: {psInst: "./Steam#MWEInstantiateParticleSystem", left: "/Left#MWCBakeryJuiceMachine", right: "/Right#MWCBakeryJuiceMachine"}
  children: [{name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:☁️"}}]
- name: Ground
  at: [0, -3.4]
  children:
    - {name: Cup 1, use: food/cup, at: [-5.5, 0], MWIdentifier: {ID: 730}}
    - {name: Cup 2, use: food/cup, at: [0, 0], MWIdentifier: {ID: 731}}
    - {name: Box, use: toys/draggable, at: [5.5, 0.5], with: {id: 732, picture: "emoji:📦", tags: [{socketTag: {name: Consumables\Dispenser}}]}}
)";
}

class JuiceMachineTest : public LocationTest {
protected:
    void Open(const std::string& leftFields = "") {
        Room(JuiceRoom(leftFields));
        Frames(5);
    }
    // Inside the fixture this name hides the free Machine() that writes scene text; JuiceRoom
    // needs that one and so stays outside the class.
    MWCBakeryJuiceMachine& Machine(const std::string& name) { return Component<MWCBakeryJuiceMachine>(name); }
    Extensions::MWECup& Cup(const std::string& name) { return Component<Extensions::MWECup>(name); }
    // A carried cup senses from its foot, which rides above the finger.
    void PutIn(const std::string& thing, const std::string& machine) {
        // For the machine at (-3, 0) the finger ends at (-3, -1.1), the lower edge of the place,
        // whose box is 1 high and centred at -0.6.
        Carry(Thing(thing).WorldPosition() + Vec2{0, 0.6f}, Machine(machine).WorldPosition() + Vec2{0, -1.1f});
    }
    bool Steaming() { return Component<Extensions::MWEInstantiateParticleSystem>("Steam").isPlaying; }
};

TEST_F(JuiceMachineTest, ACupPutInFillsWithOneServingAndTheSteamFollowsBothMachines) {
    Open();
    MWCBakeryJuiceMachine& left = Machine("Left");
    // True means that the socket ignores the thing.
    EXPECT_TRUE(left._socket->draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Box")), {}))
        << "the socket takes cups only";
    EXPECT_FALSE(left._socket->draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Cup 1")), {}));
    PutIn("Cup 1", "Left");
    ASSERT_TRUE(Thing("Cup 1").CurrentSocketParent());
    EXPECT_TRUE(left.isOn);
    EXPECT_TRUE(Named("On").ActiveSelf());
    // One of ten servings is gone as soon as the pour starts, and the level's height follows as 9
    // / 10.
    EXPECT_EQ(left.CurrentLevel(), 9);
    EXPECT_NEAR(Named("Level").GetTransform().LocalScale().y, 0.9f, 1e-4);
    EXPECT_TRUE(Steaming());
    RunFor(30);
    EXPECT_TRUE(Cup("Cup 1").IsFilled());
    EXPECT_FALSE(left.isOn);
    // The right machine was never started, so with the left one off nothing keeps the steam up.
    EXPECT_FALSE(Steaming());
}

TEST_F(JuiceMachineTest, APourIntoNothingLastsTwoSecondsAndACupSlidUnderFillsForFree) {
    Open();
    MWCBakeryJuiceMachine& left = Machine("Left");
    Tap(left.WorldPosition() + Vec2{0, 0.6f});
    EXPECT_TRUE(left.isOn);
    // The cup has to arrive while the tap's two seconds still run; under an idle machine it would
    // start a pour that costs a serving, as in the test above.
    PutIn("Cup 1", "Left");
    EXPECT_TRUE(left.isOn) << "the stream goes on into the cup";
    EXPECT_EQ(left.CurrentLevel(), 10);
    RunFor(30);
    EXPECT_TRUE(Cup("Cup 1").IsFilled());
    // Alone, a pour into nothing stops by itself.
    Tap(Machine("Right").WorldPosition() + Vec2{0, 0.6f});
    EXPECT_TRUE(Machine("Right").isOn);
    RunFor(2.2f);
    EXPECT_FALSE(Machine("Right").isOn);
}

TEST_F(JuiceMachineTest, TheLastServingEmptiesTheMachineATapDoesNotStopItAndItRefillsLater) {
    // With one serving at most, a single cup empties the machine.
    Open(", refills: 1, refillInterval: 5");
    MWCBakeryJuiceMachine& left = Machine("Left");
    PutIn("Cup 1", "Left");
    EXPECT_EQ(left.CurrentLevel(), 0);
    Tap(left.WorldPosition() + Vec2{0, 0.6f});
    EXPECT_TRUE(left.isOn) << "an empty machine only waits for its refill";
    // Half a second past the refill interval; the level comes back to refills, here 1.
    RunFor(5.5f);
    EXPECT_EQ(left.CurrentLevel(), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
