// The hall's smaller machines under taps: the departure board, the ticket machine, the trucks behind the windows,
// the clocks, the shop signs and the sockets that go by names.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "airport_fixture.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/airport/main_hall/departure_board.hpp"
#include "locations/airport/main_hall/socket_by_name.hpp"
#include "locations/airport/main_hall/souvenir_shop_sign.hpp"
#include "locations/airport/main_hall/ticket_machine.hpp"
#include "locations/airport/main_hall/trucks.hpp"
#include "locations/airport/main_hall/wall_clock.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Base for the hall's tests. It adds two optional helpers to the airport fixture, a pool manager
// woken by hand and a simulated change of room, so a test that needs neither pays for neither.
class HallProps : public AirportTest {
protected:
    // `pool` stays null unless WakePool ran, and the IsDestroyed check keeps an already destroyed
    // manager from being destroyed twice. The static Instance is cleared outside the condition, so
    // the next test starts without a leftover pointer in either case.
    ~HallProps() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // The manager is made with new and not loaded from a room's YAML, so its waking call is made
    // here by hand. The destructor above destroys it.
    void WakePool() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    // Raises the camera's event directly with nothing but the name filled in, so listeners have to
    // tell rooms apart by RoomName here.
    void Enter(const char* room) {
        Core::RoomInformations info;
        info.RoomName = room;
        camera->onRoomChanged(info);
    }
    Core::MWPoolManager* pool = nullptr;
};

// A board of `flags` flags over `places` places.
std::string Board(int flags, int places) {
    // The literal stops inside an open bracket so that the loop below can append the list's
    // entries; the bracket is closed afterwards.
    std::string s = R"(
- name: Board
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportDepartureBoard:
    objectsToRoll: [./Panel]
    timesText: [./Time 1, ./Time 2]
    namesText: [./Code 1, ./Code 2]
    flags: [)";
    // `flags` may be at most 6, the length of this array, since the loop indexes it directly.
    // `places` has no such limit, so Board(2, 5) gives two pictures and the renderers Flag 0 to
    // Flag 4.
    const char* emoji[] = {"🇫🇷", "🇯🇵", "🇧🇷", "🇨🇦", "🇮🇹", "🇰🇪"};
    for (int i = 0; i < flags; ++i)
        s += std::string(i ? ", " : "") + "\"emoji:" + emoji[i] + "\"";
    // The four spaces after the line break must match the indent of the keys in the literal above,
    // or flagRenderers would not belong to the board component.
    s += "]\n    flagRenderers: [";
    for (int i = 0; i < places; ++i)
        s += std::string(i ? ", " : "") + "./Flag " + std::to_string(i);
    s += "]\n  children:\n    - {name: Panel}\n    - {name: Time 1, WorldText: {}}\n    - {name: Time 2, WorldText: "
         "{}}\n"
         "    - {name: Code 1, WorldText: {}}\n    - {name: Code 2, WorldText: {}}\n";
    // These children carry the same names, Flag 0 upwards, that the flagRenderers paths refer to,
    // so both loops must count alike.
    for (int i = 0; i < places; ++i)
        s += "    - {name: Flag " + std::to_string(i) + ", SpriteRenderer: {}}\n";
    return s;
}

