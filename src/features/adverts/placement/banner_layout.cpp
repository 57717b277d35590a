/*
 * Keeps the interface, the camera's play area and the main menu clear of the strip a banner takes
 * at the top of the screen. Room changes from the camera manager and ShowingChanged from the
 * banner display drive both the black bar and the camera bounds. The bar then raises Changed, and
 * the rows under it read its state and height and place themselves again. The menu buttons instead
 * follow the count of a shared hide handle, to which the room rule adds a hold while a bannerless
 * room is open. The main menu is a special case for the camera bounds, which are left as they are
 * there.
 */
#include "features/adverts/placement/banner_layout.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/banner.hpp"
#include "menus/interface/button_list_popup.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BorderController, MWBehaviour, _scaler, blackBorder, _bannerDisplay, _ignoredRooms);
MW_COMPONENT(UnderBannerBar, MWBehaviour, border, keepLowerEdge);
MW_COMPONENT(CameraBoundsAdjuster, MWBehaviour, _bannerDisplay);
MW_STRUCT(MoveMainMenuUnderBanner::MovableUIInfo, ignoreXPos, ignoreYPos, defaultPosition, prefferedPosition,
          defaultScale, prefferedScale);
MW_COMPONENT(MoveMainMenuUnderBanner, MWBehaviour, mainCanvas, movableUIMainMenuInfo, _hideHandle, mainMenuHolder);
MW_COMPONENT(BannerAdsGameBehaviour, MWBehaviour, listPopup, topRow, _ignoredRooms, _hideCounterBanner);
MW_COMPONENT(BannerAdsDraggableBehaviur, MWBehaviour, maxYPos, topRow, _hideCounterBanner);
MW_COMPONENT(BalloonTopColliderBehaviours, MWBehaviour, positionWithAds, balloonBlock);

