/*
 * Opens and closes the row with two routines, one held in the show slot and one in hide; starting
 * either way stops the other. Clicked picks Show or Hide from isVisible, and AutoHide ends in the
 * same Hide, while HideInstant skips the animation at creation and on a room change. The routines
 * change isVisible only after waiting for the end of the frame, so between a call and that moment
 * the slots, not the flag, tell what is under way. The timers in autoHides are dropped by each way
 * of closing.
 */
#include "menus/interface/button_list_popup.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/ui/graphic.hpp"

namespace Mirrowen::Menus {

MW_REGISTER(MWButtonListPopup, Core::MWBehaviour) {
    MW_FIELDS(MWButtonListPopup, popSpeed, buttonsMaxSize, popMultiplier, popSound, openClip, closeClip,
              needExtraSetting, elements, _button, mustBeClosed);
    type.Event<&MWButtonListPopup::onChildPressed>("onChildPressed");
    type.Event<&MWButtonListPopup::onShow>("onShow");
    type.Operation<&MWButtonListPopup::ChildPressed>("ChildPressed");
}

// Trims empty references from the end only. A gap in the middle stays, which is why the loops over
// elements test each one.
void MWButtonListPopup::DropMissing() {
    while (!elements.empty() && !elements.back())
        elements.pop_back();
}

void MWButtonListPopup::WhenCreated() {
    DropMissing();
    // The row is not visible yet, so this leaves the sizes alone and only switches the graphics
    // off, here and in the rows inside.
    HideInstant();
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWButtonListPopup::OnRoomChanged>(this);
    if (_button)
        _button->pointerClick.Add<&MWButtonListPopup::Clicked>(this);
    else
        Engine::LogError("Please assign {} {}", "_button", Owner().Path());
}

void MWButtonListPopup::WhenStarted() {
    DropMissing();
}

void MWButtonListPopup::WhenEnabled() {
    // A routine cut off by a deactivation is taken up again.
    if (animating) {
        if (isVisible)
            Show();
        else
            Hide();
    }
}

void MWButtonListPopup::OnRoomChanged(const Core::RoomInformations&) {
    HideInstant();
}

void MWButtonListPopup::PlaySound(const Ref<Engine::AudioClip>& clip, float volume) {
    Core::PlayOnce(*this, clip, {.volume = volume});
}

// Switches the drawing components and not their objects, so the active state that the routines
// test for each element is left as it was.
void MWButtonListPopup::SwitchGraphics(bool on) {
    for (const Ref<Engine::RectTransform>& e : elements)
        if (e)
            for (const Ref<Engine::Graphic>& g : e->Owner().GetAllInChildren<Engine::Graphic>(true))
                g->SetEnabled(on);
}

Engine::Routine MWButtonListPopup::AutoHide() {
    co_await Engine::Seconds(AutoHideSeconds);
    Hide();
}

void MWButtonListPopup::Show() {
    if (ignoreClick.Invoke())
        return;
    // An open row from this list refuses the opening; it is not closed on this row's behalf.
    for (const Ref<MWButtonListPopup>& other : mustBeClosed)
        if (other && other->IsVisible())
            return;
    // Raised before the test for an open row, so listeners hear of a Show that changes nothing as
    // well.
    onShow.Raise();
    if (Owner().ActiveInHierarchy())
        autoHides.push_back(Engine::StartRoutine(*this, AutoHide()));
    // A close that still waits for the end of its frame has not cleared isVisible, so stopping it
    // leaves the row open and the test below returns. One that is already shrinking has cleared
    // it, and the row grows again from its present sizes.
    hide.Stop();
    if (show.IsRunning() || isVisible)
        return;
    PlaySound(openClip, 1);
    show.Restart(this, OpenRoutine());
}

Engine::Routine MWButtonListPopup::OpenRoutine() {
    co_await Engine::EndOfFrame();
    animating = true;
    becomingVisible = true;
    if (!isVisible)
        onBecameVisible.Raise();
    isVisible = true;
    SwitchGraphics(true);
    const float rest = static_cast<float>(buttonsMaxSize);
    Engine::RectTransform* last = nullptr;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Engine::RectTransform* e = elements[i].Get();
        if (!e)
            continue;
        if (!e->Owner().ActiveInHierarchy()) {
            Resize(*e, rest);
            continue;
        }
        PlaySound(popSound, 0.6f);
        Engine::RectTransform* next = i + 1 < elements.size() ? elements[i + 1].Get() : nullptr;
        Engine::RectTransform* previous = i > 0 ? elements[i - 1].Get() : nullptr;
        float p = 0;
        while (p <= 1) {
            // The step grows with p, so the pop speeds up: at popSpeed 5 and a frame of 0.02 s, p
            // goes 0, 0.1, 0.22.
            p += Engine::DeltaTime() * popSpeed * (2 * p + 1);
            // Blends from the size reached so far and not from a fixed start. With the defaults
            // the target is 140, so those two steps take an element from 0 to 14 and then to about
            // 41.7.
            Resize(*e, Engine::Lerp(SizeOf(*e), popMultiplier * rest, p));
            if (needExtraSetting) {
                // The next element gets a fifth of the progress as a head start, and the one
                // before is brought back from its overshoot to the resting size.
                if (next)
                    Resize(*next, Engine::Lerp(SizeOf(*next), rest, p / 5));
                if (previous)
                    Resize(*previous, Engine::Lerp(SizeOf(*previous), rest, p));
            }
            co_await Engine::NextFrame();
        }
        last = e;
    }
    // No later element follows to settle the last one, so it gets a pass of its own from the
    // overshoot down to the resting size.
    if (last) {
        float p = 0;
        while (p < 1) {
            p += Engine::DeltaTime() * popSpeed * (2 * p + 1);
            Resize(*last, Engine::Lerp(SizeOf(*last), rest, p));
            co_await Engine::NextFrame();
        }
    }
    becomingVisible = false;
    animating = false;
}

