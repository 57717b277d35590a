/*
 * Checks the hand of album cards: which stickers its four views show, what its counter says, how
 * cards sink and rise, and how large a sticker is drawn. The fixture builds one scene around a
 * CardsInHand, gives it a single album and runs a frame so that the first display is made. The
 * tests then change flags in that same album, call the hand and compare the scene, turned into
 * short text by Shown and Counter. Pictures are sprites whose names state their size, so a
 * replaced size reader serves for the whole of each test.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/object/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/album_fixture.hpp"
#include "features/album/hand.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Pictures named "<width>x<height>" are that many pixels.
Vec2 SizeFromName(const Engine::Object& picture) {
    // A name that does not begin with a number leaves both sides at -1, as sscanf writes just the
    // values it could read.
    float w = -1, h = -1;
    std::sscanf(picture.Name().c_str(), "%fx%f", &w, &h);
    return {w, h};
}

// Gives the YAML of one card view, a child of Hand standing at x. Its CardBuilder points at its
// own three images, which start disabled, so a view that nobody fills shows nothing.
std::string View(const char* name, float x) {
    return std::string("    - {name: ") + name + ", RectTransform: {anchoredPosition: [" + std::to_string(x) +
           ", 0]}, CardBuilder: {cardBackGround: ./Face, whiteBackground: ./White, cardSticker: "
           "./Sticker}, children: [{name: Face, RectTransform: {}, Image: {enabled: false}}, {name: White, "
           "RectTransform: {}, Image: {enabled: false}}, {name: Sticker, RectTransform: {}, Image: {enabled: "
           "false}}]}\n";
}

class HandTest : public AlbumTest {
protected:
    // SetPictureSizeReader returns the reader it replaces, which is kept for the destructor to put
    // back.
    HandTest() : renderersReader(Engine::SetPictureSizeReader(&SizeFromName)) {}
    ~HandTest() override {
        Engine::SetPictureSizeReader(renderersReader);
    } // the next test of the process reads pictures again
    Engine::PictureSizeReader renderersReader;

    CardsInHand& Hand(CardDatabase& album) {
        // Sunk lies 300 and Down 200 below the markers at y 0, so a sinking card or stack has a
        // measurable way to go.
        LoadScene("- name: Hand\n  Canvas: {}\n  children:\n"
                  "    - {name: Stack, RectTransform: {}}\n" +
                  View("Front", 0) + View("Middle", 10) + View("Back", 20) + View("Placeholder", 30) +
                  "    - {name: Counter, RectTransform: {}, Text: {}}\n"
                  "    - {name: Front marker, RectTransform: {}}\n    - {name: Middle marker, RectTransform: {}}\n"
                  "    - {name: Back marker, RectTransform: {}}\n    - {name: Placeholder marker, RectTransform: {}}\n"
                  "    - {name: Sunk, RectTransform: {anchoredPosition: [0, -300]}}\n    - {name: Down, RectTransform: "
                  "{anchoredPosition: [0, -200]}}\n"
                  "  CardsInHand: {frontCard: ./Front, middleCard: ./Middle, backCard: ./Back, placeholder: "
                  "./Placeholder, frontCardPosition: ./Front marker, middleCardPosition: ./Middle marker, "
                  "backCardPosition: ./Back marker, placeholderCardPosition: ./Placeholder marker, "
                  "frontDownCardPosition: ./Sunk, downCardsPosition: ./Down, cards: ./Stack, cardCounterObject: "
                  "./Counter, cardCounter: ./Counter}\n");
        auto& hand = *Find("Hand").Get<CardsInHand>();
        hand.cardDatabaseArray = {Ref(&album)};
        // The album must be in the array before this frame, in which the hand makes its first
        // display.
        Frames(1);
        return hand;
    }
    // One word for each view from front to back: the sticker's ID, or "-" for a view that shows no
    // card.
    std::string Shown() {
        std::string out;
        for (const char* view : {"Hand/Front", "Hand/Middle", "Hand/Back", "Hand/Placeholder"}) {
            const CardBuilder& card = *Find(view).Get<CardBuilder>();
            out += card.Shown() ? card.StickerID() + " " : "- ";
        }
        return out;
    }
    std::string Counter() {
        return Find("Hand/Counter").ActiveSelf() ? Find("Hand/Counter").Get<Engine::Text>()->text : "hidden";
    }
};

TEST_F(HandTest, TheFirstFourGotCardsAreShownInAlbumOrderWithTheirCount) {
    CardDatabase& album = Album(1, "ccrrvcc");
    // Five cards are got, but the third is also placed, so the hand holds four: S1, S4, S5 and S7.
    for (int i : {0, 2, 3, 4, 6})
        album.cards[i].isBought = true;
    album.cards[2].SetPlaced(true);
    CardsInHand& hand = Hand(album);
    EXPECT_EQ(CardsInHand::Instance, &hand);
    EXPECT_EQ(Shown(), "A1P1S1 A1P1S4 A1P1S5 A1P1S7 ");
    EXPECT_EQ(Counter(), "4");
    album.cards[1].isBought = true;
    hand.UpdateCardsInHandNormal(false);
    // S2 takes its place in album order and pushes S7 out of the four views, while the counter
    // still counts it: 5.
    EXPECT_EQ(Shown(), "A1P1S1 A1P1S2 A1P1S4 A1P1S5 ");
    EXPECT_EQ(Counter(), "5");
}

TEST_F(HandTest, PlacingTheLastCardSinksItAndHidesTheStackAndTheCounter) {
    CardDatabase& album = Album(1, "ccrrv");
    album.cards[1].isBought = true;
    CardsInHand& hand = Hand(album);
    EXPECT_EQ(Shown(), "A1P1S2 - - - ");
    album.cards[1].SetPlaced(true);
    hand.UpdateCardsInHandNormal(true);
    EXPECT_EQ(Counter(), "hidden");
    // Half a second catches the card in motion; after 1.2 s in all it must be gone and its view
    // back on the marker, ready for another card.
    RunFor(0.5f);
    EXPECT_LT(Find("Hand/Front").GetTransform().Position().y,
              Find("Hand/Front marker").GetTransform().Position().y - 100)
        << "on its way down";
    RunFor(0.7f);
    EXPECT_EQ(Shown(), "- - - - ");
    EXPECT_EQ(Find("Hand/Front").GetTransform().Position().y, Find("Hand/Front marker").GetTransform().Position().y)
        << "back on its marker";
}

TEST_F(HandTest, ACardPutForwardComesToTheFrontOnceTheStackHasSunkAndRisen) {
    CardDatabase& album = Album(1, "ccrrv");
    for (auto& card : album.cards)
        card.isBought = true;
    CardsInHand& hand = Hand(album);
    const float rest = Find("Hand/Stack").GetTransform().Position().y;
    // Index 2 is S3. The new order may appear once the stack is out of sight, so the old one is
    // expected at 0.5 s and the new one at 0.9 s. S5 is in the hand too but has no view.
    hand.PutCardForward(hand.Cards()[2]);
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "A1P1S1 A1P1S2 A1P1S3 A1P1S4 ") << "still sinking";
    RunFor(0.4f);
    EXPECT_EQ(Shown(), "A1P1S3 A1P1S1 A1P1S2 A1P1S4 ");
    RunFor(0.6f);
    EXPECT_NEAR(Find("Hand/Stack").GetTransform().Position().y, rest, 1e-3) << "risen again after 1.4 s";
}

TEST_F(HandTest, ABigStickerIsHalvedOnItsCardUnlessTheCardIsFullSize) {
    CardDatabase& album = Album(1, "ccrrv");
    struct Case {
        const char* size;
        bool fullSize;
        Vec2 shown;
    };
    for (const Case c :
         {Case{"300x150", false, {150, 75}}, Case{"180x120", false, {180, 120}}, Case{"300x150", true, {300, 150}}}) {
        auto* picture = new Engine::Sprite();
        picture->SetName(c.size);
        assets.push_back(picture);
        // The whole card is replaced, so no flag of the case before carries over.
        album.cards[0] = {
            .stickerSprite = Ref(picture), .stickerID = "A1P1S1", .isFullSize = c.fullSize, .isBought = true};
        CardsInHand& hand = Hand(album);
        const Vec2 size = Find("Hand/Front/Sticker").Get<Engine::RectTransform>()->Size();
        EXPECT_EQ(size.x, c.shown.x) << c.size << " " << c.fullSize;
        EXPECT_EQ(size.y, c.shown.y) << c.size << " " << c.fullSize;
        // The next round loads another object named Hand, and Find must not meet the old one.
        Engine::DestroyImmediate(hand.Owner());
    }
}

} // namespace
} // namespace Mirrowen::Features::Testing
