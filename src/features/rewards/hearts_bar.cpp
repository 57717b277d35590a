/*
 * Shows the collected hearts and, once there are enough for a gift, lets a tap on the gift box
 * open the gift screen. Changes of the heart currency light the hearts and start the box's wobble,
 * while room changes decide whether the widgets are seen, with the start room hiding them. In
 * MWHeartsUI being switched on and being opened are separate states: SetStatusToHeartsUI activates
 * the objects, and Slide stretches the strip. The smaller behaviours follow the same currency and
 * room events on their own, except the banner handler, which follows the bar's opening and
 * closing.
 */
#include "features/rewards/hearts_bar.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas.hpp"
#include "features/rewards/collectible_heart.hpp"
#include "features/rewards/gift_choice_screen.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "menus/interface/button_list_popup.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MWHeartsUI, MWBehaviour, heartBar, heartGiftBox, heartGiftBoxButton, heartCurrency, Hearts,
             charactersGroup, slideTime);
MW_COMPONENT(GiftStatusBehaviour, MWBehaviour, heartCurrency, heartGiftBoxParent, heartGiftBoxButton, heartGiftBox);
MW_COMPONENT(HeartCurrencyCounter, MWBehaviour, heartCurrency, heartTextBox);
MW_COMPONENT(OrlanHeartCounter, MWBehaviour, orlanHeart, text, UIElement, GiftBoxUI);
MW_COMPONENT(MWHeartsUIOrlan, MWBehaviour);
MW_COMPONENT(HeartsBarBannerHandler, MWBehaviour, heartsUI, topBorder, _hideCounterBanner);
MW_COMPONENT(RoomEnterGetHandle, MWBehaviour, hideRoom, _scriptableHandle);

namespace {
// Null when there is no camera manager, so callers test it before use.
Core::MWCameraManager* Cameras() {
    return Core::MWCameraManager::Instance.Get();
}

bool IsStartRoom(const Core::RoomInformations& room) {
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    // Without a general manager no room counts as the start room.
    return general && general->IsStartRoom(&room);
}

bool AnyGiftHidden() {
    // The picked gift itself is not used; a null pick is taken to mean that no gift is hidden.
    return MWGiftItem::GetRandomGift() != nullptr;
}

void OpenGiftScreen() {
    if (const Ref<GiftSystemPanel> panel = GiftSystemPanel::Instance())
        panel->ShowGiftScreen(3);
}
} // namespace

void GiftBoxJiggle::Start(MWBehaviour& host, Ref<Engine::Transform> box) {
    // A wobble in progress is left to run on, so callers may ask again freely. A null box leaves
    // the flag clear and a later call can still start it.
    if (playing_ || !box)
        return;
    playing_ = true;
    slot_.Restart(&host, Jiggle(box));
}

// A wobble and a hop, then a rest, again and again.
Routine GiftBoxJiggle::Jiggle(Ref<Engine::Transform> box) {
    // The resting place is read once, here, so the box must be at rest when the wobble starts;
    // otherwise a spot in mid-hop would become the new rest.
    const Vec3 rest = box->LocalPosition();
    for (;;) {
        co_await Over(0.6f, [&](float t) {
            // Three full swings that die away: near t = 1/12 the sine peaks and the angle is 14 *
            // 11/12, about 12.8 degrees, and at t = 1 the last factor brings it to 0.
            const float angle = 14 * std::sin(t * 6 * 3.14159265f) * (1 - t);
            box->SetLocalEulerAngles({0, 0, angle});
            // Half a sine wave rises and falls once, so the scale peaks at 1.12 halfway and
            // returns to 1; the hop below follows the same curve up to 10 units.
            const float s = 1 + 0.12f * std::sin(t * 3.14159265f);
            box->SetLocalScale({s, s, 1});
            box->SetLocalPosition(rest + Vec3{0, 10 * std::sin(t * 3.14159265f), 0});
        });
        box->SetLocalEulerAngles({0, 0, 0});
        co_await Seconds(0.5f);
    }
}

// ---------------------------------------------------------------------------------------------------- the bar

