// The album's pop-up for what its prize wheel paid: the prize's picture comes in from one side to the middle, waits
// for the child's tap, gives a little bounce and leaves on the other side, and then the pop-up goes. A tap on it also
// asks for the close button's hint.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class AlbumRouletteCloseButtonTutorial;
class RouletteManager;
class RouletteBasePocketType;

// On the pop-up's root.
class AlbumReward : public MWBehaviour {
public:
    static constexpr float StartWait = 0.5f;
    static constexpr float MoveTime = 0.5f;
    static constexpr float BounceTime = 0.25f;

    Ref<Engine::SceneObject> reward; // holds the prize's picture
    Ref<Engine::Transform> fistPosition, middlePosition, endPosition;
    Ref<Engine::Image> rewardImage;
    Ref<Engine::Button> rewardButton;
    bool wasPress = false;

    // The prize's picture, half as large again as its own size.
    void SetReward(Ref<Engine::Sprite> picture);
    void OnClicked();
    // The pop-up goes.
    void CloseButton();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumReward);
    Routine Present();
    Routine MoveTo(Ref<Engine::Transform> to);
};

// Beside the wheel: a pop-up for every pocket it pays.
class AlbumRewardScreen : public MWBehaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::SceneObject> rewardScreen; // the pop-up's template
    Ref<Engine::SceneObject> rewardSpawnLocation;
    Ref<AlbumRouletteCloseButtonTutorial> closeButtonTutorial;
    int delayTime = 0; // kept for the scenes that set it; nothing waits on it

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumRewardScreen);
    void OnReward(Ref<RouletteBasePocketType> pocket);
};

} // namespace Mirrowen::Features
