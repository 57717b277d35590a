// A page of an open album: it knows its sticker places, notices when the last of them has been filled, unlocks the
// page's rewards, ticks its badge, marks the album complete when that was the album's last sticker, and lifts the
// page over a darkened screen before the reward screen follows.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Canvas;
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class PageReward;
class StickerSocket;

class AlbumPageManager : public Engine::Behaviour {
public:
    Ref<CardDatabase> cardDatabase;
    std::vector<Ref<StickerSocket>> stickerSockets;
    Ref<RewardsData> rewards;
    Ref<PageReward> pageRewardScreen;
    Ref<Engine::Button> badge;
    Ref<Engine::AudioClip> clip;
    std::string albumName; // the preference written once the album is complete

    Engine::Event<> OnCompleatedPage;
    Engine::Event<int, int> OnPageCompleteAnaliticsEvent; // album number, page
    Engine::Event<int> OnAlbumComplete;                   // album number

    void NewStickerPlaced(int page);
    bool IsPageDone(int pageNumber) const;
    void ShowPageReward();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumPageManager);
};

class AlbumPageManagerAnimation : public Engine::Behaviour {
public:
    Ref<AlbumPageManager> pageManager;
    Ref<Engine::ParticleSystem> particleSystem;
    Ref<Engine::Image> shadow;
    Ref<Engine::Button> clooseButton;

    void StartPageRewardAnimation();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumPageManagerAnimation);
    Routine Show();
    RoutineSlot show_;
};

} // namespace Mirrowen::Features
