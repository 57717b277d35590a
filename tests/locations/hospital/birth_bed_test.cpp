// The birth bed: a pregnant mother laid in it gives birth to one of the room's babies into the basket beside it,
// while she, the arrow out of the room and the interface button are locked; and the clothes display that makes every
// dress hung on it a plain one.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/birth_room/birth_bed.hpp"
#include "locations/hospital/birth_room/clothes_display.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A mother in the maternity dress; `extra` is more of the room (the babies).
std::string BirthRoom(const std::string& extra) {
    return R"(
- name: Birth bed
  MWCHospitalPregnant:
    RbedSocket: {_target: ./Bed, _objectId: 10}
    RbabySocket: {_target: ./Basket, _objectId: 11}
    clockFsm: {_target: /Clock, _objectId: 12}
    nav: {_target: /Arrow, _objectId: 13, _typeId: "Game:Mirrowen.Core.MWRoomNavigator"}
    rbutton: {_target: /Button, _objectId: 14, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
  children:
    - {name: Bed, at: [-3, -1.5], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3.4, 0.9]}}
    - {name: Basket, at: [1.5, -2.5], use: toys/socket, with: {id: 11, tag: Default\CharSleepAreaLeft, size: [1.4, 0.7]}}
- name: Clock
  MWIdentifier: {ID: 12}
  StateMachine:
    machineName: Clock
    startState: Still
    states: [{name: Still, transitions: [{event: isTrue, to: Ticking}]}, {name: Ticking, transitions: [{event: isFalse, to: Still}]}]
- {name: Arrow, use: rooms/arrow, at: [-5.5, 2], with: {picture: art/ui/arrow_left, to: Ward}, MWIdentifier: {ID: 13}}
- {name: Button, at: [5.5, 3], MWIdentifier: {ID: 14}, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
- name: Mother
  use: characters/woman
  at: [-1, -3.4]
  MWIdentifier: {ID: 1}
  children:
    - name: Sprites
      children:
        - name: Outfit
          children: [{name: Dress, use: wearables/maternity_dress, MWIdentifier: {ID: 2}}]
)" + extra;
}

constexpr const char* TwoBabies = R"(
- {name: Baby one, use: characters/baby, at: [3, -3.4], MWIdentifier: {ID: 3}}
- {name: Baby two, use: characters/baby, at: [5, -3.4], MWIdentifier: {ID: 4}}
)";

class BirthBed : public LocationTest {
protected:
    void Build(const std::string& extra = TwoBabies) {
        WakePoses();
        Room(BirthRoom(extra));
        RunFor(0.2f);
        ASSERT_TRUE(Bed().IsSetUp());
        ASSERT_TRUE(Dress().GetBool("preg").value_or(false));
    }
    MWCHospitalPregnant& Bed() { return Component<MWCHospitalPregnant>("Birth bed"); }
    MWSocket& BedSocket() { return Component<MWSocket>("Bed"); }
    MWSocket& Basket() { return Component<MWSocket>("Basket"); }
    Engine::StateMachine& Dress() { return Component<Engine::StateMachine>("Dress"); }
    std::string Clock() { return Component<Engine::StateMachine>("Clock").ActiveStateName(); }
    bool MotherTakable() { return Thing("Mother").Physics()->DraggableCollider()->Enabled(); }
    bool ArrowHearsTaps() { return Named("Arrow").Get<Engine::Collider2D>()->Enabled(); }
    bool ButtonOn() { return Component<MWClickableObject>("Button").Enabled(); }
    bool BellyShows() { return Named("Dress").GetTransform().Find("Sprites/Standing/Belly")->Owner().ActiveSelf(); }
    void LayMother() {
        ASSERT_TRUE(BedSocket().Receive(Thing("Mother")));
        RunFor(0.3f);
    }
    // Everything given back, the clock still and no birth running.
    void ExpectIdle() {
        EXPECT_TRUE(MotherTakable());
        EXPECT_TRUE(ArrowHearsTaps());
        EXPECT_TRUE(ButtonOn());
        EXPECT_EQ(Clock(), "Still");
        EXPECT_FALSE(Bed().isAnim);
    }
};

TEST_F(BirthBed, APregnantMotherGivesBirthToABabyOfTheRoomWhileSheAndTheWayOutAreLocked) {
    Build();
    Engine::ScriptDraws({1}); // the second baby
    LayMother();
    EXPECT_TRUE(Bed().isAnim);
    EXPECT_EQ(Clock(), "Ticking");
    EXPECT_FALSE(MotherTakable());
    EXPECT_FALSE(ArrowHearsTaps());
    EXPECT_FALSE(ButtonOn());
    EXPECT_EQ(Basket().Count(), 0);

    RunFor(3);
    EXPECT_TRUE(Basket().Contains(Thing("Baby two")));
    EXPECT_FALSE(Dress().GetBool("preg").value_or(true));
    EXPECT_EQ(Clock(), "Still");
    EXPECT_TRUE(MotherTakable());
    EXPECT_FALSE(ArrowHearsTaps()) << "the room is left only three seconds after the baby came";
    EXPECT_FALSE(ButtonOn());

    RunFor(3);
    ExpectIdle();
    // The mother is no longer expecting: the basket emptied, or laid in again, she has no second baby. Up, her
    // dress shows it.
    Basket().Remove(Thing("Baby two"));
    EXPECT_FALSE(Bed().isAnim);
    BedSocket().Remove(Thing("Mother"));
    Component<Extensions::MWECharacterController>("Mother").ChangeToStanding();
    EXPECT_EQ(Dress().ActiveStateName(), "State 2");
    EXPECT_FALSE(BellyShows());
    LayMother();
    EXPECT_FALSE(Bed().isAnim);
}

