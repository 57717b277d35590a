// The beach's heart under real taps: live only once enabled, taken once, flown into the next slot of the hearts bar
// to count in both heart currencies, and shrunk away uncounted when the bar is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/device/files.hpp"
#include "engine/scene/assets.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "locations/beach/sea/heart.hpp"
#include "locations/location_fixture.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class HeartTest : public LocationTest {
protected:
    HeartTest() {
        Engine::Folders::SetDataFolder(scratch / "data");
        Room(R"(
- {name: Hearts and gifts, use: rewards/hearts_and_gifts}
- {name: Gift, active: false, SpriteRenderer: {sprite: "emoji:🎁"}, MWGiftItem: {type: Nothing}}
- {name: Sea heart, use: beach/sea_heart, at: [2, -1], MWCHeart: {heartOrlan: rewards/currencies/stars}}
)");
        bar = Features::MWHeartsUI::Instance.Get();
        bar->SetStatusToHeartsUI(true);
        heart = &Component<MWCHeart>("Sea heart");
        shared = heart->heartShared;
        orlan = heart->heartOrlan;
    }
    ~HeartTest() override {
        Engine::Assets::UnloadAll();
        Engine::Folders::SetDataFolder({});
    }
    bool Gone() { return !Engine::SceneObject::Find("Sea heart"); }
    Vec2 At() { return heart->WorldPosition(); }

    Mirrowen::Testing::ScratchFolder scratch;
    Features::MWHeartsUI* bar = nullptr;
    MWCHeart* heart = nullptr; // gone once the heart has flown: read the currencies through these
    Ref<Features::CurrencyType> shared, orlan;
};

TEST_F(HeartTest, ATappedHeartFliesShrinkingToTheNextSlotAndCountsInBothCurrencies) {
    ASSERT_NE(bar, nullptr);
    heart->heartShared->SetAmount(3);
    Tap(At());
    EXPECT_FALSE(Gone()); // not yet enabled: a tap does nothing
    EXPECT_EQ(heart->heartShared->Amount(), 3);

    heart->EnableMe();
    RunFor(0.2f);
    EXPECT_TRUE(heart->Tappable());
    std::vector<std::pair<int, int>> told; // the amount given, and the currency's amount as it is told
    heart->CurrencyChanged.Add(
        nullptr, [&](Ref<Features::CurrencyType> c, int amount) { told.emplace_back(amount, c->Amount()); });
    const int stars = heart->heartOrlan->Amount();
    Tap(At());
    Tap(At()); // a second tap on the same heart counts nothing more
    // Popped, it flies straight at the slot, smaller the nearer it comes.
    float nearest = 1e9f, smallest = 1;
    for (int i = 0; i < 180 && !Gone(); ++i) {
        const Vec3 slot = bar->GetNextPosition(); // the strip slides out meanwhile
        const float d = std::hypot(heart->WorldPositionX() - slot.x, heart->WorldPositionY() - slot.y);
        nearest = std::min(nearest, d);
        smallest = std::min(smallest, heart->GetTransform().LocalScale().x);
        Frames(1);
    }
    EXPECT_LE(nearest, 0.3f);
    EXPECT_LT(smallest, 0.3f);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(shared->Amount(), 4);
    EXPECT_EQ(orlan->Amount(), stars + 1);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, stars}, {1, 3}}));
}

TEST_F(HeartTest, WithTheBarHiddenItShrinksAwayOnTheSpotAndCountsNothing) {
    bar->SetStatusToHeartsUI(false);
    heart->heartShared->SetAmount(2);
    heart->EnableMe();
    RunFor(0.2f);
    const Vec2 where = At();
    Tap(where);
    RunFor(0.4f);
    ASSERT_FALSE(Gone());
    EXPECT_NEAR(heart->WorldPositionX(), where.x, 1e-4f);
    RunFor(0.3f);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(shared->Amount(), 2);
}

TEST_F(HeartTest, AHeartThatRisesRightAtItsSlotCountsAtOnceAfterItsPop) {
    heart->heartShared->SetAmount(1);
    const Vec3 slot = bar->GetNextPosition();
    heart->GetTransform().SetPosition({slot.x, slot.y, heart->GetTransform().Position().z});
    heart->EnableMe();
    RunFor(0.2f);
    // The slot lies on the bar, so the press comes straight from the heart's tap target.
    Component<MWClickableObject>("Sea heart").OnPointerDown.Raise(nullptr, Vec2{slot.x, slot.y});
    RunFor(0.6f);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(shared->Amount(), 2);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
