/*
 * Turns the last sticker of a page into its rewards. A socket's event reaches the page manager,
 * which looks up the page in the card database and, once it is done, ticks the badge, records a
 * finished album and unlocks the rewards. It then raises OnCompleatedPage, which starts the
 * animation. The animation calls back into the manager to show the reward screen when the
 * darkening is over.
 */
#include "features/album/album_page.hpp"

#include "engine/device/preferences.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "features/album/album_cover.hpp"
#include "features/album/album_table.hpp"
#include "features/album/page_reward.hpp"
#include "features/album/sticker.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(AlbumPageManager, Engine::Behaviour, cardDatabase, stickerSockets, rewards, pageRewardScreen, badge, clip,
             albumName);
MW_COMPONENT(AlbumPageManagerAnimation, Engine::Behaviour, pageManager, particleSystem, shadow, clooseButton);

void AlbumPageManager::WhenStarted() {
    for (const Ref<StickerSocket>& socket : stickerSockets)
        if (socket)
            socket->NewStickerPlaced.Add<&AlbumPageManager::NewStickerPlaced>(this);
}

// No database means not done, but a page number that no card carries counts as done. Cards are
// matched by page number alone, not by book.
bool AlbumPageManager::IsPageDone(int pageNumber) const {
    if (!cardDatabase)
        return false;
    for (const CardDatabase::CardInfo& card : cardDatabase->cards)
        if (card.pageNum == pageNumber && !card.isPlaced)
            return false;
    return true;
}

void AlbumPageManager::NewStickerPlaced(int page) {
    if (!IsPageDone(page) || !rewards)
        return;
    OnPageCompleteAnaliticsEvent.Raise(rewards->albumNumber, page);
    PlayOnce(*this, clip);
    if (badge) {
        badge->interactable = false;
        if (Ref<BadgeBehaviours> b = badge->Get<BadgeBehaviours>(); b && b->tick)
            b->tick->SetActive(true);
    }
    if (AlbumUtility::Instance && rewards->albumNumber >= 0 &&
        rewards->albumNumber < static_cast<int>(AlbumUtility::Instance->albums.size())) {
        Ref<AlbumBehaviour> cover =
            AlbumUtility::Instance->albums[static_cast<std::size_t>(rewards->albumNumber)].Cover();
        Engine::Preferences& prefs = Engine::Preferences::App();
        // The fill is read here, not computed, so AlbumUtility must have counted the new card
        // already. Equal counts divide to exactly 1, which makes the comparison exact. The saved
        // key keeps the completion from being announced again on later runs.
        if (cover && cover->progress == 1 && !albumName.empty() && !prefs.HasKey(albumName)) {
            OnAlbumComplete.Raise(rewards->albumNumber);
            if (cardDatabase)
                cardDatabase->isCompleated = true;
            prefs.SetInt(albumName, 1);
            prefs.Flush();
        }
    }
    rewards->UnlockAll();
    OnCompleatedPage.Raise();
}

void AlbumPageManager::ShowPageReward() {
    if (pageRewardScreen && rewards)
        pageRewardScreen->PageSetActive(*rewards);
}

void AlbumPageManagerAnimation::WhenStarted() {
    if (!pageManager)
        pageManager = Get<AlbumPageManager>();
    if (shadow)
        shadow->Owner().SetActive(false);
    if (pageManager)
        pageManager->OnCompleatedPage.Add<&AlbumPageManagerAnimation::StartPageRewardAnimation>(this);
}

void AlbumPageManagerAnimation::StartPageRewardAnimation() {
    if (shadow) {
        shadow->Owner().SetActive(true);
        shadow->color = {0, 0, 0, 0};
    }
    show_.Restart(this, Show());
}

Routine AlbumPageManagerAnimation::Show() {
    co_await Seconds(0.5f);
    float a = 0.1f;
    if (clooseButton)
        clooseButton->interactable = false;
    if (particleSystem)
        particleSystem->Play();
    // The shade climbs from 0.1 in steps of 0.1 to about 0.7, holds for two seconds and then fades
    // from where the counter stopped, near 0.8.
    for (; a < 0.8f; a += 0.1f) {
        if (shadow)
            shadow->color = {0, 0, 0, a};
        co_await Seconds(0.1f);
    }
    co_await Seconds(2);
    for (; a >= 0; a -= 0.1f) {
        if (shadow)
            shadow->color = {0, 0, 0, a};
        co_await Seconds(0.1f);
    }
    if (pageManager)
        pageManager->ShowPageReward();
    if (shadow)
        shadow->Owner().SetActive(false);
    if (particleSystem)
        particleSystem->Stop();
    if (clooseButton)
        clooseButton->interactable = true;
}

} // namespace Mirrowen::Features
