/*
 * Draws the cards of one pack, shows them torn out and turned over, and closes the pop-up.
 * SetUpCards settles the result at once: it marks cards as bought, pays stars for duplicates and
 * saves, and what follows is show. The tear activates the cards and flies them out, each card
 * turns on its own, and a shared count of turned cards brings the controls back at three. Closing
 * is one long routine that plays the rewards before destroying the pop-up. Cards are dealt into
 * `cards` but closed through `pickableCard`, so both must hold the same views.
 */
#include "features/album/pack_opening.hpp"

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/pack_holder.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/rewards/screen_fade.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

MW_ENUM(PackRarity, common, rare, veryRare);
MW_COMPONENT(CardPickerBehaviour, MWBehaviour, starCurrency, cardDatabaseArray, cards, pickableCard, uiObject,
             cardHolder, fakeStartCounter, duplicateParticle, commonParticle, rareParticle, veryRareParticle,
             closeButton, albumButton, heartCount, firstPackPlayerPref, flipedCards, duplicateCount);
MW_COMPONENT(PickableCard, MWBehaviour, cardPickerBehaviour, cardBackImage, cardFrontImage, iconImage, duplicateGo,
             newGo, text, star, startPosition, endPosition, middlePosition, endCardPosition, parentTransform, rewardGO,
             turnButton, animator, scale, particleSystemList, parentGo, isDuplicate, value);
MW_COMPONENT(PackAnimation, MWBehaviour, animator, button, cards, particleSystem, isPress, packImage, packUpImage,
             packDownImage, commonPackImage, rarePackImage, veryRarePackImage, packInfo);
// Its own button starts it by name.
MW_REGISTER(CardPickerAutoAnimation, MWBehaviour) {
    MW_FIELDS(CardPickerAutoAnimation, packAnimation, pickableCards, albumTutorialPref, image)
    type.Operation<&CardPickerAutoAnimation::PlayAutoAnimation>("PlayAutoAnimation");
}
MW_COMPONENT(GlowPack, MWBehaviour, light);

using Engine::Tween;

namespace {
void Trigger(const Ref<Engine::Animator>& animator, std::string_view name) {
    if (animator)
        animator->SetTrigger(name);
}
void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void FadeDark() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
}
void FadeClear() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}
} // namespace

// Stars paid for a card already owned, doubling with each step of rarity; a value outside the enum
// pays 0.
int DuplicateStars(CardDatabase::Rarity rarity) {
    switch (rarity) {
    case CardDatabase::Rarity::common:
        return 100;
    case CardDatabase::Rarity::rare:
        return 200;
    case CardDatabase::Rarity::veryRare:
        return 400;
    }
    return 0;
}

// ------------------------------------------------------------------------------------------------------- the draw

std::vector<CardRef> CardPickerBehaviour::List(CardDatabase::Rarity rarity) const {
    std::vector<CardRef> out;
    // A reference is the album plus the card's index in it, which lets GetRandomCard compare
    // cards. `album_` must be set; SetUpCards returns before any draw without it.
    for (std::size_t i = 0; i < album_->cards.size(); ++i)
        if (album_->cards[i].rarity == rarity)
            out.emplace_back(album_, static_cast<int>(i));
    return out;
}

void CardPickerBehaviour::UISetActive(bool value) {
    Show(uiObject, value);
    Show(cardHolder, value);
}

bool CardPickerBehaviour::AnyDuplicate() const {
    return std::any_of(pickableCard.begin(), pickableCard.end(),
                       [](const Ref<PickableCard>& c) { return c && c->isDuplicate; });
}

// Picks among the cards of the list this pop-up has not drawn yet. When none is left it widens to
// undrawn cards of any rarity, then to the whole album, so a repeat comes up only when every card
// has been drawn. An empty album gives an empty reference.
CardRef CardPickerBehaviour::GetRandomCard(const std::vector<CardRef>& list) {
    const auto fresh = [&](const CardRef& card) {
        return std::find(cardsOnScreen.begin(), cardsOnScreen.end(), card) == cardsOnScreen.end();
    };
    std::vector<CardRef> candidates;
    std::copy_if(list.begin(), list.end(), std::back_inserter(candidates), fresh);
    if (candidates.empty() && album_) {
        for (std::size_t i = 0; i < album_->cards.size(); ++i)
            if (fresh({album_, static_cast<int>(i)}))
                candidates.emplace_back(album_, static_cast<int>(i));
        if (candidates.empty())
            for (std::size_t i = 0; i < album_->cards.size(); ++i)
                candidates.emplace_back(album_, static_cast<int>(i));
    }
    if (candidates.empty())
        return {};
    // The upper bound is excluded: with 3 candidates the index is 0, 1 or 2.
    const CardRef card = candidates[Engine::GameRandom().Range(0, static_cast<int>(candidates.size()))];
    cardsOnScreen.push_back(card);
    return card;
}

