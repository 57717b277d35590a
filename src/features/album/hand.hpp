// The cards in hand: below the open album the player holds the cards that were got and not yet placed, a fanned
// stack of at most four visible cards with a counter of how many there are. The front card's sticker is dragged
// onto its place in the book; tapping an empty place whose card is in the hand brings that card to the front.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/album/cards.hpp"

namespace Mirrowen::Features {

// What a card's sticker picture tells the sticker that the player drags off it (the album's sticker implements it).
class ICardSticker {
public:
    virtual ~ICardSticker() = default;
    virtual void SetCardSticker(const std::string& stickerID, int bookNum, int pageNum) = 0;
};

// One card view of the stack.
class CardBuilder : public MWBehaviour {
public:
    Ref<Engine::Image> cardBackGround, whiteBackground, cardSticker;

    // Shows the card; a sticker that is not full-size and more than 200 units in either direction is shown at half
    // its own size.
    void CreateCard(Ref<Engine::Object> backGround, Ref<Engine::Object> sticker, const std::string& stickerID,
                    bool maxSize);
    void DdestroyCard();
    bool Shown() const { return cardSticker && cardSticker->Enabled(); }
    const std::string& StickerID() const { return stickerID_; }

private:
    MW_REFLECTED(CardBuilder);
    bool _maxSize = false;
    std::string stickerID_;
};

class CardsInHand : public MWBehaviour {
public:
    static inline Ref<CardsInHand> Instance;
    static constexpr float MoveTime = 1, PlaceWait = 1.1f, SwapTime = 0.7f;

    std::vector<Ref<CardDatabase>> cardDatabaseArray; // the albums in play order
    Ref<CardDatabase> cardDatabase;                   // the current album
    Ref<CardBuilder> frontCard, middleCard, backCard, placeholder;
    Ref<Engine::Transform> frontCardPosition, middleCardPosition, backCardPosition, placeholderCardPosition,
        frontDownCardPosition, downCardsPosition;
    Ref<Engine::Transform> cards; // the whole stack
    Ref<Engine::SceneObject> cardCounterObject;
    Ref<Engine::Text> cardCounter;
    Ref<Engine::Sprite> commonCard, rareCard, verryRareCard;

    // The hand, front card first.
    const std::vector<CardRef>& Cards() const { return cardsInHand; }

    // Rebuilds the hand from the cards' flags and redraws the stack; animated, the front card is shown leaving.
    void UpdateCardsInHandNormal(bool isAnimated);
    // Moves the card to the front, the stack sinking and rising again.
    void PutCardForward(CardRef card);
    void UpdateCurrentCardDatabase();
    void MoveDownFirstCard();
    void MoveRightCards();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CardsInHand);
    Routine Stack(bool placing, bool swapping);
    void Fill();
    void PutBack(bool withPlaceholder);
    void HideAll();

    std::vector<CardRef> cardsInHand;
    Vec3 defaultCardsPosition{};
};

} // namespace Mirrowen::Features
