/*
 * Turns three currency amounts into a pile of packs, spends one for each pop-up made, and moves
 * the player between the album and the wheel scenes. A tap starts a routine that builds the pop-up
 * from the front pack, and only then is the currency lowered and the pile counted again. Scene
 * changes run as routines too, behind a darkened screen, with a flag in each class that turns away
 * a second tap. The classes that darken the screen also clear it when destroyed.
 */
#include "features/album/pack_holder.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "features/album/hand.hpp"
#include "features/album/tutorials.hpp"
#include "features/rewards/screen_fade.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(PackHolderBehaviour, MWBehaviour, commonPackCurrency, rarePackCurrency, veryRarePackCurrency, uiPacks,
             packCounterObject, packCounterText, packButton, adPack, CardsPopupTemplate, cardsInHand, stickerTutorial,
             albumScroller);
MW_COMPONENT(StickerPackAdButton, MWBehaviour, button, animator, packHolderBehaviour, sceneLoader, openingSceneName,
             closingSceneName, spinAdFree, cardRouletteCurrency, firstOpeenPlayerPref);
MW_COMPONENT(StickerPackPrize, MWBehaviour, packCurrency);
MW_COMPONENT(RouletteCloseButton, MWBehaviour, _closeButton, _startSceneName, _closedSceneName, _needsToStartScene,
             _scaleTo, _duration);

namespace {
void FadeDark() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
}
void FadeClear() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}
// A missing currency counts as no packs and a negative amount as zero, so -1 gives 0. The result
// becomes a repeat count for a vector insert, where a negative number would turn into a huge size.
int Count(const Ref<CurrencyType>& currency) {
    return currency ? std::max(currency->Amount(), 0) : 0;
}
} // namespace

bool SceneIsLoaded(const std::string& sceneName) {
    return Engine::World::Current().FindScene(sceneName) != nullptr;
}

Ref<Core::SupervisorSceneLoader> OverlayLoader(const Ref<Core::SupervisorSceneLoader>& given) {
    return given ? given : Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
}

// ------------------------------------------------------------------------------------------------------- the pile

void PackHolderBehaviour::WhenStarted() {
    if (packButton)
        packButton->OnClick.Add<&PackHolderBehaviour::PackButtonClicked>(this);
    UpdateCardPacks();
}

void PackHolderBehaviour::WhenDestroyed() {
    // An opening may be cut short while the screen is dark, for example when the scene goes during
    // the half second of OpenFirst.
    FadeClear();
}

// Rebuilds all the pile shows from the currencies alone. With 2 common, 0 rare and 1 very rare
// pack the counter reads 3, the list is common, common, veryRare, and the front pack is common.
void PackHolderBehaviour::UpdateCardPacks() {
    listOfPacks.clear();
    const int common = Count(commonPackCurrency), rare = Count(rarePackCurrency),
              veryRare = Count(veryRarePackCurrency);
    allPacksNum = common + rare + veryRare;
    if (packCounterText)
        packCounterText->text = std::to_string(allPacksNum);
    listOfPacks.insert(listOfPacks.end(), common, PackRarity::common);
    listOfPacks.insert(listOfPacks.end(), rare, PackRarity::rare);
    listOfPacks.insert(listOfPacks.end(), veryRare, PackRarity::veryRare);
    if (adPack)
        adPack->SetActive(false);
    for (const Ref<Engine::Image>& pack : uiPacks)
        if (pack)
            pack->Owner().SetActive(false);
    // An empty pile returns before `front()`, which must not be called on an empty vector.
    // `frontPack` then keeps its last value, so `allPacksNum` is what tells whether a pack is
    // left.
    if (allPacksNum == 0) {
        if (packCounterObject)
            packCounterObject->SetActive(false);
        if (adPack)
            adPack->SetActive(true);
        return;
    }
    frontPack = listOfPacks.front();
    for (std::size_t i = 0; i < uiPacks.size() && i < listOfPacks.size(); ++i)
        if (uiPacks[i])
            uiPacks[i]->Owner().SetActive(true);
    if (packCounterObject)
        packCounterObject->SetActive(true);
}

// Pays for the front pack, then recounts. With 1 common and 1 rare pack `frontPack` is common
// before this call and rare after it, so a caller must read the rarity first.
void PackHolderBehaviour::UsePack() {
    const Ref<CurrencyType>& currency = frontPack == PackRarity::rare       ? rarePackCurrency
                                        : frontPack == PackRarity::veryRare ? veryRarePackCurrency
                                                                            : commonPackCurrency;
    if (currency && currency->Amount() > 0)
        currency->SetAmount(currency->Amount() - 1);
    UpdateCardPacks();
}

void PackHolderBehaviour::SetButtonsInteractable(bool interactable) {
    if (packButton)
        packButton->interactable = interactable;
    if (adPack)
        if (const Ref<Engine::Button> wheel = adPack->Get<Engine::Button>())
            wheel->interactable = interactable;
}

