// The gift shop: bag looks that do not repeat until each was used, the belt's loop, and the prizes a bag pays, down
// to the final screen of the visit.
#include <gtest/gtest.h>

#include <set>

#include "engine/object/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/gift_prizes.hpp"
#include "features/rewards/gift_shop.hpp"
#include "features/rewards/minigame_link.hpp"
#include "features/rewards/trip_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Gift = GiftDatabase::Gift;

TEST_F(TripTest, BagLooksRepeatOnlyOnceEachWasUsedAcrossVisits) {
    // The pool of unused colours is static and outlives a test; clearing it makes the draw start
    // from all six whatever ran before.
    GiftShopBag::Unused().clear();
    std::vector<Ref<Engine::Sprite>> looks(6);
    std::vector<GiftShopBag::BagColor> colors = {GiftShopBag::BagColor::Blue,   GiftShopBag::BagColor::Green,
                                                 GiftShopBag::BagColor::Purple, GiftShopBag::BagColor::Red,
                                                 GiftShopBag::BagColor::Yellow, GiftShopBag::BagColor::Pink};
    std::set<GiftShopBag::BagColor> first, second;
    for (int i = 0; i < 4; ++i) {
        auto& bag = Make("Bag").Add<GiftShopBag>();
        bag.Init(looks, looks, colors);
        first.insert(bag.color);
    }
    EXPECT_EQ(first.size(), 4u);
    // Four of the six colours are used up, so these bags have to take the two left. A pool
    // refilled for each visit could bring back a colour from the first.
    for (int i = 0; i < 2; ++i) { // the next visit
        auto& bag = Make("Bag").Add<GiftShopBag>();
        bag.Init(looks, looks, colors);
        second.insert(bag.color);
    }
    for (GiftShopBag::BagColor c : second)
        EXPECT_FALSE(first.contains(c)) << "the two looks not yet used come first";
}

TEST_F(TripTest, TheBeltLoopsItsHooksBothWaysAndWaitsTheExtraOnesAtTheStart) {
    auto& o = Make("Belt");
    o.SetActive(false);
    auto& belt = o.Add<GiftShopConveyorBelt>();
    auto& start = Make("Start", &o);
    auto& end = Make("End", &o);
    end.GetTransform().SetPosition({10, 0, 0});
    belt._beltStart = Ref<Engine::Transform>(&start.GetTransform());
    belt._beltEnd = Ref<Engine::Transform>(&end.GetTransform());
    belt._itemsSpread = 2;
    belt._speed = 0;
    std::vector<Engine::SceneObject*> hooks;
    for (int i = 0; i < 3; ++i) {
        auto& h = Make("Hook", &o);
        h.Add<MWClickableObject>();
        h.Add<GiftShopHook>();
        hooks.push_back(&h);
    }
    o.SetActive(true);
    Frames(2);
    // A spread of 2 over a length of 10 sets the hooks 5 apart, counted back from the middle: hook
    // 0 at 5, hook 1 at 0. Hook 2 would fall at -5, before the belt, and is held at 0.
    EXPECT_NEAR(hooks[0]->GetTransform().Position().x, 5, 1e-3f);
    EXPECT_NEAR(hooks[1]->GetTransform().Position().x, 0, 1e-3f);
    EXPECT_NEAR(hooks[2]->GetTransform().Position().x, 0, 1e-3f) << "beyond the spread: waits at the start";
    EXPECT_NEAR(hooks[0]->GetTransform().Position().y, belt._beltArch.Evaluate(0.5f), 1e-3f);

    belt._speed = 6;
    RunFor(1);
    EXPECT_LT(hooks[0]->GetTransform().Position().x, 5) << "past the end it came round to the start";
    // Moving towards the start cannot by itself bring a hook beyond the middle, so hook 2 has to
    // go round and come in from the end.
    belt._speed = -6;
    RunFor(1.5f);
    EXPECT_GT(hooks[2]->GetTransform().Position().x, 5) << "running back, a hook reappears at the end";
}

