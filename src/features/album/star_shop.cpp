/*
 * Sells single stickers for stars and shows star amounts. OpenCard fills the pop-up from the card
 * record and arms the purchase; BuyCard checks the conditions again, takes the price and has the
 * sticker placed. Buying and closing both disarm and run Close, which hides the pop-up after a
 * wait. cardDatabase, cardID and stickerSocket must be set before OpenCard, because the later
 * steps rely on them. The two bars are separate: one follows the currency's change event, the
 * other counts from a computed earlier amount.
 */
#include "features/album/star_shop.hpp"

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/pack_opening.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(ShopBehaviour, MWBehaviour, cardDatabase, stickerSocket, cardID, shoudScale, price, starCurrency,
             currencyType, backgroundButton, cardButton, buyButton, cardBackGroundImage, frontCardImage, stickerImage,
             priceTag, fakePriceTag, noninteractive, animator);
MW_COMPONENT(StarCurrencyBar, MWBehaviour, starCurrency, text);
MW_COMPONENT(FakeStarBar, MWBehaviour, cards, starCurrency, text, starValue);

namespace {
void Trigger(const Ref<Engine::Animator>& animator, std::string_view name) {
    if (animator)
        animator->SetTrigger(name);
}
} // namespace

int StickerPrice(CardDatabase::Rarity rarity) {
    switch (rarity) {
    case CardDatabase::Rarity::common:
        return 500;
    case CardDatabase::Rarity::rare:
        return 1000;
    case CardDatabase::Rarity::veryRare:
        return 4000;
    }
    // A value outside the three cases costs 0.
    return 0;
}

// --------------------------------------------------------------------------------------------------- the shop

void ShopBehaviour::WhenStarted() {
    // One close action on the background and the card, one buy action, whatever the number of openings: the buy
    // button buys only while an opening armed it.
    if (backgroundButton)
        backgroundButton->OnClick.Add<&ShopBehaviour::CloseShop>(this);
    if (cardButton)
        cardButton->OnClick.Add<&ShopBehaviour::CloseShop>(this);
    if (buyButton)
        buyButton->OnClick.Add<&ShopBehaviour::BuyCard>(this);
}

void ShopBehaviour::OpenCard() {
    EnsureStarted();
    // Disarmed first, so that an early return for an unknown card leaves nothing to buy from the
    // previous opening.
    buyArmed_ = false;
    CardDatabase::CardInfo* card = cardDatabase ? cardDatabase->Find(cardID) : nullptr;
    if (!card)
        return;
    if (cardBackGroundImage)
        cardBackGroundImage->sprite = card->backCardSprite;
    if (frontCardImage)
        frontCardImage->sprite = card->frontCardSprite;
    if (stickerImage) {
        stickerImage->sprite = card->stickerSprite;
        stickerImage->SetEnabled(true);
        stickerImage->SetNativeSize();
        if (const Ref<Engine::RectTransform> rect = stickerImage->Get<Engine::RectTransform>()) {
            // A negative width leaves the native size alone. Otherwise small pictures are
            // enlarged: 120 x 300 has a side under 130 and becomes 240 x 600, while 180 x 180
            // becomes 270 x 270. shoudScale overrides these steps with 1.83.
            const Vec2 size = Engine::PictureSize(card->stickerSprite.Get());
            float factor = 1;
            if (shoudScale)
                factor = 1.83f;
            else if (size.x >= 0 && (size.x < 130 || size.y < 130))
                factor = 2;
            else if (size.x >= 0 && (size.x < 200 || size.y < 200))
                factor = 1.5f;
            if (size.x >= 0)
                rect->SetSize(size * factor);
        }
    }
    Trigger(animator, "start");
    // BuyCard charges this stored price, so the player pays what the tags show.
    price = StickerPrice(card->rarity);
    for (const Ref<Engine::Text>& tag : {priceTag, fakePriceTag})
        if (tag)
            tag->text = std::to_string(price);
    // A sticker already on its page is not sold again.
    const bool affordable = currencyType && currencyType->Amount() >= price;
    if (noninteractive)
        noninteractive->SetActive(!affordable || card->isPlaced);
    if (!affordable || card->isPlaced)
        return;
    Trigger(animator, "hasStar");
    buyArmed_ = true;
}

