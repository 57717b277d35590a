// The police car in its bay: the garage door rolled up sends it out and back only with both tyres on, a driver at the
// wheel, the car level and the jack away; the jack carried under a side lifts it by a tap or by pumping its handle,
// frees that side's wheel alone, and puts the car down when carried away; the doors' seats fill near seat first.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/garage/car_doors.hpp"
#include "locations/police/garage/car_jack.hpp"
#include "locations/police/garage/police_car.hpp"
#include "locations/police/garage/siren_light.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;

// A seat of the car that takes a doll sitting.
std::string Seat(int i, const char* at) {
    // Sixteen spaces place the entry among the children of Seats in the room text below. The digit
    // i is appended to the id, so seat 2 gets 67592. The collider starts disabled, and the door
    // test reads it to learn whether the seat is open.
    return "                - {name: Seat " + std::to_string(i) + ", use: toys/socket, at: " + at +
           ", with: {id: 6759" + std::to_string(i) + ", tag: Default\\CharSitArea, size: [0.8, 0.8]}, " +
           "BoxCollider2D: {enabled: false}}\n";
}

// The bay stands at (-9.81, -4.04), so world points are local ones plus that: the left jack place
// is at (-2, -3.1), the right one at (2, -3.1) and the car at (0, -1). The touches in the tests
// use these world points. JackUnderTheCar cuts and replaces parts of this text by exact match, so
// the jack's entry, the driver's entry after it, the carJack line and the Left line must keep
// their wording and indentation.
const std::string Garage = R"(
- name: Garage door
  at: [5, 1.5]
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWIdentifier: {ID: 67501}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./F0, ./F1, ./F2, ./F3, ./F4], frameSpeed: 0.05}
  children: [{name: F0}, {name: F1, active: false}, {name: F2, active: false}, {name: F3, active: false}, {name: F4, active: false}]
- name: Bay
  at: [-9.81, -4.04]
  children:
    - name: Jack places
      children:
        - {name: Left, at: [7.81, 0.94]}
        - {name: Right, at: [11.81, 0.94]}
    - name: Car
      at: [9.81, 3.04]
      MWCPoliceCarController:
        door: {_target: /Garage door, _objectId: 67501}
        leftTireSocket: ./Left wheel
        rightTireSocket: ./Right wheel
        frontSitSocket: ./Doors/Seats/Seat 0
        leftPivot: ./Left pivot
        rightPivot: ./Right pivot
        engineStartSound: sounds/tap
        driveAwaySound: sounds/tap
        driveBackSound: sounds/tap
        carJack: /Jack
      children:
        - {name: Left pivot, at: [-2, -1]}
        - {name: Right pivot, at: [2, -1]}
        - name: Left wheel
          use: toys/socket
          at: [-2, -0.9]
          with: {id: 67510, tag: Police\Tyre, size: [1, 1]}
          children:
            - {name: Left tyre, use: toys/draggable, with: {id: 67511, picture: "emoji:🛞", size: [0.9, 0.9], tags: [{socketTag: {name: Police\Tyre}}]}}
        - name: Right wheel
          use: toys/socket
          at: [2, -0.9]
          with: {id: 67512, tag: Police\Tyre, size: [1, 1]}
          children:
            - {name: Right tyre, use: toys/draggable, with: {id: 67513, picture: "emoji:🛞", size: [0.9, 0.9], tags: [{socketTag: {name: Police\Tyre}}]}}
        - name: Doors
          MWCPoliceCarDoors: {sitSockets: ./Seats, sitRight: "./Seats/Seat 0#BoxCollider2D", sitLeft: "./Seats/Seat 2#BoxCollider2D",
                              clickableRight: ./Front body, clickableLeft: ./Back body}
          children:
            - {name: Front body, at: [1, 0.5], layer: 8, PolygonCollider2D: {points: [[-1, -0.6], [1, -0.6], [1, 0.6], [-1, 0.6]], isTrigger: true}}
            - {name: Back body, at: [-1, 0.5], layer: 8, PolygonCollider2D: {points: [[-1, -0.6], [1, -0.6], [1, 0.6], [-1, 0.6]], isTrigger: true}}
            - name: Police_frontDoor
              at: [1, 0.3]
              layer: 8
              BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
              MWClickableObject: {actAsBackground: false}
              MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
              MWCPoliceCarDoor: {window_up: ./Window up, window_down: ./Window down}
              children: [{name: Shut}, {name: Open, active: false}, {name: Window up}, {name: Window down, active: false}]
            - name: Police_backDoor
              at: [-1, 0.3]
              layer: 8
              BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
              MWClickableObject: {actAsBackground: false}
              MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
              children: [{name: Shut}, {name: Open, active: false}]
            - name: Seats
              children:
)" + Seat(0, "[1.2, 0.4]") +
                           Seat(1, "[1.9, 0.4]") + Seat(2, "[-1, 0.4]") + Seat(3, "[-1.7, 0.4]") + R"(
        - name: Roof
          at: [0, 1.4]
          use: toys/socket
          with: {id: 67515, tag: Police\Siren, size: [1, 0.6]}
          MWCPoliceCarSiren: {}
          children:
            - name: Siren light
              use: toys/draggable
              with: {id: 67516, picture: "emoji:🚨", size: [0.6, 0.6], tags: [{socketTag: {name: Police\Siren}}]}
              StateMachine:
                machineName: Light
                startState: Off
                states:
                  - {name: Off, transitions: [{event: ev0, to: Flashing}]}
                  - {name: Flashing}
