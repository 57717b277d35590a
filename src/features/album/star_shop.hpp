// Stars, the album's own currency: duplicates from packs pay them, and they buy single missing stickers. A tap on an
// empty sticker place whose card the player does not have opens the star shop for it: the card with its price and,
// when the stars suffice, a buy button that pays and places the sticker at once. The star bar follows the amount;
// the pack pop-up's counter shows the amount from before the pack and counts up while the pop-up closes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/album/cards.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Features {

class PickableCard;

// What the shop asks of the sticker place that opened it (the album's sticker place implements it).
class IStickerPlace {
public:
    virtual ~IStickerPlace() = default;
    // Marks the card got and placed, tells whoever listens and saves every album.
    virtual void PlaceAsPurchase() = 0;
    // The shop it opened has closed.
    virtual void ShopClosed() = 0;
};

// The price in stars of a card of this rarity.
int StickerPrice(CardDatabase::Rarity rarity);

class ShopBehaviour : public MWBehaviour, public IChangeCurrency {
public:
    static constexpr float CloseTime = 0.5f;

    Ref<CardDatabase> cardDatabase;
    Ref<Engine::Component> stickerSocket; // the place that opened the shop
    std::string cardID;
    bool shoudScale = false;
    int price = 0;
    Ref<CurrencyType> starCurrency; // what is paid
    Ref<CurrencyType> currencyType; // what is looked at to offer the purchase
    Ref<Engine::Button> backgroundButton, cardButton, buyButton;
    Ref<Engine::Image> cardBackGroundImage, frontCardImage, stickerImage;
    Ref<Engine::Text> priceTag, fakePriceTag;
    Ref<Engine::SceneObject> noninteractive;
    Ref<Engine::Animator> animator;

    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    void OpenCard();
    void BuyCard();
    void CloseShop();
    void ShowAndTurnCardAnimation() {}
    bool CanBuy() const { return buyArmed_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ShopBehaviour);
    Routine Close();
    bool buyArmed_ = false;
};

class StarCurrencyBar : public MWBehaviour {
public:
    Ref<CurrencyType> starCurrency;
    Ref<Engine::Text> text;

    void UpdateBar();

protected:
    void WhenStarted() override;
};

// The pack pop-up's star counter.
class FakeStarBar : public MWBehaviour {
public:
    std::vector<Ref<PickableCard>> cards;
    Ref<CurrencyType> starCurrency;
    Ref<Engine::Text> text;
    int starValue = 0;

    void UpdateBar(int value);
    // Counts up in steps of ten from the amount before the pack to the amount now.
    void AddDiamondAnimation();
    int Shown() const { return shown_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(FakeStarBar);
    Routine CountUp();
    int shown_ = 0;
};

} // namespace Mirrowen::Features
