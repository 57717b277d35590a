/*
 * Draws a prize for an opened bag, gives it on the spot, and keeps a record for the end of the
 * visit. ShowPrize picks the gift, starts the panel's animation and hands the gift to Give, which
 * pays or unlocks it and adds it to the final screen's obtainedGifts. HidePrize counts the prize,
 * opens the final screen once enough have been put away, and flies the panel off. The slots of
 * that screen keep a copy of their gift and the visit's two counts, which their button passes on
 * when it closes the shop.
 */
#include "features/rewards/gift_prizes.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/gift_trip.hpp"
#include "features/rewards/minigame_link.hpp"

namespace Mirrowen::Features {

MW_ENUM(GiftDatabase::GiftType, currency, tag);
MW_ENUM(GiftDatabase::TryNowFunctionality, CloseScene, OpenMinigame, GoToRoom, OpenAlbum);
MW_STRUCT(GiftDatabase::Gift, name, sprite, type, currency, amount, tag, tryNowFunctionality, roomName, minigameData,
          minigameTag);
MW_STRUCT(GiftDatabase::GiftList, color, gifts);
MW_COMPONENT(GiftDatabase, Engine::DataAsset, giftLists);
MW_REGISTER(GiftShopUI, MWBehaviour) {
    MW_FIELDS(GiftShopUI, _canvasGroup, _target, _giftButton, _duplicateButton, _image, _duplicateimage, defaultSprite,
              finalRewardScreen, duplicateGift, duplicateAnimator);
    type.Operation<&GiftShopUI::HidePrize>("HidePrize");
}
MW_COMPONENT(FinalRewardScreen, MWBehaviour, rewardScreenItems);
MW_REGISTER(FinalRewardScreenItem, MWBehaviour) {
    MW_FIELDS(FinalRewardScreenItem, giftImage, giftText, TryNowButton);
    type.Operation<&FinalRewardScreenItem::OnClick_TryNowButton>("OnClick_TryNowButton");
}

namespace {

// A missing tag counts as locked. So a tag gift without a tag is never taken for a duplicate, and
// a minigame gift without a minigameTag is not drawn from a list of minigames.
bool Unlocked(const Ref<ObjectUniqueTag>& tag) {
    return tag && tag->IsUnlocked();
}

// Finds the rect of the image's parent, not of the image itself, so that moving it carries
// everything beside the picture along. Null when there is no image, no parent or no rect on the
// parent; callers then leave out the movement.
Engine::RectTransform* RectOf(const Ref<Engine::Image>& image) {
    if (!image)
        return nullptr;
    Engine::Transform* parent = image->Owner().GetTransform().Parent();
    return parent ? parent->Owner().Get<Engine::RectTransform>().Get() : nullptr;
}

} // namespace

// --- The catalogue

const GiftDatabase::GiftList* GiftDatabase::ListOf(GiftShopBag::BagColor color) const {
    for (const GiftList& list : giftLists)
        if (list.color == color)
            return &list;
    return nullptr;
}

// Edits the lists held by the asset itself, so pointers to single gifts do not survive this call.
// Currency gifts and tag gifts without a tag stay. A list may end up empty, and a bag of that
// colour then gives no prize.
void GiftDatabase::UpdateGiftLists() {
    for (GiftList& list : giftLists)
        std::erase_if(list.gifts, [](const Gift& g) { return g.type == GiftType::tag && Unlocked(g.tag); });
}

// --- The prize panel

void GiftShopUI::WhenStarted() {
    if (_giftButton)
        _giftButton->OnClick.Add<&GiftShopUI::HidePrize>(this);
    if (_duplicateButton)
        _duplicateButton->OnClick.Add<&GiftShopUI::HidePrize>(this);
    Owner().SetActive(false);
}

void GiftShopUI::SetButtons(bool interactable) {
    if (_giftButton)
        _giftButton->interactable = interactable;
    if (_duplicateButton)
        _duplicateButton->interactable = interactable;
}

// Both pictures get the sprite because Give decides only later which of the two is visible.
void GiftShopUI::SetImage(Ref<Engine::Sprite> sprite) {
    Ref<Engine::Object> picture = sprite ? Ref<Engine::Object>(sprite) : Ref<Engine::Object>(defaultSprite);
    if (_image)
        _image->sprite = picture;
    if (_duplicateimage)
        _duplicateimage->sprite = picture;
}

void GiftShopUI::ShowPrize(const GiftDatabase::GiftList& list) {
    if (_giftButton)
        _giftButton->interactable = false;
    std::vector<const GiftDatabase::Gift*> candidates;
    // The first gift alone decides whether the whole list counts as minigames. If it does, each
    // gift in the list needs an unlocked minigameTag to be drawn; otherwise all of them are
    // candidates. With four minigames of which two are open, the draw is Range(0, 2), giving index
    // 0 or 1.
    const bool minigames = !list.gifts.empty() &&
                           list.gifts.front().tryNowFunctionality == GiftDatabase::TryNowFunctionality::OpenMinigame;
    for (const GiftDatabase::Gift& gift : list.gifts)
        if (!minigames || Unlocked(gift.minigameTag))
            candidates.push_back(&gift);
    // A list of minigames none of which is open yet has nothing to draw: it pays the consolation gift.
    const GiftDatabase::Gift& prize =
        candidates.empty() ? duplicateGift
                           : *candidates[Engine::GameRandom().Range(0, static_cast<int>(candidates.size()))];

    SetImage(prize.sprite);
    Owner().SetActive(true);
    // HidePrize leaves the panel at its target, so it has to be brought back to the middle before
    // it shows again.
    if (Engine::RectTransform* panel = RectOf(_image))
        panel->SetAnchoredPosition({0, 0});
    for (const Ref<Engine::Image>& image : {_image, _duplicateimage})
        if (image) {
            // Starts wide and flat, then springs to its normal shape.
            image->Owner().GetTransform().SetLocalScale({1.2f, 0.7f, 1});
            Engine::Tween::Scale(image->Owner(), {1, 1, 1}, 1).Local().Ease(Engine::Ease::OutElastic);
        }
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        // The gift button comes back only when the fade has ended, so a tap meant for the bag
        // cannot put the prize away at once. The callbacks hold references and check them, as the
        // panel may be gone by then.
        Engine::Tween::Value(Owner(), 0.f, 1.f, 0.25f,
                             [group = _canvasGroup](float a) {
                                 if (group)
                                     group->alpha = a;
                             })
            .Ease(Engine::Ease::OutElastic)
            .OnComplete([self = Ref<GiftShopUI>(this)] {
                if (self && self->_giftButton)
                    self->_giftButton->interactable = true;
            });
    } else if (_giftButton) {
        // With no canvas group there is no fade to wait for.
        _giftButton->interactable = true;
    }
    // The gift is given now, not when the panel is put away, so leaving the shop with the panel
    // still open does not lose it.
    Give(candidates.empty() ? duplicateGift : prize);
}

