/*
 * Drives a lock through its unlock tag and checks what the player would notice: the lock's scale,
 * the toy's drag collider, the sprite and the sound. A lock takes its starting state in its first
 * frames, so the tests assign the tag first and then run two frames. Later changes of the tag
 * reach the lock at once, with no frame between. The sound controller is static and shared by all
 * locks, so it can carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/physics/mw_physics.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Features::Testing {

// A lock whose tap only counts.
class CountingLock : public BaseUnlockButton {
public:
    int taps = 0;
    // Replaces the lock's own answer to a tap, so a test sees only that the tap reached it.
    void Clicked(Vec2) override { ++taps; }
};
// Lets the scenes below name CountingLock as a component.
MW_COMPONENT(CountingLock, BaseUnlockButton);

namespace {

constexpr const char* Guid = "0123456789abcdef0123456789abcdef";

class UnlockButtonTest : public PlacementTest {
protected:
    // A carried toy at x with a lock on it.
    CountingLock& LockedToy(const std::string& name, float x, ObjectUniqueTag& tag) {
        // customLocalPosition lifts the lock half a unit above the toy, so a toy at x = 0 has its
        // lock at (0, 0.5), where the first test taps.
        LoadScene("- {name: " + name + ", use: toys/draggable, with: {id: 4101, picture: \"emoji:🧸\"}, at: [" +
                  std::to_string(x) +
                  ", 0], children: [{name: Lock, layer: 8, MWClickableObject: {}, BoxCollider2D: {size: [1, 1], "
                  "isTrigger: true}, SpriteRenderer: {}, CountingLock: {customLocalPosition: [0, 0.5, 0], "
                  "characterUnlockSound: sounds/pick_up}}]}");
        auto& lock = *Find(name + "/Lock").Get<CountingLock>();
        // Must come before the frames: a lock that starts without a tag logs an error and hides.
        lock.objectTag = Ref<ObjectUniqueTag>(&tag);
        Frames(2);
        return lock;
    }
    bool DragColliderOn(const std::string& name) {
        return Find(name).Get<Core::MWPhysics>()->DraggableCollider()->Enabled();
    }
    // 1 while the lock shows, 0 while it is hidden.
    static float Scale(const BaseUnlockButton& lock) { return lock.GetTransform().LocalScale().x; }
};

TEST_F(UnlockButtonTest, ALockHoldsItsThingUntilTheTagUnlocksAndComesBackWhenItLocksAgain) {
    ObjectUniqueTag& tag = Tag(Guid);
    CountingLock& lock = LockedToy("Toy", 0, tag);
    std::vector<bool> told;
    // Added after the lock has started, so only the two later changes are recorded, not the
    // starting state.
    lock.OnUnlockedStateChanged.Add(nullptr, [&](bool s) { told.push_back(s); });
    EXPECT_EQ(Scale(lock), 1);
    EXPECT_EQ(lock.GetTransform().LocalPosition().y, 0.5f);
    EXPECT_FALSE(DragColliderOn("Toy"));
    EXPECT_FALSE(lock.IsUnlocked());

    Tap({0, 0.5f});
    EXPECT_EQ(lock.taps, 1);

    tag.SetIsUnlocked(true);
    EXPECT_EQ(Scale(lock), 0);
    EXPECT_TRUE(DragColliderOn("Toy"));
    EXPECT_TRUE(lock.IsUnlocked());
    // Stops the test here if no sound was started, since the next line reads through the
    // reference.
    ASSERT_TRUE(BaseUnlockButton::_controller);
    EXPECT_TRUE(BaseUnlockButton::_controller->IsPlaying());

    // A second lock that opens while the sound still plays stays silent.
    ObjectUniqueTag& other = Tag("11111111111111111111111111111111");
    CountingLock& second = LockedToy("Other", 3, other);
    // Kept to compare with afterwards: the same controller after the second unlock means that no
    // new sound replaced it.
    Ref<MWAudioController> playing = BaseUnlockButton::_controller;
    other.SetIsUnlocked(true);
    EXPECT_EQ(Scale(second), 0);
    EXPECT_EQ(BaseUnlockButton::_controller.Get(), playing.Get());

    tag.SetIsUnlocked(false); // a timed unlock ran out
    EXPECT_EQ(Scale(lock), 1);
    EXPECT_FALSE(DragColliderOn("Toy"));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(UnlockButtonTest, ATagUnlockedBeforeTheStartHidesTheLockSilently) {
    ObjectUniqueTag& tag = Tag(Guid);
    tag.SetIsUnlocked(true);
    // An earlier test may have left its controller here, which would look like a sound played by
    // this lock.
    BaseUnlockButton::_controller = nullptr;
    CountingLock& lock = LockedToy("Toy", 0, tag);
    EXPECT_EQ(Scale(lock), 0);
    EXPECT_TRUE(DragColliderOn("Toy"));
    EXPECT_FALSE(BaseUnlockButton::_controller);
}

TEST_F(UnlockButtonTest, WithoutInternetTheLockIsGreyUntilTheFirstRoomChangeAfterItReturns) {
    // Set before the scene loads, so the lock already starts without internet.
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    ObjectUniqueTag& tag = Tag(Guid);
    LoadScene(
        R"(- {name: Lock, SpriteRenderer: {}, CountingLock: {availableSprite: "emoji:🔓", grayedSprite: "emoji:🔒"}})");
    auto& o = Find("Lock");
    auto& lock = *o.Get<CountingLock>();
    lock.objectTag = Ref<ObjectUniqueTag>(&tag);
    Frames(2);
    auto shown = [&] { return o.Get<Engine::SpriteRenderer>()->GetSprite().Get(); };
    EXPECT_EQ(shown(), lock.grayedSprite.Get());
    EXPECT_FALSE(lock.isInteractable);

    // The connection alone changes nothing, even after two frames; the lock looks at it again when
    // the camera changes rooms.
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Frames(2);
    EXPECT_EQ(shown(), lock.grayedSprite.Get());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_EQ(shown(), lock.availableSprite.Get());
    EXPECT_TRUE(lock.isInteractable);
}

TEST_F(UnlockButtonTest, ALockWithoutATagStaysHiddenAndSaysSo) {
    AllowError("Null objectTag, destroying!");
    // No objectTag is set before the frames run, so the lock ends at scale 0, the same hidden
    // state as an unlocked one.
    auto& lock = Make("Lock").Add<CountingLock>();
    Frames(2);
    EXPECT_EQ(Scale(lock), 0);
}

} // namespace
} // namespace Mirrowen::Features::Testing
