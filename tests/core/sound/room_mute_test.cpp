/*
 * Checks the counted mute of the current room: RoomMuteBehaviour gives out handles, and the room
 * is silent while at least one is held. Each test takes and disposes handles around the game's
 * start, a room change or an object's activation.
 */
#include <gtest/gtest.h>

#include "core/sound/room_mute.hpp"
#include "core/sound/spine_fixture.hpp"

namespace Mirrowen::Core {
namespace {

using RoomMuteTest = Testing::SpineTest;

TEST_F(RoomMuteTest, AHandleTakenBeforeTheStartMutesOnceTheGameHasStarted) {
    // Taken before there is a game or a room to mute. The handle is remembered, and the mute
    // follows once the game has started, two frames after Game().
    RefCounter::Handle early = RoomMuteBehaviour::GetHandle();
    Game();
    EXPECT_FALSE(Room("Kitchen").muted);
    Frames(2);
    EXPECT_TRUE(Room("Kitchen").muted);
    early.Dispose();
    // A second Dispose must do nothing, or the count would drop below the handles really held.
    early.Dispose();
    EXPECT_FALSE(Room("Kitchen").muted);
    EXPECT_EQ(RoomMuteBehaviour::Counter().RefCount(), 0u);
}

TEST_F(RoomMuteTest, EveryHandleDropsWhatIsHeldAndOnlyTheLastReleaseUnmutes) {
    Game();
    Frames(2);
    RefCounter::Handle a = RoomMuteBehaviour::GetHandle();
    EXPECT_EQ(Camera().drops, 1);
    RefCounter::Handle b = RoomMuteBehaviour::GetHandle();
    EXPECT_EQ(Camera().drops, 2);
    a.Dispose();
    EXPECT_TRUE(Room("Kitchen").muted);
    b.Dispose();
    EXPECT_FALSE(Room("Kitchen").muted);
}

TEST_F(RoomMuteTest, TheLastReleaseUnmutesTheRoomItMutedAfterARoomChange) {
    Game();
    Frames(2);
    RefCounter::Handle a = RoomMuteBehaviour::GetHandle();
    // The room changes while `a` is held, so `b` mutes the Garden as well. The last release must
    // reach both rooms, not only the one that is current then.
    Camera().current = Ref<Testing::TestRoom>(&Room("Garden"));
    RefCounter::Handle b = RoomMuteBehaviour::GetHandle();
    EXPECT_TRUE(Room("Kitchen").muted);
    EXPECT_TRUE(Room("Garden").muted);
    a.Dispose();
    b.Dispose();
    EXPECT_FALSE(Room("Kitchen").muted);
    EXPECT_FALSE(Room("Garden").muted);
}

TEST_F(RoomMuteTest, AMuteObjectHoldsItsHandleWhileEnabled) {
    Game("- {name: Screen, active: false, MuteSoundBehaviour: {}}\n");
    Frames(2);
    Find("Screen").SetActive(true);
    EXPECT_TRUE(Room("Kitchen").muted);
    Find("Screen").SetActive(false);
    // The object is already inactive, so this must not release a second time.
    Find("Screen").SetActive(false);
    EXPECT_FALSE(Room("Kitchen").muted);
    EXPECT_EQ(RoomMuteBehaviour::Counter().RefCount(), 0u);
}

} // namespace
} // namespace Mirrowen::Core
