// A row of buttons that folds out of a button: the elements grow one after another with a pop, shrink one after
// another when the row closes, and the row closes by itself after 30 s without use. Elements are widgets whose size
// (width and height alike, interface units) the row animates; an inactive element is skipped without a sound.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/interface/small_interface.hpp"

namespace Mirrowen::Menus {

class MWButtonListPopup : public Core::MWBehaviour {
public:
    static constexpr float AutoHideSeconds = 30;

    float popSpeed = 5;
    int buttonsMaxSize = 100;
    float popMultiplier = 1.4f; // an element overshoots to this times its resting size as it pops open
    Ref<Engine::AudioClip> popSound, openClip, closeClip;
    bool needExtraSetting = false; // ease the neighbours too while an element pops
    std::vector<Ref<Engine::RectTransform>> elements;
    Ref<MWInterfaceButton> _button; // opens and closes the row
    std::vector<Ref<MWButtonListPopup>> mustBeClosed;
    Core::ObjectInterogation<> ignoreClick; // a predicate that answers true refuses Show

    Engine::Event<> onBecameVisible, onBecameInvisible, onChildPressed, onShow;

    bool IsVisible() const { return isVisible; }
    bool Animating() const { return animating; }
    void Show();
    void Hide();
    void HideInstant();
    void Clicked();
    // A button inside was pressed: the 30 s start again.
    void ChildPressed();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWButtonListPopup);
    Engine::Routine OpenRoutine();
    Engine::Routine CloseRoutine();
    Engine::Routine AutoHide();
    void DropMissing();
    void OnRoomChanged(const Core::RoomInformations& room);
    void PlaySound(const Ref<Engine::AudioClip>& clip, float volume);
    void SwitchGraphics(bool on);
    static float SizeOf(Engine::RectTransform& e) { return e.SizeDelta().x; }
    static void Resize(Engine::RectTransform& e, float s) { e.SetSizeDelta({s, s}); }

    bool isVisible = false;
    bool animating = false;
    bool becomingVisible = false;
    Engine::RoutineSlot show, hide;
    std::vector<Engine::RoutineHandle> autoHides;
};

} // namespace Mirrowen::Menus