Vec3 MWHeartsUI::WorldPointOf(const Engine::Transform& widget) {
    const Vec3 at = widget.Position();
    const Ref<Engine::Canvas> canvas = Engine::Canvas::RootOf(widget.Owner());
    // A widget that is not on an overlay canvas already has a position in the world, so it is
    // returned unchanged.
    if (!canvas || canvas->mode != Engine::CanvasMode::Overlay)
        return at;
    // An overlay lies in screen pixels: seen through the game camera, a pixel is a point of the rooms.
    Vec3 screenCentre = canvas->ScreenToWorld(Engine::Canvas::Screen().size * 0.5f);
    const Engine::ScreenView& view = Engine::Canvas::Screen();
    // World units per pixel: with a half height of 5 and a screen 1000 pixels high it is 0.01, so
    // a widget 300 pixels right of the centre lies 3 units right of the camera. A screen without
    // height gives 0 and puts every point on the camera.
    const float unit = view.size.y > 0 ? 2 * view.cameraHalfHeight / view.size.y : 0;
    Vec3 camera = view.cameraPosition;
    // The camera manager's own transform, where there is one, takes precedence over the position
    // stored in the view.
    if (const Core::MWCameraManager* cameras = Cameras())
        if (const Engine::Transform* t = cameras->CameraTransform())
            camera = t->Position();
    return {camera.x + (at.x - screenCentre.x) * unit, camera.y + (at.y - screenCentre.y) * unit, 0};
}

void MWHeartsUI::WhenCreated() {
    Instance = Ref<MWHeartsUI>(this);
    SetStatusToHeartsUI(false);
    // The strip starts with no width, which is its closed state, so the first slide opens it from
    // 0.
    if (heartBar)
        heartBar->GetTransform().SetLocalScale({0, 1, 1});
}

void MWHeartsUI::WhenStarted() {
    // Must be read before HeartCountChanged runs below, because that call puts the box back to
    // this position.
    if (heartGiftBox)
        defaultHeartGiftPosition = heartGiftBox->GetTransform().LocalPosition();
    if (heartGiftBoxButton)
        heartGiftBoxButton->OnClick.Add<&MWHeartsUI::GiftBoxTapped>(this);
    if (Core::MWCameraManager* cameras = Cameras())
        cameras->onRoomChanged.Add<&MWHeartsUI::RoomChanged>(this);
    if (heartCurrency)
        heartCurrency->OnAmountChanged.Add<&MWHeartsUI::HeartsAmountChanged>(this);
    if (charactersGroup)
        charactersGroup->onBecameVisible.Add<&MWHeartsUI::PopupBecameVisible>(this);
    HeartCountChanged(Count(), false);
    // The subscription tells only of later changes, so the room the camera is already in is
    // handled by hand.
    if (Core::MWCameraManager* cameras = Cameras())
        if (const Core::RoomInformations* room = cameras->CurrentRoom())
            RoomChanged(*room);
}

void MWHeartsUI::WhenDestroyed() {
    // Cleared only if it still points here, so that a bar created since keeps its place.
    if (Instance == this)
        Instance = nullptr;
}

bool MWHeartsUI::InStartRoom() const {
    const Core::MWCameraManager* cameras = Cameras();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    return room && IsStartRoom(*room);
}

void MWHeartsUI::SetIsHeartBarOpened(bool opened) {
    if (opened == _isHeartBarOpened)
        return;
    // Raised before the field changes: a listener must go by the argument, as the field still
    // holds the old state.
    OnHeartBarStatusChanged.Raise(opened);
    _isHeartBarOpened = opened;
}

void MWHeartsUI::SetStatusToHeartsUI(bool status) {
    if (heartBar)
        heartBar->SetActive(status);
    if (heartGiftBox)
        heartGiftBox->SetActive(status);
    _heartBarState = status;
}

void MWHeartsUI::ResetHeartGiftBox() {
    // The wobble has to stop first, or its next step would overwrite the pose set below.
    jiggle.Stop();
    if (!heartGiftBox)
        return;
    Engine::Transform& box = heartGiftBox->GetTransform();
    box.SetLocalScale({1, 1, 1});
    box.SetLocalEulerAngles({0, 0, 0});
    box.SetLocalPosition(defaultHeartGiftPosition);
}

void MWHeartsUI::HeartsAmountChanged(int value) {
    HeartCountChanged(value, true);
}

