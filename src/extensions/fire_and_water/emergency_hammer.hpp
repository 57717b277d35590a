// The little hammer beside the fire box: held just to the right of the box (less than 2 units), it strikes three
// times after half a second, cracking the glass at each blow until the box breaks open. One hold breaks it once;
// a save or a release stops the blows and leaves the hammer at rest.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMuseumFirebox;

class MWEEmergencyHammer : public MWInteractive {
public:
    Ref<Engine::AudioClip> hitGlass, breakGlass;
    float rotateZ = 0; // degrees a blow turns the hammer
    Vec3 currentRot;
    bool alreadyCalled = false;
    Vec3 defaultRotation;

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            HandleBeforeSave();
    }
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWEEmergencyHammer);
    Ref<Engine::SpriteRenderer> Picture() const;
    void SetAngles(Vec3 angles);
    void HandleBeforeSave();
    Routine StartBreaking(Ref<MWCMuseumFirebox> box);
    Routine Swing(Vec3 from, Vec3 to, float seconds);
};

} // namespace Mirrowen::Extensions