// Ownership and stars are settled even when there is no view for the index, so what the player
// gets does not depend on the scene's card list.
void CardPickerBehaviour::CreateCard(const CardRef& ref, int index) {
    CardDatabase::CardInfo* card = ref.Get();
    if (!card)
        return;
    const Ref<PickableCard> view = index >= 0 && index < static_cast<int>(cards.size()) ? cards[index] : nullptr;
    if (view)
        view->SetUpCard(card->backCardSprite, card->frontCardSprite, card->stickerSprite, card->isFullSize);
    // Marking the card bought at once makes a second copy in the same pack count as a duplicate.
    if (!card->isBought && !card->isPlaced) {
        card->isBought = true;
        if (view)
            view->SetUpParticle(card->rarity == CardDatabase::Rarity::veryRare ? veryRareParticle
                                : card->rarity == CardDatabase::Rarity::rare   ? rareParticle
                                                                               : commonParticle);
        return;
    }
    ++duplicateCount;
    if (view)
        view->SetUpParticle(duplicateParticle);
    const int stars = DuplicateStars(card->rarity);
    // Raised before the amount grows: with 500 stars and a common duplicate, a listener reading
    // the currency during the event sees 500, and 600 stands only afterwards.
    CurrencyChanged.Raise(starCurrency, stars);
    if (starCurrency)
        starCurrency->SetAmount(starCurrency->Amount() + stars);
    if (view)
        view->SetDuplicate(stars);
}

// `packType` is a PackRarity as a number. One outside the enum leaves the lists empty: nothing is
// dealt or saved, yet the event is still raised. The pile is hidden here until three cards are
// turned or the pop-up closes.
void CardPickerBehaviour::SetUpCards(int packType) {
    album_ = AlbumForPack(cardDatabaseArray);
    duplicateCount = 0;
    UISetActive(false);
    if (!album_) {
        Engine::LogWarning("{}: no album to draw a pack from", Path());
        Engine::StartRoutine(*this, RaiseAtEndOfFrame(0));
        return;
    }
    Engine::Preferences& prefs = Engine::Preferences::App();
    // The first pack deals the album's first three cards, whatever its rarity. The key's presence
    // is the mark, written before the dealing, so later packs go on to the random draw.
    if (!prefs.HasKey(firstPackPlayerPref)) {
        prefs.SetInt(firstPackPlayerPref, 0);
        prefs.Flush();
        for (int i = 0; i < 3 && i < static_cast<int>(album_->cards.size()); ++i) {
            cardsOnScreen.emplace_back(album_, i);
            CreateCard({album_, i}, i);
        }
        if (CardSaver::Instance)
            CardSaver::Instance->Save();
        PackOpenEvent.Raise(0);
        return;
    }
    using R = CardDatabase::Rarity;
    // Gives 1 or 2, as the upper bound is excluded.
    const auto coin = [] { return Engine::GameRandom().Range(1, 3); };
    const std::vector<CardRef> common = List(R::common), rare = List(R::rare), veryRare = List(R::veryRare);
    std::vector<const std::vector<CardRef>*> lists;
    switch (static_cast<PackRarity>(packType)) {
    case PackRarity::common:
        // One list per card slot. At even odds the first card is very rare half the time and rare
        // otherwise; the other two come from the common list.
        lists = {coin() == 1 ? &veryRare : &rare, &common, &common};
        break;
    case PackRarity::rare:
        // Two separate tosses: the first gives very rare in half the cases, otherwise a fresh one
        // chooses common or rare, so the odds are 1/2, 1/4 and 1/4.
        lists = {coin() == 2 ? &veryRare : coin() == 1 ? &common : &rare, &common, &rare};
        break;
    case PackRarity::veryRare:
        lists = {&veryRare, coin() == 1 ? &common : &rare, coin() == 1 ? &common : &rare};
        break;
    }
    for (std::size_t i = 0; i < lists.size(); ++i)
        CreateCard(GetRandomCard(*lists[i]), static_cast<int>(i));
    if (!lists.empty() && CardSaver::Instance)
        CardSaver::Instance->Save();
    Engine::StartRoutine(*this, RaiseAtEndOfFrame(duplicateCount));
}