void MWHeartsUI::HeartCountChanged(int value, bool updateVisibility) {
    // A repeated count changes nothing and raises no event, which lets ShowHeartBar call this each
    // time it runs.
    if (value == lastHeartCount)
        return;
    lastHeartCount = value;
    // Slot i is lit when i < value: a count of 2 lights slots 0 and 1 and darkens the rest.
    for (std::size_t i = 0; i < Hearts.size(); ++i)
        if (Hearts[i])
            Hearts[i]->SetEnabled(static_cast<int>(i) < value);
    // Puts the box at rest before a new wobble may start, since Jiggle takes the position it finds
    // as its rest.
    ResetHeartGiftBox();
    if (value >= heartsRequiredForGift) {
        // Equality keeps the sound to the moment the count reaches the requirement; hearts beyond
        // it stay silent, as does the start room.
        if (value == heartsRequiredForGift && !InStartRoom())
            Core::PlayGiftSound("WinGift");
        if (heartGiftBox && heartGiftBox->ActiveInHierarchy())
            jiggle.Start(*this, Ref<Engine::Transform>(&heartGiftBox->GetTransform()));
        // With enough hearts the strip has done its work: it closes, and from then on a tap on the
        // box leads to the gift screen.
        autoHide.Cancel();
        if (_isHeartBarOpened)
            HideHeartBar();
    }
    // Only a change of the currency may hide the widgets here. The calls from WhenStarted and
    // ShowHeartBar pass false, so opening the bar never switches it off in the same breath.
    if (updateVisibility && !AnyGiftHidden()) {
        SetStatusToHeartsUI(false);
        MWEHeart::Disable();
    }
    OnHeartsChanged.Raise();
}

// Opens the strip, or only renews its time if it is open already. The result is true only when the
// characters group was visible and had to be hidden for it, and false when the hearts already
// suffice and the strip stays shut.
bool MWHeartsUI::ShowHeartBar() {
    if (Count() >= heartsRequiredForGift) {
        autoHide.Cancel();
        return false;
    }
    if (!Owner().ActiveInHierarchy())
        Owner().SetActive(true);
    if (!_isHeartBarOpened) {
        slide.Restart(this, Slide(true));
        SetIsHeartBarOpened(true);
    }
    // The old timer goes before the new one is set, so each call grants the full AutoHideSeconds
    // and no earlier timer closes the strip too soon.
    autoHide.Cancel();
    autoHide = After(*this, AutoHideSeconds, &MWHeartsUI::AutoHide);
    HeartCountChanged(Count(), false);
    if (!charactersGroup || !charactersGroup->IsVisible())
        return false;
    charactersGroup->Hide();
    for (const Ref<Menus::MWButtonListPopup>& other : charactersGroup->mustBeClosed)
        if (other)
            other->Hide();
    return true;
}

void MWHeartsUI::AutoHide() {
    if (_isHeartBarOpened)
        HideHeartBar();
}

void MWHeartsUI::HideHeartBar() {
    if (_isHeartBarOpened) {
        slide.Restart(this, Slide(false));
        SetIsHeartBarOpened(false);
    }
    autoHide.Cancel();
}

Routine MWHeartsUI::Slide(bool open) {
    if (!heartBar)
        co_return;
    sliding = true;
    Engine::Transform& strip = heartBar->GetTransform();
    // Starting from the present width lets a slide that replaces an unfinished one go on without a
    // jump: closing from 0.4 passes 0.2 at an eased t of 0.5.
    const float from = strip.LocalScale().x, to = open ? 1.f : 0.f;
    co_await Over(
        slideTime,
        [&](float t) {
            strip.SetLocalScale({from + (to - from) * t, 1, 1});
        },
        open ? Engine::Ease::OutBack : Engine::Ease::InQuad);
    // Sets the exact end width, whatever the last eased step left; OutBack runs past its target on
    // the way.
    strip.SetLocalScale({to, 1, 1});
    sliding = false;
}

Vec3 MWHeartsUI::GetNextPosition() const {
    // Tested first because the clamp below would otherwise have an upper bound of -1, under its
    // lower bound of 0.
    if (Hearts.empty())
        return GiftBoxPosition();
    // The slot of the last heart counted: with 5 slots a count of 3 gives index 2, a count of 0
    // gives 0 and a count of 9 gives 4.
    const int slot = std::clamp(Count() - 1, 0, static_cast<int>(Hearts.size()) - 1);
    const Ref<Engine::Image>& image = Hearts[static_cast<std::size_t>(slot)];
    return image ? WorldPointOf(image->GetTransform()) : GiftBoxPosition();
}