- name: Jack
  use: toys/draggable
  at: [-5, -3.1]
  with: {id: 67520, picture: "emoji:🔧", size: [1, 0.6]}
  MWCCarJack:
    dragPoint: ./Handle
    policeCar: /Bay/Car
    leftTireSocket: /Bay/Car/Left wheel
    rightTireSocket: /Bay/Car/Right wheel
    inside: ./Arm
    handle: ./Handle
    minY: -20
    maxY: 60
    distLeft: /Bay/Jack places/Left
    distRight: /Bay/Jack places/Right
  children:
    - {name: Arm}
    - {name: Handle, at: [0.8, 0.9], layer: 8, BoxCollider2D: {size: [0.6, 0.8], isTrigger: true, enabled: false}, MWClickableObject: {actAsBackground: false}}
- {name: Driver, use: toys/draggable, at: [-4, 2], with: {id: 67530, picture: "emoji:👮", size: [0.8, 0.8], tags: [{socketTag: {name: Default\CharSitArea}}]}}
)";

// Gives the car tests one garage and short names for what they touch and read. Parts are fetched
// by name on every call, so nothing here goes stale when the jack changes its parent. Positions
// from CarAt are local to the bay, while the finger works in world points.
class PoliceCarTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Garage);
        Frames(2);
    }
    MWCPoliceCarController& Car() { return Component<MWCPoliceCarController>("Car"); }
    MWCCarJack& Jack() { return Component<MWCCarJack>("Jack"); }
    MWSocket& Socket(const std::string& name) { return Component<MWSocket>(name); }
    MWEClickObjectAnimation& DoorAnim(const char* name) { return Component<MWEClickObjectAnimation>(name); }
    Vec3 CarAt() { return Named("Car").GetTransform().LocalPosition(); }
    // The angle is read in the range from 0 to 360, so a tilt of -3 comes back as 357. That is why
    // the tests add 360 to LEFT_UP_ANGLE.
    float CarAngle() { return Named("Car").GetTransform().LocalEulerAngles().z; }
    // An enabled box collider stands for a part that can be touched. The car's two bodies have
    // polygon colliders instead and are asked directly.
    bool On(const std::string& name) { return Named(name).Get<Engine::BoxCollider2D>()->Enabled(); }
    // Seat 0 is the car's frontSitSocket. A failed ASSERT leaves only this helper, so the calling
    // test would run on without a driver.
    void SeatDriver() { ASSERT_TRUE(Socket("Seat 0").Receive(Thing("Driver"))); }
    // The garage door rolls right up: the car decides whether to leave.
    void RollUp() {
        // The door has five pictures at 0.05 s each, about a quarter of a second in all, so 0.4 s
        // sees it right up.
        DoorAnim("Garage door").PlayAnimation(true);
        RunFor(0.4f);
    }
    // Carries the jack from where it lies to a point and lets it go there.
    void CarryJackTo(Vec2 to) {
        // Taken anew on each call and in world space, because the jack may by now hang under one
        // of its places.
        const Vec3 at = Named("Jack").GetTransform().Position();
        Press({at.x, at.y});
        DragTo(to);
        BringTo(Jack(), to);
        Release();
    }
    // Pumps the handle: held and pushed down by `down` units, `strokes` times.
    void Pump(int strokes, float down) {
        // Read once: every stroke starts from the same point, even though the handle turns under
        // the finger.
        const Vec3 h = Named("Handle").GetTransform().Position();
        for (int i = 0; i < strokes; ++i) {
            Press({h.x, h.y});
            DragTo({h.x, h.y - down}, 4);
            Release();
        }
    }
};

