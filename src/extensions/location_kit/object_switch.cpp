#include "extensions/location_kit/object_switch.hpp"

#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

Ref<Core::MWAudioController> ClickObjectSwitch::Controller(const Ref<Engine::AudioClip>& clip) {
    Ref<Core::MWSoundManager> sounds = Core::MWSoundManager::Instance;
    if (!clip || !sounds)
        return {};
    Ref<Core::MWAudioController> c = sounds->AllocForCustomUse(clip, true, true, &GetTransform());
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
            if (picture)
                picture->SetAlpha(maxAlpha);
            o->SetActive(true);
        }
    }
}

Engine::Routine ClickObjectSwitch::FadeIn(Ref<Engine::SpriteRenderer> picture) {
    canClick = false;
    float alpha = 0;
    picture->SetAlpha(alpha);
    picture->Owner().SetActive(true);
    while (alpha <= maxAlpha) {
        co_await Engine::NextFrame();
        alpha += fadeInTime > 0 ? Engine::DeltaTime() / fadeInTime : maxAlpha + 1;
        if (picture)
            picture->SetAlpha(std::min(alpha, maxAlpha));
    }
    canClick = true;
}

Engine::Routine ClickObjectSwitch::FadeOut(Ref<Engine::SpriteRenderer> picture) {
    canClick = false;
    float alpha = maxAlpha;
    picture->SetAlpha(alpha);
    while (alpha >= 0) {
        co_await Engine::NextFrame();
        alpha -= fadeOutTime > 0 ? Engine::DeltaTime() / fadeOutTime : maxAlpha + 1;
        if (picture)
            picture->SetAlpha(std::max(alpha, 0.f));
    }
    if (picture)
        picture->Owner().SetActive(false);
    canClick = true;
}

std::vector<Engine::SceneObject*> MWCClickObjectEnabler::Objects() const {
    std::vector<Engine::SceneObject*> out;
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
