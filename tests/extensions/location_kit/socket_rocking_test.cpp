// Things that rock and sparkle at sockets of their tags, under real carrying: held over a crib, put into a hand,
// packed into a bag, sitting in a tray, passing over a hat.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/alive_at_sockets.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/wearables/mannequin.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Carries things to sockets, or hands them straight to one, and checks when their rotation and
// particles start and stop. Each test builds its own scene from YAML; the rattle tests share Crib,
// which also sets the rattle pointer that Turn and Sparkles read. A thing reacts when a socket's
// tag matches one listed in its behaviour, and what happens next depends on where that socket
// sits: a crib, a bag, a doll's hand, a mannequin's hand or a tray. Time moves only through the
// frame and touch helpers, so the order of holds, runs and checks is part of each test.
class SocketRocking : public LocationKitTest {
protected:
    // A crib socket at (3, 0) that takes rattles, and a rattle at (-3, 0) with sparkles.
    void Crib(const std::string& behaviour, float facing = 1, const std::string& more = "") {
        // The raw string keeps the backslash in tags such as Baby\Crib. facing becomes the x
        // scale, so -1 mirrors the rattle. behaviour lands among the rattle's own keys and has to
        // fit on one line at that indent, while more is appended at the top level and must bring
        // its own root items.
        Room(R"(
- {name: Crib, use: toys/socket, at: [3, 0], with: {id: 23601, tag: Baby\Crib, size: [2, 2]}}
- name: Rattle
  use: toys/draggable
  at: [-3, 0]
  scale: [)" +
             std::to_string(facing) +
             R"(, 1]
  with: {id: 23602, picture: "emoji:🪇", tags: [{socketTag: {name: Baby\Crib}}]}
  )" + behaviour +
             R"(
  children:
    - {name: Sparkles, ParticleSystem: {playOnAwake: false, rateOverTime: 30}, ParticleSystemRenderer: {}}
)" + more);
        // Points at the rattle of the latest call, so a test that builds a second one has to
        // destroy the first.
        rattle = &Find("Rattle");
    }
    // Folds the angle into -180 to 180, so a turn to the other side stored as 340 reads as -20 and
    // can be compared with a signed value.
    float Turn() { return std::remainder(rattle->GetTransform().LocalEulerAngles().z, 360.f); }
    Engine::ParticleSystem& Sparkles() { return *rattle->GetInChildren<Engine::ParticleSystem>(true); }
    Engine::SceneObject* rattle = nullptr;
};

TEST_F(SocketRocking, HeldOverItsSocketItRocksHalfASwingThenFullOnes) {
    // The expected angles are multiplied by facing: a mirrored rattle starts its rocking towards
    // the other side.
    for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        Crib(R"(MWEOnDragRotate: {angle: 40, duration: 1, sockets: [{name: Baby\Crib}]})", facing);
        auto& rocking = *rattle->Get<MWEOnDragRotate>();
        Hold({-3, 0}, {3, 0});
        ASSERT_TRUE(rocking.isRotating);
        EXPECT_TRUE(Sparkles().emission);
        // With angle 40 and duration 1 the rocking spans 20 degrees to each side. Half a second
        // takes it from rest to 20, then each whole second swings it the full 40, to -20 and back
        // to 20.
        RunFor(0.5f);
        EXPECT_NEAR(Turn(), 20 * facing, 2);
        RunFor(1.0f);
        EXPECT_NEAR(Turn(), -20 * facing, 3);
        RunFor(1.0f);
        EXPECT_NEAR(Turn(), 20 * facing, 3);
        MoveTo({3, 0}, {-3, 3});
        // Checked while the rattle is still held, so it is leaving the socket that stops it and
        // not letting go.
        EXPECT_FALSE(rocking.isRotating);
        EXPECT_NEAR(Turn(), 0, 0.01f) << "leaving the socket gives back the rotation it had";
        EXPECT_FALSE(Sparkles().emission);
        Release({-3, 3});
        // The next pass builds a Crib and a Rattle with the same names and ids, so both must be
        // gone at once and not at the end of the frame.
        Engine::DestroyImmediate(*rattle);
        Engine::DestroyImmediate(Find("Crib"));
    }
}