TEST_F(PoliceCarTest, ReadyTheCarDrivesOutAlongTheRoadAndBackAndTheDoorRollsDown) {
    SeatDriver();
    // The car sets out from x 4 instead of its usual 9.81, so the later check on PARKED_X shows
    // that it returns to its bay and not merely to where it started. The height stays 3.04, as the
    // last position check expects.
    Named("Car").GetTransform().SetLocalPosition({4, 3.04f, 0});
    RollUp();
    EXPECT_TRUE(Car().Away());
    EXPECT_FALSE(Named("Bay/Jack places/Left").ActiveSelf()) << "the jack cannot be set while the car is away";
    EXPECT_FALSE(On("Garage door"));
    EXPECT_FALSE(On("Police_frontDoor"));
    RunFor(2.6f);
    EXPECT_GT(CarAt().x, 4.f) << "the engine has started and the car moves";
    // Counted from the start of the roll-up, the checks fall at 3, 7, 11 and 15 s: on its way, at
    // the far end, still waiting there, and parked again.
    RunFor(4);
    EXPECT_NEAR(CarAt().x, MWCPoliceCarController::FAR_X, 1e-3);
    RunFor(4);
    EXPECT_NEAR(CarAt().x, MWCPoliceCarController::FAR_X, 1e-3) << "it waits out on the road";
    RunFor(4);
    EXPECT_NEAR(CarAt().x, MWCPoliceCarController::PARKED_X, 1e-3);
    EXPECT_NEAR(CarAt().y, 3.04f, 1e-4);
    // Leaves the door time to run its five pictures back. Only then are Away, the colliders and
    // the jack places checked for their return to normal.
    RunFor(0.5f);
    EXPECT_FALSE(Car().Away());
    EXPECT_EQ(DoorAnim("Garage door").index, 0) << "the door rolled down behind it";
    EXPECT_TRUE(On("Garage door"));
    EXPECT_TRUE(On("Police_frontDoor"));
    EXPECT_TRUE(Named("Bay/Jack places/Left").ActiveSelf());
    // The driver has kept his seat through the whole trip.
    EXPECT_EQ(Thing("Driver").CurrentSocketParent().Get(), &Socket("Seat 0"));
}

TEST_F(PoliceCarTest, TheJackSnapsOnlyNearAPlaceAndMirroredOnTheRight) {
    CarryJackTo({-4, -3.1f}); // two units from the left place
    EXPECT_EQ(Jack().SetAt(), nullptr);
    EXPECT_FALSE(On("Handle"));
    // 0.7 short of the right place at x 2, which is near enough. The jack is then hung under that
    // place and ends exactly on it, as the position check shows.
    CarryJackTo({1.3f, -3.1f});
    EXPECT_EQ(Jack().SetAt(), &Named("Right").GetTransform());
    EXPECT_EQ(Named("Jack").GetTransform().Parent(), &Named("Right").GetTransform());
    // The mirror is a negative x scale on the jack itself; the move to the left place below must
    // turn it back to 1.
    EXPECT_FLOAT_EQ(Named("Jack").GetTransform().LocalScale().x, -1);
    EXPECT_NEAR(Named("Jack").GetTransform().Position().x, 2, 1e-4);
    EXPECT_TRUE(On("Handle"));
    CarryJackTo({-2.5f, -3.1f});
    EXPECT_EQ(Jack().SetAt(), &Named("Left").GetTransform());
    EXPECT_FLOAT_EQ(Named("Jack").GetTransform().LocalScale().x, 1);
}