Engine::Transform* MWHeartsUI::HeartGiftBoxTransform() const {
    return heartGiftBoxButton ? &heartGiftBoxButton->GetTransform() : nullptr;
}

Vec3 MWHeartsUI::GiftBoxPosition() const {
    const Engine::Transform* box = HeartGiftBoxTransform();
    return box ? WorldPointOf(*box) : Vec3{};
}

void MWHeartsUI::GiftBoxTapped() {
    // Taps during a slide are dropped, so the strip is not turned back halfway by a quick second
    // tap.
    if (sliding || InStartRoom())
        return;
    Core::PlayGiftSound("ButtonPress");
    if (Count() >= heartsRequiredForGift) {
        OpenGiftScreen();
        return;
    }
    if (_isHeartBarOpened)
        HideHeartBar();
    else
        ShowHeartBar();
}

void MWHeartsUI::PopupBecameVisible() {
    // The counterpart of ShowHeartBar hiding the group: whichever of the two appears closes the
    // other.
    if (_isHeartBarOpened)
        HideHeartBar();
}

void MWHeartsUI::RoomChanged(const Core::RoomInformations& room) {
    if (!AnyGiftHidden()) {
        if (!heartGiftBox || !heartGiftBox->ActiveSelf())
            SetStatusToHeartsUI(false);
        return;
    }
    // With no general manager the widgets show in every room, even if this object is inactive.
    // Otherwise the start room hides them, and other rooms show them only while this object is
    // active itself.
    if (!Core::MWGeneralGameManager::Instance)
        SetStatusToHeartsUI(true);
    else if (IsStartRoom(room))
        SetStatusToHeartsUI(false);
    else if (Owner().ActiveSelf())
        SetStatusToHeartsUI(true);
    // Comes after the switch above because the wobble needs an active box; a count that filled up
    // while the box was hidden gets its wobble here.
    if (Count() >= heartsRequiredForGift && heartGiftBox && heartGiftBox->ActiveInHierarchy())
        jiggle.Start(*this, Ref<Engine::Transform>(&heartGiftBox->GetTransform()));
}

void MWHeartsUI::WhenLoaded() {
    // Fullness is measured here by the number of heart images, not by heartsRequiredForGift.
    const int slots = static_cast<int>(Hearts.size());
    if (Count() >= slots && heartGiftBox && heartGiftBox->ActiveInHierarchy())
        jiggle.Start(*this, Ref<Engine::Transform>(&heartGiftBox->GetTransform()));
    else if (Count() < slots && jiggle.Playing())
        ResetHeartGiftBox();
}

// ---------------------------------------------------------------------------------------------------- the others

void GiftStatusBehaviour::WhenStarted() {
    // Noted before Status runs at the end, since Status may call Rest, which moves the box here.
    if (heartGiftBox)
        defaultHeartGiftPosition = heartGiftBox->LocalPosition();
    if (heartGiftBoxButton)
        heartGiftBoxButton->OnClick.Add<&GiftStatusBehaviour::Tapped>(this);
    if (heartCurrency)
        heartCurrency->OnAmountChanged.Add<&GiftStatusBehaviour::Status>(this);
    Status();
}

void GiftStatusBehaviour::Rest() {
    jiggle.Stop();
    if (heartGiftBox) {
        heartGiftBox->SetLocalPosition(defaultHeartGiftPosition);
        heartGiftBox->SetLocalEulerAngles({0, 0, 0});
        heartGiftBox->SetLocalScale({1, 1, 1});
    }
}

void GiftStatusBehaviour::Status() {
    const int hearts = heartCurrency ? heartCurrency->Amount() : 0;
    // Both are needed: enough hearts with no gift left to find keep the box hidden.
    const bool show = AnyGiftHidden() && hearts >= heartsRequiredForGift;
    if (show) {
        if (heartGiftBoxParent) {
            heartGiftBoxParent->SetActive(true);
            heartGiftBoxParent->GetTransform().SetLocalScale({1, 1, 1});
        }
        jiggle.Start(*this, heartGiftBox);
        return;
    }
    // The box is put at rest before its parent goes, so that the next wobble starts from the right
    // place.
    Rest();
    if (heartGiftBoxParent) {
        heartGiftBoxParent->GetTransform().SetLocalScale({0, 0, 0});
        heartGiftBoxParent->SetActive(false);
    }
}