TEST_F(HallProps, TheDepartureBoardFillsItselfAndChangesOnATapButNotWhileItShuts) {
    Room(Board(6, 6));
    auto text = [&](const char* path) { return Find(std::string("Board/") + path).Get<Engine::WorldText>()->text; };
    // Collects sprite names in a set, so its size is the number of different flags on show: six
    // places give 6 only when no flag repeats.
    auto flags = [&] {
        std::set<std::string> shown;
        for (int i = 0; i < 6; ++i)
            shown.insert(Find("Board/Flag " + std::to_string(i)).Get<Engine::SpriteRenderer>()->GetSprite()->Name());
        return shown;
    };
    RunFor(0.6f);
    // The four texts are joined so that the later comparison fails only if all of them come out
    // the same; one text drawn twice by chance does no harm.
    const std::string first = text("Time 1") + text("Code 1") + text("Time 2") + text("Code 2");
    // Hours run from 01 to 22 and minutes from 00 to 58, always with two digits.
    EXPECT_TRUE(std::regex_match(text("Time 1"), std::regex("(0[1-9]|1[0-9]|2[0-2]):([0-4][0-9]|5[0-8])")))
        << text("Time 1");
    EXPECT_TRUE(std::regex_match(text("Code 1"), std::regex("[A-Z]{1,2} [0-9]{2,3}"))) << text("Code 1");
    EXPECT_EQ(flags().size(), 6u) << "as many flags as places: each shown once";
    Tap({0, 0});
    Frames(3);
    EXPECT_FALSE(Find("Board").Get<Engine::Collider2D>()->Enabled()) << "no taps while it shuts";
    RunFor(0.6f);
    EXPECT_TRUE(Find("Board").Get<Engine::Collider2D>()->Enabled());
    EXPECT_NE(text("Time 1") + text("Code 1") + text("Time 2") + text("Code 2"), first);
    EXPECT_EQ(flags().size(), 6u);
}

TEST_F(HallProps, DepartureTimesAndCodesKeepTheirShapesOverManyDraws) {
    // A code is one or two letters, a space and two or three digits. Both draws are called on the
    // class itself, so this test builds no room.
    const std::regex time("(0[1-9]|1[0-9]|2[0-2]):([0-4][0-9]|5[0-8])"), code("[A-Z]{1,2} [0-9]{2,3}");
    std::set<std::size_t> lengths;
    for (int i = 0; i < 2000; ++i) {
        const std::string t = MWCAirportDepartureBoard::RandomTime(), c = MWCAirportDepartureBoard::RandomCode();
        ASSERT_TRUE(std::regex_match(t, time)) << t;
        ASSERT_TRUE(std::regex_match(c, code)) << c;
        lengths.insert(c.size());
    }
    // One letter with two digits gives 1 + 1 + 2 = 4 characters and two letters with three digits
    // give 6, while the two mixed shapes both give 5. Hence three lengths for four shapes.
    EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5, 6})) << "every one of the four shapes comes up";
}

// Each place draws from all the flags and draws again on one already shown: the draws 4, 4, 1, 4, 1, 5 show the
// flags 4, 1 and 5.
TEST_F(HallProps, EachFlagPlaceDrawsFromAllTheFlagsAndAgainOnARepeat) {
    Room(Board(6, 3));
    // Scripted after the room is built and before time runs, because the board draws its flags
    // during the RunFor that follows. Place 0 takes 4, place 1 refuses 4 and takes 1, place 2
    // refuses 4 and 1 and takes 5.
    Engine::ScriptDraws({4, 4, 1, 4, 1, 5});
    RunFor(0.6f);
    // Nothing left over shows that the refused repeats really used up draws.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    const auto& board = *Find("Board").Get<MWCAirportDepartureBoard>();
    const int expected[] = {4, 1, 5};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Find("Board/Flag " + std::to_string(i)).Get<Engine::SpriteRenderer>()->GetSprite(),
                  board.flags[static_cast<std::size_t>(expected[i])])
            << i;
}

// With two flags for five places, redrawing until an unshown flag turns up could never end from
// the third place on, so repeats must be allowed once both flags are out.
TEST_F(HallProps, ABoardWithFewerFlagsThanPlacesStillChangesShowingEachFlag) {
    Room(Board(2, 5));
    RunFor(0.6f);
    std::map<std::string, int> shown;
    for (int i = 0; i < 5; ++i)
        ++shown[Find("Board/Flag " + std::to_string(i)).Get<Engine::SpriteRenderer>()->GetSprite()->Name()];
    EXPECT_EQ(shown.size(), 2u) << "both flags are used before any repeats";
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_TRUE(Find("Board").Get<Engine::Collider2D>()->Enabled()) << "the change came to its end";
}