TEST_F(BirthBed, APatientWhoIsNotExpectingIsJustLaidInBed) {
    Build();
    Dress().SetState("State 1");
    LayMother();
    RunFor(3.5f);
    ExpectIdle();
    EXPECT_EQ(Basket().Count(), 0);
}

// The birth test runs again when the basket is emptied, with the mother still in bed.
TEST_F(BirthBed, AFullBasketHoldsTheBirthBackUntilItsBabyIsTakenOut) {
    Build();
    Basket().Receive(Thing("Baby one"));
    RunFor(0.3f);
    LayMother();
    EXPECT_FALSE(Bed().isAnim);
    EXPECT_EQ(Clock(), "Still");
    Engine::ScriptDraws({0});
    Basket().Remove(Thing("Baby one"));
    RunFor(0.1f);
    EXPECT_TRUE(Bed().isAnim);
    RunFor(3);
    EXPECT_TRUE(Basket().Contains(Thing("Baby one")));
}

// The baby may be anywhere: in another bed, in someone's arms. It is taken out of there.
TEST_F(BirthBed, TheBabyIsTakenFromWhereverItIs) {
    Build(std::string(TwoBabies) + R"(
- {name: Cot, at: [4, 0], use: toys/socket, with: {id: 20, tag: Default\CharSleepAreaLeft, size: [2, 1]}}
)");
    Component<MWSocket>("Cot").Receive(Thing("Baby one"));
    RunFor(0.3f);
    Engine::ScriptDraws({0});
    LayMother();
    RunFor(3);
    EXPECT_TRUE(Basket().Contains(Thing("Baby one")));
    EXPECT_FALSE(Component<MWSocket>("Cot").Contains(Thing("Baby one")));
    EXPECT_EQ(Thing("Baby one").CurrentSocketParent().Get(), &Basket());
}

// With no baby anywhere in the scene nobody can be born: the bed gives everything back at once rather than keep the
// mother, the arrow and the button locked for good.
TEST_F(BirthBed, WithNoBabyInTheSceneEverythingIsGivenBackAndTheClockStops) {
    Build("");
    LayMother();
    ExpectIdle();
    RunFor(4);
    ExpectIdle();
    EXPECT_TRUE(Dress().GetBool("preg").value_or(false)) << "she is still expecting";
}

// A birth is never saved: a bed stored while one ran starts idle and gives birth again.
TEST_F(BirthBed, ABedSavedInTheMiddleOfABirthStartsIdle) {
    WakePoses();
    LoadRoom(BirthRoom(TwoBabies));
    Component<MWCHospitalPregnant>("Birth bed").isAnim = true;
    Frames(2);
    RunFor(0.2f);
    EXPECT_FALSE(Bed().isAnim);
    LayMother();
    EXPECT_TRUE(Bed().isAnim);
}

// ---- The clothes display.

class ClothesDisplay : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(R"(
- name: Display
  MWCHospitalSetPregnant: {}
  children:
    - name: Stand
      use: wearables/mannequin
      at: [-2, 0]
      with: {body: Adult}
      children:
        - name: Outfit
          children: [{name: Hung dress, use: wearables/maternity_dress, MWIdentifier: {ID: 30}}]
    - name: Baby stand
      use: wearables/mannequin
      at: [2, 0]
      with: {body: Baby}
      children:
        - name: Outfit
          children: [{name: Baby's dress, use: wearables/maternity_dress, MWIdentifier: {ID: 31}}]
- {name: Loose dress, use: wearables/maternity_dress, at: [5, -3], MWIdentifier: {ID: 32}}
)");
        RunFor(0.2f);
    }
    bool Pregnant(const char* dress) { return Component<Engine::StateMachine>(dress).GetBool("preg").value_or(false); }
};

TEST_F(ClothesDisplay, ADressOnAGrownUpsStandIsAPlainOneAndTheBabyStandIsLeftAlone) {
    EXPECT_FALSE(Pregnant("Hung dress"));
    EXPECT_EQ(Component<Engine::StateMachine>("Hung dress").ActiveStateName(), "State 1");
    EXPECT_TRUE(Pregnant("Baby's dress"));
    ASSERT_TRUE(Pregnant("Loose dress"));
    MWSocket& outfit = Component<MWSocket>("Display/Stand/Outfit");
    outfit.Remove(Thing("Hung dress"));
    ASSERT_TRUE(outfit.Receive(Thing("Loose dress")));
    RunFor(0.5f);
    EXPECT_FALSE(Pregnant("Loose dress"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
