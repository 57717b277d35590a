// A held thing that notices what is under it: a stethoscope on a doll, a magnifier on a pet, a metal finder over
// buried coins. While a doll, a pet or an object of a chosen name lies at its point, it faces it and steps through
// its pictures, one every changeSpritesInterval seconds, with a sound; the last picture stays. Moving off stops the
// stepping; the sequence starts from the first picture again once the thing has been back to its pool.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/layers.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWPhysics;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class AudioClip;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEDataHolder;

class MWEGameObjectDetector : public Core::MWInteractive {
public:
    std::vector<Engine::Ref<Engine::Sprite>> states;
    float changeSpritesInterval = 1; // seconds between two pictures
    bool detectCharacters = true, detectPets = true;
    std::string detectObjectPartialName;
    Engine::Vec2 offset; // where it looks, from its world position
    Engine::Ref<Engine::AudioClip> sound;
    Engine::LayerMask layerName;
    int state = 0; // the picture shown

protected:
    void WhenStarted() override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEGameObjectDetector);
    void ChangeSprite();
    void ResetStepping();
    void RefitColliders();
    void Pooled();
    bool Detects(const Engine::Collider2D& c) const;

    Engine::Ref<MWEDataHolder> dataHold;
    Engine::Ref<Core::MWDraggableObject> _draggable;
    Engine::Ref<Core::MWPhysics> _physics;
    Engine::Ref<Engine::SpriteRenderer> _mainSpriteRenderer;
    bool _changingSprite = false;
    Engine::Ref<Core::MWAudioController> _audio;
    Engine::Ref<MWEInstantiateParticleSystem> _ps;
};

} // namespace Mirrowen::Extensions
