// The album button of the game's interface: it loads the album scene over the room, with a loading screen meanwhile
// (a bar that fills and a small book whose pages keep turning), and keeps the other overlay buttons off while it
// loads. A load that fails puts everything back as it was and says so in the log.
#pragma once

#include <string>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/ui/book.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
class RectTransform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

// Keeps the loading screen's book turning for ever, its pictures shifted a sheet before each turn.
class AlbumLoadingBookFlipper : public Engine::Behaviour {
public:
    enum class FlipMode : int { RightToLeft = 0, LeftToRight = 1 };
    Ref<Engine::Book> _curlBook;
    float _flipDuration = 0.5f;
    FlipMode _flipMode = FlipMode::RightToLeft;

    void FlipRightPage();
    void SetPages();
    bool IsFlipping() const { return _isPageFlipping; }

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(AlbumLoadingBookFlipper);
    Vec2 PointAt(float x) const;
    float _xCenter = 0, _pageWidth = 0, _pageHeight = 0, _bottom = 0;
    bool _isPageFlipping = false;
    float _passedTime = 0, _duration = 0;
};

class AlbumButton_UI : public Engine::Behaviour {
public:
    Ref<Engine::Camera> _gameCamera;
    Ref<Core::SupervisorSceneLoader> _supervisorSceneLoader;
    std::string _albumSceneName = "overlays/AlbumScene";
    Ref<AlbumLoadingBookFlipper> _albumLoadingBookFlipper;
    Ref<Engine::Button> _albumButton, _quillPassButton;
    Ref<Core::MWClickableObject> _roombaAdButtonClickable;
    Ref<Engine::SceneObject> _loadingGo;
    Ref<Engine::RectTransform> _barRT, _loadingBarFillerRT;
    float _fakeLoadingDuration = 1.5f;

    void StartLoadingAlbum();
    void OnProgress(float progress, Engine::SceneLoad& operation);
    void SceneLoaded_ShowAlbum();
    void SceneUnloaded(std::string sceneName);
    void ChangeOtherButtonsState(bool state);
    bool IsLoading() const { return !loading_.IsDone(); }
    bool LoadStarted() const { return _loadStarted; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(AlbumButton_UI);
    Engine::Task<> Load();
    void ShowLoadingScreen();
    float BarLength() const;
    void SetFiller(float offset);

    Engine::Rect _initialRect{0, 0, 1, 1};
    float _initialSize = 0;
    bool _loadStarted = false;
    bool filling_ = false;
    Engine::Task<> loading_;
};

} // namespace Mirrowen::Features