void MWButtonListPopup::Hide() {
    for (const Engine::RoutineHandle& h : autoHides)
        h.Stop();
    autoHides.clear();
    show.Stop();
    // An opening stopped before its first frame ended never set isVisible, so there is nothing to
    // close and no sound.
    if (!hide.IsRunning() && isVisible) {
        PlaySound(closeClip, 1);
        if (Owner().ActiveInHierarchy())
            hide.Restart(this, CloseRoutine());
    }
    // The search can return this row too; without the test Hide would call itself without end.
    for (const Ref<MWButtonListPopup>& inner : Owner().GetAllInChildren<MWButtonListPopup>(false))
        if (inner.Get() != this)
            inner->Hide();
}

Engine::Routine MWButtonListPopup::CloseRoutine() {
    co_await Engine::EndOfFrame();
    if (isVisible)
        onBecameInvisible.Raise();
    // Cleared before the shrinking starts: from here IsVisible answers false while Animating stays
    // true until the last element is done.
    isVisible = false;
    animating = true;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Engine::RectTransform* e = elements[i].Get();
        if (!e)
            continue;
        if (!e->Owner().ActiveInHierarchy()) {
            Resize(*e, 0);
            continue;
        }
        // An element already at zero, such as one that a stopped opening never reached, shrinks
        // silently.
        if (SizeOf(*e) != 0)
            PlaySound(popSound, 0.3f);
        Engine::RectTransform* next = i + 1 < elements.size() ? elements[i + 1].Get() : nullptr;
        float p = 0;
        while (p < 1) {
            p += Engine::DeltaTime() * popSpeed * (p + 1.2f);
            Resize(*e, Engine::Lerp(SizeOf(*e), 0.f, p));
            if (next)
                Resize(*next, Engine::Lerp(SizeOf(*next), 0.f, p / 5));
            co_await Engine::NextFrame();
        }
    }
    // Comes last because the graphics must still be drawn while the elements shrink.
    SwitchGraphics(false);
    animating = false;
}

void MWButtonListPopup::HideInstant() {
    show.Stop();
    for (const Engine::RoutineHandle& h : autoHides)
        h.Stop();
    autoHides.clear();
    // A running close may have cleared isVisible with elements still half shrunk, so the slot is
    // tested too. onBecameInvisible is raised only if the flag is still set, which keeps it to
    // once per closing.
    if (isVisible || hide.IsRunning()) {
        hide.Stop();
        animating = false;
        if (isVisible)
            onBecameInvisible.Raise();
        isVisible = false;
        for (const Ref<Engine::RectTransform>& e : elements)
            if (e)
                Resize(*e, 0);
    }
    SwitchGraphics(false);
    for (const Ref<MWButtonListPopup>& inner : Owner().GetAllInChildren<MWButtonListPopup>(false))
        if (inner.Get() != this)
            inner->HideInstant();
}

void MWButtonListPopup::Clicked() {
    if (isVisible)
        Hide();
    else
        Show();
}

void MWButtonListPopup::ChildPressed() {
    onChildPressed.Raise();
    // Replaces the running timers instead of adding one: a press 20 s after opening moves the
    // closing to 50 s.
    for (const Engine::RoutineHandle& h : autoHides)
        h.Stop();
    autoHides.clear();
    if (Owner().ActiveInHierarchy())
        autoHides.push_back(Engine::StartRoutine(*this, AutoHide()));
}

} // namespace Mirrowen::Menus
