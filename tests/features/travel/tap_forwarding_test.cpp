#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "features/travel/travel_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The map's ground over four pins of the travel fixture's apps (this one, an installed one, a published one and one
// the table lacks), each the spot of its own handler as the shipped pin is, and one spot standing for two editions.
constexpr const char* Ground = R"(
- name: Ground
  layer: 8
  BoxCollider2D: {size: [14, 9], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  GPSForwardClickableTap: {minRadius: 1.5}
  children:
    - {name: House, use: travel/pin, at: [-4, -1], with: {app: org.mirrowen.house, name: House, picture: "emoji:🏡"}}
    - {name: Trip town, use: travel/pin, at: [4, -1], with: {app: org.mirrowen.triptown, name: Trip town, picture: "emoji:🏘️"}}
    - {name: Airport, use: travel/pin, at: [0, 3], with: {app: org.mirrowen.airport, name: Airport, picture: "emoji:✈️"}}
    - {name: Castle, use: travel/pin, at: [-4, 3], with: {app: org.mirrowen.castle, name: Castle, picture: "emoji:🏰"}}
    - name: Two editions
      at: [4, 3]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      GPSMapGameHandler: {gameButton: ., paidGame: ../House, freeGame: ../Trip town}
)";

class TapForwardingTest : public TravelTest {
protected:
    void SetUp() override {
        GPSAppHandler::GetInstalledApplications();
        Room(Ground);
        RunFor(0.2f);
        for (const char* name : {"House", "Trip town", "Airport", "Castle"}) {
            auto& pin = Find(std::string("Ground/") + name);
            pin.Get<GPSMapGame>()->onPressed.Add(&pin, [this, name] { pressed.emplace_back(name); });
        }
    }
    GPSMapGame* Pin(const char* name) { return Find(std::string("Ground/") + name).Get<GPSMapGame>().Get(); }

    std::vector<std::string> pressed;
};

// A quick tap on a pin, or on the ground closer to it than the radius, presses that pin once; anywhere else, nothing.
TEST_F(TapForwardingTest, AQuickTapPressesTheNearestPinWithinTheRadius) {
    const struct {
        Vec2 at;
        std::vector<std::string> pressed;
    } cases[] = {
        {{-4, -1}, {"House"}},    // on the pin itself
        {{-2.8f, -1}, {"House"}}, // on the ground beside it
        {{3, 0}, {"Trip town"}},  // diagonally, 1.41 away
        {{-2.5f, -1}, {}},        // exactly at the radius
        {{0, -1}, {}},            // between pins, far from each
        {{-2, 2.2f}, {}},         // 2.15 from the airport and from the castle
    };
    for (const auto& c : cases) {
        pressed.clear();
        Tap(c.at);
        RunFor(0.3f);
        EXPECT_EQ(pressed, c.pressed) << c.at.x << ", " << c.at.y;
    }
}

// A press held too long or a finger that moves (a pan) is no tap.
TEST_F(TapForwardingTest, AHeldOrMovedPressIsNotForwarded) {
    Engine::TouchScript::Down(1, Pixel({-2.8f, -1}));
    RunFor(0.25f);
    Engine::TouchScript::Up(1, Pixel({-2.8f, -1}));
    Frames(1);
    Engine::TouchScript::Down(1, Pixel({-2.8f, -1}));
    Frames(1);
    Engine::TouchScript::Move(1, Pixel({-2.8f, -0.6f}));
    Frames(1);
    Engine::TouchScript::Up(1, Pixel({-2.8f, -0.6f}));
    Frames(1);
    EXPECT_TRUE(pressed.empty());
}

// One spot for two editions picks the free one when installed, or when the paid one is not installed and the free
// one is published; otherwise the paid one. A tap on the spot presses the chosen pin.
TEST_F(TapForwardingTest, TwoEditionsBehindOneSpotChooseTheRightPin) {
    GPSMapGameHandler& spot = *Find("Ground/Two editions").Get<GPSMapGameHandler>();
    const struct {
        const char *paid, *free, *chosen;
    } cases[] = {
        {"House", "Trip town", "Trip town"}, // both installed
        {"House", "Castle", "House"},        // only the paid one installed
        {"Castle", "Airport", "Airport"},    // neither installed, the free one published
        {"Airport", "Castle", "Airport"},    // neither installed nor the free one published
        {nullptr, "Airport", "Airport"},     // no paid edition
    };
    for (const auto& c : cases) {
        spot.paidGame = Ref<GPSMapGame>(c.paid ? Pin(c.paid) : nullptr);
        spot.freeGame = Ref<GPSMapGame>(Pin(c.free));
        EXPECT_EQ(spot.Chosen().Get(), Pin(c.chosen)) << (c.paid ? c.paid : "no paid edition") << " / " << c.free;
    }
    spot.paidGame = Ref<GPSMapGame>(Pin("House"));
    spot.freeGame = Ref<GPSMapGame>(Pin("Trip town"));
    Tap({4, 3});
    EXPECT_EQ(pressed, std::vector<std::string>{"Trip town"});
}

} // namespace
} // namespace Mirrowen::Features::Testing
