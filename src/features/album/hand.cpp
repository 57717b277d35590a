/*
 * Builds the hand from the current album's card flags and shows its first cards on four fixed
 * views. `UpdateCardsInHandNormal` and `PutCardForward` change the list at once and then start
 * `Stack`, a coroutine that plays the movement and only afterwards lets `Fill` redraw the views.
 * Until that redraw the views still show the old cards, and the animation relies on this. The
 * views are reused: they slide to a neighbour's place, jump back to their own marks and take new
 * pictures.
 */
#include "features/album/hand.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(CardBuilder, MWBehaviour, cardBackGround, whiteBackground, cardSticker);
MW_COMPONENT(CardsInHand, MWBehaviour, cardDatabaseArray, cardDatabase, frontCard, middleCard, backCard, placeholder,
             frontCardPosition, middleCardPosition, backCardPosition, placeholderCardPosition, frontDownCardPosition,
             downCardsPosition, cards, cardCounterObject, cardCounter, commonCard, rareCard, verryRareCard);

using Engine::Tween;

// The identity is noted before anything else, so `StickerID` answers even for a view without a
// sticker image.
void CardBuilder::CreateCard(Ref<Engine::Object> backGround, Ref<Engine::Object> sticker, const std::string& stickerID,
                             bool maxSize) {
    stickerID_ = stickerID;
    if (cardBackGround) {
        cardBackGround->sprite = backGround;
        cardBackGround->SetEnabled(true);
    }
    if (whiteBackground)
        whiteBackground->SetEnabled(true);
    _maxSize = maxSize;
    if (!cardSticker)
        return;
    cardSticker->sprite = sticker;
    cardSticker->SetEnabled(true);
    // The view may still have the halved size of the card it showed before, so it first returns to
    // the new picture's own size.
    cardSticker->SetNativeSize();
    const Vec2 size = Engine::PictureSize(sticker.Get());
    // A picture of 300 by 150 is shown at 150 by 75, because half its width is over 100. One of
    // 200 by 200 keeps its size, as 100 is not over the limit. A negative width is left unscaled.
    if (!maxSize && size.x >= 0 && (size.x / 2 > 100 || size.y / 2 > 100))
        if (Ref<Engine::RectTransform> rect = cardSticker->Get<Engine::RectTransform>())
            rect->SetSize(size * 0.5f);
    // Tells whatever implements `ICardSticker` on the sticker's own object which card it now
    // stands for, so that a dragged sticker knows its place in the book.
    for (Engine::Component* c : cardSticker->Owner().Components())
        if (auto* target = dynamic_cast<ICardSticker*>(c)) {
            // `ParseStickerID` leaves its outputs alone on a short identity, so these zeros are
            // what the target then receives.
            int book = 0, page = 0, number = 0;
            ParseStickerID(stickerID, book, page, number);
            target->SetCardSticker(stickerID, book, page);
        }
}

// Hides the images but destroys nothing: the sprites and the identity stay. `Shown` turns false
// through the disabled sticker, so check it before relying on `StickerID`.
void CardBuilder::DdestroyCard() {
    for (const Ref<Engine::Image>& image : {cardBackGround, whiteBackground, cardSticker})
        if (image)
            image->SetEnabled(false);
}

// ------------------------------------------------------------------------------------------------------- the hand

void CardsInHand::WhenCreated() {
    // The resting place must be noted before any swap moves the stack, since `Stack` brings it
    // back to this position.
    if (cards)
        defaultCardsPosition = cards->Position();
    // The marks are moved onto the views, not the views onto the marks, so the layout of the views
    // decides where cards rest. The two "down" marks are not touched and keep their own positions.
    const auto rest = [](const Ref<Engine::Transform>& marker, const Ref<CardBuilder>& view) {
        if (marker && view)
            marker->SetPosition(view->GetTransform().Position());
    };
    rest(placeholderCardPosition, placeholder);
    rest(backCardPosition, backCard);
    rest(middleCardPosition, middleCard);
    rest(frontCardPosition, frontCard);
    Instance = Ref<CardsInHand>(this);
}

void CardsInHand::WhenStarted() {
    UpdateCurrentCardDatabase();
    UpdateCardsInHandNormal(false);
}

void CardsInHand::WhenDestroyed() {
    if (Instance == this)
        Instance = nullptr;
}

void CardsInHand::UpdateCurrentCardDatabase() {
    // The present album is passed as the fallback, so the hand stays with it once every album is
    // complete.
    cardDatabase = CurrentAlbum(cardDatabaseArray, cardDatabase);
}