TEST_F(SocketRocking, ItRocksOnInTheSocketUntilTakenOut) {
    Crib(R"(MWEOnDragRotate: {angle: 40, duration: 1, sockets: [{name: Baby\Crib}]})");
    auto& rocking = *rattle->Get<MWEOnDragRotate>();
    auto& crib = *Find("Crib").Get<Core::MWSocket>();
    Hold({-3, 0}, {3, 0});
    Release({3, 0});
    ASSERT_EQ(crib.Count(), 1);
    EXPECT_TRUE(rocking.isRotating);
    // The place is read back because the socket decides where the rattle sits, which need not be
    // where it was let go.
    const Vec2 at = rattle->Get<Core::MWDraggableObject>()->WorldPosition();
    // Picking it up and moving off is enough to empty the crib; the checks come before the
    // release.
    Hold(at, {-3, 3});
    EXPECT_EQ(crib.Count(), 0);
    EXPECT_FALSE(rocking.isRotating);
    Release({-3, 3});
}

TEST_F(SocketRocking, PackedIntoABagItSparklesNoMore) {
    // The pocket carries the crib's tag and so takes the rattle too. What differs from the crib is
    // its place, three levels down under Shop and Paper bag, and there being received ends the
    // sparkles instead of keeping them going.
    Crib(R"(MWEOnDragRotate: {sockets: [{name: Baby\Crib}]})", 1, R"(
- name: Shop
  children:
    - name: Paper bag
      children:
        - name: Inside
          children:
            - {name: Pocket, use: toys/socket, at: [0, 3], with: {id: 23603, tag: Baby\Crib, size: [2, 2]}}
)");
    Hold({-3, 0}, {0, 3});
    // Confirms that the sparkles did start over the pocket; without this the checks after the
    // release would also pass for a rattle that never sparkled.
    EXPECT_TRUE(Sparkles().IsPlaying());
    Release({0, 3});
    ASSERT_EQ(Find("Shop/Paper bag/Inside/Pocket").Get<Core::MWSocket>()->Count(), 1);
    EXPECT_FALSE(Sparkles().IsEmitting());
    EXPECT_FALSE(Sparkles().emission);
}

TEST_F(SocketRocking, InADollsHandItRocksUntilTakenOutOrParked) {
    WakePoses();
    Room(R"(
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
- name: Lantern
  use: toys/draggable
  at: [2, -3.4]
  with: {id: 23611, picture: "emoji:🏮", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharRightHand}}]}
  MWEOnReceiveRotation: {mySockets: [{name: Default\CharRightHand}], myEndDelay: 0.5, mySound: sounds/hum}
  children: [{name: Flame, ParticleSystem: {playOnAwake: false}}]
)");
    auto& anna = *Find("Anna").Get<MWECharacterController>();
    auto& lantern = *Find("Lantern").Get<MWEOnReceiveRotation>();
    auto& d = *Find("Lantern").Get<Core::MWDraggableObject>();
    auto turn = [&] { return std::remainder(lantern.LocalRotation(), 360.f); };
    Frames(2);
    // Puts the lantern into the hand directly, with no touch, so only the hand's own events can
    // start the rocking.
    anna.socketData.rightHand->Receive(d);
    Frames(2);
    ASSERT_TRUE(anna.socketData.rightHand->Contains(d));
    RunFor(0.4f);
    EXPECT_TRUE(lantern.isRotating);
    EXPECT_GT(std::abs(turn()), 5);
    // The lantern is still in the hand here, and its myEndDelay of 0.5 does not apply: two frames
    // later it is at rest and upright.
    anna.onManualAddToMenu.Raise(Ref<MWBehaviour>(&anna));
    Frames(2);
    EXPECT_FALSE(lantern.isRotating) << "parking the doll stops it at once";
    EXPECT_NEAR(turn(), 0, 0.01f);
    // Becoming visible starts the rocking again without the lantern having left the hand.
    anna.OnBecameVisible.Raise(Ref<MWBehaviour>(&anna));
    RunFor(0.3f);
    EXPECT_TRUE(lantern.isRotating);
    // Leaving the hand does use myEndDelay: at 0.3 s it still rocks, at 0.6 s it has stopped and
    // turned back.
    anna.socketData.rightHand->Remove(d);
    RunFor(0.3f);
    EXPECT_TRUE(lantern.isRotating) << "it stops half a second after leaving the hand";
    RunFor(0.3f);
    EXPECT_FALSE(lantern.isRotating);
    EXPECT_NEAR(turn(), 0, 0.01f);
}

