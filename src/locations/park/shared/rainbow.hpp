// A rainbow over the gate: switched on, it fades in and, as its own delays say, fades out again and switches itself
// off. While it stands, a finger pressed on one of its drawing surfaces, on the drawable side of that surface's end,
// draws one sparkle effect that follows the finger and dies out after the finger lets go.
#pragma once

#include <string>
#include <vector>

#include "locations/park/shared/colour_fade.hpp"

namespace Mirrowen::Engine {
class TrailRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1RainbowColor;

struct Rainbow {
    Ref<Engine::SpriteRenderer> spriteRenderer;
    float fadeInDelay = 0, fadeInDuration = 1;
    std::vector<Ref<Engine::TrailRenderer>> onFinishResetTrails;
    float fadeOutDelay = 0, fadeOutDuration = 1;
    float afterFadeOutDuration = 0;
};

// One drawn effect: it follows the finger on its surface until the finger lets go.
struct Effect {
    Ref<MWClickableObject> clickable;
    Ref<Engine::Transform> particleSystem;
};

// A surface to draw on, and the effect a press on it draws.
struct EffectTriggerer {
    std::string name;
    Ref<MWClickableObject> clickable;
    Ref<Engine::SceneObject> particleSystemPrefab;
    Ref<Engine::Transform> particleSystemParent;
    Ref<Engine::Transform> colorEnd; // the drawable side lies left of it

    Ref<Engine::Transform> ParticleSystemParent() const { return particleSystemParent; }
    void SetParticleSystemParent(Ref<Engine::Transform> parent) { particleSystemParent = std::move(parent); }
    void SetListener(MWCBrisko1RainbowColor& rainbow);
    void RemoveListener(MWCBrisko1RainbowColor& rainbow);

    bool armed = false; // the next frame of a press may draw
};

class MWCBrisko1RainbowColor : public MWCBrisko1Color {
public:
    Rainbow rainbow;
    std::vector<EffectTriggerer> effectTriggerers;

    const std::vector<Effect>& Effects() const { return effects; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend struct EffectTriggerer;
    void Held(Ref<MWBehaviour> sender, Vec2 position);
    void Released(Ref<MWBehaviour> sender);
    // Those drawn on the surface, or all with none.
    void FinishEffects(const MWBehaviour* surface);
    void Spawn(EffectTriggerer& triggerer, Vec2 position);
    void ClearTrails();
    Routine FadeInRoutine();
    Routine FadeOutRoutine();

    std::vector<Effect> effects;
};

} // namespace Mirrowen::Locations
