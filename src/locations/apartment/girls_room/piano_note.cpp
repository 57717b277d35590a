/*
 * Holding the note starts its sound, colour and rise together, and letting go reverses the move
 * and stops the sound. The borrowed source's playing state is what paces the hold: while it plays,
 * further hold events are ignored.
 */
#include "locations/apartment/girls_room/piano_note.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCApartmentMusicNotesPiano::WhenStarted() {
    sr = GetInChildren<Engine::SpriteRenderer>(true);
    // The home position is taken before any move, so a release halfway up still returns the note
    // to its proper place.
    startPos = GetTransform().LocalPosition();
    if (noteToPlay) {
        aud = BorrowSound(*this, noteToPlay, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(false);
    }
    clickable->OnPointerHold.Add<&MWCApartmentMusicNotesPiano::Clickable_OnPointerHold>(this);
    clickable->OnPointerUp.Add<&MWCApartmentMusicNotesPiano::Clickable_OnPointerUp>(this);
}

void MWCApartmentMusicNotesPiano::Clickable_OnPointerHold() {
    // Without a sound source the note neither changes colour nor rises.
    if (!aud || aud->IsPlaying())
        return;
    aud->Play();
    if (sr && !noteColors.empty())
        sr->SetColor(noteColors[Engine::GameRandom().Range(0, static_cast<int>(noteColors.size()))]);
    MoveTheNotes();
}

void MWCApartmentMusicNotesPiano::MoveTheNotes() {
    // Only y has a new target. A replay during a long press aims at the same height, so a risen
    // note stays there.
    const Vec3 at = GetTransform().LocalPosition();
    Engine::Tween::Move(Owner(), {at.x, moveToY, at.z}, timeToMove).Local();
}

void MWCApartmentMusicNotesPiano::Clickable_OnPointerUp() {
    Engine::Tween::Move(Owner(), startPos, timeToMove).Local();
    if (aud && aud->IsPlaying())
        aud->Stop();
}

MW_COMPONENT(MWCApartmentMusicNotesPiano, MWBehaviour, noteToPlay, moveToY, timeToMove, noteColors);

} // namespace Mirrowen::Locations
