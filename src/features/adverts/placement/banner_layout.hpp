// The game kept clear of the banner's strip at the top of the screen: a black bar of the same height in the
// interface, a lower top edge for the camera's play area (below which carried things stay), the main-menu buttons
// moved down while the banner shows, balloons kept below it, and the banner hidden in the main menu and on the map.
#pragma once

#include <string>
#include <vector>

#include "core/handles/ref_counter.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWCameraBounds;
class MWCameraManager;
} // namespace Mirrowen::Core

namespace Mirrowen::Menus {
class MWButtonListPopup;
}

namespace Mirrowen::Features {

class BannerDisplay;

class BorderController : public MWBehaviour {
public:
    Ref<Engine::Canvas> _scaler;
    Ref<Engine::SceneObject> blackBorder;
    Ref<BannerDisplay> _bannerDisplay;
    std::vector<std::string> _ignoredRooms{"MainMenu", "GPS"};

    // The bar as high as the banner, in the canvas's units.
    void SetSize();
    // Whether the bar shows now, and how high it is in the canvas's units.
    bool Shown() const;
    float Height() const;
    // Raised whenever the bar shows, hides or changes its height.
    Engine::Event<> Changed;
    // The location's bar: the one made last, or none.
    static Ref<BorderController> Current();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(BorderController);
    void Instance_onRoomChanged();
    Ref<Engine::RectTransform> _blackBorderLayoutElement;
};

// Keeps what stands at the top of its canvas clear of the banner's bar: the children anchored to the canvas's top
// edge move down by the bar's height while it shows, and back when it goes (the bar is not laid out with them).
// A row that keeps its lower edge stays where it ends and gives its top to the advert itself (the networks' banner,
// 50 points high), shrinking to fit: it reaches no further into the rooms than it does without a banner.
class UnderBannerBar : public MWBehaviour {
public:
    Ref<BorderController> border; // the location's own when not set; with none, nothing moves
    bool keepLowerEdge = false;
    // A row kept so never shrinks below this share of its size: it moves down instead, as the others do.
    static constexpr float SmallestShare = 0.55f;
    // The advert's height in density-independent points, and the canvas units between it and a row under it.
    static constexpr float AdvertPoints = 50, Gap = 4;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UnderBannerBar);
    void Follow();
    struct Row {
        Ref<Engine::RectTransform> rect;
        float placedAt; // the height it was placed at
        Vec3 scale;     // and its scale there
    };
    std::vector<Row> rows_;
    bool taken_ = false;
};

class CameraBoundsAdjuster : public MWBehaviour {
public:
    Ref<BannerDisplay> _bannerDisplay;

    void SetSize();
    void SetCameraBounds(int heightInPixels);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(CameraBoundsAdjuster);
    void Instance_onRoomChanged();
    Routine WaitForTheGame();

    Ref<Engine::Camera> _camera;
    Ref<Core::MWCameraBounds> _cameraBounds;
};

class MoveMainMenuUnderBanner : public MWBehaviour {
public:
    struct MovableUIInfo {
        bool ignoreXPos = true;
        bool ignoreYPos = false;
        Vec3 defaultPosition{-20, 0, 0};
        Vec3 prefferedPosition{-20, -125, 0};
        Vec3 defaultScale{0.9f, 0.9f, 0.9f};
        Vec3 prefferedScale{0.9f, 0.9f, 0.9f};
    };

    Ref<Engine::Canvas> mainCanvas;
    MovableUIInfo movableUIMainMenuInfo;
    Ref<Core::ScriptableHandle> _hideHandle;
    Ref<Engine::RectTransform> mainMenuHolder;

    void UIUpdate(std::uint32_t count);
    static float GetResponsiveDp();
    static float DpToCanvasPixels(float dp, const Engine::Canvas* canvas);
    static bool IsTablet();
    // Dots per inch of the screen; 0 when the device does not tell.
    static inline float screenDensity = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MoveMainMenuUnderBanner);
    void RefCountChanged(std::uint32_t count) { UIUpdate(count); }
    void SetUIPos(Vec3 position);
};

// Hides the banner in the rooms that have none.
class BannerAdsGameBehaviour : public MWBehaviour {
public:
    Ref<Menus::MWButtonListPopup> listPopup;
    Ref<Engine::SceneObject> topRow; // not read
    std::vector<std::string> _ignoredRooms{"MainMenu", "GPS"};
    Ref<Core::ScriptableHandle> _hideCounterBanner;

    bool TryGetHideStatus(const std::string& roomName) const;
    bool HidesBanner() const { return _bannerHideRoomHandle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(BannerAdsGameBehaviour);
    void Instance_onRoomChanged();
    void LostPopup_OnBecameVisible() {}
    void LostPopup_OnBecameInvisible();
    Core::RefCounter::Handle _bannerHideRoomHandle;
};

class BannerAdsDraggableBehaviur : public MWBehaviour {
public:
    float maxYPos = 0; // not read
    Ref<Engine::SceneObject> topRow;
    Ref<Core::ScriptableHandle> _hideCounterBanner;

protected:
    void WhenStarted() override;
};

// The top colliders of a balloon game, below the banner.
class BalloonTopColliderBehaviours : public MWBehaviour {
public:
    float positionWithAds = 0;
    std::vector<Ref<Engine::SceneObject>> balloonBlock;

    void SetPosition(float height);

protected:
    void WhenStarted() override { SetPosition(positionWithAds); }
};

} // namespace Mirrowen::Features