class TicketMachine : public HallProps {
protected:
    // Must run before `machine` or PrintWorks is used. Keep firstTickets at 9 or below: tickets
    // take the ids 20901 + i, so a tenth would get 20910, the first spawner's own id.
    void Build(int firstTickets) {
        WakePool();
        // Hides the fixture's `pool` member within this method. This one is just YAML text,
        // indented to sit under the children of the first spawner's Pool.
        std::string pool;
        for (int i = 0; i < firstTickets; ++i)
            pool += "        - {name: First ticket " + std::to_string(i) +
                    ", use: toys/draggable, with: {id: " + std::to_string(20901 + i) +
                    R"(, picture: "emoji:🎫", tags: [{socketTag: {name: Airport\Tickets}}]}}
)";
        Room(R"(
- name: Machine
  MWCAirportTicketMachine:
    rightButton: /Right
    leftButton: /Left
    printButton: /Print
    rSpawnerFirstClass: {_target: "/First#MWClickableObject", _objectId: 20910}
    rSpawnerSecondClass: {_target: "/Second#MWClickableObject", _objectId: 20911}
    firstClassPic: ./First class
    secondClassPic: ./Second class
    moveHereSecond: [3, 1, 0]
  children:
    - {name: First class}
    - {name: Second class}
- {name: Right, at: [-2, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Left, at: [-4, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Print, at: [-3, 0], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: First
  use: toys/spawner
  at: [6, 3]
  with: {tag: Airport\Tickets}
  MWIdentifier: {ID: 20910}
  children:
    - name: Pool
      children:
)" + pool + R"(- name: Second
  use: toys/spawner
  at: [6, -2]
  with: {tag: Airport\Tickets}
  MWIdentifier: {ID: 20911}
  children:
    - name: Pool
      children:
        - {name: Second ticket, use: toys/draggable, with: {id: 20920, picture: "emoji:🎟️", tags: [{socketTag: {name: Airport\Tickets}}]}}
)");
        machine = &Component<MWCAirportTicketMachine>("Machine");
    }
    bool PrintWorks() { return Find("Print").Get<Engine::Collider2D>()->Enabled(); }
    MWCAirportTicketMachine* machine = nullptr;
};

TEST_F(TicketMachine, EitherArrowSwitchesTheClassAndThePrintedTicketWaitsInTheSlot) {
    Build(1);
    Tap({-2, 2});
    EXPECT_FALSE(machine->firstClass);
    EXPECT_TRUE(Find("Machine/Second class").ActiveSelf());
    EXPECT_FALSE(Find("Machine/First class").ActiveSelf());
    Tap({-4, 2});
    EXPECT_TRUE(machine->firstClass) << "the other arrow switches back";
    Tap({-3, 0});
    // An ASSERT, since the lines below dereference the ticket.
    ASSERT_TRUE(machine->draggableEntered);
    EXPECT_EQ(machine->draggableEntered->Owner().Name(), "First ticket 0");
    EXPECT_FALSE(PrintWorks()) << "one ticket at a time";
    RunFor(0.9f);
    // The slot is the machine's moveHereSecond, (3, 1), for a first-class ticket too. The finger
    // then presses at the measured position, so it surely lands on the ticket.
    const Vec2 slot = machine->draggableEntered->WorldPosition();
    EXPECT_NEAR(slot.x, 3, 0.05f);
    EXPECT_NEAR(slot.y, 1, 0.05f);
    Press(slot);
    DragTo(slot + Vec2{-2, 0});
    Release();
    EXPECT_TRUE(PrintWorks()) << "picking the ticket up frees the button";
}

// The single first-class ticket is printed and dragged away, so the next print finds the spawner
// empty.
TEST_F(TicketMachine, AnEmptySpawnerLeavesThePrintButtonWorking) {
    Build(1);
    Tap({-3, 0});
    RunFor(0.9f);
    const Vec2 slot = machine->draggableEntered->WorldPosition();
    Press(slot);
    DragTo(slot + Vec2{-2, -2});
    Release();
    Tap({-3, 0}); // the first class has no ticket left
    // A print that yields nothing leaves draggableEntered on the previous ticket, so it is the
    // name and not a null pointer that shows no new one came.
    EXPECT_EQ(machine->draggableEntered->Owner().Name(), "First ticket 0");
    EXPECT_TRUE(PrintWorks()) << "nothing came out, so nothing waits to be picked up";
    Tap({-2, 2});
    Tap({-3, 0});
    EXPECT_EQ(machine->draggableEntered->Owner().Name(), "Second ticket") << "the second class still prints";
}

class Trucks : public HallProps {
protected:
    Trucks() {
        // All three trucks start at rightPos, x = 5. Equal bounds in waitTime fix the random wait
        // at 0.5 seconds, which makes the timings in these tests predictable.
        Room(R"(
- name: Trucks
  MWCAirportTrucksInBG: {trucks: [./A, ./B, ./C], waitTime: [0.5, 0.5], timeToMove: 1, leftPos: -5, rightPos: 5,
                         rotateTime: 2, room: {RoomName: Main hall}}
  children:
    - {name: A, at: [5, 0], children: [{name: Body}, {name: Window}, {name: W1}, {name: W2}, {name: W3}, {name: W4}]}
    - {name: B, at: [5, 1], children: [{name: Body}, {name: Window}, {name: W1}, {name: W2}]}
    - {name: C, at: [5, 2], children: [{name: Body}, {name: Window}, {name: W1}]}
)");
        trucks = &Component<MWCAirportTrucksInBG>("Trucks");
    }
    float X(const char* truck) { return Find(std::string("Trucks/") + truck).GetTransform().Position().x; }
    // The sign of the local x scale is the facing: 1 at the start, -1 after a drive to the left.
    float Facing(const char* truck) { return Find(std::string("Trucks/") + truck).GetTransform().LocalScale().x; }
    MWCAirportTrucksInBG* trucks = nullptr;
};

TEST_F(Trucks, TheyDriveOnlyWhileTheCameraIsInTheirRoomOneChainAtATime) {
    RunFor(3.f);
    EXPECT_FLOAT_EQ(X("A") + X("B") + X("C"), 15) << "still outside their room";
    Enter("Main hall");
    Enter("Main hall"); // raised again after a load
    RunFor(1.6f);       // the pause after an imagined drive, then the random wait: one truck sets off
    int moving = 0;
    // The limit is a little under 5 so that rounding does not count as movement.
    for (const char* t : {"A", "B", "C"})
        moving += X(t) < 4.99f;
    EXPECT_EQ(moving, 1) << "one chain of drives, not two";
    RunFor(1.f);
    for (const char* t : {"A", "B", "C"}) {
        // `right` is indexed in the order of the trucks list, so 'C' - 'A' gives 2. A set flag
        // means the truck's next drive goes right, so its first one, to the left, has been made.
        if (trucks->right[static_cast<std::size_t>(t[0] - 'A')]) {
            EXPECT_NEAR(X(t), -5, 0.01f) << t << "'s first drive went left";
        }
    }
}

TEST_F(Trucks, LeavingTheRoomParksThemOnTheRightReadyToDriveLeftFacingAsAtTheStart) {
    Enter("Main hall");
    // MoveCar is called directly to set all three going at once; half a second later they are in
    // the middle of their one-second drives when the room changes.
    for (const char* t : {"A", "B", "C"})
        trucks->MoveCar(t[0] - 'A');
    RunFor(0.5f);
    Enter("Cockpit");
    for (const char* t : {"A", "B", "C"}) {
        EXPECT_FLOAT_EQ(X(t), 5) << t;
        EXPECT_FLOAT_EQ(Facing(t), 1) << t;
        EXPECT_FALSE(trucks->right[static_cast<std::size_t>(t[0] - 'A')]) << t;
    }
    RunFor(2.f);
    EXPECT_FLOAT_EQ(X("A"), 5) << "nothing drives outside the room";
    Enter("Main hall");
    trucks->MoveCar(0);
    RunFor(1.1f);
    // Had the flag for driving right survived the parking, this drive would have aimed at x = 5,
    // where the truck already stands.
    EXPECT_NEAR(X("A"), -5, 0.01f) << "the next drive goes left, not on the spot";
    EXPECT_FLOAT_EQ(Facing("A"), -1);
}

TEST_F(HallProps, TheSocketsByNameTurnWhatTheyKnowAndThrowOutTheRest) {
    Room(R"(
- name: Hook
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Airport\Hook}, maxAcceptedItems: -1}
  MWCAirportRotateInSocketByName: {namesList: [Cap, CapRed], rotateList: [10, 30]}
- {name: CapRed1, use: toys/draggable, at: [-4, 0], with: {id: 20930, picture: "emoji:🧢", tags: [{socketTag: {name: Airport\Hook}}]}}
- {name: Scarf, use: toys/draggable, at: [4, 0], with: {id: 20931, picture: "emoji:🧣", tags: [{socketTag: {name: Airport\Hook}}]}}
)");
    auto& hook = *Find("Hook").Get<Core::MWSocket>();
    // The name CapRed1 equals neither list entry but matches both Cap and CapRed, so 10 and 30
    // degrees are both candidates.
    hook.Receive(Thing("CapRed1"), false, true);
    Frames(2);
    EXPECT_NEAR(Thing("CapRed1").GetTransform().EulerAngles().z, 30, 0.01f) << "the later match wins";
    hook.Receive(Thing("Scarf"), false, true);
    Frames(2);
    EXPECT_FALSE(hook.Contains(Thing("Scarf"))) << "a name it does not know is thrown out";
    EXPECT_TRUE(Find("Hook").Get<MWCAirportRotateInSocketByName>()->hasToDiscard);
}