// A tap while a pack is already on its way, or with no pack left, opens nothing: each pack is paid for once.
void PackHolderBehaviour::PackButtonClicked() {
    if (opening_ || allPacksNum == 0)
        return;
    OnStickerPackOpened.Raise();
    opening_ = true;
    // A pop-up still open is closed and replaced; otherwise the screen darkens for a fresh one.
    // `currentPopup` turns null once its object is destroyed, which brings the next tap back to
    // OpenFirst.
    Engine::StartRoutine(*this, currentPopup ? OpenNext() : OpenFirst());
}

void PackHolderBehaviour::MakePopup() {
    // Cleared ahead of the early returns, so a pop-up that can't be made leaves the pile open to
    // another tap, its pack unspent.
    opening_ = false;
    if (!CardsPopupTemplate)
        return;
    Engine::SceneObject* popup = Engine::SceneObject::Instantiate(*CardsPopupTemplate, GetTransform().Parent());
    popup->SetActive(true);
    currentPopup = popup->Get<CardPickerBehaviour>();
    if (const Ref<PackAnimation> pack = popup->GetInChildren<PackAnimation>(true)) {
        pack->packInfo = frontPack;
        pack->SetPackInformation();
    }
    if (!currentPopup) {
        Engine::LogError("{}: the pack pop-up has no card picker", Path());
        Engine::Destroy(*popup);
        return;
    }
    // The holder must be set before the draw, because SetUpCards hides the pile through
    // `cardHolder`.
    currentPopup->cardHolder = Ref<Engine::SceneObject>(&Owner());
    currentPopup->SetUpCards(static_cast<int>(frontPack));
    if (const Ref<CardsInHand> hand = cardsInHand ? cardsInHand : CardsInHand::Instance)
        hand->UpdateCardsInHandNormal(false);
    // Must come after the pack's pictures and the draw: the recount inside may move `frontPack` to
    // another rarity, and both have to match the pack paid for.
    UsePack();
}

Routine PackHolderBehaviour::OpenFirst() {
    if (albumScroller)
        albumScroller->SetActive(false);
    FadeDark();
    co_await Seconds(OpenWait);
    MakePopup();
    if (albumScroller)
        albumScroller->SetActive(true);
    FadeClear();
    if (currentPopup)
        for (const Ref<Engine::Button>& exit : {currentPopup->closeButton, currentPopup->albumButton})
            if (exit)
                exit->OnClick.Add<&PackHolderBehaviour::StartStickerTutorial>(this);
}

Routine PackHolderBehaviour::OpenNext() {
    if (packButton)
        packButton->interactable = false;
    if (albumScroller)
        albumScroller->SetActive(true);
    // Asked before the pop-up takes its cards away. The wait has to outlast the closing: with
    // three cards that is about 0.3 + 1 + 0.6 = 1.9 seconds against ChainWait's 2, and with a
    // duplicate 3.9 against 4.
    const bool duplicates = currentPopup && currentPopup->AnyDuplicate();
    if (currentPopup)
        currentPopup->DestroyPopup();
    co_await Seconds(duplicates ? ChainWaitWithDuplicates : ChainWait);
    MakePopup();
    // The closing pop-up may switch this button on earlier, but `opening_` turns taps away until
    // MakePopup has run.
    if (packButton)
        packButton->interactable = true;
}

void PackHolderBehaviour::StartStickerTutorial() {
    if (stickerTutorial)
        stickerTutorial->StartTutorial();
}

// --------------------------------------------------------------------------------------------- the wheel button

void StickerPackAdButton::WhenStarted() {
    sceneLoader = OverlayLoader(sceneLoader);
    if (button)
        button->OnClick.Add<&StickerPackAdButton::AdPackClicked>(this);
}

void StickerPackAdButton::WhenDestroyed() {
    FadeClear();
}

void StickerPackAdButton::AdPackClicked() {
    if (running_)
        return;
    running_ = true;
    Engine::StartRoutine(*this, PlayAndLoadRoullet());
}

