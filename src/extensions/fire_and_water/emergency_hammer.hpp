// The little hammer beside the fire box: held just to the right of the box (less than 2 units), it strikes three
// times after half a second, cracking the glass at each blow until the box breaks open. One hold breaks it once;
// a save or a release stops the blows and leaves the hammer at rest.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

class MWCMuseumFirebox;

class MWEEmergencyHammer : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> hitGlass, breakGlass;
    float rotateZ = 0; // degrees a blow turns the hammer
    Engine::Vec3 currentRot;
    bool alreadyCalled = false;
    Engine::Vec3 defaultRotation;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerHold(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWEEmergencyHammer);
    Ref<Engine::SpriteRenderer> Picture() const;
    void SetAngles(Engine::Vec3 angles);
    void HandleBeforeSave();
    Engine::Routine StartBreaking(Ref<MWCMuseumFirebox> box);
    Engine::Routine Swing(Engine::Vec3 from, Engine::Vec3 to, float seconds);
};

} // namespace Mirrowen::Extensions