TEST_F(PoliceCarTest, ATapLiftsTheJackedSideWhoseTyreAloneComesOffAndCarryingTheJackAwayPutsTheCarDown) {
    CarryJackTo({-2, -3.1f});
    // The press and release happen on the spot where the jack stands, so it is lifted and not
    // carried off.
    Tap({-2, -3.1f});
    EXPECT_NEAR(CarAt().y, MWCCarJack::LEFT_UP.y, 1e-4);
    EXPECT_NEAR(CarAngle(), 360 + MWCCarJack::LEFT_UP_ANGLE, 1e-3);
    EXPECT_NEAR(Jack().ArmAngle(), MWCCarJack::ARM_UP, 1e-3);
    EXPECT_EQ(Jack().SetAt(), &Named("Left").GetTransform()) << "a tap leaves the jack where it stands";
    // Both the wheel's socket and the tyre in it are unlocked on the lifted side, so the tyre can
    // come off and be put back.
    EXPECT_TRUE(On("Left wheel"));
    EXPECT_TRUE(On("Left tyre"));
    EXPECT_FALSE(On("Right tyre"));

    // Taken out directly, without a touch. The socket's drawing order changes at once, and the
    // loose tyre stays touchable.
    Socket("Left wheel").Remove(Thing("Left tyre"));
    EXPECT_EQ(Socket("Left wheel").SortingOrder(), MWCPoliceCarController::TYRE_OUT_ORDER);
    EXPECT_TRUE(On("Left tyre"));
    ASSERT_TRUE(Socket("Left wheel").Receive(Thing("Left tyre")));
    // The order for a tyre in place is read only after half a second, not straight after the tyre
    // is received.
    RunFor(0.5f);
    EXPECT_EQ(Socket("Left wheel").SortingOrder(), MWCPoliceCarController::TYRE_IN_ORDER);

    // Three units from the left place, farther than the two that already fail to snap in the test
    // above.
    CarryJackTo({-5, -3.1f});
    EXPECT_EQ(Jack().SetAt(), nullptr);
    // The angle has to come back to zero itself: a remainder just below it would read as nearly
    // 360 and fail here.
    EXPECT_NEAR(CarAngle(), 0, 1e-4);
    EXPECT_NEAR(CarAt().y, MWCCarJack::DOWN.y, 1e-4);
    EXPECT_FALSE(On("Left wheel"));
    EXPECT_FALSE(On("Right wheel"));
    EXPECT_FALSE(On("Left tyre"));
    EXPECT_FALSE(On("Handle"));
}

TEST_F(PoliceCarTest, StrokesOfTheHandleLiftTheArmStepByStepAndTiltTheCarUntilTheArmIsRightUp) {
    CarryJackTo({2, -3.1f});
    Pump(1, 0.4f);
    // The arm's angle falls from 360 towards ARM_UP as it rises, so a single stroke must leave it
    // between the two.
    EXPECT_GT(Jack().ArmAngle(), MWCCarJack::ARM_UP);
    EXPECT_LT(Jack().ArmAngle(), 360.f);
    EXPECT_GT(CarAngle(), 0.f) << "the right jack lifts the right side";
    EXPECT_LT(CarAngle(), 10.f);
    // Kept for the exact comparisons below: an upward pull may not change either value by even a
    // rounding error.
    float arm = Jack().ArmAngle(), tilt = CarAngle();
    // Pulled back up, the handle turns and nothing else does.
    const Vec3 h = Named("Handle").GetTransform().Position();
    Press({h.x, h.y});
    DragTo({h.x, h.y + 0.5f}, 4);
    Release();
    EXPECT_EQ(Jack().ArmAngle(), arm);
    EXPECT_EQ(CarAngle(), tilt);
    // Each round pushes the handle down 0.6 and pulls it up again, which readies it for the next
    // stroke. The exact comparison works because the arm stops on ARM_UP itself, and the limit of
    // 12 rounds turns an arm that never gets there into a failed check instead of an endless loop.
    for (int i = 0; i < 12 && Jack().ArmAngle() != MWCCarJack::ARM_UP; ++i) {
        Pump(1, 0.6f);
        Press({h.x, h.y});
        DragTo({h.x, h.y + 0.6f}, 2);
        Release();
    }
    EXPECT_EQ(Jack().ArmAngle(), MWCCarJack::ARM_UP);
    tilt = CarAngle();
    // Further strokes at the top must add neither arm nor tilt.
    Pump(2, 0.6f);
    EXPECT_EQ(Jack().ArmAngle(), MWCCarJack::ARM_UP);
    EXPECT_EQ(CarAngle(), tilt);
    EXPECT_FALSE(On("Left tyre")) << "up on the right, the left wheel stays locked";
}