TEST_F(SocketRocking, AFiguresHandOnlyShowsIt) {
    Room(R"(
- {name: Form, use: wearables/mannequin, at: [-4, -1.5]}
- name: Lantern
  use: toys/draggable
  at: [2, -3.4]
  with: {id: 23612, picture: "emoji:🏮", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharRightHand}}]}
  MWEOnReceiveRotation: {mySockets: [{name: Default\CharRightHand}]}
)");
    auto& form = *Find("Form").Get<MWECharacterMannequin>();
    auto& lantern = *Find("Lantern").Get<MWEOnReceiveRotation>();
    Frames(2);
    // The mannequin's hand has to accept the lantern, or the check that it does not rock would
    // prove nothing. The lantern's behaviour lists the same tag as for the doll, so the kind of
    // figure makes the difference.
    ASSERT_TRUE(form.socketData.rightHand->Receive(*Find("Lantern").Get<Core::MWDraggableObject>()));
    RunFor(0.5f);
    EXPECT_FALSE(lantern.isRotating);
    EXPECT_NEAR(std::remainder(lantern.LocalRotation(), 360.f), 0, 0.01f);
}

TEST_F(SocketRocking, ParticlesInATrayStayJustAboveItAndOverAHatOnlyWhilePassing) {
    Room(R"(
- name: Tray
  use: toys/draggable
  at: [0, -3]
  with: {id: 23621, picture: "emoji:🍽", size: [2, 0.6]}
  children:
    - name: Hold
      children:
        - name: Slot
          use: toys/socket
          at: [0, 0.4]
          with: {id: 23622, tag: Kitchen\Tray, size: [1, 0.6]}
          SortingGroup: {sortingOrder: 40}
- name: Soda
  use: toys/draggable
  at: [4, -3]
  with: {id: 23623, picture: "emoji:🥤", size: [0.6, 0.6], tags: [{socketTag: {name: Kitchen\Tray}}]}
  MWEOnReceiveParticleSystem: {mySockets: [{name: Kitchen\Tray}]}
  children: [{name: Bubbles, ParticleSystem: {playOnAwake: false}, ParticleSystemRenderer: {}}]
- {name: Hat, use: toys/socket, at: [-4, 2], with: {id: 23624, tag: Default\CharHat, size: [1.5, 1.5]}}
- name: Wand
  use: toys/draggable
  at: [4, 1]
  with: {id: 23625, picture: "emoji:🪄", tags: [{socketTag: {name: Default\CharHat}}]}
  MWEHoverParticleSystem: {mySockets: [{name: Default\CharHat}]}
  children: [{name: Stars, ParticleSystem: {playOnAwake: false}}]
)");
    auto& soda = *Find("Soda").Get<Core::MWDraggableObject>();
    auto& bubbles = *Find("Soda/Bubbles").Get<Engine::ParticleSystem>();
    auto& slot = *Find("Tray/Hold/Slot").Get<Core::MWSocket>();
    slot.Receive(soda);
    RunFor(0.5f);
    ASSERT_TRUE(slot.Contains(soda));
    EXPECT_TRUE(bubbles.IsPlaying());
    // The slot's SortingGroup has order 40 and the bubbles are drawn one above it, at 41.
    EXPECT_EQ(bubbles.Get<Engine::ParticleSystemRenderer>()->SortingOrder(), 41);
    // Carries the tray, not the soda. The bubbles' order must be worked out again when the tray's
    // changes, or they would stay at 41.
    Hold({0, -3}, {0, -1});
    EXPECT_GT(bubbles.Get<Engine::ParticleSystemRenderer>()->SortingOrder(), 41) << "it follows the carried tray up";
    Release({0, -1});
    slot.Remove(soda);
    Frames(1);
    EXPECT_FALSE(bubbles.IsEmitting());

    auto& stars = *Find("Wand/Stars").Get<Engine::ParticleSystem>();
    Hold({4, 1}, {-4, 2});
    // Small steps inside the hat's area, 1.5 units wide: the wand ends 0.2 and 0.1 from its
    // centre. It is never let go there, so hovering alone has to start the stars.
    MoveTo({-4, 2}, {-4.2f, 2.1f}, 2);
    EXPECT_TRUE(stars.IsPlaying());
    MoveTo({-4.2f, 2.1f}, {0, 3});
    EXPECT_FALSE(stars.IsEmitting());
    Release({0, 3});
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
