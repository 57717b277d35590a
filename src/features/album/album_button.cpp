/*
 * Opens the album scene on top of the game and animates the wait. A click, or the registered
 * "album/open" entry, starts one Load task, which widens the camera, turns off the other buttons,
 * shows the loading screen and hands OnProgress to the scene loader. OnProgress drives both the
 * bar and the book, and with a filler present it allows the scene to activate only once the bar
 * has filled. The scene events then hide the loading screen and, when the album is unloaded, give
 * the camera back its saved rectangle.
 */
#include "features/album/album_button.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/rewards/screen_fade.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_ENUM(AlbumLoadingBookFlipper::FlipMode, RightToLeft, LeftToRight);
MW_COMPONENT(AlbumLoadingBookFlipper, Engine::Behaviour, _curlBook, _flipDuration, _flipMode);
MW_COMPONENT(AlbumButton_UI, Engine::Behaviour, _gameCamera, _supervisorSceneLoader, _albumSceneName,
             _albumLoadingBookFlipper, _albumButton, _quillPassButton, _roombaAdButtonClickable, _loadingGo, _barRT,
             _loadingBarFillerRT, _fakeLoadingDuration);

// --- The loading screen's book

Vec2 AlbumLoadingBookFlipper::PointAt(float x) const {
    // A parabola from one lower corner over the top of the spine to the other.
    const float u = _pageWidth > 0 ? (x - _xCenter) / _pageWidth : 0;
    // u is 0 at the spine and 1 or -1 at the corners. With _pageWidth 100, _pageHeight 150 and
    // _bottom 0, a point at the spine gets y = 150, one 50 away gets 150 * 0.75 = 112.5 and one
    // 100 away gets 0.
    return {x, _bottom + _pageHeight * (1 - u * u)};
}

// OnProgress calls this on each report. Calls made during a turn return at once, so a new turn
// starts with the first report after the last one ended.
void AlbumLoadingBookFlipper::FlipRightPage() {
    if (_isPageFlipping || !_curlBook || _curlBook->IsTurning())
        return;
    SetPages();
    _duration = _flipDuration - Engine::Now().deltaTime;
    _isPageFlipping = true;
    const Vec2 left = _curlBook->EndBottomLeft(), right = _curlBook->EndBottomRight();
    _xCenter = (left.x + right.x) / 2;
    // Half the spread, so the distance from the spine to one corner.
    _pageWidth = (right.x - left.x) / 2;
    _pageHeight = _curlBook->PageSize().y;
    _bottom = right.y;
    const float sign = _flipMode == FlipMode::RightToLeft ? 1.f : -1.f;
    // The grab point lies just inside the corner, at 99% of the half width. If the book refuses
    // the curl, the flag is cleared so that a later call can try again.
    const Vec2 grab = PointAt(_xCenter + sign * 0.99f * _pageWidth);
    if (!_curlBook->StartCurl(grab)) {
        _isPageFlipping = false;
        return;
    }
    _curlBook->CurlTo(grab);
}

void AlbumLoadingBookFlipper::EachFrame() {
    if (!_isPageFlipping || !_curlBook)
        return;
    _passedTime += Engine::Now().deltaTime;
    if (_passedTime < _duration) {
        const float sign = _flipMode == FlipMode::RightToLeft ? 1.f : -1.f;
        // The factor runs from 1 to -1 over the turn. For RightToLeft, a quarter of the way
        // through gives (0.5 - 0.25) * 2 = 0.5, half a page right of the spine; halfway gives the
        // spine itself.
        _curlBook->CurlTo(PointAt(_xCenter + sign * (0.5f - _passedTime / _duration) * 2 * _pageWidth));
        return;
    }
    _curlBook->CompleteCurl();
    _isPageFlipping = false;
    // Every turn ends on the same paper, so the book never runs out of sheets; the shifted
    // pictures are what make it seem to go on.
    _curlBook->SetCurrentPaper(1);
    _passedTime = 0;
}