// A wheel scene that does not load leaves the album as it was: the button comes back, the screen clears.
Routine StickerPackAdButton::PlayAndLoadRoullet() {
    OnStickerRouletteAdClicked.Raise();
    if (button)
        button->interactable = false;
    if (animator)
        animator->SetTrigger("stop");
    if (packHolderBehaviour && packHolderBehaviour->currentPopup) {
        const Ref<CardPickerBehaviour> popup = packHolderBehaviour->currentPopup;
        popup->DestroyPopup();
        // DestroyPopup only starts the closing; the reference turns null when the pop-up is really
        // gone.
        co_await Until([popup] { return !popup; });
        FadeDark();
        co_await Seconds(1);
        FadeClear();
    }
    Engine::Preferences& prefs = Engine::Preferences::App();
    // The key's presence is the mark, not its value: 0 is stored, and HasKey finds it from then
    // on, so the extra spin is given once.
    if (!prefs.HasKey(firstOpeenPlayerPref)) {
        if (cardRouletteCurrency)
            cardRouletteCurrency->SetAmount(cardRouletteCurrency->Amount() + 1);
        prefs.SetInt(firstOpeenPlayerPref, 0);
        prefs.Flush();
    }
    OnStickerRouletteAdWatched.Raise();
    if (spinAdFree) {
        PersistentUnlockTagsBehaviour::AutoInitialize();
        if (PersistentUnlockTagsBehaviour* tags = PersistentUnlockTagsBehaviour::Instance())
            tags->Lock(*spinAdFree);
    }
    FadeDark();
    const Ref<Core::SupervisorSceneLoader> loader = OverlayLoader(sceneLoader);
    bool loaded = false;
    if (loader) {
        Engine::Task<> load = loader->StartSceneAdditiveAsync(openingSceneName, false);
        // `load` lives in this routine's frame, so the captured reference holds across the wait. A
        // finished load may still have failed, so success is read from the scene's presence.
        co_await Until([&load] { return load.IsDone(); });
        loaded = SceneIsLoaded(openingSceneName);
    }
    if (loaded) {
        // Stopped only after the wheel is known to be there, so a failed load does not leave the
        // player without either scene.
        if (loader && !closingSceneName.empty())
            loader->StopScene(closingSceneName);
    } else {
        Engine::LogError("{}: the wheel {} did not open", Path(), openingSceneName);
    }
    FadeClear();
    if (button)
        button->interactable = true;
    running_ = false;
}

// ------------------------------------------------------------------------------------------ leaving the card wheel

void RouletteCloseButton::WhenStarted() {
    _sceneLoader = OverlayLoader(nullptr);
    if (_closeButton)
        _closeButton->OnClick.Add<&RouletteCloseButton::CloseRouletteAnimation>(this);
}

void RouletteCloseButton::WhenDestroyed() {
    FadeClear();
    if (_closeButton)
        Engine::Tween::Stop(*_closeButton);
}

void RouletteCloseButton::CloseRouletteAnimation() {
    if (closing_)
        return;
    closing_ = true;
    Engine::StartRoutine(*this, Close());
}

Routine RouletteCloseButton::Close() {
    if (_closeButton) {
        // The first tween grows the button over `_duration`; the second waits that long and
        // returns it to 1, so 0.1 makes a bounce of 0.2 seconds.
        Engine::Tween::Scale(*_closeButton, _scaleTo, _duration).Local();
        Engine::Tween::Scale(*_closeButton, {1, 1, 1}, _duration).Local().Delay(_duration);
    }
    FadeDark();
    co_await NextFrame();
    const Ref<Core::SupervisorSceneLoader> loader = OverlayLoader(_sceneLoader);
    if (!loader) {
        FadeClear();
        closing_ = false;
        co_return;
    }
    if (!_needsToStartScene) {
        loader->StopScene(_closedSceneName);
        co_return;
    }
    // The load callback holds its own copies and nothing of `this`, since it stops the scene this
    // button belongs to while the load is still running.
    const std::string closed = _closedSceneName;
    const Ref<Core::SupervisorSceneLoader> keep = loader;
    const auto args = std::make_shared<const Core::SceneArguments>(Core::SceneArguments{true});
    Engine::Task<> load = loader->StartSceneAdditiveAsync(
        _startSceneName, true,
        [closed, keep](float progress, Engine::SceneLoad& op) {
            // Acts once: at progress 0.79 nothing happens, at 0.8 activation is allowed and the
            // old scene stopped, and at 0.9 activation is already allowed, so the test fails.
            if (progress >= 0.8f && !op.AllowActivation()) {
                op.SetAllowActivation(true);
                if (keep)
                    keep->StopScene(closed);
            }
        },
        args);
    co_await Until([&load] { return load.IsDone(); });
    if (!SceneIsLoaded(_startSceneName)) {
        Engine::LogError("{}: {} did not open again", Path(), _startSceneName);
        FadeClear();
        closing_ = false;
    }
}

// ------------------------------------------------------------------------------------------------ the wheel's pack

namespace {
Ref<StickerPackPrize>& RegisteredPrize() {
    static Ref<StickerPackPrize> prize;
    return prize;
}
} // namespace

void StickerPackPrize::WhenCreated() {
    RegisteredPrize() = Ref<StickerPackPrize>(this);
    // The handler tests its reference at payout time, so a call after the prize or its currency is
    // gone adds nothing.
    LaterGames::Register("album", [prize = Ref<StickerPackPrize>(this)] {
        if (prize && prize->packCurrency)
            prize->packCurrency->SetAmount(prize->packCurrency->Amount() + 1);
    });
}

// A prize of a scene loaded again may have taken the name already: only the one registered gives it back.
void StickerPackPrize::WhenDestroyed() {
    if (RegisteredPrize() != this)
        return;
    RegisteredPrize() = nullptr;
    LaterGames::Unregister("album");
}

} // namespace Mirrowen::Features
