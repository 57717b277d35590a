/*
 * Shows rewards and plays the completion of an album as timed routines that lead into each other.
 * Closing a page's reward screen looks at the album's cover; at progress 1 the completion show
 * runs, which puts the album's own reward on the same screen, and closing that one opens the next
 * album. When the scene starts, the same show is started for an album that is finished but whose
 * reward is not unlocked yet. The steps share the AlbumUtility table, indexed by album number, and
 * the app preferences. Page number 0 stands for an album's reward and ends the chain.
 */
#include "features/album/page_reward.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/album_cover.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(PageRewardItem, Engine::Behaviour, pageReward, giftImage, giftButton, albumNumber, thisReward, minScale,
             maxScale);
// currentReward and wasPress are not listed: they are run state, set by PageSetActive and
// OnClicked.
MW_COMPONENT(PageReward, Engine::Behaviour, rewardItem, rewardObject, rewardImage, fistPosition, middlePosition,
             endPosition, blackBackGround, coloredBackGround, particleSystem, listOfParticleSystem,
             albumRewardAnimation, closeButton, screen, albumBehaviours);
MW_COMPONENT(AlbumRewardManagerAnimation, Engine::Behaviour, pageReward, leftParticle, rightParticle, albumScroller,
             sound);
MW_COMPONENT(AlbumRewardManager, Engine::Behaviour, pageReward, albumScroller, albumRewardAnimation);
MW_COMPONENT(CardAnimation, Engine::Behaviour, cardDefaultPosition, card, scale);
// Written out because CloseButton is also registered as an operation under its name; the class has
// no WhenStarted that adds it to a button.
MW_REGISTER(BadgeRewardScreen, Engine::Behaviour) {
    MW_FIELDS(BadgeRewardScreen, rewardImage, closeButton);
    type.Operation<&BadgeRewardScreen::CloseButton>("CloseButton");
}
MW_COMPONENT(BadgeBehaviours, Engine::Behaviour, numberOfGifts, sprites, badgeRewardScreen, badgeButton, tick, reward);

namespace {

// Empty for a number outside the table, including the -1 an entry starts with, so callers test the
// result instead of the index.
Ref<AlbumBehaviour> CoverOf(int albumNumber) {
    const AlbumUtility* table = AlbumUtility::Instance.Get();
    if (!table || albumNumber < 0 || albumNumber >= static_cast<int>(table->albums.size()))
        return {};
    return table->albums[static_cast<std::size_t>(albumNumber)].Cover();
}

void CloseAlbumScene() {
    if (Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>())
        loader->StopScene(AlbumSceneName);
    else
        Engine::LogWarning("Album: no scene loader to close the album with");
}

// A picture at its own size, half again as large when it is small, but never larger than the place the screen has
// for it: a room's rug or wallpaper is drawn for the room, far larger than the screen.
void ShowPicture(Engine::Image& image, Ref<Engine::Object> sprite, float smallFactor) {
    // The place's size has to be read first: SetNativeSize replaces it with the picture's own.
    Ref<Engine::RectTransform> r = image.Get<Engine::RectTransform>();
    const Vec2 room = r ? r->SizeDelta() : Vec2{};
    image.sprite = sprite;
    image.SetNativeSize();
    if (!r)
        return;
    Vec2 size = r->SizeDelta();
    if (smallFactor != 1 && (size.x < 100 || size.y < 100))
        size = size * smallFactor;
    // One factor for both sides keeps the proportions, and the cap of 1 prevents enlarging. With
    // smallFactor 1.5 an 80x60 picture becomes 120x90; in a 100x100 place it is then scaled by
    // 100/120 to 100x75. The tests for zero avoid a division by zero.
    if (room.x > 0 && room.y > 0 && size.x > 0 && size.y > 0)
        size = size * std::min(1.f, std::min(room.x / size.x, room.y / size.y));
    r->SetSizeDelta(size);
}

} // namespace

// --- The list entries

void PageRewardItem::WhenStarted() {
    if (giftButton)
        giftButton->OnClick.Add<&PageRewardItem::OnClick_TryNowButton>(this);
}

