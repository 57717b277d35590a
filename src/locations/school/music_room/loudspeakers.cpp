/*
 * Runs two loudspeakers, the object's first two children, as one switch. Starting up sets both to
 * normal size and gives each a looping controller of its own. After that a tap reads the state
 * from those controllers, not from a flag, and starts or stops sound and pulse together. A tap
 * does nothing unless both controllers are there.
 */
#include "locations/school/music_room/loudspeakers.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

// Null when there are fewer than i + 1 children, so callers check before use.
Engine::SceneObject* MWCSchoolSpeakers::Speaker(int i) const {
    const Engine::Transform& t = GetTransform();
    return i < t.ChildCount() ? &t.Child(i)->Owner() : nullptr;
}

void MWCSchoolSpeakers::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolSpeakers::Clickable_OnPointerDown>(this);
    // Silent at the start, so at rest: a pulse cut short by a save does not stay swollen.
    for (int i = 0; i < 2; ++i)
        if (Engine::SceneObject* s = Speaker(i))
            s->GetTransform().SetLocalScale({1, 1, 1});
    // The sizes are reset above this check, so that happens even without a clip.
    if (!speakerSound)
        return;
    for (int i = 0; i < 2; ++i)
        if (Engine::SceneObject* s = Speaker(i)) {
            Ref<MWAudioController> c = BorrowSound(*this, speakerSound, {.keep = true, .at = &s->GetTransform()});
            if (c)
                c->SetLoop(true);
            (i == 0 ? audContrLeft : audContrRight) = c;
        }
}

// One sounding speaker is enough, so a tap stops both even if just one still plays.
bool MWCSchoolSpeakers::IsPlaying() const {
    return (audContrLeft && audContrLeft->IsPlaying()) || (audContrRight && audContrRight->IsPlaying());
}

void MWCSchoolSpeakers::DoScale(bool scale) {
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* s = Speaker(i);
        if (!s)
            continue;
        if (scale) {
            Engine::Tween::Scale(*s, {PulseScale, PulseScale, 1}, PulseTime)
                .Axes(Engine::Axes::XY)
                .Ease(Engine::Ease::Linear)
                .PingPong();
        } else {
            // The tween goes first: left running, it would write its own scale over the reset.
            Engine::Tween::Stop(*s);
            s->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
}

void MWCSchoolSpeakers::Clickable_OnPointerDown() {
    if (!audContrLeft || !audContrRight)
        return;
    if (IsPlaying()) {
        DoScale(false);
        audContrLeft->Stop();
        audContrRight->Stop();
    } else {
        DoScale(true);
        audContrLeft->Play();
        audContrRight->Play();
    }
}

MW_COMPONENT(MWCSchoolSpeakers, MWBehaviour, speakerSound);

} // namespace Mirrowen::Locations
