// Opening a sticker pack, in a pop-up over the album: the pack is shown, a tap tears it open and three face-down
// cards fly out; the player turns each one. A card not had before becomes got (it goes to the hand); one had already
// is a duplicate and pays stars. Closing the pop-up flies the stars to the bar and the new cards to the hand. The
// cards are drawn, got, paid and saved as soon as the pop-up is made, before the pack is even tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/math/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/album/cards.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioClip;
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Menus {
class UISatellite;
}

namespace Mirrowen::Features {

class FakeStarBar;
class PickableCard;
class ScaleObjectBehaviour;

enum class PackRarity { common = 0, rare = 1, veryRare = 2 };

// Stars paid for a duplicate of each rarity.
int DuplicateStars(CardDatabase::Rarity rarity);

class CardPickerBehaviour : public MWBehaviour, public IChangeCurrency {
public:
    Ref<CurrencyType> starCurrency;
    std::vector<Ref<CardDatabase>> cardDatabaseArray; // the albums in play order
    std::vector<Ref<PickableCard>> cards;             // the three card slots, by position
    std::vector<Ref<PickableCard>> pickableCard;      // the same cards, for the closing
    Ref<Engine::SceneObject> uiObject;                // the pop-up's controls
    Ref<Engine::SceneObject> cardHolder;              // the pack holder, set by it
    Ref<FakeStarBar> fakeStartCounter;
    Ref<Engine::Object> duplicateParticle, commonParticle, rareParticle, veryRareParticle; // named like the systems
    Ref<Engine::Button> closeButton, albumButton;
    Ref<Engine::AudioClip> heartCount;
    std::string firstPackPlayerPref = "FirstStickerPack";
    int flipedCards = 0;
    int duplicateCount = 0;

    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged; // before each duplicate's stars are added
    Engine::Event<int> PackOpenEvent;                      // once a pack: its duplicates
    // Raised when the closing sequence has begun (the holder's wheel and pack buttons listen).
    Engine::Event<> OnClosing;

    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    // Draws and sets up the three cards of a pack of this rarity.
    void SetUpCards(int packType);
    void UISetActive(bool value);
    void CreateCard(const CardRef& card, int index);
    // A card of the list not yet in this pack; when the list has none left, another card of the album not yet in
    // it; with none of those either, any card of the album (a repeat). Empty only for an album without cards.
    CardRef GetRandomCard(const std::vector<CardRef>& list);
    // Starts the closing sequence, once.
    void DestroyPopup();
    bool Closing() const { return closing_; }
    bool AnyDuplicate() const;
    const std::vector<CardRef>& CardsOnScreen() const { return cardsOnScreen; }
    Ref<CardDatabase> Album() const { return album_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CardPickerBehaviour);
    Routine Close();
    Routine RaiseAtEndOfFrame(int duplicates);
    std::vector<CardRef> List(CardDatabase::Rarity rarity) const;

    std::vector<CardRef> cardsOnScreen;
    Ref<CardDatabase> album_;
    bool closing_ = false;
};

// One of the pack's three cards.
class PickableCard : public MWBehaviour {
public:
    static constexpr float TurnTime = 0.4f, BadgeDelay = 1;

    Ref<CardPickerBehaviour> cardPickerBehaviour; // the pop-up above it when not set
    Ref<Engine::Image> cardBackImage, cardFrontImage, iconImage;
    Ref<Engine::SceneObject> duplicateGo, newGo;
    Ref<Engine::Text> text;
    Ref<Menus::UISatellite> star; // the star that flies to the bar
    Ref<Engine::Transform> startPosition, endPosition, middlePosition, endCardPosition, parentTransform;
    Ref<Engine::SceneObject> rewardGO;
    Ref<Engine::Button> turnButton;
    Ref<Engine::Animator> animator;
    Ref<ScaleObjectBehaviour> scale;
    std::vector<Ref<Engine::ParticleSystem>> particleSystemList;
    Ref<Engine::ParticleSystem> particleSystem;
    Ref<Engine::Transform> parentGo;
    bool isDuplicate = false;
    int value = 0;

    void SetUpCard(Ref<Engine::Object> cardBackSprite, Ref<Engine::Object> cardFrontSprite,
                   Ref<Engine::Object> iconSprite, bool shoudScale);
    void SetUpParticle(const Ref<Engine::Object>& particleTemplate);
    void SetDuplicate(int stars);
    void TurnCard();
    void ScaleCard();
    void MoveUpHeart();
    void MakeRewardAnimation(float delay);
    bool Turned() const { return turned_; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(PickableCard);
    Routine Turn();
    Routine Reward(float delay);
    bool turned_ = false;
};

// The pack: a tap tears it and lets the cards fly out.
class PackAnimation : public MWBehaviour {
public:
    static constexpr float TearTime = 0.9f, FlyTime = 0.5f;

    Ref<Engine::Animator> animator;
    Ref<Engine::Button> button;
    Ref<Engine::SceneObject> cards; // holds the three cards
    Ref<Engine::ParticleSystem> particleSystem;
    bool isPress = false;
    Ref<Engine::Image> packImage, packUpImage, packDownImage;
    std::vector<Ref<Engine::Sprite>> commonPackImage, rarePackImage, veryRarePackImage; // whole, upper, lower
    PackRarity packInfo = PackRarity::common;

    void SetPackInformation();
    void ClickOnPack();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PackAnimation);
    Routine Open();
};

// Opens the pack and turns the cards by itself, once the album button's hint has been seen.
class CardPickerAutoAnimation : public MWBehaviour {
public:
    Ref<PackAnimation> packAnimation;
    std::vector<Ref<PickableCard>> pickableCards;
    std::string albumTutorialPref;  // the key of the album button's hint
    Ref<Engine::SceneObject> image; // the hint

    void PlayAutoAnimation();
    void DisableAutoAnimation();

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(CardPickerAutoAnimation);
    Routine Play();
};

// A light that sweeps over a pack picture every few seconds.
class GlowPack : public MWBehaviour {
public:
    Ref<Engine::Transform> light;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GlowPack);
    Routine Sweep();
    // Its own draws: a light's sweep must not change what the game's draws give next (the cards of a pack).
    Engine::Random random_;
};

} // namespace Mirrowen::Features
