// A cereal box: held near a bowl on its pouring side, it tips over half a second and pours one piece at once and
// then one every 0.2 s until the bowl is full or it is moved away; then it straightens. A bowl hidden inside
// something drawn in front of it is not poured into.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEBowl;

class MWECereal : public MWBehaviour {
public:
    static constexpr float TiltAnimationSpeed = 0.5f; // seconds of a tilt
    static constexpr float TiltAngle = 45;            // degrees
    static constexpr float PieceTime = 0.2f;          // seconds between two pieces
    static constexpr float SideMargin = 0.15f;        // how far past the box a bowl may be on the wrong side

    Delegate OnFinnished;
    bool leftPour = false;
    Ref<Engine::Sprite> cerealSprite;
    Ref<Engine::ParticleSystem> instPs;
    float addItemDelay = 0; // seconds before pouring starts
    Ref<Engine::AudioClip> fillSound;

    // The bowl nearest to the box that it may pour into, or none.
    Ref<MWEBowl> ClosestBowl();
    bool Pouring() const { return _pourRoutine.IsRunning(); }
    Ref<MWEBowl> Bowl() const { return _bowl; }

protected:
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWECereal);
    void HandleHold(Vec2 position);
    void HandleUp(Vec2 position);
    void StopActions();
    bool IsCovered(MWEBowl& bowl, const std::vector<Ref<Core::IRequireOrderAndLayerUpdate>>& inputs) const;
    Engine::Transform* Tilted() const;
    Engine::Routine YTilt(float to, bool whileBowl);
    Engine::Routine YPour();

    Ref<Core::MWAudioController> _soundController;
    Ref<MWDraggableObject> _draggable;
    Ref<MWEBowl> _bowl;
    Engine::RoutineSlot _pourRoutine;
};

} // namespace Mirrowen::Extensions
