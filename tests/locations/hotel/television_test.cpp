// The guest room's television: a tap switches it on and off, the channels come round in turn, a remote moved in
// front of it switches it on and a while after it is let go off again, and a remote with its own logic drives it.
#include <gtest/gtest.h>

#include "locations/hotel/guest_room/television.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Television = R"(
- name: Television
  at: [1, 1]
  layer: 8
  BoxCollider2D: {size: [2.4, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCTv:
    tvOnSound: sounds/switch_click
    tvOffSound: sounds/tap_off
    channelSwitchSound: sounds/knob_click
    channelOne: ./One
    channelTwo: ./Two
    channelThreePart: ./Three/Stars
    channelSound: [sounds/tv_show, sounds/fish_blub, sounds/music_box]
    rremote: {_target: /Remote, _typeId: "Game:Mirrowen.Core.MWDraggableObject"}
  children:
    - {name: Set, SpriteRenderer: {sprite: "emoji:📺"}}
    - {name: One, active: false, Animator: {}}
    - {name: Two, active: false, Animator: {}}
    - name: Three
      active: false
      children: [{name: Stars, MWEInstantiateParticleSystem: {sprite: "emoji:⭐"}}]
- {name: Remote, use: toys/draggable, at: [-4, -3], with: {id: 74530, picture: "emoji:📱", size: [0.8, 0.8]}}
- {name: Little remote, use: toys/draggable, at: [-2, -3], with: {id: 74531, picture: "emoji:📱", size: [0.8, 0.8]}, MWCRemote: {tv: /Television}}
)";

class TelevisionTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Television);
        Frames(3);
    }
    MWCTv& Tv() { return Component<MWCTv>("Television"); }
    void TapSet() { Tap({1, 1}); }
    // Holds the remote and moves it to x, a little at a time.
    void MoveRemote(const char* remote, float x) {
        Press(Component<MWDraggableObject>(remote).WorldPosition());
        DragTo({x, -1});
    }
};

TEST_F(TelevisionTest, TapsSwitchItOnAndOffAndTheChannelsComeRoundInTurn) {
    EXPECT_FALSE(Tv().isOn);
    EXPECT_EQ(Tv().ShownChannel(), -1);
    for (int channel : {0, 1, 2, 0}) {
        SCOPED_TRACE(channel);
        TapSet();
        EXPECT_TRUE(Tv().isOn);
        EXPECT_EQ(Tv().ShownChannel(), channel);
        EXPECT_TRUE(Playing(Tv().channelSound[static_cast<std::size_t>(channel)]));
        TapSet();
        EXPECT_FALSE(Tv().isOn);
        EXPECT_EQ(Tv().ShownChannel(), -1);
        EXPECT_FALSE(Playing(Tv().channelSound[static_cast<std::size_t>(channel)]));
    }
}

TEST_F(TelevisionTest, ARemoteMovedInFrontSwitchesItOnAndLetGoItGoesOffLater) {
    // Beyond the set, the remote reaches nothing.
    Thing("Remote").SetWorldPosition({4, -3});
    Frames(2);
    MoveRemote("Remote", 5);
    RunFor(1.5f);
    EXPECT_FALSE(Tv().isOn);
    Release();
    MoveRemote("Remote", -3);
    RunFor(1.2f);
    EXPECT_TRUE(Tv().isOn);
    EXPECT_EQ(Tv().ShownChannel(), 0);
    Release();
    RunFor(4.5f);
    EXPECT_TRUE(Tv().isOn);
    RunFor(1);
    EXPECT_FALSE(Tv().isOn);
}

TEST_F(TelevisionTest, WhileTheRemoteIsHeldTheSetHopsToTheNextChannelEveryFewSeconds) {
    MoveRemote("Remote", -3);
    RunFor(1.2f);
    ASSERT_EQ(Tv().ShownChannel(), 0);
    // Moved again, it hops 2 s later; held still after that, every 5 s.
    DragTo({-3.5f, -1}, 4);
    RunFor(1.8f);
    EXPECT_EQ(Tv().ShownChannel(), 0);
    RunFor(0.3f);
    EXPECT_EQ(Tv().ShownChannel(), 1);
    RunFor(4.8f);
    EXPECT_EQ(Tv().ShownChannel(), 1);
    RunFor(0.3f);
    EXPECT_EQ(Tv().ShownChannel(), 2);
    // Let go, it hops no more and goes off.
    Release();
    RunFor(4.8f);
    EXPECT_EQ(Tv().ShownChannel(), 2);
    RunFor(0.3f);
    EXPECT_FALSE(Tv().isOn);
}

TEST_F(TelevisionTest, ATapWhileTheSwitchOffWaitsSwitchesItOffAtOnceForGood) {
    MoveRemote("Remote", -3);
    RunFor(1.2f);
    Release();
    RunFor(1);
    TapSet();
    EXPECT_FALSE(Tv().isOn);
    // The switch-off it cancelled does not come; a tap switches it on and it stays on.
    TapSet();
    RunFor(5);
    EXPECT_TRUE(Tv().isOn);
}

TEST_F(TelevisionTest, TheRemoteOfItsOwnDrivesTheSetAndLetGoSwitchesItOffEvenWhenOff) {
    auto& remote = Component<MWCRemote>("Little remote");
    // Let go at once: the set is off, yet the remote switches it off in 5 s, with the off sound.
    MoveRemote("Little remote", -3);
    Release();
    RunFor(4.9f);
    EXPECT_FALSE(Playing(Tv().tvOffSound));
    RunFor(0.15f);
    EXPECT_FALSE(remote.isOn);
    EXPECT_TRUE(Playing(Tv().tvOffSound));
    MoveRemote("Little remote", -3);
    RunFor(1.2f);
    EXPECT_TRUE(remote.isOn);
    EXPECT_GE(Tv().ShownChannel(), 0);
    // The set's own word is not touched by the remote.
    EXPECT_FALSE(Tv().isOn);
    Release();
    RunFor(5.2f);
    EXPECT_FALSE(remote.isOn);
    EXPECT_EQ(Tv().ShownChannel(), -1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