void GiftStatusBehaviour::Tapped() {
    const Core::MWCameraManager* cameras = Cameras();
    // An unknown room does not block the tap; only a room known to be the start room does.
    if (const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr; room && IsStartRoom(*room))
        return;
    Core::PlayGiftSound("ButtonPress");
    if (heartCurrency && heartCurrency->Amount() >= heartsRequiredForGift)
        OpenGiftScreen();
}

void HeartCurrencyCounter::WhenStarted() {
    if (heartCurrency)
        heartCurrency->OnAmountChanged.Add<&HeartCurrencyCounter::Show>(this);
    Show();
}

void HeartCurrencyCounter::Show() {
    if (heartTextBox && heartCurrency)
        heartTextBox->text = std::to_string(heartCurrency->Amount());
}

void OrlanHeartCounter::WhenStarted() {
    // Shown once by hand, because the event below reports only later changes.
    Show();
    if (orlanHeart)
        orlanHeart->OnAmountChanged.Add<&OrlanHeartCounter::Show>(this);
    if (Core::MWCameraManager* cameras = Cameras()) {
        cameras->onRoomChanged.Add<&OrlanHeartCounter::RoomStep>(this);
        if (const Core::RoomInformations* room = cameras->CurrentRoom())
            RoomStep(*room);
    }
}

void OrlanHeartCounter::Show() {
    if (text && orlanHeart)
        text->text = std::to_string(orlanHeart->Amount());
}

void OrlanHeartCounter::RoomStep(const Core::RoomInformations& room) {
    if (!AnyGiftHidden() && GetTransform().LocalPosition().y != 999 && GiftBoxUI)
        GiftBoxUI->SetActive(false);
    if (Core::MWGeneralGameManager::Instance && UIElement) {
        // Scaling to 0 hides the element without deactivating it, and any other room brings it
        // back to full size.
        const float s = IsStartRoom(room) ? 0.f : 1.f;
        UIElement->GetTransform().SetLocalScale({s, s, s});
    }
}

void MWHeartsUIOrlan::WhenStarted() {
    if (Core::MWCameraManager* cameras = Cameras())
        cameras->onRoomChanged.Add<&MWHeartsUIOrlan::RoomChanged>(this);
}

void MWHeartsUIOrlan::RoomChanged(const Core::RoomInformations& room) {
    if (!Core::MWGeneralGameManager::Instance)
        return;
    const float s = IsStartRoom(room) ? 0.f : 1.f;
    GetTransform().SetLocalScale({s, s, s});
}

void HeartsBarBannerHandler::WhenCreated() {
    // With the top border active this behaviour removes itself before it subscribes, so it never
    // takes a banner handle.
    if (topBorder && topBorder->ActiveSelf()) {
        Engine::Destroy(*this);
        return;
    }
    if (heartsUI)
        heartsUI->OnHeartBarStatusChanged.Add<&HeartsBarBannerHandler::StatusChanged>(this);
}

void HeartsBarBannerHandler::StatusChanged(bool opened) {
    if (opened) {
        // One handle lasts as long as the bar is open; the test keeps a repeated opening from
        // taking another, and closing gives it back.
        if (_hideCounterBanner && !_bannerHideRoomHandle.IsHeld())
            _bannerHideRoomHandle = _hideCounterBanner->GetHandle();
    } else {
        _bannerHideRoomHandle.Dispose();
    }
}

void RoomEnterGetHandle::WhenStarted() {
    if (Core::MWCameraManager* cameras = Cameras())
        cameras->onRoomChanged.Add<&RoomEnterGetHandle::RoomChanged>(this);
}

void RoomEnterGetHandle::RoomChanged(const Core::RoomInformations& room) {
    // Rooms are matched by name alone. Entering the named room takes the handle once, and entering
    // any other room releases it.
    if (room.RoomName == hideRoom.RoomName) {
        if (!_hideHandle.IsHeld() && _scriptableHandle)
            _hideHandle = _scriptableHandle->GetHandle();
    } else {
        _hideHandle.Dispose();
    }
}

} // namespace Mirrowen::Features
