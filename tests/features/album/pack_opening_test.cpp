/*
 * Covers the ways album cards are got: packs drawn by CardPickerBehaviour, the pile that opens
 * packs one at a time, the star shop, and the prize wheel. PackTest supplies a star currency and
 * builds pop-ups over given albums; SetUpCards then draws a pack, marks its cards as got and pays
 * stars for duplicates. PileTest adds a pile with its own packs and a pop-up template, and follows
 * it through taps, turned cards and waiting times. Results are read from the album's flags, the
 * currency amounts and the events, some of which come a frame later than the call.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "features/album/album_fixture.hpp"
#include "features/album/pack_holder.hpp"
#include "features/album/star_shop.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class PackTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // With this key present a pack follows the rules of its rarity. The test of the very first
        // pack deletes it again.
        Engine::Preferences::App().SetInt("FirstStickerPack", 0); // the first pack is behind
    }

    // A pop-up with its three cards, drawing from the albums.
    CardPickerBehaviour& Picker(const std::vector<CardDatabase*>& albums) {
        // One pop-up exists at a time, so that Find below meets the one just loaded.
        if (Engine::SceneObject* old = Engine::SceneObject::Find("Popup"))
            Engine::DestroyImmediate(*old);
        // The same three objects serve as the cards and as the pickable cards. Each load takes a
        // new file name: popup0.yaml, popup1.yaml and so on.
        LoadScene("- name: Popup\n  CardPickerBehaviour: {cards: [./A, ./B, ./C], pickableCard: [./A, ./B, ./C]}\n"
                  "  children:\n    - {name: A, PickableCard: {}}\n    - {name: B, PickableCard: {}}\n"
                  "    - {name: C, PickableCard: {}}\n",
                  "popup" + std::to_string(popups++) + ".yaml");
        auto& picker = *Find("Popup").Get<CardPickerBehaviour>();
        // The order of the albums matters, since the picker looks for the album to draw from along
        // this list. No frame is run here, so a test can add its listeners before the draw.
        for (CardDatabase* album : albums)
            picker.cardDatabaseArray.emplace_back(album);
        picker.starCurrency = Ref(&stars);
        return picker;
    }
    // One letter for each card on screen, in drawing order. The rarity's number is the index into
    // "crv", so the enum must keep common at 0, rare at 1 and very rare at 2.
    static std::string Rarities(const CardPickerBehaviour& picker) {
        std::string out;
        for (const CardRef& card : picker.CardsOnScreen())
            out += "crv"[static_cast<int>(card->rarity)];
        return out;
    }

    CurrencyType& stars = Currency(0);
    int popups = 0;
};

// The album begins with v, r, r, which a common pack could not otherwise give, as its second and
// third cards are common ones. The flags show B for a card that was got and a dash for one that
// was not.
TEST_F(PackTest, TheFirstPackEverGivesTheAlbumsFirstThreeCardsWhateverItsRarity) {
    Engine::Preferences::App().DeleteKey("FirstStickerPack");
    CardDatabase& album = Album(1, "vrrcc");
    CardPickerBehaviour& picker = Picker({&album, &Album(2, "ccrrv")});
    std::vector<int> opened;
    picker.PackOpenEvent.Add(nullptr, [&](int duplicates) { opened.push_back(duplicates); });
    picker.SetUpCards(static_cast<int>(PackRarity::common));
    EXPECT_EQ(Flags(album), "BBB--");
    // Without duplicates the event has been raised by the time SetUpCards returns, so no frame is
    // needed here.
    EXPECT_EQ(opened, std::vector<int>{0});
    EXPECT_TRUE(Engine::Preferences::App().HasKey("FirstStickerPack"));
}

// Over many packs of each rarity: which list each position draws from, and never one card twice in a pack.
TEST_F(PackTest, EachPositionDrawsFromItsRaritiesAndAPackNeverRepeatsACard) {
    // No pack of these three kinds takes more than two commons, two rares or one very rare card,
    // so this album cannot run out of a rarity and each draw keeps to its own list.
    CardDatabase& album = Album(1, "cccrrrvv");
    struct Case {
        PackRarity pack;
        const char* allowed[3];
    };
    // Each string holds the rarities allowed at one position: the first card of a common pack is
    // rare or very rare, and the other two are common.
    for (const Case c : {Case{PackRarity::common, {"rv", "c", "c"}}, Case{PackRarity::rare, {"crv", "c", "r"}},
                         Case{PackRarity::veryRare, {"v", "cr", "cr"}}}) {
        std::set<char> first;
        // The draw is random, so it takes many packs for each rarity of the first position to turn
        // up. The album is not reset between them; later packs may hold duplicates, which these
        // checks do not mind.
        for (int i = 0; i < 60; ++i) {
            CardPickerBehaviour& picker = Picker({&album, &Album(2, "ccrrv")});
            picker.SetUpCards(static_cast<int>(c.pack));
            const std::string drawn = Rarities(picker);
            ASSERT_EQ(drawn.size(), 3u);
            for (int p = 0; p < 3; ++p)
                EXPECT_NE(std::string(c.allowed[p]).find(drawn[p]), std::string::npos) << drawn;
            first.insert(drawn[0]);
            const auto& on = picker.CardsOnScreen();
            EXPECT_FALSE(on[0] == on[1] || on[0] == on[2] || on[1] == on[2]);
            Engine::DestroyImmediate(picker.Owner());
        }
        // The letters were checked against the allowed ones above, so an equal count means that
        // none of them is missing.
        EXPECT_EQ(first.size(), std::string(c.allowed[0]).size()) << "every rarity of the first position comes up";
    }
}

// With the whole album got, a very rare pack must consist of three duplicates. The first is very
// rare and pays 400; the other two may be common or rare, so just their sum is compared.
TEST_F(PackTest, APackOfCardsAlreadyGotPaysStarsForEachAndCountsTheDuplicates) {
    CardDatabase& album = Album(1, "ccrrv");
    for (auto& card : album.cards)
        card.isBought = true;
    CardPickerBehaviour& picker = Picker({&album, &Album(2, "ccrrv")});
    std::vector<int> paid, opened;
    picker.CurrencyChanged.Add(nullptr, [&](Ref<CurrencyType>, int amount) {
        paid.push_back(amount);
        // The amount is already in the list when the sum is made. At the first card the balance
        // must be 0, since 0 + 400 equals the sum of 400; adding the stars before the event would
        // give 800.
        EXPECT_EQ(stars.Amount() + amount, [&] {
            int sum = 0;
            for (int p : paid)
                sum += p;
            return sum;
        }()) << "told before the stars are added";
    });
    picker.PackOpenEvent.Add(nullptr, [&](int duplicates) { opened.push_back(duplicates); });
    picker.SetUpCards(static_cast<int>(PackRarity::veryRare));
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0], 400);
    EXPECT_EQ(stars.Amount(), paid[0] + paid[1] + paid[2]);
    EXPECT_TRUE(opened.empty()) << "reported at the end of the frame";
    // The duplicates are known at once, but the event that reports them needs this frame.
    Frames(1);
    EXPECT_EQ(opened, std::vector<int>{3});
    EXPECT_EQ(picker.duplicateCount, 3);
}

// A list that runs out (an album short of a rarity), or an album without cards, ends the draw; and with every album
// complete a pack still draws from the last playable album and pays its duplicates.
TEST_F(PackTest, AShortAlbumOrNoOpenAlbumStillGivesAPackAndNeverHangs) {
    // The first card is r or v and the second takes the one common. Nothing common is left for the
    // third, so the remaining card fills the pack and all three are got.
    CardDatabase& shortAlbum = Album(1, "crv");
    CardPickerBehaviour& picker = Picker({&shortAlbum, &Album(2, "ccrrv")});
    picker.SetUpCards(static_cast<int>(PackRarity::common));
    EXPECT_EQ(picker.CardsOnScreen().size(), 3u);
    EXPECT_EQ(Flags(shortAlbum), "BBB");

    // An open album without cards gives an empty pack; the draw does not move on to the album
    // behind it.
    CardDatabase& empty = Album(3, "");
    CardPickerBehaviour& none = Picker({&empty, &Album(4, "ccrrv")});
    none.SetUpCards(static_cast<int>(PackRarity::rare));
    EXPECT_TRUE(none.CardsOnScreen().empty());

    CardDatabase& done = Album(5, "ccrrv");
    CardDatabase& last = Album(6, "ccrrv");
    // Both albums count as complete, so none is open. The pack comes from the first of them, not
    // from the end of the list, and its three cards, all got before, pay at least 300 stars
    // together.
    done.isCompleated = last.isCompleated = true;
    for (auto& card : done.cards)
        card.isBought = card.isPlaced = true;
    CardPickerBehaviour& after = Picker({&done, &last});
    after.SetUpCards(static_cast<int>(PackRarity::common));
    EXPECT_EQ(after.Album().Get(), &done);
    EXPECT_EQ(after.duplicateCount, 3);
    EXPECT_GE(stars.Amount(), 300);
}

// The pile: two common packs and a very rare one, the common ones opened first; a second tap while a pack is on its
// way opens nothing, and the last pack gives way to the wheel button.
class PileTest : public PackTest {
protected:
    // Loads the album with its pile and wheel button. The pop-up in it is an inactive template: it
    // gets its albums and stars here, before the first frame, and the pop-ups opened later start
    // from it.
    PackHolderBehaviour& Pile() {
        LoadScene("- name: Album\n  children:\n"
                  "    - name: Pile\n"
                  "      PackHolderBehaviour: {uiPacks: [./Pack 1, ./Pack 2], packButton: ./Button, adPack: ../Wheel, "
                  "packCounterObject: ./Count, packCounterText: ./Count, CardsPopupTemplate: ./Popup}\n"
                  "      children:\n"
                  "        - {name: Pack 1, RectTransform: {}, Image: {}}\n        - {name: Pack 2, RectTransform: {}, "
                  "Image: {}}\n"
                  "        - {name: Button, RectTransform: {}, Image: {}, Button: {}}\n"
                  "        - {name: Count, RectTransform: {}, Text: {}}\n"
                  "        - name: Popup\n          active: false\n"
                  "          CardPickerBehaviour: {cards: [./A, ./B, ./C], pickableCard: [./A, ./B, ./C]}\n"
                  "          children: [{name: A, PickableCard: {}}, {name: B, PickableCard: {}}, {name: C, "
                  "PickableCard: {}}]\n"
                  "    - {name: Wheel, RectTransform: {}, Image: {}, Button: {}}\n",
                  "pile.yaml");
        auto& pile = *Find("Album/Pile").Get<PackHolderBehaviour>();
        pile.commonPackCurrency = Ref(&common);
        pile.rarePackCurrency = Ref(&rare);
        pile.veryRarePackCurrency = Ref(&veryRare);
        auto& popup = *Find("Album/Pile/Popup").Get<CardPickerBehaviour>();
        popup.cardDatabaseArray = {Ref(&album), Ref(&Album(2, "ccrrv"))};
        popup.starCurrency = Ref(&stars);
        Frames(1);
        return pile;
    }
    // Opened pop-ups are put under Album, next to the pile and the wheel, which are the two
    // children taken off.
    int Popups() { return static_cast<int>(Find("Album").GetTransform().ChildCount()) - 2; }
    // The player turns the three cards of the open pop-up, which brings the pile back.
    void TurnAll(PackHolderBehaviour& pile) {
        // A failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(pile.currentPopup);
        for (const Ref<PickableCard>& card : pile.currentPopup->cards)
            card->TurnCard();
        // The wait lets the turned cards finish and the pile come back, without which the next tap
        // would meet a hidden pile.
        RunFor(1.2f);
        ASSERT_TRUE(pile.Owner().ActiveSelf());
    }

    CardDatabase& album = Album(1, "ccrrvccrrv");
    // Two common packs, no rare and one very rare make three, so the front of the pile must skip
    // the rare kind.
    CurrencyType &common = Currency(2), &rare = Currency(0), &veryRare = Currency(1);
};

TEST_F(PileTest, PacksOpenCommonFirstOneATimeAndTheLastGivesWayToTheWheel) {
    PackHolderBehaviour& pile = Pile();
    EXPECT_EQ(pile.allPacksNum, 3);
    EXPECT_EQ(Find("Album/Pile/Count").Get<Engine::Text>()->text, "3");
    EXPECT_EQ(pile.frontPack, PackRarity::common);
    EXPECT_TRUE(Find("Album/Pile/Pack 2").ActiveSelf()) << "more packs than pictures: all pictures";
    EXPECT_FALSE(Find("Album/Wheel").ActiveSelf());

    pile.PackButtonClicked();
    // The second tap comes 0.2 s after the first, before the pop-up is there. One pop-up and one
    // common pack spent, from 2 to 1, show that it was ignored.
    RunFor(0.2f);
    pile.PackButtonClicked();
    RunFor(0.5f);
    EXPECT_EQ(Popups(), 1) << "a tap during the wait opens nothing more";
    EXPECT_EQ(common.Amount(), 1);
    EXPECT_NE(Flags(album).find('B'), std::string::npos);
    EXPECT_FALSE(pile.Owner().ActiveSelf()) << "hidden until the cards are turned";

    TurnAll(pile);
    pile.PackButtonClicked(); // closes the open pop-up and opens the next after it
    // Long enough for the old pop-up to go and the next to open; the count of one shows that they
    // do not pile up.
    RunFor(4.5f);
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(common.Amount(), 0);
    EXPECT_EQ(pile.frontPack, PackRarity::veryRare);
    TurnAll(pile);
    pile.PackButtonClicked();
    RunFor(4.5f);
    TurnAll(pile);
    EXPECT_EQ(veryRare.Amount(), 0);
    EXPECT_TRUE(Find("Album/Wheel").ActiveSelf());
    EXPECT_FALSE(Find("Album/Pile/Count").ActiveSelf());

    const std::string before = Flags(album);
    // The last pop-up is removed by hand, so that a pop-up or a card appearing after the next tap
    // could come from that tap alone.
    pile.currentPopup->DestroyPopup();
    RunFor(4);
    EXPECT_EQ(Popups(), 0);
    pile.PackButtonClicked();
    RunFor(5);
    EXPECT_EQ(Flags(album), before) << "no pack, no cards";
}

// A rare sticker costs 1000 and a very rare one 4000. With 999 stars the grey cover shows and
// buying changes nothing.
TEST_F(PackTest, TheShopSellsAMissingStickerOnceAndOnlyForEnoughStars) {
    CardDatabase& album = Album(1, "ccrrv");
    LoadScene("- name: Shop\n  ShopBehaviour: {noninteractive: ./Grey}\n  children: [{name: Grey, active: false}]\n",
              "shop.yaml");
    auto& shop = *Find("Shop").Get<ShopBehaviour>();
    shop.cardDatabase = Ref(&album);
    shop.starCurrency = shop.currencyType = Ref(&stars);
    std::vector<int> told;
    shop.CurrencyChanged.Add(nullptr, [&](Ref<CurrencyType>, int amount) { told.push_back(amount); });
    Frames(1);

    stars.SetAmount(999);
    shop.cardID = "A1P1S3";
    shop.OpenCard();
    EXPECT_EQ(shop.price, 1000);
    EXPECT_TRUE(Find("Shop/Grey").ActiveSelf());
    shop.BuyCard();
    EXPECT_EQ(stars.Amount(), 999);

    stars.SetAmount(5000);
    shop.cardID = "A1P1S5";
    Find("Shop").SetActive(true);
    shop.OpenCard();
    EXPECT_FALSE(Find("Shop/Grey").ActiveSelf());
    shop.BuyCard();
    // The second purchase finds 5000 - 4000 = 1000 stars, too few for another. The last part of
    // the test repeats it with 9000, where the price is no obstacle.
    shop.BuyCard();
    EXPECT_EQ(stars.Amount(), 1000);
    EXPECT_EQ(told, std::vector<int>{-4000});
    // A bought sticker goes straight into its place in the album, shown as P, and does not pass
    // through the hand.
    EXPECT_EQ(Flags(album), "----P");
    RunFor(0.6f);
    EXPECT_FALSE(Find("Shop").ActiveSelf()) << "closed after the purchase";

    stars.SetAmount(9000);
    // The shop closed itself after the purchase and has to be switched on before it can be opened
    // again.
    Find("Shop").SetActive(true);
    shop.OpenCard();
    shop.BuyCard();
    EXPECT_EQ(stars.Amount(), 9000) << "a placed sticker is not sold again";
}

// Two duplicates of 100 are already in the balance of 1200, so the counter starts at 1000. Five
// frames of 10 make 1050; the next twenty would reach 1250, but it stops at the true amount.
TEST_F(PackTest, ThePopupCounterStartsBelowTheBarByTheDuplicatesAndCountsUpInTens) {
    stars.SetAmount(1200);
    LoadScene("- {name: A, PickableCard: {}}\n- {name: B, PickableCard: {}}\n- name: Counter\n  FakeStarBar: {cards: "
              "[/A, /B]}\n",
              "counter.yaml");
    Find("A").Get<PickableCard>()->SetDuplicate(100);
    Find("B").Get<PickableCard>()->SetDuplicate(100);
    auto& counter = *Find("Counter").Get<FakeStarBar>();
    counter.starCurrency = Ref(&stars);
    Frames(1);
    EXPECT_EQ(counter.Shown(), 1000);
    counter.AddDiamondAnimation();
    Frames(5);
    EXPECT_EQ(counter.Shown(), 1050);
    Frames(20);
    EXPECT_EQ(counter.Shown(), 1200);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The prize wheel's album pocket gives a common pack while the album's prize is in the scene.
TEST_F(PackTest, TheWheelsAlbumPocketGivesAPack) {
    CurrencyType& packs = Currency(0);
    RouletteGameReward prize;
    prize.gameName = "album";
    // The prize is looked for in the scene at each question: absent before the load, there after
    // it, and absent again once destroyed.
    EXPECT_FALSE(prize.GameIsThere());
    LoadScene("- {name: Prize, StickerPackPrize: {}}\n", "prize.yaml");
    Find("Prize").Get<StickerPackPrize>()->packCurrency = Ref(&packs);
    bool respawn = true;
    prize.GiveReward(false, respawn);
    EXPECT_EQ(packs.Amount(), 1);
    Engine::DestroyImmediate(Find("Prize"));
    EXPECT_FALSE(prize.GameIsThere());
}

} // namespace
} // namespace Mirrowen::Features::Testing