namespace {

// Null means either no camera manager or no room yet. The callers treat both alike, and mostly as
// a room that is not on any list.
const Core::RoomInformations* CurrentRoom() {
    auto& camera = Core::MWCameraManager::Instance;
    return camera ? camera->CurrentRoom() : nullptr;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// --- The black bar.

namespace {
// Held inside a function, so it is built at first use and does not depend on the order in which
// static objects of different files are set up.
Ref<BorderController>& LastBar() {
    static Ref<BorderController> bar;
    return bar;
}
} // namespace

Ref<BorderController> BorderController::Current() {
    return LastBar();
}

// A later bar replaces an earlier one as the current bar. The height is set here, ahead of
// WhenStarted, so the first listeners already read a real height.
void BorderController::WhenCreated() {
    LastBar() = Ref<BorderController>(this);
    _blackBorderLayoutElement = blackBorder ? blackBorder->Get<Engine::RectTransform>() : Ref<Engine::RectTransform>();
    if (_blackBorderLayoutElement)
        SetSize();
    else
        Engine::LogError("Black Border has no Layout Element!");
}

void BorderController::SetSize() {
    if (!_blackBorderLayoutElement)
        return;
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const float referenceHeight = _scaler ? _scaler->referenceResolution.y : screenHeight;
    // Screen pixels become canvas units by the ratio of the heights: a banner of 150 pixels on a
    // screen 2400 high, with a reference height of 1200, gives a bar of 75 units. Without a scaler
    // the ratio is 1 and the units are pixels.
    const float height = static_cast<float>(BannerDisplay::HeightInPixels()) * referenceHeight / screenHeight;
    Vec2 size = _blackBorderLayoutElement->SizeDelta();
    size.y = height;
    _blackBorderLayoutElement->SetSizeDelta(size);
    Changed.Raise();
}

bool BorderController::Shown() const {
    return blackBorder && blackBorder->ActiveSelf();
}

float BorderController::Height() const {
    return _blackBorderLayoutElement ? _blackBorderLayoutElement->SizeDelta().y : 0.f;
}

void BorderController::WhenStarted() {
    if (_bannerDisplay)
        _bannerDisplay->ShowingChanged.Add<&BorderController::Instance_onRoomChanged>(this);
    if (auto& camera = Core::MWCameraManager::Instance) {
        Instance_onRoomChanged();
        camera->onRoomChanged.Add<&BorderController::Instance_onRoomChanged>(this);
    }
}

// Serves both room changes and banner changes, so it works the state out afresh from both. An
// unknown room counts as one with a bar, and a missing banner display counts as a banner that
// shows. Changed is raised even when nothing differs, so listeners must bear being called again
// with the same state.
void BorderController::Instance_onRoomChanged() {
    if (!blackBorder)
        return;
    // The bar stands in for a banner, so it shows only while one does: with no advert to show (offline, or for a
    // child the adverts leave alone) the rooms keep the whole screen.
    const Core::RoomInformations* room = CurrentRoom();
    const bool banner = !_bannerDisplay || _bannerDisplay->Showing();
    blackBorder->SetActive(banner && (!room || !Listed(_ignoredRooms, room->RoomName)));
    Changed.Raise();
}

// The bar goes while the game is out of focus and comes back through the room rule, provided a
// room is known. A game manager with listenToFocusUnfocus off stops both halves; with no manager
// at all they still run.
void BorderController::WhenFocused(bool focused) {
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance(); game && !game->listenToFocusUnfocus)
        return;
    if (!focused) {
        if (blackBorder)
            blackBorder->SetActive(false);
        Changed.Raise();
    } else if (CurrentRoom()) {
        Instance_onRoomChanged();
    }
}

void UnderBannerBar::WhenStarted() {
    if (!border)
        border = BorderController::Current();
    if (border)
        border->Changed.Add<&UnderBannerBar::Follow>(this);
    // The bar may have raised Changed before this subscription, so the rows are placed once by
    // hand.
    Follow();
}

// Works from the recorded places, not the present ones, so repeated calls do not add up: a row
// placed at -20 under a bar of 75 goes to -95 each time, and back to -20 when the bar hides.
void UnderBannerBar::Follow() {
    if (!taken_) {
        taken_ = true;
        // Both anchors must lie on the top edge. A child stretched over the canvas has its lower
        // anchor below 1 and stays put. The list is taken once, so children added later are not
        // moved.
        for (Engine::Transform* t : GetTransform().Children())
            if (Ref<Engine::RectTransform> r = t->Owner().Get<Engine::RectTransform>();
                r && r->AnchorMin().y >= 1 && r->AnchorMax().y >= 1)
                rows_.push_back({r, r->AnchoredPosition().y, r->GetTransform().LocalScale()});
    }
    const bool shown = border && border->Shown();
    const float drop = shown ? border->Height() : 0.f;
    // The advert's own height in this canvas's units, under which a row that keeps its lower edge starts.
    const float advert = MoveMainMenuUnderBanner::DpToCanvasPixels(AdvertPoints, Get<Engine::Canvas>().Get()) + Gap;
    for (Row& row : rows_) {
        if (!row.rect)
            continue;
        Vec2 at = row.rect->AnchoredPosition();
        Vec3 scale = row.scale;
        // The plain case: the whole row moves down by the bar's height, or by nothing when the bar
        // is hidden. The branch below may replace both this height and the scale.
        at.y = row.placedAt - drop;
        if (shown && keepLowerEdge) {
            // Measured down from the canvas's top edge: where the row ends, and the room left to it under the advert.
            const float height = row.rect->SizeDelta().y * row.scale.y;
            const float pivot = row.rect->Pivot().y;
            const float lowerEdge = row.placedAt - pivot * height;
            // Heights are negative going down. A row 100 high with pivot 1, placed at -10, ends at
            // -110; with the advert and gap taking 54 units, 56 are left and the share is 0.56.
            // The cap at 1 keeps a row with room to spare from growing, and a row without height
            // skips the division.
            const float share = height > 0 ? std::min(1.f, (-advert - lowerEdge) / height) : 1.f;
            // At a share of 0.56 the row shrinks and its pivot goes to -110 + 56 = -54, just under
            // the gap, with the lower edge unmoved. The same row placed at 0 would get 0.46, which
            // is too small, so it keeps its scale and the plain drop.
            if (share >= SmallestShare) {
                scale = {row.scale.x * share, row.scale.y * share, row.scale.z};
                at.y = lowerEdge + pivot * height * share;
            }
        }
        row.rect->SetAnchoredPosition(at);
        row.rect->GetTransform().SetLocalScale(scale);
    }
}

// --- The play area's top edge.

void CameraBoundsAdjuster::WhenCreated() {
    // With no object tagged MainCamera both references stay empty, and SetCameraBounds then does
    // nothing.
    if (Engine::SceneObject* main = Engine::SceneObject::FindWithTag("MainCamera")) {
        _camera = main->Get<Engine::Camera>();
        _cameraBounds = main->Get<Core::MWCameraBounds>();
    }
}

// Each subscription made here is taken back in WhenDisabled, so turning the component off and on
// does not leave it listening twice.
void CameraBoundsAdjuster::WhenEnabled() {
    if (auto& camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&CameraBoundsAdjuster::Instance_onRoomChanged>(this);
    if (_bannerDisplay)
        _bannerDisplay->ShowingChanged.Add<&CameraBoundsAdjuster::Instance_onRoomChanged>(this);
    if (const Core::RoomInformations* room = CurrentRoom(); room && room->RoomName != "MainMenu")
        SetSize();
}

void CameraBoundsAdjuster::WhenStarted() {
    Engine::StartRoutine(*this, WaitForTheGame());
}

// The bounds are applied once more after the start: first the manager must exist, then its game
// must have started, then one more frame passes. The manager is fetched anew at each check, and
// one that has gone ends the wait instead of blocking it.
Routine CameraBoundsAdjuster::WaitForTheGame() {
    co_await Until([] { return static_cast<bool>(Core::MWGameManager::Instance()); });
    co_await Until([] {
        Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        return !game || game->GameStarted();
    });
    co_await NextFrame();
    Instance_onRoomChanged();
}

void CameraBoundsAdjuster::Instance_onRoomChanged() {
    const Core::RoomInformations* room = CurrentRoom();
    if (room && room->RoomName == "MainMenu")
        return;
    SetSize();
}

void CameraBoundsAdjuster::SetSize() {
    if (!_bannerDisplay)
        Engine::LogError(
            "BannerDisplay null! please add the reference + the game should work fine even with this error");
    // As the bar: the play area gives up its top strip only while a banner takes it.
    SetCameraBounds(!_bannerDisplay || _bannerDisplay->Showing() ? BannerDisplay::HeightInPixels() : 0);
}

void CameraBoundsAdjuster::SetCameraBounds(int heightInPixels) {
    if (!_camera || !_cameraBounds)
        return;
    // The orthographic size is half the view's height in world units, hence the 2. With size 5 the
    // view is 10 units high, so 240 pixels of 2400 give -1; the negative value lowers the top
    // edge, and 0 pixels give the full height back.
    _cameraBounds->bonusHeight = -2 * _camera->orthographicSize * static_cast<float>(heightInPixels) /
                                 static_cast<float>(Engine::Screen::Height());
}

void CameraBoundsAdjuster::WhenDisabled() {
    if (auto& camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Remove<&CameraBoundsAdjuster::Instance_onRoomChanged>(this);
    if (_bannerDisplay)
        _bannerDisplay->ShowingChanged.Remove<&CameraBoundsAdjuster::Instance_onRoomChanged>(this);
    // The bounds belong to the camera's object, not to this one, so the strip has to be given back
    // or it would outlast this component.
    if (_cameraBounds)
        _cameraBounds->bonusHeight = 0;
}

// --- The main menu's buttons.

void MoveMainMenuUnderBanner::WhenStarted() {
    // Replaces whatever height was set for the preferred position, since the drop depends on the
    // screen. The x value is left alone.
    movableUIMainMenuInfo.prefferedPosition.y =
        movableUIMainMenuInfo.defaultPosition.y - DpToCanvasPixels(GetResponsiveDp(), mainCanvas.Get());
    if (_hideHandle)
        _hideHandle->Counter().CountChanged.Add<&MoveMainMenuUnderBanner::RefCountChanged>(this);
}

// The count is the number of holds on the hide handle. A single hold is enough for the default
// place, so going from 2 to 1 changes nothing and only 0 moves the buttons under the banner.
void MoveMainMenuUnderBanner::UIUpdate(std::uint32_t count) {
    const MovableUIInfo& info = movableUIMainMenuInfo;
    SetUIPos(count > 0 ? info.defaultPosition : info.prefferedPosition);
    if (mainMenuHolder)
        mainMenuHolder->GetTransform().SetLocalScale(count > 0 ? info.defaultScale : info.prefferedScale);
}

void MoveMainMenuUnderBanner::SetUIPos(Vec3 position) {
    if (!mainMenuHolder)
        return;
    // An ignored axis keeps its present value. With the default flags x stays where the layout has
    // it and y alone is set.
    const Vec2 now = mainMenuHolder->AnchoredPosition();
    mainMenuHolder->SetAnchoredPosition(
        {movableUIMainMenuInfo.ignoreXPos ? now.x : position.x, movableUIMainMenuInfo.ignoreYPos ? now.y : position.y});
}

float MoveMainMenuUnderBanner::GetResponsiveDp() {
    return IsTablet() ? 90.f : 50.f;
}

float MoveMainMenuUnderBanner::DpToCanvasPixels(float dp, const Engine::Canvas* canvas) {
    // A density-independent point is 1/160 inch: 50 points at 480 dots per inch are 150 pixels. An
    // unknown density of 0 takes one pixel per point.
    const float pixels = dp * (screenDensity == 0 ? 1.f : screenDensity / 160.f);
    if (!canvas || canvas->scaling != Engine::CanvasScaling::ScaleWithScreenSize)
        return pixels;
    const float w = static_cast<float>(Engine::Screen::Width()) / canvas->referenceResolution.x;
    const float h = static_cast<float>(Engine::Screen::Height()) / canvas->referenceResolution.y;
    float scale = 1;
    // Finds how many pixels one canvas unit covers. A 1080 by 2400 screen over a 1080 by 1920
    // reference has w = 1 and h = 1.25; a match of 0.5 gives 1.125, Expand gives 1 and Shrink
    // 1.25, so 150 pixels become about 133, 150 or 120 units.
    switch (canvas->screenMatch) {
    case Engine::ScreenMatch::MatchWidthOrHeight:
        scale = w + (h - w) * std::clamp(canvas->matchWidthOrHeight, 0.f, 1.f);
        break;
    case Engine::ScreenMatch::Expand:
        scale = std::min(w, h);
        break;
    case Engine::ScreenMatch::Shrink:
        scale = std::max(w, h);
        break;
    }
    return scale > 0 ? pixels / scale : pixels;
}

bool MoveMainMenuUnderBanner::IsTablet() {
    const float density = screenDensity == 0 ? 160.f : screenDensity;
    const float w = static_cast<float>(Engine::Screen::Width()) / density;
    const float h = static_cast<float>(Engine::Screen::Height()) / density;
    // The screen's diagonal in inches decides: 1600 by 2560 at 320 dots per inch is 5 by 8 inches,
    // about 9.4, a tablet; 1080 by 2400 at 400 is about 6.6 and is not.
    return std::sqrt(w * w + h * h) >= 7;
}

// --- Rooms without a banner.

void BannerAdsGameBehaviour::WhenStarted() {
    if (auto& camera = Core::MWCameraManager::Instance) {
        camera->onRoomChanged.Add<&BannerAdsGameBehaviour::Instance_onRoomChanged>(this);
        Instance_onRoomChanged();
    }
    if (listPopup) {
        listPopup->onBecameVisible.Add<&BannerAdsGameBehaviour::LostPopup_OnBecameVisible>(this);
        listPopup->onBecameInvisible.Add<&BannerAdsGameBehaviour::LostPopup_OnBecameInvisible>(this);
    }
}

bool BannerAdsGameBehaviour::TryGetHideStatus(const std::string& roomName) const {
    return Listed(_ignoredRooms, roomName);
}

// At most one hold is kept, however many bannerless rooms follow each other, so a single Dispose
// on leaving them is enough. An unknown room releases the hold.
void BannerAdsGameBehaviour::Instance_onRoomChanged() {
    const Core::RoomInformations* room = CurrentRoom();
    if (room && TryGetHideStatus(room->RoomName)) {
        if (!_bannerHideRoomHandle.IsHeld() && _hideCounterBanner)
            _bannerHideRoomHandle = _hideCounterBanner->GetHandle();
    } else {
        _bannerHideRoomHandle.Dispose();
    }
}

// The pop-up's closing must not bring the banner back in a room that has none, so the hold is kept
// there.
void BannerAdsGameBehaviour::LostPopup_OnBecameInvisible() {
    const Core::RoomInformations* room = CurrentRoom();
    if (room && TryGetHideStatus(room->RoomName))
        return;
    _bannerHideRoomHandle.Dispose();
}

// The counter is shared and may outlive this object, so a hold left behind would keep counting.
void BannerAdsGameBehaviour::WhenDestroyed() {
    _bannerHideRoomHandle.Dispose();
}

void BannerAdsDraggableBehaviur::WhenStarted() {
    if (topRow && topRow->ActiveSelf())
        Engine::Destroy(*this);
}

void BalloonTopColliderBehaviours::SetPosition(float height) {
    for (const Ref<Engine::SceneObject>& block : balloonBlock) {
        if (!block)
            continue;
        // Sets the world height and keeps x and z, so the blocks may hang under different parents
        // and still line up.
        Vec3 p = block->GetTransform().Position();
        p.y = height;
        block->GetTransform().SetPosition(p);
    }
}

} // namespace Mirrowen::Features