Routine CardPickerBehaviour::RaiseAtEndOfFrame(int duplicates) {
    // Whoever subscribes right after SetUpCards returns, within the same frame, still hears the
    // event.
    co_await Engine::EndOfFrame();
    PackOpenEvent.Raise(duplicates);
}

// ---------------------------------------------------------------------------------------------------- the closing

void CardPickerBehaviour::DestroyPopup() {
    // The two exits, the next pack and the wheel button can all ask for the closing; the first one
    // starts it.
    if (closing_)
        return;
    closing_ = true;
    Engine::StartRoutine(*this, Close());
}

Routine CardPickerBehaviour::Close() {
    OnClosing.Raise();
    for (const Ref<Engine::Button>& button : {closeButton, albumButton})
        if (button)
            button->interactable = false;
    const Ref<PackHolderBehaviour> holder = cardHolder ? cardHolder->Get<PackHolderBehaviour>() : nullptr;
    // The pile's buttons stay off until just before the pop-up is destroyed, so a tap cannot start
    // another opening in the middle of the closing.
    if (holder)
        holder->SetButtonsInteractable(false);
    if (fakeStartCounter)
        fakeStartCounter->AddDiamondAnimation();
    Ref<Core::MWAudioController> sound;
    for (const Ref<PickableCard>& card : pickableCard) {
        sound = PlayOnce(*this, heartCount);
        if (card)
            card->MoveUpHeart();
        co_await Seconds(0.1f);
    }
    // Only duplicates send stars flying, so only they need the extra 2 seconds. `sound` holds the
    // last one started in the loop above.
    if (AnyDuplicate()) {
        co_await Seconds(2);
        if (sound)
            sound->Stop();
    }
    // The index becomes the card's delay, halved in Reward: cards 0, 1 and 2 start at 0, 0.5 and 1
    // second.
    for (std::size_t i = 0; i < pickableCard.size(); ++i)
        if (pickableCard[i])
            pickableCard[i]->MakeRewardAnimation(static_cast<float>(i));
    // The pile is still hidden when the player leaves before turning three cards.
    Show(cardHolder, true);
    co_await Seconds(1);
    FadeDark();
    co_await Seconds(0.6f);
    if (holder)
        holder->SetButtonsInteractable(true);
    Engine::Destroy(Owner());
    FadeClear();
}

void CardPickerBehaviour::WhenStarted() {
    for (const Ref<Engine::Button>& exit : {closeButton, albumButton})
        if (exit)
            exit->OnClick.Add<&CardPickerBehaviour::DestroyPopup>(this);
}

void CardPickerBehaviour::WhenDestroyed() {
    FadeClear();
}

// ------------------------------------------------------------------------------------------------------- a card

void PickableCard::WhenCreated() {
    if (!cardPickerBehaviour)
        cardPickerBehaviour = GetInParent<CardPickerBehaviour>(true);
}

void PickableCard::WhenStarted() {
    // The parent is what later moves and shrinks, which leaves the card's own scale to the turn.
    if (!parentGo)
        parentGo = Ref<Engine::Transform>(GetTransform().Parent());
    Trigger(animator, "animation");
    if (turnButton)
        turnButton->OnClick.Add<&PickableCard::TurnCard>(this);
}

void PickableCard::SetUpCard(Ref<Engine::Object> cardBackSprite, Ref<Engine::Object> cardFrontSprite,
                             Ref<Engine::Object> iconSprite, bool shoudScale) {
    if (turnButton)
        turnButton->interactable = true;
    if (cardBackImage)
        cardBackImage->sprite = cardBackSprite;
    if (cardFrontImage)
        cardFrontImage->sprite = cardFrontSprite;
    if (iconImage) {
        iconImage->sprite = iconSprite;
        iconImage->SetNativeSize();
        const Ref<Engine::RectTransform> icon = iconImage->Get<Engine::RectTransform>();
        const Ref<Engine::RectTransform> face =
            cardFrontImage ? cardFrontImage->Get<Engine::RectTransform>() : Ref<Engine::RectTransform>();
        // A sticker that is not full size must leave room on the card: on a face 200 wide the
        // limit is 150, so an icon 180 wide is halved to 90, its height with it, while one of 140
        // keeps its size if its height fits too.
        if (!shoudScale && icon && face) {
            const Vec2 size = icon->Size(), card = face->Size();
            if (size.x > card.x * 0.75f || size.y > card.y * 0.75f)
                icon->SetSize(size * 0.5f);
        }
        iconImage->SetEnabled(false);
    }
    if (cardFrontImage)
        cardFrontImage->SetEnabled(false);
}