TEST_F(HallProps, ClocksShowARandomTimeFromTheStartAndShopSignsComeBackToRest) {
    Room(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportClocks: {}
  children: [{name: Hour}, {name: Minute}]
- name: Shop
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSouvenirShopIcon: {time: 0.1, rotate: 20, moveLeft: [-4.5, 0.2, 0], moveRight: [-3.5, 0.2, 0], bag: ./Bag}
  children: [{name: Bag}]
- name: Scale sign
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportWeighingMachineIcon: {time: 0.2, arrowRot: 0.25, bagPosDown: -0.5, bag: ./Bag, arrow: ./Arrow}
  children: [{name: Bag}, {name: Arrow}]
)");
    RunFor(1.1f);
    auto& clock = Component<MWCAirportClocks>("Clock");
    // The hand turns clockwise, which is negative z, while the angle is read from 0 to 360. A
    // minuteRotation of 0.25 therefore gives 270, and fmod turns the 360 of a zero rotation into
    // 0.
    EXPECT_NEAR(Find("Clock/Minute").GetTransform().EulerAngles().z, std::fmod(360 - clock.minuteRotation * 360, 360),
                0.5f)
        << "the hands turned before any tap";
    Tap({-4, 0});
    RunFor(0.4f);
    EXPECT_NE(Find("Shop/Bag").GetTransform().Position().x, -4);
    RunFor(0.6f);
    EXPECT_NEAR(Find("Shop/Bag").GetTransform().Position().x, -4, 0.001f);
    EXPECT_NEAR(Find("Shop/Bag").GetTransform().EulerAngles().z, 0, 0.001f);
    Tap({4, 0});
    RunFor(0.15f);
    // The bag rests at y = 0 and bagPosDown is -0.5, so anything below -0.4 is more than four
    // fifths of the way down.
    EXPECT_LT(Find("Scale sign/Bag").GetTransform().Position().y, -0.4f) << "the bag sinks onto the scale";
    RunFor(0.4f);
    EXPECT_NEAR(Find("Scale sign/Bag").GetTransform().Position().y, 0, 0.001f);
    const float arrow = Find("Scale sign/Arrow").GetTransform().EulerAngles().z;
    // A rest angle a hair below zero reads as nearly 360, so both ends of the range count as back
    // at rest.
    EXPECT_TRUE(arrow < 0.01f || arrow > 359.99f) << arrow;
}

} // namespace
} // namespace Mirrowen::Locations::Testing
