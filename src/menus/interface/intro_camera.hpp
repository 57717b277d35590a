// The start room's intro, played each time the saved state has been loaded: a second camera descends from high
// above to the main menu with the jingle, the house and then the figures drop into place with a bounce, the tree
// grows, the logo pops up and the menu's buttons appear. A weak device, and a return from another game of the family,
// show the final layout at once. Heights are local world units of the cameras and items, times seconds.
#pragma once

#include <functional>
#include <vector>

#include "core/handles/ref_counter.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Camera;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Menus {

class MWEAfterLoadCameraAnimation : public MWBehaviour {
public:
    static constexpr float CamerasFinalY = 3.84f;
    static constexpr float CamerasInitialY = 36;
    static constexpr float InitialAnimationsDelay = 0.5f;
    static constexpr float CameraTweenDuration = 3;
    static constexpr float MainMenuItemsMoveDuration = 0.5f;
    static constexpr float PunchScaleX = 0.1f, PunchScaleY = 0.1f;
    static constexpr float PunchScaleDuration = 0.5f;
    static constexpr float WaitBeforePunchScale = 0.15f;
    static constexpr float LogoScaleDuration = 0.5f;
    static constexpr float LogoScaleDelay = 2;
    static constexpr float CharacterAnimationDelay = 0.5f;
    static constexpr float TreeScaleDuration = 0.25f;
    static constexpr float TreeAnimationDelay = 1.5f;

    // Whether the player has just come back from another game of the family in the travel car bound for this one;
    // the map's car answers it once it is in the scene. Unset, nobody came back.
    static inline std::function<bool()> cameBackFromTravel;

    Ref<Engine::Camera> _mainCamera;
    Ref<Engine::Camera> _animationCamera;
    Ref<Engine::SceneObject> _resetButton, _homeItem, _charactersItem, _logo, _tree, _playButton;
    float _charactersFinalY = -6.25f;
    float _houseFinalY = -5.5f;
    // Hidden while the camera comes down: what the start room shows over its world (the promotion's banners) stays
    // away until the house stands there.
    std::vector<Ref<Core::ScriptableHandle>> _hideWhilePlaying;

    // True from the start of the intro until the descending camera has landed.
    bool Playing() const { return intro.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEAfterLoadCameraAnimation);
    void AfterLoad();
    void FinalLayout();
    void PlaceItems();
    void ShowButtons();
    void PlayIntro();
    Engine::Routine Intro();
    Engine::Routine ItemAnimations();

    Engine::RoutineSlot intro;
    Core::HandleList hidden_;
};

// A simpler title sequence of a start room: three title animations in turn, then the play button.
class RoomMainMenu : public MWBehaviour {
public:
    std::vector<Ref<Engine::Animator>> titleAnimations; // at least three
    Ref<Core::MWClickableObject> btnPlay;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RoomMainMenu);
    Engine::Routine Titles();
};

} // namespace Mirrowen::Menus