// Nothing is created from the template: its name selects one of the card's own systems. Without a
// match the earlier choice stays.
void PickableCard::SetUpParticle(const Ref<Engine::Object>& particleTemplate) {
    if (!particleTemplate)
        return;
    for (const Ref<Engine::ParticleSystem>& system : particleSystemList)
        if (system && system->Owner().Name() == particleTemplate->Name())
            particleSystem = system;
}

void PickableCard::SetDuplicate(int stars) {
    isDuplicate = true;
    value = stars;
}

void PickableCard::TurnCard() {
    // Switching the button off is not enough, as the auto-play calls this directly, and a second
    // run would count the card twice in `flipedCards`.
    if (turned_)
        return;
    turned_ = true;
    Engine::StartRoutine(*this, Turn());
}

Routine PickableCard::Turn() {
    if (turnButton)
        turnButton->interactable = false;
    Trigger(animator, "turnCard");
    if (cardPickerBehaviour)
        ++cardPickerBehaviour->flipedCards;
    Engine::Transform& self = GetTransform();
    const Vec3 rest = self.LocalScale();
    // The turn is a squeeze of the width, from full to zero and back. The front is switched on in
    // between, while the card has no width and the change can't be seen. `rest` keeps the original
    // scale for both halves.
    co_await Over(TurnTime / 2, [&](float t) { self.SetLocalScale({rest.x * (1 - t), rest.y, rest.z}); });
    if (cardFrontImage)
        cardFrontImage->SetEnabled(true);
    if (iconImage)
        iconImage->SetEnabled(true);
    co_await Over(
        TurnTime / 2,
        [&](float t) {
            self.SetLocalScale({rest.x * t, rest.y, rest.z});
        },
        Engine::Ease::OutBack);
    // The two halves have already used TurnTime, so the badge comes BadgeDelay after the start of
    // the turn.
    co_await Seconds(BadgeDelay - TurnTime);
    if (isDuplicate) {
        Show(duplicateGo, true);
        if (text)
            text->text = std::to_string(value);
        if (parentGo && scale)
            Tween::Scale(*parentGo, scale->GetScreenScaleSize(), 0.5f).Local();
    } else {
        Show(newGo, true);
        if (particleSystem)
            particleSystem->Play();
    }
    // The count rises when a turn begins, not when it ends, so with quick turns the controls may
    // come back while the third card is still turning.
    if (cardPickerBehaviour && cardPickerBehaviour->flipedCards > 2)
        cardPickerBehaviour->UISetActive(true);
}

void PickableCard::ScaleCard() {
    if (parentGo)
        Tween::Scale(*parentGo, {0, 0, 1}, 1.5f).Local();
}

void PickableCard::MoveUpHeart() {
    if (particleSystem)
        particleSystem->Stop();
    // A new card has no stars to send. Without a start or end position the card's own place stands
    // in.
    if (!isDuplicate || !star)
        return;
    if (Menus::UISatelliteManager* satellites = Menus::UISatelliteManager::Instance.Get())
        satellites->SpawnSatellites(*star, 6, startPosition ? startPosition->Position() : GetTransform().Position(),
                                    endPosition ? endPosition->Position() : GetTransform().Position(),
                                    parentTransform.Get(), 0.1f, -1);
}

void PickableCard::MakeRewardAnimation(float delay) {
    Engine::StartRoutine(*this, Reward(delay));
}

Routine PickableCard::Reward(float delay) {
    Show(rewardGO, false);
    co_await Seconds(delay * 0.5f);
    if (!parentGo)
        co_return;
    if (isDuplicate) {
        if (particleSystem)
            particleSystem->Play();
        Tween::Scale(*parentGo, {0, 0, 0}, 1.5f).Local();
        co_return;
    }
    // A new card travels in two legs of 0.75 seconds, to the middle at half size, then to the end
    // while shrinking to nothing. That equals the 1.5 seconds a duplicate takes to shrink where it
    // is.
    Tween::Scale(*parentGo, parentGo->LocalScale() * 0.5f, 0.75f).Local();
    if (middlePosition)
        Tween::Move(*parentGo, middlePosition->Position(), 0.75f).Ease(Engine::Ease::OutCubic);
    co_await Seconds(0.75f);
    if (endCardPosition)
        Tween::Move(*parentGo, endCardPosition->Position(), 0.75f).Ease(Engine::Ease::OutCubic);
    Tween::Scale(*parentGo, {0, 0, 0}, 0.75f).Local();
}

// ------------------------------------------------------------------------------------------------------- the pack

void PackAnimation::WhenStarted() {
    if (particleSystem)
        particleSystem->Play();
    if (button)
        button->OnClick.Add<&PackAnimation::ClickOnPack>(this);
}

