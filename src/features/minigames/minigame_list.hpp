// The minigame list in the location's interface: a button that opens a panel of one button per minigame, each
// locked until its minigame's unlock tag is, with an exclamation mark once a minigame has become available. The list
// hides in the main menu room and while a minigame runs.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/minigame_link.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Features {

class MinigameStartButton;
class ScrollController;

class MiniGameUIManager : public Engine::Behaviour {
public:
    struct MiniGameSettings {
        Ref<MinigameData> minigameData;
        Ref<Engine::Sprite> miniGameBackground, miniGameImage;
        std::string miniGameName; // also the button's name
        Ref<ObjectUniqueTag> uniqueTag;
        bool isUnlockedByDefaut = false;
    };
    static constexpr float panelAnimationTime = 0.1f;

    static inline Ref<MiniGameUIManager> instance;

    std::vector<MiniGameSettings> minigames; // in display order
    Ref<Engine::SceneObject> minigameTemplate;
    Ref<Engine::Transform> minigamesPanelLocation; // the panel, scaled open and shut
    Ref<Engine::Transform> minigamesSpawnLocation; // the parent of the buttons
    Ref<Engine::Button> minigamePanelButton;
    Ref<Engine::Transform> minigameInterface; // what shows and hides as a whole; this object when empty
    Ref<Engine::AudioClip> minigamePanelButtonSound;
    Ref<ScrollController> _scrollController; // the list's arrows
    bool panelIsActive = false;
    bool animationStarted = false;
    std::vector<std::string> ignoredScenes;
    std::string mainMenuRoom = "MainMenu"; // the room in which the list hides

    void ShowMinigameUI();
    void HideMinigameUI();
    void ShowMiniGamePanel();
    void DeactivateMiniGamePanel();
    const std::vector<Ref<MinigameStartButton>>& Buttons() const { return buttons_; }
    bool IsShown() const { return shown_; }

protected:
    // The buttons are made as the list wakes, so that the list's arrows find them all when they start.
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenPaused(bool paused) override;
    // The list also hides while the gift trip is open over the rooms.
    void EachFrame() override;

private:
    MW_REFLECTED(MiniGameUIManager);
    Routine AnimatePanel(bool open);
    void RoomChanged();
    Engine::Transform& Interface();
    std::vector<Ref<MinigameStartButton>> buttons_;
    RoutineSlot animating;
    bool shown_ = true;
    bool tripOpen_ = false;
};

class MinigameStartButton : public Engine::Behaviour {
public:
    Ref<Engine::Button> minigameStarter;
    Ref<Engine::Image> miniGameBackground, miniGameIcon;
    Ref<Engine::SceneObject> lockObject; // covers the button while locked
    Ref<Engine::SceneObject> exlamationMark;
    bool isInitialized = false;

    void Initialize(const MiniGameUIManager::MiniGameSettings& settings);
    Ref<MinigameData> minigameData() const { return settings_.minigameData; }
    bool IsLocked() const;
    void RefreshLock();

protected:
    void WhenEnabled() override { RefreshLock(); }

private:
    MW_REFLECTED(MinigameStartButton);
    void Pressed();
    void TagChanged(bool unlocked);
    MiniGameUIManager::MiniGameSettings settings_;
    Ref<ObjectUniqueTag> heard_; // the tag whose changes it follows
};

// Shows its mark once any listed minigame becomes unlocked; it never hides it again.
class NewMinigameAvailableBehaviour : public Engine::Behaviour {
public:
    Ref<MiniGameUIManager> miniGameUIManager;
    Ref<Engine::SceneObject> exclamationMark;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(NewMinigameAvailableBehaviour);
    void TagChanged(bool unlocked);
};

} // namespace Mirrowen::Features