// Goes in a straight line from minScale to maxScale with the width factor: with 1 and 1.5, a
// factor of 0.5 gives 1.25. Equal limits give a fixed size.
Vec3 PageRewardItem::GetScreenScaleSize() const {
    const float s = minScale + (maxScale - minScale) * ScreenWidthFactor();
    return {s, s, 1};
}

void PageRewardItem::OnClick_TryNowButton() {
    switch (thisReward.tryNowFunctionality) {
    case RewardsData::TryNowFunctionality::GoToRoom:
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->GoToRoom(thisReward.roomName, -0.1f, 0);
        CloseAlbumScene();
        break;
    case RewardsData::TryNowFunctionality::OpenMinigame:
        if (pageReward)
            pageReward->OpenSceneOnReward(thisReward.minigameData, AlbumSceneName);
        break;
    case RewardsData::TryNowFunctionality::CloseScene:
        CloseAlbumScene();
        break;
    }
    // Whichever action ran, a finished album's number is stored here; the completion show later
    // overwrites it with -1.
    if (albumNumber != -1)
        if (Ref<AlbumBehaviour> cover = CoverOf(albumNumber); cover && cover->progress == 1)
            Engine::Preferences::App().SetInt("IsAlbumCompleated", albumNumber);
}

// --- The reward screen

void PageReward::WhenStarted() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (prefs.HasKey("firstOpen"))
        prefs.SetInt("firstOpen", 0);
    for (const Ref<PageRewardItem>& item : rewardItem)
        if (item)
            item->Owner().SetActive(false);
    if (closeButton)
        closeButton->OnClick.Add<&PageReward::CloseButton>(this);
    if (rewardObject)
        if (Ref<Engine::Button> tap = rewardObject->Get<Engine::Button>())
            tap->OnClick.Add<&PageReward::OnClicked>(this);
}

void PageReward::Show(bool shown) {
    if (screen)
        screen->SetActive(shown);
}

void PageReward::PageSetActive(RewardsData& rewards) {
    // Set back on each showing, since the test for the first page below may have switched it off
    // earlier.
    if (closeButton)
        closeButton->interactable = true;
    Show(true);
    currentReward = Ref<RewardsData>(&rewards);
    if (blackBackGround)
        blackBackGround->SetActive(true);
    if (coloredBackGround)
        coloredBackGround->SetActive(false);
    // The very first page's screen is left through a try-now button.
    if (rewards.albumNumber == 0 && rewards.pageNumber == 1 && closeButton)
        closeButton->interactable = false;
    // Closing an album's reward opens the next album only if there is one: with 4 albums the flag
    // is set for 0 to 2, not for 3. Without a table the count is 0 and the flag stays as it was.
    const int albums = AlbumUtility::Instance ? static_cast<int>(AlbumUtility::Instance->albums.size()) : 0;
    if (rewards.pageNumber == 0 && rewards.albumNumber < albums - 1)
        callNewAlbum_ = true;
    // Restart puts the new presentation in the slot of the earlier one, so two do not fill the
    // screen together.
    presentation_.Restart(this, Presentation(currentReward));
}

// Fills entries from the front and does not hide the ones left over; WhenStarted and Close do
// that. unitScale is the short presentation: pictures at scale 1 and a particle burst per entry.
void PageReward::FillList(const RewardsData& rewards, bool unitScale) {
    for (std::size_t i = 0; i < rewards.rewrds.size(); ++i) {
        // Stops at the first missing entry instead of skipping it: 3 rewards with 2 entries show
        // two and warn about reward 3.
        if (i >= rewardItem.size() || !rewardItem[i]) {
            Engine::LogWarning("Album: the reward screen has no entry for reward {}", i + 1);
            break;
        }
        PageRewardItem& item = *rewardItem[i];
        item.Owner().SetActive(true);
        if (item.giftImage) {
            ShowPicture(*item.giftImage, Picture(rewards.rewrds[i].rewardSprite), 1);
            item.giftImage->GetTransform().SetLocalScale(unitScale ? Vec3{1, 1, 1} : item.GetScreenScaleSize());
        }
        item.thisReward = rewards.rewrds[i];
        item.albumNumber = rewards.albumNumber;
        if (unitScale && i < listOfParticleSystem.size() && listOfParticleSystem[i])
            listOfParticleSystem[i]->Play();
    }
    listing_ = true;
}