void PackAnimation::SetPackInformation() {
    const std::vector<Ref<Engine::Sprite>>& sprites = packInfo == PackRarity::rare     ? rarePackImage
                                                      : packInfo == PackRarity::common ? commonPackImage
                                                                                       : veryRarePackImage;
    // The sprites must come in this order: whole pack, upper half, lower half. A shorter list
    // leaves the remaining pictures unchanged.
    const Ref<Engine::Image> images[] = {packImage, packUpImage, packDownImage};
    for (std::size_t i = 0; i < 3 && i < sprites.size(); ++i)
        if (images[i])
            images[i]->sprite = sprites[i];
}

void PackAnimation::ClickOnPack() {
    // The player and the auto-play can both press the pack; it tears once.
    if (isPress)
        return;
    if (particleSystem)
        particleSystem->Stop();
    isPress = true;
    Trigger(animator, "openPack");
    Engine::StartRoutine(*this, Open());
}

// The pack tears across: the whole picture gives way to its two halves, which part and fade, and the cards fly out
// of its middle to their places.
Routine PackAnimation::Open() {
    if (packImage)
        packImage->SetEnabled(false);
    for (const Ref<Engine::Image>& half : {packUpImage, packDownImage})
        if (half) {
            half->SetEnabled(true);
            half->FadeAlpha(0, TearTime);
        }
    if (packUpImage)
        Tween::Move(*packUpImage, {0, 160, 0}, TearTime).Local().Ease(Engine::Ease::OutQuad);
    if (packUpImage)
        Tween::Turn(*packUpImage, {0, 0, 18}, TearTime).Local();
    if (packDownImage)
        Tween::Move(*packDownImage, {0, -160, 0}, TearTime).Local().Ease(Engine::Ease::OutQuad);
    co_await Seconds(TearTime);
    if (!cards)
        co_return;
    cards->SetActive(true);
    const Vec3 from = GetTransform().Position();
    for (const Ref<PickableCard>& card : cards->GetAllInChildren<PickableCard>()) {
        // A card with a holder of its own is moved through it. One placed directly under `cards`
        // is moved itself, since moving the shared parent would drag the others along.
        Engine::Transform* holder = card->GetTransform().Parent();
        if (!holder || holder == &cards->GetTransform())
            holder = &card->GetTransform();
        // Place and size must be read before the holder is put at the pack's middle with no size,
        // or the tweens would end where they start.
        const Vec3 to = holder->Position(), size = holder->LocalScale();
        holder->SetPosition(from);
        holder->SetLocalScale({0, 0, 1});
        Tween::Move(*holder, to, FlyTime).Ease(Engine::Ease::OutBack);
        Tween::Scale(*holder, size, FlyTime).Local().Ease(Engine::Ease::OutBack);
    }
}

// ------------------------------------------------------------------------------------------------ helpers of packs

void CardPickerAutoAnimation::WhenCreated() {
    // The object stays off until the tutorial's key has been stored.
    Owner().SetActive(!albumTutorialPref.empty() && Engine::Preferences::App().HasKey(albumTutorialPref));
}

void CardPickerAutoAnimation::DisableAutoAnimation() {
    Show(image, false);
}

void CardPickerAutoAnimation::PlayAutoAnimation() {
    Engine::StartRoutine(*this, Play());
}

Routine CardPickerAutoAnimation::Play() {
    DisableAutoAnimation();
    if (packAnimation)
        packAnimation->ClickOnPack();
    if (pickableCards.empty())
        co_return;
    const Ref<PickableCard> first = pickableCards.front();
    // Waits for the tear to activate the cards. The null test ends the wait if the card is
    // destroyed first.
    co_await Until([first] { return !first || first->Owner().ActiveInHierarchy(); });
    co_await Seconds(1);
    for (const Ref<PickableCard>& card : pickableCards) {
        if (card)
            card->TurnCard();
        co_await Seconds(0.1f);
    }
}

void GlowPack::WhenStarted() {
    Engine::StartRoutine(*this, Sweep());
}

Routine GlowPack::Sweep() {
    for (;;) {
        co_await Seconds(static_cast<float>(random_.Range(5, 25)));
        // Checked after the wait, as the light may go in the meantime; this is the loop's one way
        // out.
        if (!light)
            co_return;
        Tween::Move(*light, {105, -200, 0}, 1.5f).Local();
        co_await Seconds(1);
        Tween::Move(*light, {-105, 200, 0}, 1.5f).Local();
    }
}

} // namespace Mirrowen::Features
