/*
 * Taps a lock placed on a toy and checks when its tag opens, with a fake rewarded advert supplying
 * the result. The advert is installed before LockedToy builds the scene, so the lock finds it on
 * its first frames. Where an advert plays, the test sets its outcome and runs two frames, which
 * lets the waiting show finish and the lock act on the result. The lock is read through its scale,
 * 0 when hidden and 1 when shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/adverts/placement/placement_fixture.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"

namespace Mirrowen::Features::Testing {
namespace {

constexpr const char* Guid = "abcdefabcdefabcdefabcdefabcdef01";

class UnlockByAdvertTest : public PlacementTest {
protected:
    // A carried toy at the middle of the view with a lock of the kind on it.
    template <class Lock>
    Lock& LockedToy(const std::string& kind, ObjectUniqueTag& tag) {
        LoadScene("- {name: Toy, use: toys/draggable, with: {id: 4102, picture: \"emoji:🐶\"}, children: [{name: "
                  "Lock, layer: 8, MWClickableObject: {}, BoxCollider2D: {size: [1, 1], isTrigger: true}, " +
                  kind + ": {customLocalPosition: [0, 0.5, 0]}}]}");
        auto& lock = *Find("Toy/Lock").Get<Lock>();
        // The tag is created by the test, so the scene text cannot name it; it is assigned here,
        // ahead of the two frames that follow.
        lock.objectTag = Ref<ObjectUniqueTag>(&tag);
        Frames(2);
        return lock;
    }
    PersistentUnlockTagsBehaviour& Service() { return *PersistentUnlockTagsBehaviour::Instance(); }
    static float Scale(const BaseUnlockButton& lock) { return lock.GetTransform().LocalScale().x; }
    // Matches the lock's customLocalPosition of 0.5 above the toy, so both must change together.
    void TapLock() { Tap({0, 0.5f}); }
};

TEST_F(UnlockByAdvertTest, AWatchedAdvertTellsItsListenersFirstThenUnlocksThePetForGood) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    ObjectUniqueTag& tag = Tag(Guid);
    auto& lock = LockedToy<UnlockPetAds>("UnlockPetAds", tag);
    EXPECT_TRUE(lock.isInteractable);
    std::vector<std::string> heard;
    // Reads the tag at the moment of the call, so "before" shows that listeners ran while it was
    // still locked.
    lock.OnRewardedAdShowedSuccesfully.Add(nullptr, [&] { heard.push_back(tag.IsUnlocked() ? "after" : "before"); });
    BaseUnlockAds::OnUnlockedItem = [&](const std::string& name) { heard.push_back("item " + name); };

    TapLock();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(lock.isWatching);
    TapLock(); // a second tap while the advert runs
    EXPECT_EQ(ad->shows, 1);

    ad->outcome = true;
    Frames(2);
    // The callback is static and captures the local `heard` by reference, so it must be cleared
    // before the test returns.
    BaseUnlockAds::OnUnlockedItem = nullptr;
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "item " + tag.Name()}));
    EXPECT_TRUE(tag.IsUnlocked());
    EXPECT_TRUE(Service().PermanentlyUnlocked(Guid));
    EXPECT_EQ(Scale(lock), 0);
    EXPECT_FALSE(lock.isWatching);
}

TEST_F(UnlockByAdvertTest, AnAdvertClosedEarlyOrMissingUnlocksNothing) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    ObjectUniqueTag& tag = Tag(Guid);
    auto& lock = LockedToy<UnlockGiftAds>("UnlockGiftAds", tag);
    TapLock();
    ad->outcome = false;
    Frames(2);
    EXPECT_FALSE(tag.IsUnlocked());
    EXPECT_EQ(Scale(lock), 1);

    // Nothing loaded: the lock is grey, a tap changes nothing, and it lights up once an advert loads.
    ad->SetState(AdLoadState::Loading);
    // SetState raises LoadStateChanged, so the lock has to react without a frame in between.
    EXPECT_FALSE(lock.isInteractable);
    TapLock();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_FALSE(tag.IsUnlocked());
    ad->SetState(AdLoadState::Loaded);
    EXPECT_TRUE(lock.isInteractable);
}

TEST_F(UnlockByAdvertTest, AGiftOpensForAMomentAndItsLockComesBackAtTheNextCheck) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    ObjectUniqueTag& tag = Tag(Guid);
    auto& lock = LockedToy<UnlockGiftAds>("UnlockGiftAds", tag);
    TapLock();
    ad->outcome = true;
    Frames(2);
    EXPECT_TRUE(tag.IsUnlocked());
    EXPECT_EQ(Scale(lock), 0);
    // Runs half a second past the check delay, so the periodic check has come round.
    RunFor(PersistentUnlockTagsBehaviour::CheckDelay + 0.5f);
    EXPECT_FALSE(tag.IsUnlocked());
    EXPECT_EQ(Scale(lock), 1);
}

TEST_F(UnlockByAdvertTest, InTheEditorATapGrantsWithoutAnAdvert) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    Engine::App::SetEditor(true);
    ObjectUniqueTag& tag = Tag(Guid);
    LockedToy<UnlockClothAds>("UnlockClothAds", tag);
    TapLock();
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(tag.IsUnlocked());
}

TEST_F(UnlockByAdvertTest, ABalloonIsFreeWhileNoAdvertCanBeShown) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    // Set directly because no lock is listening yet; the later change goes through SetState so
    // that the lock hears it.
    ad->state = AdLoadState::Loading;
    ObjectUniqueTag& tag = Tag(Guid);
    auto& lock = LockedToy<UnlockBalloonAds>("UnlockBalloonAds", tag);
    EXPECT_EQ(Scale(lock), 0);
    ad->SetState(AdLoadState::Loaded);
    EXPECT_EQ(Scale(lock), 1);
}

} // namespace
} // namespace Mirrowen::Features::Testing
