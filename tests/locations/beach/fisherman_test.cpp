// The fisherman's spot: a seated figure with a rod casts when the scene asks, waits and reels a fish up;
// taking the fish off casts again; picking up the rod, a save or the figure leaving the screen puts the rod to rest and
// ends the cycle.
#include <gtest/gtest.h>

#include <string_view>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beach/beach/fisherman.hpp"
#include "locations/beach/beach_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// A man seated on the spot with the fisherman's rod in his right hand; the pool gives a fish, then another.
constexpr const char* FishermanRoom = R"(
- name: Fisherman's spot
  at: [-4, -2.4]
  MWClickSpawner: {poolTransform: ./Pool}
  MWCBeachFishermanManager: {}
  children:
    - name: Stool
      use: toys/socket
      with: {id: 820, tag: Default\CharSitArea, size: [1.4, 1.2]}
      children:
        - name: Man
          use: characters/man
          children:
            - name: Sprites
              children:
                - name: Right hand
                  children: [{name: fishing_rod, use: beach/fisherman_rod, with: {id: 821, catch_id: 822}}]
    - name: Pool
      children:
        - {name: Fish, use: beach/catch, with: {id: 823, picture: "emoji:🐟"}}
        - {name: Other fish, use: beach/catch, with: {id: 824, picture: "emoji:🐠"}}
)";

class FishermanTest : public BeachTest {
protected:
    // The hook's resting height is noted before any cast, and Below measures every depth from it.
    // A cast started in here would shift all the depths the tests expect.
    FishermanTest() {
        Room(FishermanRoom);
        fisherman = &Component<MWCBeachFishermanManager>("Fisherman's spot");
        hook = &Named("fishing_rod").GetTransform().Find("Sprites/Line/Hook")->Owner().GetTransform();
        rest = hook->LocalPosition().y;
    }
    // Positive when the hook is lower than at rest, so a cast makes it grow and reeling in makes
    // it shrink.
    float Below() { return rest - hook->LocalPosition().y; }
    bool Out(const char* name) { return Named(name).ActiveInHierarchy(); }
    MWCBeachFishermanManager* fisherman = nullptr;
    Engine::Transform* hook = nullptr;
    float rest = 0;
};

TEST_F(FishermanTest, ACastGoesDownWaitsAndReelsAFishUpHangingHeadDown) {
    ASSERT_TRUE(fisherman->Rod()) << "the rod in the hand is taken up";
    EXPECT_TRUE(Named("fishing_rod").GetTransform().Find("Sprites/Line")->Owner().ActiveSelf());
    RunFor(1);
    EXPECT_FLOAT_EQ(Below(), 0) << "nothing casts before the scene asks";
    fisherman->GoFishing();
    // The cast goes down 2.8 in one second, so half a second gives 1.4.
    RunFor(0.5f);
    EXPECT_NEAR(Below(), 1.4f, 0.05f);
    RunFor(0.55f);
    EXPECT_NEAR(Below(), 2.8f, 1e-3f);
    EXPECT_TRUE(fisherman->Waiting());
    // The wait lasts about 3 s after the 1 s cast, so the fish is due near 4 s. This ends at 3.95
    // s, just before it, and the next step at 4.15 s, just after.
    RunFor(2.9f);
    EXPECT_FALSE(Out("Fish"));
    RunFor(0.2f);
    ASSERT_TRUE(Out("Fish"));
    RunFor(1);
    // The hook is not reeled all the way in: it rises by 1 from 2.8 and stays 1.8 below its rest
    // with the catch on it.
    EXPECT_NEAR(Below(), 1.8f, 1e-3f);
    MWDraggableObject& fish = Thing("Fish");
    EXPECT_TRUE(fisherman->FishSocket()->Contains(fish));
    EXPECT_NEAR(fish.GetTransform().LocalEulerAngles().z, 270, 0.01f);
    EXPECT_NEAR(fisherman->FishSocket()->WorldPositionY(), hook->Position().y, 1e-3f) << "the catch hangs at the hook";
}

TEST_F(FishermanTest, TakingTheFishOffCastsAgainAtOnce) {
    fisherman->GoFishing();
    // One second of casting, about three of waiting and one of reeling make 5, so at 5.1 s the
    // fish hangs in the socket.
    RunFor(5.1f);
    MWDraggableObject& fish = Thing("Fish");
    ASSERT_TRUE(fisherman->FishSocket()->Contains(fish));
    Press(fish.WorldPosition());
    DragTo(fish.WorldPosition() + Vec2{2, 0}, 4);
    EXPECT_TRUE(Held(fish)) << "the fisherman's fish stays in the hand";
    // A hook with a fish on it stays at 1.8, so anything deeper shows that a new cast has begun
    // while the finger still holds the fish.
    EXPECT_GT(Below(), 1.85f) << "going down again";
    Release();
    // The new cast starts from 1.8 and has at most a second to go, then comes the wait of about 3
    // s, so the second fish of the pool is out by now.
    RunFor(4.1f);
    EXPECT_TRUE(Out("Other fish"));
}

TEST_F(FishermanTest, PickingUpTheRodSnapsTheHookBackDropsTheFishAndEndsTheCycle) {
    fisherman->GoFishing();
    RunFor(5.1f);
    MWDraggableObject& fish = Thing("Fish");
    ASSERT_TRUE(fisherman->FishSocket()->Contains(fish));
    MWDraggableObject& rod = Thing("fishing_rod");
    Press(rod.WorldPosition() + Vec2{0.3f, 0.3f});
    DragTo({4, 0});
    EXPECT_FALSE(fisherman->Rod());
    EXPECT_FLOAT_EQ(Below(), 0);
    EXPECT_FALSE(rod.GetTransform().Find("Sprites/Line")->Owner().ActiveSelf());
    // Looking for a socket among the parents covers the rod's own and any other the fish might
    // have landed in.
    EXPECT_FALSE(fish.GetTransform().GetInParent<MWSocket>()) << "the fish dropped";
    Release();
    // Six seconds are more than the 4 s a cast and its wait need. A fish that drops because the
    // rod was taken must not count as one taken off, which would cast again.
    RunFor(6);
    EXPECT_FLOAT_EQ(Below(), 0) << "no cast came of the dropped fish";
    EXPECT_FALSE(Out("Other fish"));
}

TEST_F(FishermanTest, ASaveDuringTheWaitCancelsTheCatchUntilTheFigureComesBackIntoView) {
    fisherman->GoFishing();
    // Two seconds in, the cast is over and about 2 s of the wait remain.
    RunFor(2);
    ASSERT_TRUE(fisherman->Waiting());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(fisherman->Waiting());
    EXPECT_FALSE(fisherman->Rod());
    EXPECT_FLOAT_EQ(Below(), 0);
    // Longer than what was left of the wait, so a catch that had not been cancelled would have
    // come out.
    RunFor(3);
    EXPECT_FALSE(Out("Fish"));
    auto& man = Component<MWECharacterController>("Man");
    // The event is raised by hand with the doll itself as its argument, in place of moving the
    // view away and back. The save had put the rod to rest, and this makes the spot take it up
    // again.
    man.OnBecameVisible.Raise(Ref<Core::MWBehaviour>(&man));
    EXPECT_TRUE(fisherman->Rod()) << "taken up again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
