/*
 * Colours a note red on a tap, sounds it and lets a routine fade it frame by frame. The collider
 * is held from the tap until the routine ends, so one fade finishes before a tap can begin the
 * next.
 */
#include "locations/school/music_room/stave_note.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCSchoolPlayNote::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolPlayNote::Clickable_OnPointerDown>(this);
    note = BorrowSound(*this, sound, {.keep = true, .at = this});
    // A note saved while it blushed is black again.
    sprite->SetColor({0, 0, 0, 1});
}

void MWCSchoolPlayNote::Clickable_OnPointerDown() {
    if (fading.Holding())
        return;
    fading = Hold(Get<Engine::Collider2D>());
    sprite->SetColor({1, 0, 0, 1});
    if (note)
        note->Play();
    fade.Restart(this, ChangeColorBack());
}

Routine MWCSchoolPlayNote::ChangeColorBack() {
    float c = FadeStep;
    while (c < 1) {
        // Red goes 0.99, 0.98 and so on, one step a frame: about 99 frames, or some 1.65 seconds
        // at 60 frames a second.
        sprite->SetColor({1 - std::clamp(c, 0.f, 1.f), 0, 0, 1});
        c += FadeStep;
        co_await NextFrame();
    }
    fading.Release();
}

MW_COMPONENT(MWCSchoolPlayNote, MWBehaviour, sound);

} // namespace Mirrowen::Locations