// Takes its Ref by value, so the routine keeps its own handle across the waits even when
// currentReward changes.
Routine PageReward::Presentation(Ref<RewardsData> rewards) {
    listing_ = false;
    // With no reward or a single one there is nothing to tap through, so the list comes up at
    // once.
    if (rewards->rewrds.size() < 2) {
        co_await Seconds(0.01f);
        if (blackBackGround)
            blackBackGround->SetActive(false);
        if (coloredBackGround)
            coloredBackGround->SetActive(true);
        FillList(*rewards, true);
        co_return;
    }
    for (std::size_t i = 0; i < rewards->rewrds.size(); ++i) {
        if (rewardObject) {
            rewardObject->SetActive(true);
            if (fistPosition)
                rewardObject->GetTransform().SetPosition(fistPosition->Position());
        }
        if (particleSystem)
            particleSystem->Play();
        if (rewardImage)
            ShowPicture(*rewardImage, Picture(rewards->rewrds[i].rewardSprite), 1.5f);
        if (rewardObject && middlePosition)
            Engine::Tween::Move(*rewardObject, middlePosition->Position(), 0.5f);
        // A tap while the picture is still flying in counts too: the wait then ends at once and
        // the picture leaves early.
        co_await Until([this] { return wasPress; });
        if (rewardObject && endPosition)
            Engine::Tween::Move(*rewardObject, endPosition->Position(), 0.5f);
        co_await Seconds(0.5f);
        Engine::Preferences::App().SetInt("firstOpen", static_cast<int>(i));
        // Cleared only after the flight out, so further taps during that half second do not also
        // dismiss the next picture.
        wasPress = false;
        if (particleSystem)
            particleSystem->Stop();
    }
    if (rewardObject)
        rewardObject->SetActive(false);
    if (blackBackGround)
        blackBackGround->SetActive(false);
    if (coloredBackGround)
        coloredBackGround->SetActive(true);
    FillList(*rewards, false);
}

void PageReward::OnClicked() {
    wasPress = true;
    Engine::Preferences::App().SetInt("firstOpen", 0);
}

void PageReward::CloseButton() {
    Engine::StartRoutine(*this, Close());
}

Routine PageReward::Close() {
    co_await Seconds(1);
    for (const Ref<PageRewardItem>& item : rewardItem)
        if (item)
            item->Owner().SetActive(false);
    listing_ = false;
    Show(false);
    // The flag is cleared before the call, so one album reward opens the next album once.
    if (callNewAlbum_) {
        callNewAlbum_ = false;
        CallNewAlbum();
    }
    // An album's own reward stops here; going on would find the album still complete and start its
    // show again.
    if (!currentReward || currentReward->pageNumber == 0)
        co_return;
    const int album = currentReward->albumNumber;
    Ref<AlbumBehaviour> cover = CoverOf(album);
    if (!cover || cover->progress != 1 || !AlbumUtility::Instance)
        co_return;
    // The index needs no check of its own: CoverOf gave a cover, so the number lies within the
    // table.
    if (Ref<RewardsData> albumReward = AlbumUtility::Instance->albums[static_cast<std::size_t>(album)].albumReward)
        albumReward->UnlockAll();
    if (albumRewardAnimation)
        albumRewardAnimation->StartAlbumRewardAnimation(album);
}

void PageReward::CallNewAlbum() {
    if (!currentReward)
        return;
    // albumBehaviours must be in album order: after album 0 it is entry 1 that opens.
    const std::size_t next = static_cast<std::size_t>(currentReward->albumNumber + 1);
    if (next < albumBehaviours.size() && albumBehaviours[next])
        albumBehaviours[next]->OpenFirstTimeTheAlbum();
}

void PageReward::OpenSceneOnReward(Ref<MinigameData> minigame, const std::string& sceneToClose) {
    if (!minigame)
        return;
    if (Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>())
        loader->StopScene(sceneToClose);
    StartMinigame(*minigame);
}