TEST_F(TripTest, AFingerOnAHookSpeedsTheBeltUpSlowsItOrLeavesItAsItWas) {
    auto& o = Make("Belt");
    auto& belt = o.Add<GiftShopConveyorBelt>();
    auto& h = Make("Hook", &o);
    auto& clickable = h.Add<MWClickableObject>();
    clickable.actAsBackground = false;
    auto& hook = h.Add<GiftShopHook>();
    hook.conveyorBelt = Ref<GiftShopConveyorBelt>(&belt);
    hook._isBagOnTable = true; // a bag on the table: the hook keeps its own
    Frames(1);
    belt.SetSpeed(2);
    clickable.PointerDown({0, 0});
    struct Move {
        float x;
        float speed;
    };
    // The moves run in order, and the speed follows the finger's path, not its place alone. From
    // 2, dragging left to -0.5 gives 1 and to -1 gives 0; turning back by 0.05 gives 2 again, and
    // at 0, where the finger came down at speed 2, it is now 2.5. Reordering the moves would
    // change the expected numbers. The comma operator makes the hold happen before the speed is
    // read.
    for (const Move& m : {Move{-0.5f, 1}, Move{-1, 0}, Move{-0.95f, 2}, Move{0, 2.5f}, Move{1, 3}})
        EXPECT_FLOAT_EQ((clickable.PointerHold({m.x, 0}, 0), belt.Speed()), m.speed) << m.x;
    EXPECT_TRUE(clickable.Enabled()) << "a hook that took no bag stays usable";
}

// A prize panel wired to a final screen of five slots. ShowPrize pays a gift and adds it to the
// screen's obtainedGifts; HidePrize puts the card away and, at the fifth, opens the screen. Both
// currencies start at 0, so an amount read later is the sum of what was paid. Where no gift can be
// given, duplicateGift pays 10 fuel instead.
struct Prizes : TripTest {
    GiftShopUI* ui = nullptr;
    FinalRewardScreen* screen = nullptr;
    CurrencyType* hearts = nullptr;
    CurrencyType* fuel = nullptr;
    std::vector<FinalRewardScreenItem*> slots;
    std::vector<std::pair<Ref<CurrencyType>, int>> reported;

    Prizes() {
        hearts = &Currency(0);
        fuel = &Currency(0);
        auto& s = Make("Final");
        screen = &s.Add<FinalRewardScreen>();
        for (int i = 0; i < 5; ++i) {
            auto& slot = Make("Slot", &s);
            auto& item = slot.Add<FinalRewardScreenItem>();
            item.giftImage = Ref<Engine::Image>(&Make("Picture", &slot).Add<Engine::Image>());
            item.giftText = Ref<Engine::Text>(&Make("Amount", &slot).Add<Engine::Text>());
            item.TryNowButton = Ref<Engine::SceneObject>(&Make("Try", &slot));
            screen->rewardScreenItems.emplace_back(&item);
            slots.push_back(&item);
        }
        // Switched off once its slots are built, because the tests take an active screen as the
        // sign that it opened.
        s.SetActive(false);
        auto& p = Make("Panel");
        ui = &p.Add<GiftShopUI>();
        auto& card = Make("Card", &p);
        card.Add<Engine::RectTransform>();
        auto& gift = Make("Gift", &card);
        ui->_image = Ref<Engine::Image>(&gift.Add<Engine::Image>());
        ui->_giftButton = Ref<Engine::Button>(&gift.Add<Engine::Button>());
        ui->_duplicateimage = Ref<Engine::Image>(&Make("Duplicate", &card).Add<Engine::Image>());
        ui->finalRewardScreen = Ref<FinalRewardScreen>(screen);
        ui->duplicateGift = Coins(fuel, 10);
        ui->CurrencyChanged.Add(nullptr, [this](Ref<CurrencyType> c, int amount) { reported.emplace_back(c, amount); });
        Frames(1);
    }
    static Gift Coins(CurrencyType* c, int amount) {
        Gift g;
        g.currency = Ref<CurrencyType>(c);
        g.amount = amount;
        return g;
    }
    static Gift Unlocks(ObjectUniqueTag& tag) {
        Gift g;
        g.type = GiftDatabase::GiftType::tag;
        g.tag = Ref<ObjectUniqueTag>(&tag);
        return g;
    }
    // A list of one gift leaves the draw no choice, so the test knows which prize comes.
    void Show(Gift g) {
        GiftDatabase::GiftList list;
        list.gifts = {std::move(g)};
        ui->ShowPrize(list);
    }
};

TEST_F(Prizes, ACurrencyIsReportedAndPaidANewTagUnlocksAndAWonTagPaysTheConsolation) {
    Show(Coins(hearts, 50));
    EXPECT_EQ(hearts->Amount(), 50);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].second, 50);

    auto& look = Tag();
    Show(Unlocks(look));
    EXPECT_TRUE(look.IsUnlocked());
    EXPECT_EQ(ui->numOfDuplicate, 0);
    EXPECT_TRUE(ui->_image->Owner().ActiveSelf());

    Show(Unlocks(look)); // won before: a duplicate
    EXPECT_EQ(ui->numOfDuplicate, 1);
    EXPECT_EQ(fuel->Amount(), 10);
    EXPECT_TRUE(ui->_duplicateimage->Owner().ActiveSelf());
    EXPECT_FALSE(ui->_image->Owner().ActiveSelf());
    ASSERT_EQ(screen->obtainedGifts.size(), 3u);
    EXPECT_EQ(screen->obtainedGifts[2].currency.Get(), fuel) << "the consolation gift is listed";
}

