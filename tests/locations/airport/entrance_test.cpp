// The entrance under real touches: the sliding doors, the light switch and its sign, the chase light, the poster
// billboard and the globe.
#include <gtest/gtest.h>

#include <functional>

#include "airport_fixture.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "locations/airport/entrance/billboards.hpp"
#include "locations/airport/entrance/globe.hpp"
#include "locations/airport/entrance/lights.hpp"
#include "locations/airport/entrance/photo_sign.hpp"
#include "locations/airport/entrance/sliding_doors.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Each new look of a thing over a time, with the time it came.
std::vector<std::pair<double, std::string>> Changes(const std::function<std::string()>& look,
                                                    const std::function<void()>& frame, float seconds) {
    // The look at the start is the first entry, so the list is never empty: back() can be read at
    // once, and a thing that never changes gives one entry.
    std::vector<std::pair<double, std::string>> seen{{Engine::Now().time, look()}};
    const double end = Engine::Now().time + seconds;
    while (Engine::Now().time < end) {
        // The callback has to move the game's clock on, or the loop would not end. A look that
        // comes and goes within one call is missed, and times are exact to one call.
        frame();
        if (look() != seen.back().second)
            seen.emplace_back(Engine::Now().time, look());
    }
    return seen;
}

// The area accepts no items, so a thing only held over it is what works the doors. The leaves
// stand at x = -1 and x = 1 and slide 1.5 outwards, to -2.5 and 2.5. The tests read the lamps and
// the left leaf to tell open from shut.
class SlidingDoors : public AirportTest {
protected:
    SlidingDoors() {
        Room(R"(
- name: Doors
  MWCAirportDoorOpener: {Socket: /Area, greenLights: ./Green, redLights: ./Red, leftDoor: /Left, rightDoor: /Right,
                         clickableL: /Left, clickableR: /Right, myOpenedXPos: 1.5}
  children: [{name: Green}, {name: Red}]
- {name: Area, at: [0, -2.5], layer: 8, BoxCollider2D: {size: [4, 2], isTrigger: true}, MWSocket: {socketTag: {name: Airport\Doorway}, maxAcceptedItems: 0}}
- {name: Left, at: [-1, 1.5], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [1, 1.5], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Ball, use: toys/draggable, at: [-5, -3.4], with: {id: 20950, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Airport\Doorway}}]}}
- {name: Duck, use: toys/draggable, at: [5, -3.4], with: {id: 20951, picture: "emoji:🦆", size: [0.6, 0.6], tags: [{socketTag: {name: Airport\Doorway}}]}}
)");
        doors = &Component<MWCAirportDoorOpener>("Doors");
    }
    float LeftX() { return Find("Left").GetTransform().Position().x; }
    // Green and Red each ask for one lamp on and the other off, so with both on or both out
    // neither is true; the first test would record that as a question mark.
    bool Green() { return Find("Doors/Green").ActiveSelf() && !Find("Doors/Red").ActiveSelf(); }
    bool Red() { return !Find("Doors/Green").ActiveSelf() && Find("Doors/Red").ActiveSelf(); }
    // Lifted and held over the area in front of the doors, or carried out again.
    void CarryIn(const char* thing) {
        // The finger stays down afterwards, since the thing has to be held over the area; CarryOut
        // drags on with the same press and lets go.
        Press(Thing(thing).WorldPosition());
        DragTo({0, -2.5f});
    }
    void CarryOut(Vec2 to) {
        DragTo(to);
        Release();
    }
    MWCAirportDoorOpener* doors = nullptr;
};