void AlbumLoadingBookFlipper::SetPages() {
    if (!_curlBook)
        return;
    // The sheets' pictures: sheet k shows page 2k in front and page 2k + 1 behind.
    std::vector<Ref<Engine::Image>> pictures;
    for (const Ref<Engine::RectTransform>& page : _curlBook->pages)
        pictures.push_back(page ? page->Get<Engine::Image>() : Ref<Engine::Image>());
    const int n = static_cast<int>(pictures.size()) / 2;
    if (n < 2)
        return;
    auto front = [&](int sheet) -> Ref<Engine::Object>& {
        static Ref<Engine::Object> none;
        Ref<Engine::Image>& p = pictures[static_cast<std::size_t>(2 * sheet)];
        return p ? p->sprite : none;
    };
    auto back = [&](int sheet) -> Ref<Engine::Object>& {
        static Ref<Engine::Object> none;
        Ref<Engine::Image>& p = pictures[static_cast<std::size_t>(2 * sheet + 1)];
        return p ? p->sprite : none;
    };
    // Both are read before the shifting starts, because their places are overwritten before they
    // are stored again at the end.
    const Ref<Engine::Object> firstBack = back(0), secondFront = n > 1 ? front(1) : Ref<Engine::Object>();
    back(0) = back(1);
    if (n == 2)
        return;
    // With four sheets, fronts F0 F1 F2 F3 become F0 F2 F3 F1 and backs B0 B1 B2 B3 become B1 B2
    // B0 B3. The first front and the last back stay where they are.
    for (int i = 1; i <= n - 3; ++i) {
        front(i) = front(i + 1);
        back(i) = back(i + 1);
    }
    front(n - 2) = front(n - 1);
    back(n - 2) = firstBack;
    front(n - 1) = secondFront;
}

// --- The album button

void AlbumButton_UI::WhenStarted() {
    if (_albumButton)
        _albumButton->OnClick.Add<&AlbumButton_UI::StartLoadingAlbum>(this);
    if (_supervisorSceneLoader) {
        _supervisorSceneLoader->OnSceneLoaded.Add<&AlbumButton_UI::SceneLoaded_ShowAlbum>(this);
        _supervisorSceneLoader->OnSceneUnloaded.Add<&AlbumButton_UI::SceneUnloaded>(this);
    }
    // The filler's full width must be read before SetFiller overwrites it on the next step; the
    // final fill tweens back to this value.
    if (_loadingBarFillerRT)
        _initialSize = _loadingBarFillerRT->SizeDelta().x;
    SetFiller(-BarLength());
    // Whoever opens the album from elsewhere (a gift of the gift shop) knows by this that it can.
    const Ref<AlbumButton_UI> self(this);
    LaterGames::Register("album/open", [self] {
        if (self)
            self->StartLoadingAlbum();
    });
}

void AlbumButton_UI::WhenDestroyed() {
    LaterGames::Unregister("album/open");
    // The fill tween is attached to the filler's object, so it has to be stopped there.
    if (_loadingBarFillerRT)
        Engine::Tween::Stop(_loadingBarFillerRT->Owner());
}

void AlbumButton_UI::WhenPaused(bool paused) {
    // Hiding the screen also clears _loadStarted, so if a load is still running its next progress
    // report shows the screen again.
    if (paused)
        SceneLoaded_ShowAlbum();
}

float AlbumButton_UI::BarLength() const {
    return _barRT ? _barRT->Size().x : 0.f;
}

void AlbumButton_UI::SetFiller(float offset) {
    if (_loadingBarFillerRT)
        _loadingBarFillerRT->SetSizeDelta({offset, _loadingBarFillerRT->SizeDelta().y});
}

void AlbumButton_UI::StartLoadingAlbum() {
    // This also covers calls through "album/open", which do not pass through the disabled button.
    if (IsLoading())
        return;
    loading_ = Load();
}

