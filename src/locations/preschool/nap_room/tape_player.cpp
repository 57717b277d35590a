/*
 * Steps one index, currentSprite, through the pictures and derives the song from it, playing every
 * song through a single borrowed controller whose clip is swapped. Station 0 has no song and
 * stands for off.
 */
#include "locations/preschool/nap_room/tape_player.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

Routine MWCPreschoolRadio::Start() {
    // The controller is borrowed with the first song. If that one is empty, aud stays null and
    // PlayMusic starts nothing for any station.
    if (!songs.empty() && songs[0]) {
        aud = BorrowSound(*this, songs[0], {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    if (currentSprite != 0)
        PlayMusic(currentSprite);
    else
        StopMusic();
    // The tap handler uses the renderer and indexes sprites without checking either, so it is
    // attached only when both are there.
    if (spriteRenderer && !sprites.empty()) {
        clickable = Get<MWClickableObject>();
        if (clickable)
            clickable->OnPointerDown.Add<&MWCPreschoolRadio::HandlePointerDown>(this);
        if (currentSprite >= 0 && currentSprite < static_cast<int>(sprites.size()))
            spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
    }
    co_return;
}

Ref<Engine::AudioClip> MWCPreschoolRadio::Song() {
    if (!aud || !aud->IsPlaying())
        return {};
    const Ref<Engine::AudioSource> source = aud->Source();
    return source ? source->Clip() : Ref<Engine::AudioClip>();
}

void MWCPreschoolRadio::StopMusic() {
    if (aud)
        aud->Stop();
}

void MWCPreschoolRadio::PlayMusic(int id) {
    // Stopping comes before the checks, so a station without a song falls silent: station 2 plays
    // songs[1], while 0 only stops.
    StopMusic();
    if (id < 1 || id > static_cast<int>(songs.size()) || !songs[static_cast<std::size_t>(id - 1)] || !aud)
        return;
    if (const Ref<Engine::AudioSource> source = aud->Source()) {
        source->SetClip(songs[static_cast<std::size_t>(id - 1)]);
        aud->Play();
    }
}

void MWCPreschoolRadio::HandlePointerDown() {
    ++currentSprite;
    if (currentSprite >= static_cast<int>(sprites.size())) {
        currentSprite = 0;
        // Needed when the first picture is empty, as the handler then returns before PlayMusic
        // could stop the song.
        StopMusic();
    }
    const Ref<Engine::Sprite>& picture = sprites[static_cast<std::size_t>(currentSprite)];
    if (!picture) {
        spriteRenderer->SetSprite(nullptr);
        return;
    }
    spriteRenderer->SetSprite(picture);
    PlayMusic(currentSprite);
}

MW_COMPONENT(MWCPreschoolRadio, MWBehaviour, sprites, currentSprite, spriteRenderer, songs);

} // namespace Mirrowen::Locations