TEST_F(SlidingDoors, TheyStayOpenUntilTheLastCarriedThingHasLeftThenWarnAndShut) {
    EXPECT_TRUE(Red());
    CarryIn("Ball");
    RunFor(0.6f);
    EXPECT_TRUE(Green());
    EXPECT_NEAR(LeftX(), -2.5f, 0.01f);
    EXPECT_FALSE(Find("Left").Get<Engine::Collider2D>()->Enabled()) << "an open leaf cannot be tapped";
    CarryOut({-5, 0});
    // Starts while the doors are still open, so the first entry is the steady green. Four seconds
    // cover the pause, the flashes and the slide shut.
    const auto seen = Changes([&] { return std::string(Green() ? "G" : Red() ? "R" : "?"); }, [&] { Frames(1); }, 4);
    std::string looks;
    for (const auto& [time, look] : seen)
        looks += look;
    EXPECT_EQ(looks, "GRGRGR") << "open, then the warning flashes red, green, red, green, red";
    ASSERT_EQ(seen.size(), 6u);
    // The ball leaves the area on its way to x = -5, before the first time is noted, so the pause
    // measured here can be shorter than the doors' own.
    EXPECT_GT(seen[1].first - seen[0].first, 1.7) << "a pause before the warning";
    // Starts at 2 because the step from entry 0 to entry 1 is the pause; the four steps left are
    // the flashes.
    for (std::size_t i = 2; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i].first - seen[i - 1].first, 0.2, 0.02);
    EXPECT_NEAR(LeftX(), -1, 0.01f);
    EXPECT_TRUE(Find("Left").Get<Engine::Collider2D>()->Enabled());
    EXPECT_EQ(doors->characterCount, 0);
}

// The duck is a second thing, so the doors must answer to anything held over the area and not just
// to the one that opened them.
TEST_F(SlidingDoors, ACarriedThingComingBackWhileTheyFlashKeepsThemOpen) {
    CarryIn("Ball");
    CarryOut({-5, 0});
    // Past the pause of more than 1.7 s and inside the flashes, which take 0.8 s from the first
    // red to the last.
    RunFor(2.3f);
    CarryIn("Duck");
    // Longer than the rest of the closing would need, so a closing that was not called off would
    // have shut the leaves by now.
    RunFor(2.f);
    EXPECT_TRUE(Green());
    EXPECT_NEAR(LeftX(), -2.5f, 0.01f) << "never shut";
    EXPECT_TRUE(doors->opened);
}

// A tap opens the doors with nothing over the area. If the closing that follows counted someone
// out, the count would be off by one, and the ball's visit in and out would not end at 0.
TEST_F(SlidingDoors, ATapOpensThemAndTheyShutByThemselvesAndTheCountNeverGoesBelowNought) {
    Tap({1, 1.5f});
    RunFor(0.6f);
    EXPECT_TRUE(Green());
    EXPECT_NEAR(Find("Right").GetTransform().Position().x, 2.5f, 0.01f);
    RunFor(5.f); // two seconds open, then the close sequence
    EXPECT_TRUE(Red());
    EXPECT_NEAR(LeftX(), -1, 0.01f);
    CarryIn("Ball");
    // Frames pass on both sides of the carry out, so that coming in and leaving are each noticed.
    Frames(2);
    CarryOut({-5, 0});
    Frames(2);
    EXPECT_EQ(doors->characterCount, 0);
}

// The switch starts the sign through mannequinLights, and the sign does not start by itself; the
// row belongs to neither and runs from the start.
class Lights : public AirportTest {
protected:
    Lights() {
        Room(R"(
- name: Switch
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportLightStart: {lights: [./L1, ./L2, ./L3], onoffSound: sounds/tap, mannequinLights: /Sign}
  children: [{name: L1, active: false}, {name: L2, active: false}, {name: L3, active: false}]
- name: Sign
  MWCAirportPhotoSign: {lights: [./S0, ./S1, ./S2, ./S3, ./S4, ./S5, ./S6, ./S7], startOnAwake: false}
  children: [{name: S0, SpriteRenderer: {}}, {name: S1, SpriteRenderer: {}}, {name: S2, SpriteRenderer: {}},
             {name: S3, SpriteRenderer: {}}, {name: S4, SpriteRenderer: {}}, {name: S5, SpriteRenderer: {}},
             {name: S6, SpriteRenderer: {}}, {name: S7, SpriteRenderer: {}}]
- name: Row
  MWCAirportEntranceLights: {lights: [./R0, ./R1, ./R2, ./R3, ./R4, ./R5, ./R6, ./R7, ./R8, ./R9]}
  children: [{name: R0, active: false}, {name: R1, active: false}, {name: R2, active: false}, {name: R3, active: false},
             {name: R4, active: false}, {name: R5, active: false}, {name: R6, active: false}, {name: R7, active: false},
             {name: R8, active: false}, {name: R9, active: false}]
)");
    }
    // One character for each lamp, S0 first. The sign's lamps are switched by their renderers and
    // not by their objects, so Lamps could not read them.
    std::string Sign() {
        std::string s;
        for (int i = 0; i < 8; ++i)
            s += Find("Sign/S" + std::to_string(i)).Get<Engine::SpriteRenderer>()->Enabled() ? '1' : '0';
        return s;
    }
    std::string Lamps(const char* parent, const char* prefix, int n) {
        std::string s;
        // The switch's lamps are numbered from 1 and the row's from 0; the comparison adds 1 for
        // the prefix L, so three lamps read L1 to L3 and ten read R0 to R9.
        for (int i = 0; i < n; ++i)
            s += Find(std::string(parent) + "/" + prefix + std::to_string(i + (prefix[0] == 'L'))).ActiveSelf() ? '1'
                                                                                                                : '0';
        return s;
    }
};

