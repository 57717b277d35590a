// The reward pass's strip of levels: each level is a column built from a data asset, a normal one with a free and a
// VIP reward, a special one with one special reward, under the level's star whose fill shows the way to the level.
// A reached level's rewards glow; a tap claims one for good (a preference key of the reward), gives it half a second
// later, when the button has settled, and shows a small pop-up of what was collected.
#pragma once

#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class AudioSource;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class QuillpassStar;

class IRewardHaveAmount {
public:
    virtual ~IRewardHaveAmount() = default;
    virtual int Value() const = 0;
};

class QuillpassScriptableReward : public DataAssetWithID {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;

    virtual void GiveReward() = 0;
    // "currency_earned" with the currency, the amount and "from" the wheel of the family's games.
    void CallAnalyticsEvent(const CurrencyType& currency, int amount) const;
    // The preference key that marks the reward claimed.
    std::string ClaimedKey() const { return "Quillpass_" + GUID() + "_Unlocked"; }
    bool Claimed() const;

private:
    MW_REFLECTED(QuillpassScriptableReward);
};

class QuillpassCurrencyReward : public QuillpassScriptableReward, public IRewardHaveAmount {
public:
    int currencyRewardAmount = 0;
    Ref<CurrencyType> currencyType;

    int Value() const override { return currencyRewardAmount; }
    void GiveReward() override;

private:
    MW_REFLECTED(QuillpassCurrencyReward);
};

// A count of power-ups, kept in a currency.
class QuillpassPowerUpReward : public QuillpassCurrencyReward {
private:
    MW_REFLECTED(QuillpassPowerUpReward);
};

class QuillpassItemReward : public QuillpassScriptableReward {
public:
    Ref<ObjectUniqueTag> uniqueTag;

    void GiveReward() override;

private:
    MW_REFLECTED(QuillpassItemReward);
};

class QuillpassScriptableBaseColumn : public Engine::DataAsset {
public:
    Ref<Engine::AudioClip> itemUnlockedClip;
    virtual QuillpassStar* CreateQuillpassColumn(Engine::Transform& spawnLocation, int level) = 0;

private:
    MW_REFLECTED(QuillpassScriptableBaseColumn);
};

class QuillpassNormalColumn : public QuillpassScriptableBaseColumn {
public:
    Ref<Engine::SceneObject> levelTemplate;
    Ref<Engine::Sprite> vipSprite, freeSprite;
    Ref<QuillpassScriptableReward> vipScriptableReward, freeScriptableReward;

    QuillpassStar* CreateQuillpassColumn(Engine::Transform& spawnLocation, int level) override;

private:
    MW_REFLECTED(QuillpassNormalColumn);
};

class QuillpassSpecialColumn : public QuillpassScriptableBaseColumn {
public:
    Ref<Engine::SceneObject> levelTemplate;
    Ref<Engine::Sprite> specialRewardIcon;
    Ref<QuillpassScriptableReward> specialScriptableReward;

    QuillpassStar* CreateQuillpassColumn(Engine::Transform& spawnLocation, int level) override;

private:
    MW_REFLECTED(QuillpassSpecialColumn);
};

class QuillpassRewardsDatabase : public Engine::DataAsset {
public:
    std::vector<Ref<QuillpassScriptableBaseColumn>> quillPassScriptableRewards; // level 1 first
    const std::vector<Ref<QuillpassScriptableBaseColumn>>& ScriptableRewards() const {
        return quillPassScriptableRewards;
    }

private:
    MW_REFLECTED(QuillpassRewardsDatabase);
};

// A reward side of a level.
class QuillpassBaseType : public MWBehaviour {
public:
    static constexpr float SettleTime = 0.5f;

    Ref<Engine::Image> rewardIcon, rewardFrame;
    Ref<Engine::Button> rewardButton;
    Ref<Engine::AudioSource> audioSource;
    Ref<Engine::SceneObject> rewardUnlocked; // the claimed mark
    Ref<Engine::Text> rewardAmountText;
    Ref<Engine::SceneObject> glowFrame;
    Ref<QuillpassScriptableReward> Reward;

    // The tap on a claimable reward: claimed for good at once, given once the button has settled.
    virtual void Unlock();
    // The level was reached.
    virtual void UnlockAvailable();
    void GiveReward();
    bool Paid() const { return !pending_; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(QuillpassBaseType);
    bool pending_ = false;
};

class QuillpassFreeType : public QuillpassBaseType {
private:
    MW_REFLECTED(QuillpassFreeType);
};

class QuillpassSpecialType : public QuillpassBaseType {
public:
    Ref<Engine::SceneObject> rewardEffect;
    void Unlock() override;

private:
    MW_REFLECTED(QuillpassSpecialType);
    Routine Effect(bool vip);
    friend class QuillpassVIPType;
};

class QuillpassVIPType : public QuillpassBaseType {
public:
    Ref<Engine::SceneObject> rewardEffect;
    Ref<Engine::SceneObject> rewardLock;
    bool vipBought = false;
    bool rewardLockIsUnlocked = false;
    Ref<Engine::AudioClip> lockClip, itemUnlockedClip;

    void Unlock() override;
    void UnlockAvailable() override;
    void StartLockAnimation(bool playAudio);

private:
    MW_REFLECTED(QuillpassVIPType);
    Routine Effect();
    Routine OpenLock(bool playAudio);
    RoutineSlot lock_;
};

class QuillpassStar : public MWBehaviour {
public:
    Ref<Engine::Image> starPercentageBar, starImage;
    Ref<Engine::Sprite> coloredStar;
    Engine::Color coloredNumberStar = Engine::Color::White();
    Ref<QuillpassVIPType> vipSide;
    Ref<QuillpassFreeType> freeSide;
    Ref<QuillpassSpecialType> specialSide;
    Engine::Event<> OnUnlockedAvailable;
    Ref<Engine::Text> starText;
    int starIndex = 0;

    void SetStarNumber(int number);
    // Sets the fill; true once it is at least half: the level is reached.
    bool SetProgress(float value);
    float Progress() const;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(QuillpassStar);
    void WakeSides();
};

class QuillpassRewardCollectedPopUp;

class QuillpassClickedRewardsManager : public MWBehaviour {
public:
    static inline Ref<QuillpassClickedRewardsManager> instance;
    Ref<Engine::SceneObject> rewardTemplate;
    std::vector<Ref<QuillpassRewardCollectedPopUp>> spawnedCollectedPopups;
    Ref<Engine::AudioClip> itemUnlockedClip;

    Engine::Event<Ref<QuillpassRewardCollectedPopUp>> OnCollectedReward;
    Engine::Event<Ref<Engine::Object>, Ref<Engine::Object>> SpawnRewardPopup;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(QuillpassClickedRewardsManager);
    void Spawn(Ref<Engine::Object> frame, Ref<Engine::Object> icon);
    void Collected(Ref<QuillpassRewardCollectedPopUp> popup);
};

class QuillpassRewardCollectedPopUp : public MWBehaviour {
public:
    Ref<Engine::Image> rewardFrame, rewardIcon;
    Ref<Engine::Button> rewardButton;
    Ref<Engine::AudioClip> clip;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassRewardCollectedPopUp);
    void Tapped();
};

} // namespace Mirrowen::Features