void GiftShopUI::Pay(const Ref<CurrencyType>& currency, int amount) {
    // Listeners hear of the payment before the balance changes: with 40 in hand and a prize of 25
    // they get 25 while Amount() still says 40. The event is raised even when the currency is
    // null.
    CurrencyChanged.Raise(currency, amount);
    if (currency)
        currency->SetAmount(currency->Amount() + amount);
}

// Gives the gift and records it as a copy in obtainedGifts, so later changes to the lists do not
// reach the final screen. The duplicate check has to come before the unlocking, or each new tag
// would look like one already owned.
void GiftShopUI::Give(const GiftDatabase::Gift& gift) {
    auto show = [this](bool duplicate) {
        if (_image)
            _image->Owner().SetActive(!duplicate);
        if (_duplicateimage)
            _duplicateimage->Owner().SetActive(duplicate);
    };
    std::vector<GiftDatabase::Gift>* obtained = finalRewardScreen ? &finalRewardScreen->obtainedGifts : nullptr;
    if (gift.type == GiftDatabase::GiftType::tag && Unlocked(gift.tag)) {
        ++numOfDuplicate;
        show(true);
        if (duplicateAnimator)
            duplicateAnimator->SetTrigger("play");
        // Only the currency and amount of the consolation gift count here, whatever its type. The
        // final screen lists it in place of the tag.
        Pay(duplicateGift.currency, duplicateGift.amount);
        if (obtained)
            obtained->push_back(duplicateGift);
        return;
    }
    show(false);
    if (gift.type == GiftDatabase::GiftType::tag) {
        if (!gift.tag)
            Engine::LogError("Gift Shop: the tag gift {} has no tag", gift.name);
        else if (PersistentUnlockTagsBehaviour* tags = PersistentUnlockTagsBehaviour::Instance())
            tags->Unlock(*gift.tag);
        else
            gift.tag->SetIsUnlocked(true);
    } else {
        Pay(gift.currency, gift.amount);
    }
    if (obtained)
        obtained->push_back(gift);
}

