/*
 * Brings the start room from its hidden beginning to the finished main menu, by animation or at
 * once. Creation hands the view to the descending camera, and the load then chooses between the
 * final layout and PlayIntro, whose routine moves the camera and starts the item animations as a
 * second routine. Both ways aim for the same final heights and end in ShowButtons. RoomMainMenu
 * stands apart and runs one timed sequence from its start.
 */
#include "menus/interface/intro_camera.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/sound/sounds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Menus {

using Engine::Ease;
using Engine::Tween;
using Engine::Vec3;

MW_COMPONENT(MWEAfterLoadCameraAnimation, MWBehaviour, _mainCamera, _animationCamera, _resetButton, _homeItem,
             _charactersItem, _logo, _tree, _charactersFinalY, _houseFinalY, _playButton, _hideWhilePlaying);

MW_COMPONENT(RoomMainMenu, MWBehaviour, titleAnimations, btnPlay);

namespace {

void SetLocalY(Engine::Transform& t, float y) {
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, y, p.z});
}

void Show(const Ref<Engine::SceneObject>& o, bool active) {
    if (o)
        o->SetActive(active);
}

// The house or the figures drop to their resting height and bounce as they land.
void Drop(const Ref<Engine::SceneObject>& o, float y, float delay) {
    using C = MWEAfterLoadCameraAnimation;
    if (!o)
        return;
    o->SetActive(true);
    const Vec3 p = o->GetTransform().LocalPosition();
    Tween::Move(*o, {p.x, y, p.z}, C::MainMenuItemsMoveDuration).Local().Ease(Ease::InOutBack).Delay(delay);
    // The punch begins 0.15 s before the move ends, so it overlaps the landing: with no delay at
    // 0.35 s, with the figures' delay of 0.5 s at 0.85 s.
    Tween::PunchScale(*o, {C::PunchScaleX, C::PunchScaleY, 0}, C::PunchScaleDuration)
        .Ease(Ease::InOutBounce)
        .Delay(delay + C::MainMenuItemsMoveDuration - C::WaitBeforePunchScale);
}

} // namespace

void MWEAfterLoadCameraAnimation::WhenCreated() {
    if (_mainCamera)
        _mainCamera->SetEnabled(false);
    if (_animationCamera)
        _animationCamera->Owner().SetActive(true);
    // The layout is final before loading, and FinalLayout enables the main camera again. With the
    // other camera destroyed, AfterLoad later takes the final layout as well.
    if (Core::FennickUtils::IsLowEndDevice()) {
        FinalLayout();
        if (_animationCamera)
            Engine::DestroyImmediate(_animationCamera->Owner());
    }
}

void MWEAfterLoadCameraAnimation::WhenLoaded() {
    AfterLoad();
}

void MWEAfterLoadCameraAnimation::WhenDestroyed() {
    intro.Stop();
    // Gives back the handles an interrupted intro still holds, since the routine that would
    // release them has just been stopped.
    hidden_.DisposeHandles();
    for (const Ref<Engine::SceneObject>& o : {_homeItem, _charactersItem, _logo, _tree})
        if (o)
            Tween::Stop(*o);
    if (_animationCamera)
        Tween::Stop(_animationCamera->Owner());
}

void MWEAfterLoadCameraAnimation::AfterLoad() {
    if (cameBackFromTravel && cameBackFromTravel()) {
        if (_mainCamera) {
            _mainCamera->Owner().SetActive(true);
            _mainCamera->SetEnabled(true);
        }
        if (_animationCamera)
            _animationCamera->Owner().SetActive(false);
        PlaceItems();
        ShowButtons();
        return;
    }
    // Intro switches this object off when it ends, so a later load that finds it still off gets
    // the final layout and not a second descent.
    if (_animationCamera && _animationCamera->Owner().ActiveSelf())
        PlayIntro();
    else
        FinalLayout();
}

// Skips a camera that is gone: a weak device destroys the descending one at creation.
void MWEAfterLoadCameraAnimation::FinalLayout() {
    for (const Ref<Engine::Camera>& c : {_mainCamera, _animationCamera})
        if (c)
            SetLocalY(c->GetTransform(), CamerasFinalY);
    if (_mainCamera) {
        _mainCamera->Owner().SetActive(true);
        _mainCamera->SetEnabled(true);
    }
    PlaceItems();
    ShowButtons();
}

void MWEAfterLoadCameraAnimation::PlaceItems() {
    if (_homeItem) {
        _homeItem->SetActive(true);
        SetLocalY(_homeItem->GetTransform(), _houseFinalY);
    }
    if (_charactersItem) {
        _charactersItem->SetActive(true);
        SetLocalY(_charactersItem->GetTransform(), _charactersFinalY);
    }
    for (const Ref<Engine::SceneObject>& o : {_tree, _logo})
        if (o)
            o->GetTransform().SetLocalScale({1, 1, 1});
}

