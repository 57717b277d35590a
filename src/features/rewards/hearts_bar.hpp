// The hearts bar: a strip that shows how many of the 7 hearts a gift costs have been collected, with the gift box
// beside it. The strip comes out when a heart is collected or the box is tapped and goes back after 5 seconds. From 7
// hearts on the box jiggles, and a tap on it opens the gift-choice screen with three gifts. Once no hidden gift is
// left anywhere, the bar and the box go, and the collectible hearts stop. Small counters and handles beside it show
// the amount as a number, hide a piece in the start room, and hold a shared handle while the bar is open or while a
// room is in view.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Menus {
class MWButtonListPopup;
}

namespace Mirrowen::Features {

// The gift box's jiggle, and the bar's slide out of it, shared by the two gift-box behaviours.
class GiftBoxJiggle {
public:
    bool Playing() const { return playing_; }
    void Start(MWBehaviour& host, Ref<Engine::Transform> box);
    void Stop() {
        slot_.Stop();
        playing_ = false;
    }

private:
    static Routine Jiggle(Ref<Engine::Transform> box);
    RoutineSlot slot_;
    bool playing_ = false;
};

class MWHeartsUI : public MWBehaviour {
public:
    static constexpr int heartsRequiredForGift = 7;
    static constexpr float AutoHideSeconds = 5;
    static inline Ref<MWHeartsUI> Instance;
    static inline Engine::Event<> OnHeartsChanged;

    Ref<Engine::SceneObject> heartBar;             // the strip of heart slots; it slides out of the gift box
    Ref<Engine::SceneObject> heartGiftBox;         // the gift box
    Ref<Engine::Button> heartGiftBoxButton;        // the gift box's button
    Ref<CurrencyType> heartCurrency;               // the hearts
    std::vector<Ref<Engine::Image>> Hearts;        // one filled heart per slot, in slot order
    Ref<Menus::MWButtonListPopup> charactersGroup; // the popup that shares the screen corner
    float slideTime = 0.3f;                        // seconds the strip takes to come out or go back

    Engine::Event<bool> OnHeartBarStatusChanged; // the bar opened or closed

    // Opens the strip; true only when that also closed the characters popup.
    bool ShowHeartBar();
    void HideHeartBar();
    // The slot the next heart flies to, as a point of the rooms' world.
    Vec3 GetNextPosition() const;
    Engine::Transform* HeartGiftBoxTransform() const;
    Vec3 GiftBoxPosition() const;
    bool HeartBarState() const { return _heartBarState; }
    void SetHeartBarState(bool state) { _heartBarState = state; }
    bool IsHeartBarOpened() const { return _isHeartBarOpened; }
    void SetIsHeartBarOpened(bool opened);
    // The bar and the box together, on or off.
    void SetStatusToHeartsUI(bool status);
    // Stops the jiggle and puts the box back at rest.
    void ResetHeartGiftBox();
    bool GiftBoxJiggling() const { return jiggle.Playing(); }
    bool Sliding() const { return sliding; }
    int LastHeartCount() const { return lastHeartCount; }

    // Where a widget of an interface canvas lies in the rooms' world, seen through the game camera.
    static Vec3 WorldPointOf(const Engine::Transform& widget);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override { ResetHeartGiftBox(); }
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWHeartsUI);
    void HeartsAmountChanged(int value);
    void HeartCountChanged(int value, bool updateVisibility);
    void GiftBoxTapped();
    void RoomChanged(const Core::RoomInformations& room);
    void PopupBecameVisible();
    void AutoHide();
    Routine Slide(bool open);
    int Count() const { return heartCurrency ? heartCurrency->Amount() : 0; }
    bool InStartRoom() const;

    bool _heartBarState = false;
    bool _isHeartBarOpened = false;
    bool sliding = false;
    int lastHeartCount = -1;
    Vec3 defaultHeartGiftPosition{};
    GiftBoxJiggle jiggle;
    TimedCall autoHide;
    RoutineSlot slide;
};

// A gift box for a screen without the bar: shown and jiggling from 7 hearts on, hidden below.
class GiftStatusBehaviour : public MWBehaviour {
public:
    static constexpr int heartsRequiredForGift = 7;
    Ref<CurrencyType> heartCurrency;
    Ref<Engine::SceneObject> heartGiftBoxParent;
    Ref<Engine::Button> heartGiftBoxButton;
    Ref<Engine::Transform> heartGiftBox; // what jiggles

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GiftStatusBehaviour);
    void Status();
    void Tapped();
    void Rest();
    Vec3 defaultHeartGiftPosition{};
    GiftBoxJiggle jiggle;
};

// The heart amount as a number.
class HeartCurrencyCounter : public MWBehaviour {
public:
    Ref<CurrencyType> heartCurrency;
    Ref<Engine::Text> heartTextBox;

protected:
    void WhenStarted() override;

private:
    void Show();
};

// The heart amount as a number, hidden in the start room, with the gift-box button beside it that goes once no
// hidden gift is left.
class OrlanHeartCounter : public MWBehaviour {
public:
    Ref<CurrencyType> orlanHeart;
    Ref<Engine::Text> text;
    Ref<Engine::SceneObject> UIElement;
    Ref<Engine::SceneObject> GiftBoxUI;

protected:
    void WhenStarted() override;

private:
    void Show();
    void RoomStep(const Core::RoomInformations& room);
};

// Flat in the start room, full size elsewhere.
class MWHeartsUIOrlan : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::RoomInformations& room);
};

// Holds a handle of a shared counter while the hearts bar is open (the scene decides what the counter hides).
class HeartsBarBannerHandler : public MWBehaviour {
public:
    Ref<MWHeartsUI> heartsUI;
    Ref<Engine::SceneObject> topBorder;
    Ref<Core::ScriptableHandle> _hideCounterBanner;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override { _bannerHideRoomHandle.Dispose(); }

private:
    void StatusChanged(bool opened);
    Core::RefCounter::Handle _bannerHideRoomHandle;
};

// Holds a handle of a shared counter while a given room is in view.
class RoomEnterGetHandle : public MWBehaviour {
public:
    Core::RoomInformations hideRoom;
    Ref<Core::ScriptableHandle> _scriptableHandle;

    bool HaveHandle() const { return _hideHandle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { _hideHandle.Dispose(); }

private:
    void RoomChanged(const Core::RoomInformations& room);
    Core::RefCounter::Handle _hideHandle;
};

} // namespace Mirrowen::Features
