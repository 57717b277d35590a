/*
 * Wires the two buttons to handlers that switch the animation, the effects below the object and
 * the sound together. The play button and the delayed call after a load both reach PlaySound when
 * there is a controller; it picks a clip and restarts the one controller taken in WhenStarted. The
 * delayed call starts the animation and the sound, but not the effects.
 */
#include "locations/danceschool/hiphop/boombox.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolStaticBoombox, MWBehaviour) {
    using M = MWCDanceSchoolStaticBoombox;
    type.Operation<&M::DoLoad>("DoLoad");
    MW_FIELDS(M, playClick, stopClick, sounds, isOn);
}

void MWCDanceSchoolStaticBoombox::WhenStarted() {
    objAnim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    // With no clips at start audContr stays null; the handlers test it, so the animation and
    // effects still work without sound.
    if (!sounds.empty())
        audContr = KeptSound(*this, sounds.front());
    if (playClick)
        playClick->OnPointerDown.Add<&MWCDanceSchoolStaticBoombox::PlayClick_OnPointerDown>(this);
    if (stopClick)
        stopClick->OnPointerDown.Add<&MWCDanceSchoolStaticBoombox::StopClick_OnPointerDown>(this);
}

void MWCDanceSchoolStaticBoombox::PlaySound() {
    if (!audContr || sounds.empty())
        return;
    Ref<Engine::AudioSource> source = audContr->Source();
    if (!source)
        return;
    const Ref<Engine::AudioClip> current = source->Clip();
    // A draw is made only when another clip is there to be found: with none, the same tune starts again.
    const bool another = std::any_of(sounds.begin(), sounds.end(),
                                     [&](const Ref<Engine::AudioClip>& c) { return c && c.Get() != current.Get(); });
    Ref<Engine::AudioClip> next = current ? current : sounds.front();
    if (another) {
        const int count = static_cast<int>(sounds.size());
        // Draws again on an empty entry or the clip already set. With {A, B, empty} and A set, 0
        // and 2 are drawn again and 1 ends the loop; it can end only because another was true.
        do
            next = sounds[Engine::GameRandom().Range(0, count)];
        while (!next || next.Get() == current.Get());
    }
    audContr->Stop();
    source->SetClip(next);
    audContr->Play();
}

void MWCDanceSchoolStaticBoombox::PlayClick_OnPointerDown() {
    if (objAnim) {
        // Switched on before playing, because a stop tap leaves this object inactive.
        objAnim->SetActive(true);
        objAnim->PlayTheAnimation();
    }
    PlayEffectsBelow(Owner(), true);
    if (audContr)
        PlaySound();
}

void MWCDanceSchoolStaticBoombox::StopClick_OnPointerDown() {
    if (objAnim) {
        objAnim->StopAnimation(true);
        objAnim->SetActive(false);
    }
    PlayEffectsBelow(Owner(), false);
    if (audContr && audContr->IsPlaying())
        audContr->Stop();
}

void MWCDanceSchoolStaticBoombox::HandleAfterLoad() {
    // A load within the two seconds replaces the pending call: loads at 0 s and 1 s give one
    // DoLoad, at 3 s.
    loading.Cancel();
    loading = After(*this, 2, &MWCDanceSchoolStaticBoombox::DoLoad);
}

void MWCDanceSchoolStaticBoombox::DoLoad() {
    if (!isOn)
        return;
    if (objAnim) {
        objAnim->SetActive(true);
        objAnim->PlayTheAnimation();
    }
    if (audContr) {
        audContr->Stop();
        PlaySound();
    }
}

} // namespace Mirrowen::Locations