Engine::Task<> AlbumButton_UI::Load() {
    if (_gameCamera) {
        // After a successful load the full-screen rectangle stays until SceneUnloaded restores
        // this one; a failed load restores it below.
        _initialRect = _gameCamera->rect;
        _gameCamera->rect = {0, 0, 1, 1};
    }
    ChangeOtherButtonsState(false);
    // Reset for each load, or the second opening would skip the final fill and never allow
    // activation.
    filling_ = false;
    bool failed = false;
    // The loading screen shows in the frame of the tap; the album is built in a later one, behind it, so that the
    // tap's frame does not wait for the whole scene.
    ShowLoadingScreen();
    co_await Engine::NextFrame();
    if (_supervisorSceneLoader) {
        Engine::Task<> load = _supervisorSceneLoader->StartSceneAdditiveAsync(
            _albumSceneName, true, [this](float p, Engine::SceneLoad& operation) { OnProgress(p, operation); });
        try {
            co_await load;
        } catch (const std::exception& e) {
            Engine::LogError("Album: the album could not be opened: {}", e.what());
            failed = true;
        }
        // The loader reports a scene it cannot load in the log and ends all the same.
        if (!failed && !Engine::World::Current().FindScene(_albumSceneName)) {
            Engine::LogError("Album: the album could not be opened: {} did not load", _albumSceneName);
            failed = true;
        }
    } else {
        Engine::LogError("Album: no scene loader to open the album with");
        failed = true;
    }
    if (failed) {
        // Nothing of the album stays: the loading screen goes, the screen clears and the camera sees as before.
        SceneLoaded_ShowAlbum();
        // A fill still running would otherwise write over the emptied bar.
        if (_loadingBarFillerRT)
            Engine::Tween::Stop(_loadingBarFillerRT->Owner());
        SetFiller(-BarLength());
        if (_gameCamera)
            _gameCamera->rect = _initialRect;
        if (FadeInOut* fade = FadeInOut::Find())
            fade->OnFadeOut();
    }
    // Reached after success and failure alike, so the buttons always come back.
    ChangeOtherButtonsState(true);
}

void AlbumButton_UI::ShowLoadingScreen() {
    if (!_loadStarted && _loadingGo)
        _loadingGo->SetActive(true);
    _loadStarted = true;
}

void AlbumButton_UI::OnProgress(float progress, Engine::SceneLoad& operation) {
    ShowLoadingScreen();
    const float w = BarLength();
    if (progress >= 0.9f) {
        // The load is ready: the bar fills up, once, and only then does the album appear.
        if (!filling_ && _loadingBarFillerRT) {
            filling_ = true;
            // The tween ends long after this call returns, so it keeps its own copy of the
            // operation. Activation is allowed even if the button object is gone by then.
            Engine::SceneLoad op = operation;
            const Ref<AlbumButton_UI> self(this);
            Engine::Tween::Value(_loadingBarFillerRT->Owner(), _loadingBarFillerRT->SizeDelta().x, _initialSize,
                                 _fakeLoadingDuration,
                                 [self](float v) {
                                     if (self)
                                         self->SetFiller(v);
                                 })
                .OnComplete([self, op, w]() mutable {
                    if (self)
                        self->SetFiller(-w);
                    op.SetAllowActivation(true);
                });
        } else if (!_loadingBarFillerRT) {
            // With no bar to wait for, activation is allowed at once.
            operation.SetAllowActivation(true);
        }
    } else {
        // The offset is the missing part of the bar, as a negative number: with w = 400, progress
        // 0.25 gives -300 and 0.5 gives -200.
        SetFiller(-(w - w * progress));
    }
    if (_albumLoadingBookFlipper)
        _albumLoadingBookFlipper->FlipRightPage();
}

void AlbumButton_UI::SceneLoaded_ShowAlbum() {
    if (_loadingGo)
        _loadingGo->SetActive(false);
    _loadStarted = false;
}

void AlbumButton_UI::SceneUnloaded(std::string sceneName) {
    // Other scenes unload through the same event and must not touch the camera.
    if (sceneName == _albumSceneName && _gameCamera)
        _gameCamera->rect = _initialRect;
}

void AlbumButton_UI::ChangeOtherButtonsState(bool state) {
    if (_albumButton)
        _albumButton->interactable = state;
    if (_quillPassButton)
        _quillPassButton->interactable = state;
    if (_roombaAdButtonClickable)
        _roombaAdButtonClickable->SetEnabled(state);
}

} // namespace Mirrowen::Features
