// The mission desk's air horn and the telephone's lamps under a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/control_room/air_horn.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sets up a horn at the middle of the room and a phone with its loose receiver, shared by two
// tests. The horn is driven through a simulated finger, while the phone test skips touch and calls
// the socket's Receive and Remove directly. Both let two frames pass after each step, so the
// components have updated before anything is asserted.
class Desk : public FireStationTest {
protected:
    Desk() {
        Room(R"(
- name: Horn
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationAirHorn: {sound: sounds/car_horn, flash: ./Blast}
  children: [{name: Blast, SpriteRenderer: {enabled: false}}]
- name: Phone
  at: [4, -2]
  use: toys/socket
  with: {id: 8101, tag: Default\Phone, size: [1, 1]}
  MWCFireStationPhoneIndicators: {indicatorOn: ./On, indicatorOff: ./Off}
  children: [{name: On, active: false}, {name: Off}]
- {name: Receiver, use: toys/draggable, at: [-4, -3], with: {id: 8102, picture: "emoji:📞", tags: [{socketTag: {name: Default\Phone}}]}}
)");
    }
};

TEST_F(Desk, TheHornTurnsWithTheFingerAndFallsQuietWhenLetGo) {
    auto horn = Find("Horn").Get<MWCFireStationAirHorn>();
    Press({0, 0});
    DragTo({2, 0}, 4);
    Frames(2);
    EXPECT_TRUE(horn->Sounding());
    // The horn's resting direction is straight down, so angles count from there: a finger at (2,
    // 0) gives 90 and one at (0, -2) gives 0.
    EXPECT_NEAR(Find("Horn").GetTransform().EulerAngles().z, 90, 1) << "pointing at the finger on its right";
    DragTo({0, -2}, 6);
    Frames(2);
    const float z = Find("Horn").GetTransform().EulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360, 360.f), 0, 1) << "and below it";
    Release();
    Frames(2);
    EXPECT_FALSE(horn->Sounding());
    EXPECT_FALSE(Find("Horn/Blast").Get<Engine::SpriteRenderer>()->Enabled());
}

TEST_F(Desk, ThePhoneLampsFollowTheReceiver) {
    auto socket = Find("Phone").Get<Core::MWSocket>();
    // The lamps work in opposition: Off is lit while the receiver sits in the socket, On while it
    // is out.
    socket->Receive(Thing("Receiver"));
    Frames(2);
    EXPECT_FALSE(Find("Phone/On").ActiveSelf());
    EXPECT_TRUE(Find("Phone/Off").ActiveSelf());
    socket->Remove(Thing("Receiver"));
    Frames(2);
    EXPECT_TRUE(Find("Phone/On").ActiveSelf());
    EXPECT_FALSE(Find("Phone/Off").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