// --- The completion of an album

void AlbumRewardManagerAnimation::StartAlbumRewardAnimation(int albumNumber) {
    Engine::StartRoutine(*this, Show(albumNumber));
}

Routine AlbumRewardManagerAnimation::Show(int k) {
    if (!AlbumUtility::Instance || k < 0 || k >= static_cast<int>(AlbumUtility::Instance->albums.size()))
        co_return;
    if (albumScroller)
        co_await albumScroller->ClosePageViewRoutine();
    // A copy, not a reference: the routine waits several times below, and a change to the table's
    // vector meanwhile would leave a reference dangling.
    AlbumUtility::AlbumData album = AlbumUtility::Instance->albums[static_cast<std::size_t>(k)];
    for (const Ref<Engine::ParticleSystem>& p : {leftParticle, rightParticle})
        if (p)
            p->Play();
    PlayOnce(*this, sound);
    if (album.checkGo) {
        album.checkGo->SetActive(true);
        Engine::Tween::Scale(*album.checkGo, {1, 1, 1}, 1).Local();
    }
    co_await Seconds(0.5f);
    if (album.bookImage)
        album.bookImage->SetEnabled(false);
    if (album.closedBook)
        album.closedBook->SetActive(true);
    if (album.animator)
        album.animator->SetTrigger("play");
    if (album.checkGo)
        album.checkGo->GetTransform().SetLocalScale({0, 0, 0});
    co_await Seconds(1);
    for (const Ref<Engine::ParticleSystem>& p : {leftParticle, rightParticle})
        if (p)
            p->Stop();
    if (album.animator)
        album.animator->SetTrigger("stop");
    co_await Seconds(1);
    // Reached 2.5 seconds after the page view has closed (0.5 + 1 + 1). The unlocking matters when
    // the show was started by AlbumRewardManager, which does not unlock the reward itself;
    // PageReward has already done so.
    if (album.albumReward) {
        if (pageReward)
            pageReward->PageSetActive(*album.albumReward);
        album.albumReward->UnlockAll();
    }
    Engine::Preferences::App().SetInt("IsAlbumCompleated", -1);
    if (album.albumCompleatedUniqueTag)
        ObjectUniqueTag::Live(album.albumCompleatedUniqueTag)->SetIsUnlocked(true);
}

void AlbumRewardManager::WhenStarted() {
    Engine::StartRoutine(*this, Check());
}

Routine AlbumRewardManager::Check() {
    co_await NextFrame(); // the covers have started
    // Fetched after the wait, and no other wait follows, so the plain pointer is not held across
    // frames.
    const AlbumUtility* table = AlbumUtility::Instance.Get();
    if (!table || !albumScroller)
        co_return;
    const int length = static_cast<int>(table->albums.size());
    bool shown = false;
    // The last table entry is left out, which also keeps k + 1 within the table.
    for (int k = 0; k + 1 < length; ++k) {
        const AlbumUtility::AlbumData& album = table->albums[static_cast<std::size_t>(k)];
        Ref<AlbumBehaviour> cover = album.Cover();
        if (album.albumReward && album.albumReward->FirstIsUnlocked()) {
            Ref<AlbumBehaviour> next = table->albums[static_cast<std::size_t>(k + 1)].Cover();
            if (cover && next && !Engine::Preferences::App().HasKey(cover->albumFirsOpen))
                next->OpenFirstTimeTheAlbum();
        } else if (cover && cover->progress == 1) {
            Engine::StartRoutine(*albumScroller, albumScroller->MoveToAlbum(k));
            if (albumRewardAnimation)
                albumRewardAnimation->StartAlbumRewardAnimation(k);
            // Set even without an animation, so the scroll below does not compete with the one to
            // album k.
            shown = true;
        }
    }
    if (!shown) {
        // Goes to the album after the last complete one, at most to the last but one: with 4
        // entries, a result of 0 leads to 1, and 2 would lead to 3 but is held at 2.
        const int p = table->LastCompleteAlbum() + 1;
        Engine::StartRoutine(*albumScroller, albumScroller->MoveToAlbum(p < length - 1 ? p : length - 2));
    }
}

