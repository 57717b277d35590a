// What a gift bag holds: a prize drawn from the list of the bag's colour and given at once, an amount of a currency
// or an unlock tag. A tag already unlocked is a duplicate and pays the consolation gift instead. After the fifth prize
// the final screen lists what the visit won, each with a try-now action that closes the shop and leads to it.
#pragma once

#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/gift_shop.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class MinigameData;

class GiftDatabase : public Engine::DataAsset {
public:
    enum class GiftType : int { currency = 0, tag = 1 };
    enum class TryNowFunctionality : int { CloseScene = 0, OpenMinigame = 1, GoToRoom = 2, OpenAlbum = 3 };

    struct Gift {
        std::string name;
        Ref<Engine::Sprite> sprite;
        GiftType type = GiftType::currency;
        Ref<CurrencyType> currency;
        int amount = 0;
        Ref<ObjectUniqueTag> tag;
        TryNowFunctionality tryNowFunctionality = TryNowFunctionality::CloseScene;
        std::string roomName;
        Ref<MinigameData> minigameData;
        Ref<ObjectUniqueTag> minigameTag;
    };
    struct GiftList {
        GiftShopBag::BagColor color = GiftShopBag::BagColor::Blue;
        std::vector<Gift> gifts;
    };

    std::vector<GiftList> giftLists;

    // The first list of that colour, or null.
    const GiftList* ListOf(GiftShopBag::BagColor color) const;
    // Leaves out of every list the tag gifts whose tag is unlocked.
    void UpdateGiftLists();

private:
    MW_REFLECTED(GiftDatabase);
};

class FinalRewardScreen;

// The prize panel: it pops in with the prize and flies off to its target when put away.
class GiftShopUI : public MWBehaviour, public IChangeCurrency {
public:
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::RectTransform> _target;
    Ref<Engine::Button> _giftButton;
    Ref<Engine::Button> _duplicateButton;
    Ref<Engine::Image> _image;
    Ref<Engine::Image> _duplicateimage;
    Ref<Engine::Sprite> defaultSprite;
    Ref<FinalRewardScreen> finalRewardScreen;
    GiftDatabase::Gift duplicateGift;
    Ref<Engine::Animator> duplicateAnimator;
    int numOfGiftsOpened = 0;
    int numOfDuplicate = 0;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // Draws a prize from the list and gives it.
    void ShowPrize(const GiftDatabase::GiftList& list);
    void HidePrize();
    void SetImage(Ref<Engine::Sprite> sprite);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftShopUI);
    void Give(const GiftDatabase::Gift& gift);
    void Pay(const Ref<CurrencyType>& currency, int amount);
    void SetButtons(bool interactable);
};

class FinalRewardScreenItem;

class FinalRewardScreen : public MWBehaviour {
public:
    std::vector<Ref<FinalRewardScreenItem>> rewardScreenItems;
    std::vector<GiftDatabase::Gift> obtainedGifts;

    void ShowFinalRewardScreen(int numberOfGifts, int numberOfDuplicates);

private:
    MW_REFLECTED(FinalRewardScreen);
};

// One slot of the final screen: the gift, its amount, and the try-now button that leads to it.
class FinalRewardScreenItem : public MWBehaviour {
public:
    static inline const std::string _albumSceneName = "overlays/AlbumScene";

    Ref<Engine::Image> giftImage;
    Ref<Engine::Text> giftText;
    GiftDatabase::Gift thisGift;
    Ref<Engine::SceneObject> TryNowButton;
    int numberOfGifts = 0;
    int numberOfDuplicats = 0;

    void Show(const GiftDatabase::Gift& gift, int gifts, int duplicates);
    void OnClick_TryNowButton();

private:
    MW_REFLECTED(FinalRewardScreenItem);
    Routine OpenAlbum();
};

} // namespace Mirrowen::Features