void MWEAfterLoadCameraAnimation::ShowButtons() {
    Show(_playButton, true);
    Show(_resetButton, true);
}

void MWEAfterLoadCameraAnimation::PlayIntro() {
    Core::PlayOnce(*this, Core::IntroJingle());
    // The main camera waits at the upper height, disabled, until Intro sets it down where the
    // descent ended.
    if (_mainCamera)
        SetLocalY(_mainCamera->GetTransform(), CamerasInitialY);
    if (Core::FennickUtils::IsLowEndDevice()) {
        FinalLayout();
        return;
    }
    Show(_logo, false);
    if (_mainCamera)
        _mainCamera->SetEnabled(false);
    Show(_resetButton, false);
    // Drops handles left from an intro that was cut short, so a restart does not hold them twice.
    hidden_.DisposeHandles();
    for (const Ref<Core::ScriptableHandle>& hide : _hideWhilePlaying)
        if (hide)
            hidden_.Add(hide->GetHandle());
    intro.Restart(this, Intro());
}

Engine::Routine MWEAfterLoadCameraAnimation::Intro() {
    co_await Engine::Seconds(InitialAnimationsDelay);
    if (_animationCamera) {
        Engine::Transform& t = _animationCamera->GetTransform();
        const Vec3 p = t.LocalPosition();
        Tween descent = Tween::Move(_animationCamera->Owner(), {p.x, CamerasFinalY, p.z}, CameraTweenDuration)
                            .Local()
                            .Ease(Ease::InOutQuart);
        // Polls each frame, so a descent that is stopped early ends the wait too. Undisturbed, the
        // camera lands 3.5 s after the start: 0.5 s of delay and 3 s of movement.
        while (descent.IsActive())
            co_await Engine::NextFrame();
    }
    if (_mainCamera) {
        SetLocalY(_mainCamera->GetTransform(), CamerasFinalY);
        _mainCamera->SetEnabled(true);
    }
    hidden_.DisposeHandles();
    Show(_resetButton, true);
    // Runs outside the intro slot, so Playing turns false about a frame later while the items are
    // still dropping, and stopping the slot does not stop them.
    Engine::StartRoutine(*this, ItemAnimations());
    // The main camera is already on; the other stays one frame longer, so the two overlap at the
    // change.
    co_await Engine::NextFrame();
    if (_animationCamera)
        _animationCamera->Owner().SetActive(false);
}

Engine::Routine MWEAfterLoadCameraAnimation::ItemAnimations() {
    Drop(_homeItem, _houseFinalY, 0);
    Drop(_charactersItem, _charactersFinalY, CharacterAnimationDelay);
    // The delays count from the start of this routine, so each later wait is a difference: house
    // at 0 s, figures at 0.5, tree at 1.5, logo at 2 and buttons at 2.5, just as the logo's growth
    // ends.
    co_await Engine::Seconds(TreeAnimationDelay);
    if (_tree) {
        const Vec3 s = _tree->GetTransform().LocalScale();
        // Only the height grows to 1; the width and depth keep the values set in the scene.
        Tween::Scale(*_tree, {s.x, 1, s.z}, TreeScaleDuration).Ease(Ease::InOutSine);
    }
    co_await Engine::Seconds(LogoScaleDelay - TreeAnimationDelay);
    if (_logo) {
        // Shrunk to nothing before it is switched on, or it would show at its old size first.
        _logo->GetTransform().SetLocalScale({0, 0, 0});
        _logo->SetActive(true);
        Tween::Scale(*_logo, {1, 1, 1}, LogoScaleDuration).Ease(Ease::InOutBounce);
    }
    co_await Engine::Seconds(2.5f - LogoScaleDelay);
    ShowButtons();
}

void RoomMainMenu::WhenStarted() {
    Engine::StartRoutine(*this, Titles());
}

Engine::Routine RoomMainMenu::Titles() {
    if (btnPlay)
        btnPlay->Owner().SetActive(false);
    co_await Engine::EndOfFrame();
    // Waits after each title: they start at 0, 1 and 1.5 s and the play button appears at 2 s. A
    // missing title is skipped but its wait is kept, so the timing stays the same.
    const float waits[] = {1, 0.5f, 0.5f};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < titleAnimations.size() && titleAnimations[i])
            titleAnimations[i]->Play("play");
        co_await Engine::Seconds(waits[i]);
    }
    if (btnPlay)
        btnPlay->Owner().SetActive(true);
}

} // namespace Mirrowen::Menus