// --- A card's reveal

Routine CardAnimation::MoveCardToDefaultPositionAnimation() {
    if (!card)
        co_return;
    card->SetActive(true);
    co_await Seconds(0.07f);
    // Tested again after each wait, as the card may be gone by then.
    if (!card)
        co_return;
    Engine::Tween::Turn(*card, {0, 0, 0}, 0.3f).Local().Ease(Engine::Ease::InOutBack);
    Engine::Tween::Scale(*card, scale ? scale->GetScreenScaleSize() : Vec3{1, 1, 1}, 1.3f).Local();
    // The move starts when the turn ends and takes 1 second, so it finishes together with the 1.3
    // second growth. The routine itself returns as the move starts, not when the card has arrived.
    co_await Seconds(0.3f);
    if (card && cardDefaultPosition)
        Engine::Tween::Move(*card, cardDefaultPosition->GetTransform().Position(), 1);
}

// --- Badges

void BadgeBehaviours::WhenStarted() {
    // An unlocked reward leaves the badge ticked and its button off; the listener is added below
    // in either case.
    if (reward && reward->FirstIsUnlocked()) {
        if (badgeButton)
            if (Ref<Engine::Button> b = badgeButton->Get<Engine::Button>())
                b->interactable = false;
        if (tick)
            tick->SetActive(true);
    }
    if (badgeButton)
        if (Ref<Engine::Button> b = badgeButton->Get<Engine::Button>())
            b->OnClick.Add<&BadgeBehaviours::OpenBadge>(this);
}

void BadgeBehaviours::OpenBadge() {
    Engine::StartRoutine(*this, Open());
}

Routine BadgeBehaviours::Open() {
    Engine::Tween::Scale(Owner(), {1.2f, 1.2f, 1}, 0.1f).Local();
    co_await Seconds(0.1f);
    Engine::Tween::Scale(Owner(), {1, 1, 1}, 0.1f).Local();
    // Opened as the badge starts to shrink back, not after the whole pulse.
    if (badgeRewardScreen)
        badgeRewardScreen->SetActive(numberOfGifts, sprites);
}

void BadgeRewardScreen::SetActive(int gifts, const std::vector<Ref<Engine::Sprite>>& sprites) {
    Owner().SetActive(true);
    // Clears what an earlier badge with more gifts may have left showing.
    for (const Ref<Engine::Image>& image : rewardImage)
        if (image)
            image->Owner().SetActive(false);
    // The smallest of the three counts decides: 3 gifts, 4 images and 2 sprites show 2 pictures.
    // An empty image slot drops its sprite; the others keep their places.
    for (int i = 0; i < gifts && i < static_cast<int>(rewardImage.size()) && i < static_cast<int>(sprites.size()); ++i)
        if (Ref<Engine::Image> image = rewardImage[static_cast<std::size_t>(i)]) {
            image->Owner().SetActive(true);
            ShowPicture(*image, Picture(sprites[static_cast<std::size_t>(i)]), 1);
            if (Ref<Engine::RectTransform> r = image->Get<Engine::RectTransform>())
                r->SetSizeDelta(r->SizeDelta() * 0.8f);
        }
}

void BadgeRewardScreen::CloseButton() {
    Engine::StartRoutine(*this, Close());
}

Routine BadgeRewardScreen::Close() {
    if (closeButton) {
        Engine::Tween::Scale(*closeButton, {1.45f, 1.45f, 1}, 0.1f).Local();
        co_await Seconds(0.1f);
        // Ends at 1.25, not 1, so that is the scale the button is left with.
        Engine::Tween::Scale(*closeButton, {1.25f, 1.25f, 1}, 0.1f).Local();
        co_await Seconds(0.1f);
    }
    for (const Ref<Engine::Image>& image : rewardImage)
        if (image)
            image->Owner().SetActive(false);
    // Comes last because the routine runs on a behaviour of this same object.
    Owner().SetActive(false);
}

} // namespace Mirrowen::Features
