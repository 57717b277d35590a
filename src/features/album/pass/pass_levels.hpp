// Diamonds move the player through the reward pass: each level needs a growing diamond total. When the pass scene
// opens, the strip of levels is built from the rewards database, the progress of the last visit is shown at once, and
// the bar runs from there to the present total, one level a second, waking the rewards of each level it reaches. New
// levels are reported once, and the total is remembered when the scene closes. The VIP column opens once the VIP-pass
// tag is unlocked; the pass's wheel button gives one free spin per installation and takes the player to the wheel.
#pragma once

#include <string>
#include <vector>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/values/scriptable_value.hpp"
#include "engine/math/random.hpp"
#include "engine/ui/scroll_list.hpp"
#include "features/album/pass/pass_rewards.hpp"

namespace Mirrowen::Features {

class UnlockRouletteAds;

namespace Quillpass {
inline constexpr const char* OldAmountKey = "DiamondCurrency";
inline constexpr const char* UnlockedLevelsKey = "QuillpassUnlockedLevels";
} // namespace Quillpass

class QuillpassManager : public MWBehaviour {
public:
    static inline Ref<QuillpassManager> Instance;

    Ref<Engine::Transform> quillPassSpawnLocation;
    Ref<QuillpassRewardsDatabase> quillPassRewardsDatabase;
    Ref<Core::SupervisorSceneLoader> sceneLoader;
    std::string closingSceneName;

    // Builds the strip once; the level-up behaviour asks for it before it starts.
    void BuildStrip();

protected:
    void WhenCreated() override;
    void WhenStarted() override { BuildStrip(); }
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(QuillpassManager);
    bool built_ = false;
};

class QuillpassLevelUpBehaviour : public MWBehaviour {
public:
    static inline Ref<QuillpassLevelUpBehaviour> Instance;
    static inline Engine::Event<const std::string&> OnLevelUp; // the level number, once per newly reached level

    std::vector<Ref<QuillpassStar>> totalStars;    // level 1 first
    std::vector<Ref<QuillpassStar>> unlockedStars; // in the order they were reached
    int currentAmount = 0, oldAmount = 0;
    int requiredToLevelUp = 10;
    int levelUpDiamondsIncrease = 5;
    Ref<CurrencyType> diamondTotal;

    Engine::Event<int, int, int> OnCurrencyModified;             // total, level 1's need, increase
    Engine::Event<Ref<QuillpassStar>, bool> OnUnlockedStarAdded; // the star, with sound

    // The diamond total that level index + 1 needs.
    int GetLevelUpValueByIndex(int index) const;
    int GetStarIndex(int amount) const;
    // The bar's position for a total, in star units: level n is reached at n - 0.5.
    float CalculateMaxValue(int amount) const;
    void RefillBar(int amount);
    float Progress(float& position);
    bool Filling() const { return filling_; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(QuillpassLevelUpBehaviour);
    Routine FillBar();
    void Reached(const Ref<QuillpassStar>& star, bool sound);
    bool filling_ = false;
};

// A level's bubble with the total and what the level needs.
class QuillpassCurrencyStatus : public MWBehaviour {
public:
    Ref<QuillpassStar> star;
    Ref<Engine::Button> starButton;
    Ref<Engine::Text> currentAmountField, requiredAmountField;
    Ref<Engine::SceneObject> currencyStatusObject;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassCurrencyStatus);
    void Modified(int current, int required, int increase);
    void ShowCurrencyStatus();
    Routine Bubble();
    bool clickable_ = true;
};

class QuillpassVIPBoughtBehaviour : public MWBehaviour {
public:
    Ref<QuillpassLevelUpBehaviour> quillPassLevelUpBehaviour;
    Ref<Engine::SceneObject> vipState; // shown while the VIP-pass tag is locked
    Ref<ObjectUniqueTag> vipPassTag;
    Ref<Engine::AudioSource> audioSource;

    void SetVIPStatus();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassVIPBoughtBehaviour);
    void VIPStatusChanged(bool unlocked);
    void OnStarUnlocked(Ref<QuillpassStar> star, bool shouldPlayAudio);
    bool Unlocked() const;
};

class QuillpassFreeSpinBehaviour : public MWBehaviour {
public:
    Ref<Core::SupervisorSceneLoader> sceneLoader;
    Ref<Engine::Button> spinButton;
    std::string openingSceneName, closingSceneName;
    Ref<Engine::Image> staticRoulette;
    Ref<Engine::SceneObject> rouletteEffect;
    Ref<Engine::AudioSource> audioSource;
    std::string freeSpinPlayerPref = "QuillpassFreeSpin";
    Ref<CurrencyType> diamondRouletteSpinCurrency;

    void FreeSpinAnimation();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(QuillpassFreeSpinBehaviour);
    Routine Spin();
    void Restore();
    RoutineSlot run_;
    Engine::Color oldColor = Engine::Color::White();
};

// When the prize wheel has just paid diamonds, the pass greets the player: a diamond flies in and the wheel icon
// turns for a moment, the close button waiting meanwhile.
class QuillpassReceivedDiamondsBehaviour : public MWBehaviour {
public:
    static constexpr float SpinSeconds = 1.25f;

    Ref<Engine::SceneObject> currencyTemplate; // the flying diamond
    Ref<Core::ScriptableBoolValue> receivedDiamonds;
    Ref<Engine::Transform> firstLocation, finalLocation;
    Ref<Engine::Image> staticRoulette;
    Ref<Engine::SceneObject> rouletteEffect;
    Ref<Engine::AudioSource> audioSource;
    Ref<Engine::AudioClip> rouletteClip, receiveDiamondsClip;
    Ref<Engine::Button> closeButton;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassReceivedDiamondsBehaviour);
    Routine Greet();
};

// Now and then the wheel icon turns for a moment.
class QuillpassRandomRotate : public MWBehaviour {
public:
    Ref<Engine::SceneObject> objectAnimation; // the turning wheel, shown while it turns
    bool hasStaticRoulette = false;
    Ref<Engine::Image> staticRoulette;
    Ref<Engine::AudioSource> audioSource;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassRandomRotate);
    Routine Turn();
    // Its own draws: an idle turn must not change what the game's draws give next (a wheel's pocket).
    Engine::Random random_;
};

class QuillpassEnterEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string quillPassEnterEventName;
    Ref<Engine::Button> quillPassButton;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassEnterEvent);
    void Send();
};

// The advert watched for a spin of the pass's wheel.
class QuillpassRouletteAdEvent : public MWBehaviour {
public:
    Ref<UnlockRouletteAds> unlockRouletteAds;
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string quillPassRouletteAdEventName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassRouletteAdEvent);
    void Send();
};

class QuillpassLevelUpEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string quillPassLevelEventName, quillPassLevelParameterName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassLevelUpEvent);
    void Send(const std::string& level);
};

// Scrolls the strip so that the levels reached are in view, once the scene has laid it out.
class QuillpassScrollRectPosition : public MWBehaviour {
public:
    Ref<Engine::ScrollList> scrollRect; // the strip, scrolling sideways

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassScrollRectPosition);
    Routine Place();
};

// A button for trying the pass out: it adds diamonds to the total and shows the total. Never in a shipped scene.
class QuillpassAutoTest : public MWBehaviour {
public:
    Ref<Engine::Text> diamondCounter;
    Ref<CurrencyType> diamondTotal;

    void AddDiamonds(int newAmount);

protected:
    void WhenStarted() override { Refresh(); }

private:
    MW_REFLECTED(QuillpassAutoTest);
    void Refresh();
};

} // namespace Mirrowen::Features