// The balance and the card are looked at again because either may have changed since OpenCard
// armed the purchase.
void ShopBehaviour::BuyCard() {
    if (!buyArmed_ || !starCurrency || starCurrency->Amount() < price)
        return;
    CardDatabase::CardInfo* card = cardDatabase ? cardDatabase->Find(cardID) : nullptr;
    if (!card || card->isPlaced)
        return;
    // Disarmed before anything is paid, so a second tap during the closing wait cannot pay twice.
    buyArmed_ = false;
    // Listeners get the change as a negative number, -500 for a common card, before SetAmount is
    // called.
    CurrencyChanged.Raise(starCurrency, -price);
    Engine::StartRoutine(*this, Close());
    starCurrency->SetAmount(starCurrency->Amount() - price);
    // The place does the marking and saving itself; without one, the card record is marked and
    // saved here.
    if (auto* place = dynamic_cast<IStickerPlace*>(stickerSocket.Get())) {
        place->PlaceAsPurchase();
    } else {
        card->isBought = true;
        card->SetPlaced(true);
        if (CardSaver::Instance)
            CardSaver::Instance->Save();
    }
}

void ShopBehaviour::CloseShop() {
    buyArmed_ = false;
    Engine::StartRoutine(*this, Close());
}

// stickerSocket is cleared only after the wait, so BuyCard, which starts this routine before
// placing, still finds the place.
Routine ShopBehaviour::Close() {
    Trigger(animator, "close");
    co_await Seconds(CloseTime);
    if (stickerImage)
        stickerImage->SetEnabled(false);
    if (auto* place = dynamic_cast<IStickerPlace*>(stickerSocket.Get()))
        place->ShopClosed();
    stickerSocket = nullptr;
    Owner().SetActive(false);
}

// ------------------------------------------------------------------------------------------------- the star bars

void StarCurrencyBar::WhenStarted() {
    if (starCurrency)
        starCurrency->OnAmountChanged.Add<&StarCurrencyBar::UpdateBar>(this);
    // The event reports later changes only, so the first amount is written here.
    UpdateBar();
}

void StarCurrencyBar::UpdateBar() {
    if (text && starCurrency)
        text->text = std::to_string(starCurrency->Amount());
}

// Takes the duplicates' values off the current amount: 530 stars with duplicates worth 10 and 20
// start the counter at 500. This relies on their stars having been added already.
void FakeStarBar::WhenStarted() {
    starValue = starCurrency ? starCurrency->Amount() : 0;
    for (const Ref<PickableCard>& card : cards)
        if (card && card->isDuplicate)
            starValue -= card->value;
    UpdateBar(starValue);
}

void FakeStarBar::UpdateBar(int value) {
    shown_ = value;
    if (text)
        text->text = std::to_string(value);
}

void FakeStarBar::AddDiamondAnimation() {
    Engine::StartRoutine(*this, CountUp());
}

Routine FakeStarBar::CountUp() {
    const int amount = starCurrency ? starCurrency->Amount() : 0;
    if (amount == starValue)
        co_return;
    const int steps = (amount - starValue) / 10;
    // Integer division: a gain of 20 makes two steps and a pause of 1 second, while a gain of 40
    // or more gives 0 and moves one step a frame.
    const int pause = steps > 0 ? 3 / steps : 0;
    for (int value = starValue; value <= amount; value += 10) {
        UpdateBar(value);
        if (pause > 0)
            co_await Seconds(static_cast<float>(pause));
        else
            co_await NextFrame();
    }
}

} // namespace Mirrowen::Features