TEST_F(Lights, TheSwitchFlickersTheLampsOnStartsTheSignAndPutsAllOutAtOnce) {
    Tap({0, 0});
    EXPECT_FALSE(Find("Switch").Get<Engine::Collider2D>()->Enabled()) << "no tap while they flicker";
    RunFor(0.75f); // three lamps, at most two flickers of a tenth each
    EXPECT_EQ(Lamps("Switch", "L", 3), "111");
    EXPECT_TRUE(Find("Switch").Get<Engine::Collider2D>()->Enabled());
    RunFor(0.35f); // the sign's first running light is under way
    EXPECT_NE(Sign(), "00000000");
    RunFor(1.f); // the switch sound is over
    Tap({0, 0});
    // No time is run after the tap, so going out must not flicker as coming on does.
    EXPECT_EQ(Lamps("Switch", "L", 3), "000");
    EXPECT_EQ(Sign(), "00000000");
    // A sign that had only been darkened, with its running light still going, would light a lamp
    // again within this second.
    RunFor(1.f);
    EXPECT_EQ(Sign(), "00000000") << "the program stopped";
}

TEST_F(Lights, TheSignsRunningLightEndsOnTheLastThreeAndTheNextPutsThemOutOneByOne) {
    // The entrance's own pause between steps: with none, a lamp put out and the next lit show in one frame.
    Component<MWCAirportPhotoSign>("Sign").delay = 0.05f;
    Component<MWCAirportPhotoSign>("Sign").StartLights();
    std::vector<std::string> looks;
    // The first look is taken before any frame runs, so StartLights itself must light the first
    // lamp.
    for (const auto& [time, look] : Changes([&] { return Sign(); }, [&] { Frames(1); }, 3.2f))
        looks.push_back(look);
    // Up to the last three, the next lamp is lit before the hindmost goes out, so looks with four
    // lit stand between those with three: 11110000, then 01110000. In the next run both happen in
    // one frame: from 00000111 lamp S0 comes on as S5 goes out, giving 10000011.
    const std::vector<std::string> expected = {
        "10000000", "11000000", "11100000", "11110000", "01110000", "01111000", "00111000", "00111100", "00011100",
        "00011110", "00001110", "00001111", "00000111", // three run along and the last three
                                                        // stay
        "10000011", "11000001", "11100000"};            // the next run puts them out one by one
    // One look more than the sixteen compared: the range below then stays within the list, and the
    // light is seen to go on after them.
    ASSERT_GE(looks.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(looks.begin(), looks.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(Lights, TheChaseLightRunsUpAndBackEveryEightSecondsWithTenLamps) {
    // 9.5 s hold one whole round of 8 s and the start of the next, so the first lamp is seen alone
    // a third time.
    const auto seen = Changes([&] { return Lamps("Row", "R", 10); }, [&] { Frames(1); }, 9.5f);
    std::vector<double> firstLamp;
    for (const auto& [time, look] : seen)
        if (look == "1000000000")
            firstLamp.push_back(time);
    ASSERT_EQ(firstLamp.size(), 3u) << "on from the start, the last one lit on the way back, on again";
    EXPECT_NEAR(firstLamp[2] - firstLamp[0], 8, 0.1) << "4 phases of 1 s and ten tenths";
    bool allOn = false;
    for (const auto& [time, look] : seen)
        allOn = allOn || look == "1111111111";
    EXPECT_TRUE(allOn);
    EXPECT_EQ(seen[seen.size() / 2].second.size(), 10u);
}

class Billboard : public AirportTest {
protected:
    // Must come first in a test, as board is null until then. For three posters the list reads
    // ./Ad 0, ./Ad 1, ./Ad 2, and the same names become the billboard's children.
    void Build(int posters) {
        std::string ads, list;
        for (int i = 0; i < posters; ++i) {
            ads += "    - {name: Ad " + std::to_string(i) + "}\n";
            list += std::string(i ? ", " : "") + "./Ad " + std::to_string(i);
        }
        Room(R"(
- name: Billboard
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportBillboardImageChange: {ads: [)" +
             list + R"(], shownPos: [0, 0, 0], parkedPos: [0, 3, 0], outY: -3}
  children:
)" + ads);
        board = &Component<MWCAirportBillboardImageChange>("Billboard");
    }
    MWCAirportBillboardImageChange* board = nullptr;
};

TEST_F(Billboard, EachTapScrollsInAnotherPosterAndATapDuringTheScrollDoesNothing) {
    Build(3);
    for (int round = 0; round < 6; ++round) {
        // Which poster comes next is left open; the test asks only that it is not the one shown
        // before the tap.
        const int before = board->index;
        Tap({0, 0});
        RunFor(0.5f);
        Tap({0, 0}); // too soon
        // With the half second above this makes 1.7 s, by which the scroll has to be over, so that
        // the next round's tap is taken.
        RunFor(1.2f);
        EXPECT_NE(board->index, before);
        EXPECT_NEAR(Find("Billboard/Ad " + std::to_string(board->index)).GetTransform().Position().y, 0, 0.01f);
        // Out at y = -3 is only where the scroll ends; the poster must then be put back to y = 3,
        // above the board, ready to come in again.
        EXPECT_NEAR(Find("Billboard/Ad " + std::to_string(before)).GetTransform().Position().y, 3, 0.01f)
            << "the poster scrolled out waits parked";
    }
}

TEST_F(Billboard, ASinglePosterIgnoresTheTap) {
    Build(1);
    Tap({0, 0});
    RunFor(2.f);
    EXPECT_EQ(board->index, 0);
    EXPECT_NEAR(Find("Billboard/Ad 0").GetTransform().Position().y, 0, 0.01f);
    // The tap that changed nothing must not leave the board closed to later ones.
    EXPECT_TRUE(Find("Billboard").Get<Engine::Collider2D>()->Enabled());
}

// The run is 12 units in 4 s, so the globe moves 3 units a second; the distances below follow from
// that.
TEST_F(AirportTest, TheGlobeKeepsItsSpeedFromWhereverItStopsAndRestsInAnotherRoom) {
    Room(R"(
- name: Globe stand
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportGlobeMover: {globe: /Globe, spawnPos: [-6, 2, 0], endPos: [6, 2, 0], maxTurnTime: 4, room: {RoomName: Entrance}}
- {name: Globe, at: [-6, 2]}
)");
    auto x = [&] { return Find("Globe").GetTransform().Position().x; };
    // Calls the camera's room change directly with nothing but a name, so no camera movement takes
    // up time in the figures.
    auto enter = [&](const char* name) {
        Core::RoomInformations info;
        info.RoomName = name;
        camera->onRoomChanged(info);
    };
    Tap({0, 0});
    // Four sixtieths of a second are left for the frames of the tap. Even if the tap took none,
    // the globe would stand at -6 + 3 * 1.93, about -0.2, within the 0.3 allowed.
    RunFor(2.f - 4 / 60.f);
    EXPECT_NEAR(x(), 0, 0.3f) << "half the run in half the time";
    Tap({0, 0}); // stopped halfway
    RunFor(1.f);
    // Read after a second at rest and used as the new start, since the globe may have moved a
    // little during the tap that stopped it.
    const float stopped = x();
    EXPECT_NEAR(stopped, 0, 0.5f);
    Tap({0, 0});
    RunFor(1.f);
    // If the rest of the run, about 6 units, were given the full 4 s again, the globe would cover
    // only 1.5 units here and not 3.
    EXPECT_NEAR(x(), stopped + 3, 0.3f) << "the same speed on the rest of the run";
    enter("Main hall");
    const float left = x();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(x(), left) << "it rests while the camera is away";
    enter("Entrance");
    // From about 3 the globe would reach 7.5 in this time. The run ends at 6, so it goes on from
    // -6 to about -4.5; a globe that halted at the end would stand to the right of where it was
    // left.
    RunFor(1.5f);
    EXPECT_LT(x(), left) << "past the end it starts again from the left";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
