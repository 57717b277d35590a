/*
 * Runs the press of a switch over whatever objects the derived class returns from Objects. A press
 * flips isOn, plays that way's sound and then, object by object, either sets it active or inactive
 * at once or starts a fade. The fades hold canClick false while they run, which makes further
 * presses return early.
 */
#include "extensions/location_kit/object_switch.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

Ref<Core::MWAudioController> ClickObjectSwitch::Controller(const Ref<Engine::AudioClip>& clip) {
    // A way without a clip gets no controller, and its presses are silent.
    if (!clip)
        return {};
    Ref<Core::MWAudioController> c = BorrowSound(*this, clip, {.keep = true, .at = this});
    if (c) {
        c->SetLockZToCamera(true);
        c->SetLoop(false);
    }
    return c;
}

void ClickObjectSwitch::WhenStarted() {
    turnOnAudioController = Controller(turnOnSound);
    turnOffAudioController = Controller(turnOffSound);
    for (Engine::SceneObject* o : Objects())
        o->SetActive(startEnabled);
}

void ClickObjectSwitch::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const std::vector<Engine::SceneObject*> objects = Objects();
    // Leaving before the flip keeps isOn unchanged when there is nothing to switch.
    if (!canClick || objects.empty())
        return;
    isOn = !isOn;
    if (Ref<Core::MWAudioController> c = isOn ? turnOnAudioController : turnOffAudioController)
        c->Play();
    for (Engine::SceneObject* o : objects) {
        Ref<Engine::SpriteRenderer> picture = o->Get<Engine::SpriteRenderer>();
        if (!isOn) {
            if (toFadeOut && picture)
                Engine::StartRoutine(*this, FadeOut(picture));
            else
                o->SetActive(false);
        } else if (toFadeIn && picture) {
            Engine::StartRoutine(*this, FadeIn(picture));
        } else {
            // An earlier fade-out has brought the alpha down, so it is restored before the object
            // is shown without a fade.
            if (picture)
                picture->SetAlpha(maxAlpha);
            o->SetActive(true);
        }
    }
}

Engine::Routine ClickObjectSwitch::FadeIn(Ref<Engine::SpriteRenderer> picture) {
    canClick = false;
    // Made transparent before it is activated, so the picture does not flash at its old alpha.
    picture->SetAlpha(0);
    picture->Owner().SetActive(true);
    // The time shrinks with maxAlpha: fadeInTime 2 and maxAlpha 0.5 take 1 second, and halfway the
    // alpha is 0.25.
    co_await Over(fadeInTime * maxAlpha, [&](float t) {
        if (picture)
            picture->SetAlpha(maxAlpha * t);
    });
    canClick = true;
}

Engine::Routine ClickObjectSwitch::FadeOut(Ref<Engine::SpriteRenderer> picture) {
    canClick = false;
    picture->SetAlpha(maxAlpha);
    co_await Over(fadeOutTime * maxAlpha, [&](float t) {
        if (picture)
            picture->SetAlpha(maxAlpha * (1 - t));
    });
    // The picture may have gone during the wait, so it is checked again; the object is hidden only
    // once the fade has ended.
    if (picture)
        picture->Owner().SetActive(false);
    canClick = true;
}

std::vector<Engine::SceneObject*> MWCClickObjectEnabler::Objects() const {
    std::vector<Engine::SceneObject*> out;
    // References without a target are skipped, so callers need no null check.
    for (const Core::RGameObject& r : objectsToSet)
        if (r.Target())
            out.push_back(r.Target().Get());
    return out;
}

std::vector<Engine::SceneObject*> MWCClickObjectEnablerNonR::Objects() const {
    std::vector<Engine::SceneObject*> out;
    for (const Ref<Engine::SceneObject>& o : objectsToSet)
        if (o)
            out.push_back(o.Get());
    return out;
}

// objectsToSet has a different type in each derived class, so the shared field list is expanded
// once for each.
#define MW_SWITCH_FIELDS(T)                                                                                            \
    MW_FIELDS(T, startEnabled, objectsToSet, toFadeIn, toFadeOut, fadeInTime, fadeOutTime, maxAlpha, turnOnSound,      \
              turnOffSound, canClick, isOn)
MW_REGISTER(MWCClickObjectEnabler, Core::MWInteractive) {
    MW_SWITCH_FIELDS(MWCClickObjectEnabler);
}
MW_REGISTER(MWCClickObjectEnablerNonR, Core::MWInteractive) {
    MW_SWITCH_FIELDS(MWCClickObjectEnablerNonR);
}
#undef MW_SWITCH_FIELDS

} // namespace Mirrowen::Extensions