TEST_F(PoliceCarTest, ADoorOpenFillsTheNearSeatFirstAndSwapsItsWindow) {
    Engine::Ref<MWDraggableObject> driver(&Thing("Driver"));
    // Asks a seat's own hook whether it would turn the driver away, without moving him. True means
    // that the seat refuses.
    auto ignores = [&](const char* seat) { return Socket(seat).draggableIgnoreInterogations.Invoke(driver, Vec2{}); };
    // The back door serves seats 2 and 3, with 2 as the near one; the front door serves 0 and 1.
    // Opening a door enables its seats and switches off the body collider on its side.
    DoorAnim("Police_backDoor").PlayAnimation(true);
    RunFor(0.3f);
    EXPECT_TRUE(On("Seat 2"));
    EXPECT_TRUE(On("Seat 3"));
    EXPECT_FALSE(Named("Back body").Get<Engine::PolygonCollider2D>()->Enabled());
    EXPECT_TRUE(ignores("Seat 3")) << "the far seat waits for the near one";
    EXPECT_FALSE(ignores("Seat 2"));
    ASSERT_TRUE(Socket("Seat 2").Receive(Thing("Driver")));
    EXPECT_FALSE(ignores("Seat 3"));
    Socket("Seat 2").Remove(Thing("Driver"));
    // Receive is called directly, so the driver gets into the far seat while the near one is
    // empty, although the hook has just been seen to refuse that. It sets up the opposite case,
    // where the near seat has to refuse.
    ASSERT_TRUE(Socket("Seat 3").Receive(Thing("Driver")));
    EXPECT_TRUE(ignores("Seat 2")) << "the near seat takes nobody while the far one is taken";
    EXPECT_FALSE(On("Seat 0")) << "the front door is shut";

    DoorAnim("Police_frontDoor").PlayAnimation(true);
    RunFor(0.3f);
    EXPECT_FALSE(Named("Window up").ActiveSelf());
    EXPECT_TRUE(Named("Window down").ActiveSelf());
    EXPECT_TRUE(On("Seat 0"));
    // Played once more, each door runs back from open to shut.
    DoorAnim("Police_backDoor").PlayAnimation(true);
    DoorAnim("Police_frontDoor").PlayAnimation(true);
    RunFor(0.3f);
    EXPECT_TRUE(Named("Window up").ActiveSelf());
    EXPECT_FALSE(On("Seat 2"));
    EXPECT_FALSE(On("Seat 0"));
    // The driver still sits in seat 3, yet with the door shut seat 2 no longer refuses him.
    EXPECT_FALSE(ignores("Seat 2"));
    EXPECT_TRUE(Named("Back body").Get<Engine::PolygonCollider2D>()->Enabled());
}

TEST_F(PoliceCarTest, TheSirenLightOnTheRoofIsSwitchedOnAtTheStart) {
    // The light is saved in the roof's socket with Off as its start state, and ev0 is the one way
    // to Flashing. So the roof must have sent that event within the two frames of SetUp.
    EXPECT_EQ(Component<Engine::StateMachine>("Siren light").ActiveStateName(), "Flashing");
}