// The list is made anew from the flags, so a caller sets `isBought` or `isPlaced` before calling.
// It comes out in catalogue order, which undoes an earlier `PutCardForward`.
void CardsInHand::UpdateCardsInHandNormal(bool isAnimated) {
    UpdateCurrentCardDatabase();
    cardsInHand.clear();
    if (cardDatabase)
        for (std::size_t i = 0; i < cardDatabase->cards.size(); ++i)
            if (cardDatabase->cards[i].isBought && !cardDatabase->cards[i].isPlaced)
                cardsInHand.emplace_back(cardDatabase, static_cast<int>(i));
    if (cardCounterObject)
        cardCounterObject->SetActive(!cardsInHand.empty());
    if (cardCounter && !cardsInHand.empty())
        cardCounter->text = std::to_string(cardsInHand.size());
    Engine::StartRoutine(*this, Stack(isAnimated, false));
}

// The other cards keep their order: a, b, c with c put forward becomes c, a, b. A card that is not
// in the hand changes nothing and starts no animation. `card` is a copy, so it stays valid after
// the erase even if the caller passed an element of the list.
void CardsInHand::PutCardForward(CardRef card) {
    const auto at = std::find(cardsInHand.begin(), cardsInHand.end(), card);
    if (at == cardsInHand.end())
        return;
    cardsInHand.erase(at);
    cardsInHand.insert(cardsInHand.begin(), card);
    Engine::StartRoutine(*this, Stack(false, true));
}

void CardsInHand::MoveDownFirstCard() {
    Engine::LogInfo("Card MoveDownFirstCard");
    if (frontCard && frontDownCardPosition)
        Tween::Move(*frontCard, frontDownCardPosition->Position(), MoveTime);
}

// The middle card takes the front place and the back card the middle one, closing the gap that the
// leaving front card opens.
void CardsInHand::MoveRightCards() {
    Engine::LogInfo("Card MoveRightCards ");
    if (middleCard && frontCardPosition)
        Tween::Move(*middleCard, frontCardPosition->Position(), MoveTime);
    if (backCard && middleCardPosition)
        Tween::Move(*backCard, middleCardPosition->Position(), MoveTime);
}

void CardsInHand::PutBack(bool withPlaceholder) {
    const auto put = [](const Ref<CardBuilder>& view, const Ref<Engine::Transform>& marker) {
        if (view && marker) {
            // A move still running would pull the view away from its mark again, so it is stopped
            // first.
            Tween::Stop(*view);
            view->GetTransform().SetPosition(marker->Position());
        }
    };
    put(backCard, backCardPosition);
    put(middleCard, middleCardPosition);
    put(frontCard, frontCardPosition);
    if (withPlaceholder)
        put(placeholder, placeholderCardPosition);
}

void CardsInHand::HideAll() {
    for (const Ref<CardBuilder>& view : {frontCard, middleCard, backCard, placeholder})
        if (view)
            view->DdestroyCard();
}

void CardsInHand::Fill() {
    // The order must match the hand's, front card first. With two cards the front and middle views
    // are filled and the other two hidden; a fifth card and those after it show only in the
    // counter.
    const Ref<CardBuilder> views[] = {frontCard, middleCard, backCard, placeholder};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!views[i])
            continue;
        if (i < cardsInHand.size() && cardsInHand[i]) {
            const CardDatabase::CardInfo& card = *cardsInHand[i].Get();
            views[i]->CreateCard(card.frontCardSprite, card.stickerSprite, card.stickerID, card.isFullSize);
        } else {
            views[i]->DdestroyCard();
        }
    }
}

// `n` is the count when the routine starts, already without a card just placed. `Fill` reads the
// list as it stands after the waits, so a change made meanwhile is drawn too.
Routine CardsInHand::Stack(bool placing, bool swapping) {
    const std::size_t n = cardsInHand.size();
    if (swapping && cards && downCardsPosition) {
        Tween::Move(*cards, downCardsPosition->Position(), SwapTime);
        co_await Seconds(SwapTime);
    }
    if (placing) {
        MoveDownFirstCard();
        if (n > 0)
            MoveRightCards();
        // `PlaceWait` is slightly longer than `MoveTime` (1.1 against 1), so the slides have ended
        // before the views jump back.
        co_await Seconds(PlaceWait);
        // No wait may come between this and `Fill`. The middle view has arrived in front showing
        // the second card; it jumps back just as the front view takes that card's picture, so the
        // exchange is not seen. The placeholder is included only when a fourth card fills it.
        PutBack(n > 3);
        if (n == 0)
            HideAll();
    } else if (n == 0) {
        HideAll();
    }
    Fill();
    // The new order was drawn while the stack was down, and now it rises. A whole swap takes twice
    // `SwapTime`, 1.4 seconds.
    if (swapping && cards) {
        Tween::Move(*cards, defaultCardsPosition, SwapTime);
        co_await Seconds(SwapTime);
    }
}

} // namespace Mirrowen::Features
