// The player's unopened sticker packs, a small pile with a counter on the album screen. Packs are counted in three
// currencies, one per rarity; tapping the pile opens the front pack in the pack pop-up. With no pack left the pile
// gives way to the wheel button, which takes the player from the album to the prize wheel, where more packs are won.
#pragma once

#include <string>
#include <vector>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "features/album/pack_opening.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Features {

class AlbumStickerTutorial;
class CardsInHand;

class PackHolderBehaviour : public MWBehaviour {
public:
    static constexpr float OpenWait = 0.5f, ChainWait = 2, ChainWaitWithDuplicates = 4;

    Ref<CurrencyType> commonPackCurrency, rarePackCurrency, veryRarePackCurrency;
    std::vector<PackRarity> listOfPacks; // common ones first, then rare, then very rare
    int allPacksNum = 0;
    PackRarity frontPack = PackRarity::common;
    std::vector<Ref<Engine::Image>> uiPacks; // the pictures of the pile
    Ref<Engine::SceneObject> packCounterObject;
    Ref<Engine::Text> packCounterText;
    Ref<Engine::Button> packButton;
    Ref<Engine::SceneObject> adPack; // the wheel button
    Ref<Engine::SceneObject> CardsPopupTemplate;
    Ref<CardPickerBehaviour> currentPopup;
    Ref<CardsInHand> cardsInHand; // the album scene's hand when not set
    Ref<AlbumStickerTutorial> stickerTutorial;
    Ref<Engine::SceneObject> albumScroller;

    Engine::Event<> OnStickerPackOpened;

    void UpdateCardPacks();
    void PackButtonClicked();
    void UsePack();
    // The wheel button's and the pile's buttons, switched off while a pop-up closes.
    void SetButtonsInteractable(bool interactable);
    // A pack is on its way: between the tap and the new pop-up.
    bool Opening() const { return opening_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(PackHolderBehaviour);
    Routine OpenFirst();
    Routine OpenNext();
    void MakePopup();
    void StartStickerTutorial();
    bool opening_ = false;
};

// Takes the player from the album to the prize wheel; the first time it gives one spin.
class StickerPackAdButton : public MWBehaviour {
public:
    Ref<Engine::Button> button;
    Ref<Engine::Animator> animator;
    Ref<PackHolderBehaviour> packHolderBehaviour;
    Ref<Core::SupervisorSceneLoader> sceneLoader;
    std::string openingSceneName, closingSceneName;
    Ref<ObjectUniqueTag> spinAdFree;
    Ref<CurrencyType> cardRouletteCurrency;
    std::string firstOpeenPlayerPref = "FirstStickerWheel";

    Engine::Event<> OnStickerRouletteAdClicked, OnStickerRouletteAdWatched;

    void AdPackClicked();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(StickerPackAdButton);
    Routine PlayAndLoadRoullet();
    bool running_ = false;
};

// The card wheel scene's close button: a short bounce, then the album opens again (when the wheel was opened from it)
// and the wheel closes once the album is nearly loaded.
class RouletteCloseButton : public MWBehaviour {
public:
    Ref<Engine::Button> _closeButton;
    std::string _startSceneName, _closedSceneName;
    bool _needsToStartScene = false;
    Vec3 _scaleTo{1.2f, 1.2f, 1.2f};
    float _duration = 0.1f;

    void CloseRouletteAnimation();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(RouletteCloseButton);
    Routine Close();
    Ref<Core::SupervisorSceneLoader> _sceneLoader;
    bool closing_ = false;
};

// The wheel's pocket of the album: a prize that names the album gives one common sticker pack. While it lives, the
// wheel's album pocket pays into `packCurrency`.
class StickerPackPrize : public MWBehaviour {
public:
    Ref<CurrencyType> packCurrency;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(StickerPackPrize);
};

// Whether a scene of this name is loaded (an overlay whose load went through).
bool SceneIsLoaded(const std::string& sceneName);
// The loader given, else the one of the loaded scenes.
Ref<Core::SupervisorSceneLoader> OverlayLoader(const Ref<Core::SupervisorSceneLoader>& given);

} // namespace Mirrowen::Features