// The room as saved with the jack standing under the car's left side.
std::string JackUnderTheCar() {
    std::string room = Garage;
    // The newline in the search text keeps it from matching the entry called Jack places. The cut
    // runs up to the driver's entry, so the jack must stay directly before it.
    const std::size_t from = room.find("- name: Jack\n"), to = room.find("- {name: Driver");
    std::string jack = room.substr(from, to - from);
    room.erase(from, to - from);
    std::string nested;
    // Every line moves in by twelve spaces, the depth of an entry under the children of Left. Each
    // line has to end with a newline: without one, end would be npos, at would wrap round to 0 and
    // the loop would never finish. The cut ends right after a newline, so this holds.
    for (std::size_t at = 0; at < jack.size();) {
        const std::size_t end = jack.find('\n', at);
        nested += "            " + jack.substr(at, end - at + 1);
        at = end + 1;
    }
    // The position now counts from the place, so zero puts the jack exactly on it. The 14 is the
    // length of the text searched for, here and in the next replacement. If the text were not
    // found, replace would throw std::out_of_range.
    nested.replace(nested.find("at: [-5, -3.1]"), 14, "at: [0, 0]");
    // The car finds the jack by its path, which has to follow the move. The jack's own paths start
    // from the root or from itself and stay valid.
    room.replace(room.find("carJack: /Jack"), 14, "carJack: /Bay/Jack places/Left/Jack");
    const std::string left = "        - {name: Left, at: [7.81, 0.94]}\n";
    room.replace(room.find(left), left.size(),
                 "        - name: Left\n          at: [7.81, 0.94]\n          children:\n" + nested);
    return room;
}

class SavedJackTest : public PoliceCarTest {
protected:
    // Takes the place of the base SetUp and does not call it, so only this one room is built.
    void SetUp() override {
        Room(JackUnderTheCar());
        Frames(2);
    }
};

TEST_F(SavedJackTest, AJackSavedUnderTheCarStandsReadyAfterARestart) {
    // Nobody has carried the jack here: it must work out from its parent at the start where it
    // stands.
    EXPECT_EQ(Jack().SetAt(), &Named("Left").GetTransform());
    EXPECT_TRUE(On("Handle"));
    Tap({-2, -3.1f});
    EXPECT_NEAR(CarAngle(), 360 + MWCCarJack::LEFT_UP_ANGLE, 1e-3);
}

// What keeps the car in its bay when the door rolls up: each case spoils one of the four conditions.
enum class Spoiled { NoDriver, ATyreOff, Tilted, TheJackUnderIt };
class TheCarStays : public PoliceCarTest, public ::testing::WithParamInterface<Spoiled> {
protected:
    // The driver is seated in every case but NoDriver, so exactly one condition is broken at a
    // time and a car that stays can be put down to that one.
    void Spoil(Spoiled how) {
        if (how != Spoiled::NoDriver)
            SeatDriver();
        if (how == Spoiled::ATyreOff)
            Socket("Right wheel").Remove(Thing("Right tyre"));
        if (how == Spoiled::Tilted)
            Named("Car").GetTransform().SetLocalEulerAngles({0, 0, -3});
        // Hung under the place directly, not carried and dropped there. The parent alone must be
        // enough to keep the car in.
        if (how == Spoiled::TheJackUnderIt)
            Named("Jack").GetTransform().SetParent(&Named("Right").GetTransform(), false);
    }
};

TEST_P(TheCarStays, WhenTheDoorRollsUp) {
    Spoil(GetParam());
    RollUp();
    // With the 0.4 s of the roll-up this makes 3.4 s. A ready car is already moving after 3 s in
    // the drive test, so one that wrongly left would show here.
    RunFor(3);
    EXPECT_FALSE(Car().Away());
    EXPECT_NEAR(CarAt().x, MWCPoliceCarController::PARKED_X, 1e-4);
    EXPECT_TRUE(On("Police_frontDoor"));
    EXPECT_TRUE(Named("Bay/Jack places/Left").ActiveSelf());
}

// Each value runs as a test of its own. A further condition needs an enumerator, a branch in Spoil
// and an entry here.
INSTANTIATE_TEST_SUITE_P(PoliceCarTest, TheCarStays,
                         ::testing::Values(Spoiled::NoDriver, Spoiled::ATyreOff, Spoiled::Tilted,
                                           Spoiled::TheJackUnderIt));

} // namespace
} // namespace Mirrowen::Locations::Testing