// Puts the prize away in two steps, the flight to the target and then a fade, after which the
// panel switches itself off. The buttons go off first so that a second tap during the flight does
// not count the prize twice.
void GiftShopUI::HidePrize() {
    SetButtons(false);
    Engine::RectTransform* panel = RectOf(_image);
    // The counter still holds the prizes put away before this one. At the fifth it is 4, which
    // passes the test, and 4 + 1 = 5 is reported. The current prize is already in obtainedGifts,
    // since Give ran when it was shown.
    if (numOfGiftsOpened > 3 && finalRewardScreen)
        finalRewardScreen->ShowFinalRewardScreen(numOfGiftsOpened + 1, numOfDuplicate);
    ++numOfGiftsOpened;
    auto faded = [self = Ref<GiftShopUI>(this)] {
        if (self)
            self->Owner().SetActive(false);
    };
    auto flown = [self = Ref<GiftShopUI>(this), faded] {
        if (!self)
            return;
        self->SetButtons(true);
        if (!self->_canvasGroup) {
            faded();
            return;
        }
        Engine::Tween::Value(self->Owner(), self->_canvasGroup->alpha, 0.f, 0.25f,
                             [group = self->_canvasGroup](float a) {
                                 if (group)
                                     group->alpha = a;
                             })
            .OnComplete(faded);
    };
    // With nothing to move or nowhere to fly to, the flight is skipped and the fade begins at
    // once.
    if (!panel || !_target) {
        flown();
        return;
    }
    const Vec2 from = panel->AnchoredPosition(), to = _target->AnchoredPosition();
    Engine::Tween::Value(Owner(), Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0}, 0.5f,
                         [rect = Ref<Engine::RectTransform>(panel)](Vec3 p) {
                             if (rect)
                                 rect->SetAnchoredPosition({p.x, p.y});
                         })
        .Ease(Engine::Ease::InBack)
        .OnComplete(flown);
}

void GiftShopUI::WhenDestroyed() {
    Engine::Tween::Stop(Owner(), true);
}

// --- The final screen

void FinalRewardScreen::ShowFinalRewardScreen(int numberOfGifts, int numberOfDuplicates) {
    // All slots are cleared first because the screen can be shown again later in the visit, and a
    // slot without a prize must stay hidden.
    for (const Ref<FinalRewardScreenItem>& slot : rewardScreenItems)
        if (slot)
            slot->Owner().SetActive(false);
    // Only the slots there are: prizes past them are paid but not listed.
    const std::size_t shown = std::min(obtainedGifts.size(), rewardScreenItems.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (rewardScreenItems[i])
            rewardScreenItems[i]->Show(obtainedGifts[i], numberOfGifts, numberOfDuplicates);
    Owner().SetActive(true);
}

void FinalRewardScreenItem::Show(const GiftDatabase::Gift& gift, int gifts, int duplicates) {
    numberOfGifts = gifts;
    numberOfDuplicats = duplicates;
    Owner().SetActive(true);
    if (giftImage)
        giftImage->sprite = gift.sprite;
    if (giftText) {
        const bool currency = gift.type == GiftDatabase::GiftType::currency;
        giftText->Owner().SetActive(currency);
        if (currency)
            giftText->text = fmt::format("+{}", gift.amount);
    }
    // The button acts on this copy, so the slot does not depend on the list it was filled from.
    thisGift = gift;
    // A minigame that is still locked, or has no tag, gets no button; the other actions always
    // show theirs.
    if (TryNowButton)
        TryNowButton->SetActive(gift.tryNowFunctionality != GiftDatabase::TryNowFunctionality::OpenMinigame ||
                                Unlocked(gift.minigameTag));
}

void FinalRewardScreenItem::OnClick_TryNowButton() {
    FadeScreenOut();
    GiftShopStarter* starter = GiftShopStarter::Instance();
    if (!starter) {
        Engine::LogError("Gift Shop: the location has no gift shop starter");
        return;
    }
    switch (thisGift.tryNowFunctionality) {
    case GiftDatabase::TryNowFunctionality::CloseScene:
        // An empty room name means that no particular room is asked for.
        starter->StartClosing("", numberOfGifts, numberOfDuplicats);
        break;
    case GiftDatabase::TryNowFunctionality::GoToRoom:
        starter->StartClosing(thisGift.roomName, numberOfGifts, numberOfDuplicats);
        break;
    case GiftDatabase::TryNowFunctionality::OpenMinigame:
        if (!thisGift.minigameData)
            return;
        starter->StartClosing("", numberOfGifts, numberOfDuplicats);
        StartMinigame(*thisGift.minigameData);
        break;
    case GiftDatabase::TryNowFunctionality::OpenAlbum:
        if (!AlbumIsThere()) {
            Engine::LogInfo("The sticker album is not there yet");
            starter->StartClosing("", numberOfGifts, numberOfDuplicats);
            return;
        }
        Engine::StartRoutine(*this, OpenAlbum());
        break;
    }
}

Routine FinalRewardScreenItem::OpenAlbum() {
    // Taken before the first wait, so that filling the slot anew meanwhile cannot change the
    // counts reported at closing.
    const int gifts = numberOfGifts, duplicates = numberOfDuplicats;
    FadeScreenIn();
    co_await Seconds(0.5f);
    if (Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>()) {
        Engine::Task<> load = loader->StartSceneAdditiveAsync(_albumSceneName, false);
        // The shop starts closing only after the album scene has loaded. The task is a local of
        // the routine, which keeps it alive while it is polled.
        co_await Until([&load] { return load.IsDone(); });
    }
    // Looked up again rather than carried over from the click, because the starter may have gone
    // during the waits.
    if (GiftShopStarter* starter = GiftShopStarter::Instance())
        starter->StartClosing("", gifts, duplicates);
    FadeScreenOut();
}

} // namespace Mirrowen::Features
