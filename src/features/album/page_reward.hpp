// What a completed page or album gives, shown to the child: each reward picture one by one, then the list of them
// with a try-now button each (close the album, start a minigame, go to a room). The album reward manager plays the
// completion show on the book's cover and opens the next album; a page's badge shows which gifts the page brings.
#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Features {

class AlbumBehaviour;
class AlbumScroller;
class AlbumRewardManagerAnimation;
class PageReward;

// The album scene, which the try-now actions close.
inline constexpr const char* AlbumSceneName = "overlays/AlbumScene";

class PageRewardItem : public Engine::Behaviour {
public:
    Ref<PageReward> pageReward;
    Ref<Engine::Image> giftImage;
    Ref<Engine::Button> giftButton;
    int albumNumber = -1;
    RewardsData::Rewards thisReward;
    float minScale = 1, maxScale = 1;

    void OnClick_TryNowButton();
    Vec3 GetScreenScaleSize() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PageRewardItem);
};

class PageReward : public Engine::Behaviour {
public:
    std::vector<Ref<PageRewardItem>> rewardItem;
    Ref<Engine::SceneObject> rewardObject;
    Ref<Engine::Image> rewardImage;
    Ref<Engine::Transform> fistPosition, middlePosition, endPosition;
    Ref<Engine::SceneObject> blackBackGround, coloredBackGround;
    Ref<Engine::ParticleSystem> particleSystem;
    std::vector<Ref<Engine::ParticleSystem>> listOfParticleSystem;
    Ref<AlbumRewardManagerAnimation> albumRewardAnimation;
    Ref<Engine::Button> closeButton;
    Ref<Engine::SceneObject> screen; // what is shown and hidden
    bool wasPress = false;
    Ref<RewardsData> currentReward;
    std::vector<Ref<AlbumBehaviour>> albumBehaviours;

    void PageSetActive(RewardsData& rewards);
    void OnClicked();
    void CloseButton();
    void CallNewAlbum();
    // Closes the album scene and starts the minigame; nothing without one.
    void OpenSceneOnReward(Ref<MinigameData> minigame, const std::string& sceneToClose);
    // Whether a list entry of the screen shows.
    bool Listing() const { return listing_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PageReward);
    Routine Presentation(Ref<RewardsData> rewards);
    Routine Close();
    void FillList(const RewardsData& rewards, bool unitScale);
    void Show(bool shown);
    RoutineSlot presentation_;
    bool callNewAlbum_ = false;
    bool listing_ = false;
};

class AlbumRewardManagerAnimation : public Engine::Behaviour {
public:
    Ref<PageReward> pageReward;
    Ref<Engine::ParticleSystem> leftParticle, rightParticle;
    Ref<AlbumScroller> albumScroller;
    Ref<Engine::AudioClip> sound;

    void StartAlbumRewardAnimation(int albumNumber);

private:
    MW_REFLECTED(AlbumRewardManagerAnimation);
    Routine Show(int albumNumber);
};

class AlbumRewardManager : public Engine::Behaviour {
public:
    Ref<PageReward> pageReward;
    Ref<AlbumScroller> albumScroller;
    Ref<AlbumRewardManagerAnimation> albumRewardAnimation;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumRewardManager);
    Routine Check();
};

class BadgeRewardScreen : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::Image>> rewardImage;
    Ref<Engine::SceneObject> closeButton;

    void SetActive(int gifts, const std::vector<Ref<Engine::Sprite>>& sprites);
    void CloseButton();

private:
    MW_REFLECTED(BadgeRewardScreen);
    Routine Close();
};

class BadgeBehaviours : public Engine::Behaviour {
public:
    int numberOfGifts = 0;
    std::vector<Ref<Engine::Sprite>> sprites;
    Ref<BadgeRewardScreen> badgeRewardScreen;
    Ref<Engine::SceneObject> badgeButton;
    Ref<Engine::SceneObject> tick;
    Ref<RewardsData> reward;

    void OpenBadge();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BadgeBehaviours);
    Routine Open();
};

// A card revealed from a pack: it turns upright, grows to the screen's card size and goes to its place.
class CardAnimation : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> cardDefaultPosition, card;
    Ref<ScaleObjectBehaviour> scale;

    Routine MoveCardToDefaultPositionAnimation();

private:
    MW_REFLECTED(CardAnimation);
};

} // namespace Mirrowen::Features