TEST_F(Prizes, AListOfMinigamesNoneOfWhichIsOpenPaysTheConsolation) {
    auto& closed = Tag();
    auto& open = Tag(true);
    // The two tags play different parts: tag is what the gift unlocks, minigameTag tells whether
    // its game is open. This gift is new, so the closed game alone rules it out.
    Gift game = Unlocks(Tag());
    game.tryNowFunctionality = GiftDatabase::TryNowFunctionality::OpenMinigame;
    game.minigameTag = Ref<ObjectUniqueTag>(&closed);
    GiftDatabase::GiftList list;
    list.gifts = {game};
    ui->ShowPrize(list);
    EXPECT_EQ(fuel->Amount(), 10);
    ASSERT_EQ(screen->obtainedGifts.size(), 1u);

    list.gifts.push_back(Unlocks(Tag()));
    list.gifts.back().tryNowFunctionality = GiftDatabase::TryNowFunctionality::OpenMinigame;
    list.gifts.back().minigameTag = Ref<ObjectUniqueTag>(&open);
    ui->ShowPrize(list);
    EXPECT_TRUE(list.gifts.back().tag->IsUnlocked()) << "the open one is the only candidate";
    EXPECT_FALSE(list.gifts.front().tag->IsUnlocked());
}

TEST_F(Prizes, TheFifthPrizePutAwayOpensTheFinalScreenWithWhatTheSlotsHold) {
    for (int i = 0; i < 4; ++i) {
        Show(Coins(hearts, 5));
        ui->HidePrize();
        // Time for the card to fly off. The panel's object is inactive afterwards, and the next
        // ShowPrize has to pay from that state.
        RunFor(1);
    }
    EXPECT_FALSE(screen->Owner().ActiveSelf());
    EXPECT_FALSE(ui->Owner().ActiveSelf()) << "the panel flew off and went";
    Show(Coins(hearts, 5));
    Show(Coins(hearts, 7)); // a sixth prize before the fifth was put away
    ui->HidePrize();
    EXPECT_TRUE(screen->Owner().ActiveSelf());
    EXPECT_EQ(slots[0]->numberOfGifts, 5);
    EXPECT_EQ(slots[4]->giftText->text, "+5") << "five slots: the sixth prize is paid but not listed";
    // Four times 5 from the loop, then 5 and 7, make 32.
    EXPECT_EQ(hearts->Amount(), 32);
}

TEST_F(Prizes, ALockedMinigameHasNoTryNowAndATagGiftNoAmount) {
    auto& locked = Tag();
    Gift game = Unlocks(Tag());
    game.tryNowFunctionality = GiftDatabase::TryNowFunctionality::OpenMinigame;
    game.minigameTag = Ref<ObjectUniqueTag>(&locked);
    // Filled in directly, without ShowPrize, so nothing is paid or unlocked: two gifts for five
    // slots, which leaves slot 2 empty and hidden.
    screen->obtainedGifts = {game, Unlocks(Tag())};
    screen->ShowFinalRewardScreen(2, 0);
    EXPECT_FALSE(slots[0]->TryNowButton->ActiveSelf());
    EXPECT_TRUE(slots[1]->TryNowButton->ActiveSelf());
    EXPECT_FALSE(slots[1]->giftText->Owner().ActiveSelf());
    EXPECT_FALSE(slots[2]->Owner().ActiveSelf());
}

TEST_F(TripTest, UpdatingTheListsDropsEveryUnlockedTagGift) {
    GiftDatabase db;
    auto& won = Tag(true);
    auto& open = Tag();
    GiftDatabase::GiftList list;
    // The two unlocked gifts stand side by side: a loop that erased one and then stepped on would
    // jump over the second and leave three gifts, not two.
    for (ObjectUniqueTag* t : {&won, &won, &open}) {
        Gift g;
        g.type = GiftDatabase::GiftType::tag;
        g.tag = Ref<ObjectUniqueTag>(t);
        list.gifts.push_back(g);
    }
    // A default gift is not of the tag type and has no tag to ask, so it has to stay.
    list.gifts.push_back(Gift{});
    db.giftLists = {list};
    db.UpdateGiftLists();
    ASSERT_EQ(db.giftLists[0].gifts.size(), 2u);
    EXPECT_EQ(db.giftLists[0].gifts[0].tag.Get(), &open);
}

} // namespace
} // namespace Mirrowen::Features::Testing
