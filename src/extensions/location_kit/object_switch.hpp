// A switch: each press shows a set of objects or hides them, with a sound for each way and, for objects with a
// picture, an optional fade up to maxAlpha or down to nothing (fade times in seconds). Presses wait while a fade runs.
// The objects start shown or hidden as startEnabled says, whatever the switch position isOn. MWCClickObjectEnabler
// names its objects by saved references, MWCClickObjectEnablerNonR by plain ones.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class ClickObjectSwitch : public Core::MWInteractive {
public:
    bool startEnabled = false;
    bool toFadeIn = false;
    bool toFadeOut = false;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float maxAlpha = 1;
    Ref<Engine::AudioClip> turnOnSound, turnOffSound;
    bool canClick = true;
    bool isOn = false;
    Ref<Core::MWAudioController> turnOnAudioController, turnOffAudioController;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    virtual std::vector<Engine::SceneObject*> Objects() const = 0;

private:
    Ref<Core::MWAudioController> Controller(const Ref<Engine::AudioClip>& clip);
    Engine::Routine FadeIn(Ref<Engine::SpriteRenderer> picture);
    Engine::Routine FadeOut(Ref<Engine::SpriteRenderer> picture);
};

class MWCClickObjectEnabler : public ClickObjectSwitch {
public:
    std::vector<Core::RGameObject> objectsToSet;

protected:
    std::vector<Engine::SceneObject*> Objects() const override;

private:
    MW_REFLECTED(MWCClickObjectEnabler);
};

class MWCClickObjectEnablerNonR : public ClickObjectSwitch {
public:
    std::vector<Ref<Engine::SceneObject>> objectsToSet;

protected:
    std::vector<Engine::SceneObject*> Objects() const override;

private:
    MW_REFLECTED(MWCClickObjectEnablerNonR);
};

} // namespace Mirrowen::Extensions
