// The reception's window: a tap leaves a fingerprint on the glass where the finger was, which fades after a while.
// A print near an edge is moved in so that all of it lies on the glass.
#pragma once

#include "core/geometry/rectangle.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWindowClick : public MWInteractive {
public:
    static constexpr float FadeSpeed = 4; // of the whole fade, per second

    Ref<Engine::SceneObject> fingerPrefab;
    float delay = 1; // seconds before a print fades

    // Where a print for a tap at p goes: p moved in until the print lies inside the window.
    Vec2 Clamped(Vec2 p) const;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override {
        MWInteractive::OnPointerDown(sender, position);
    }

private:
    MW_REFLECTED(MWCWindowClick);
    Routine Fade(Ref<Engine::SceneObject> print);

    Ref<Engine::BoxCollider2D> col;
    Core::Rectangle rect, colRect;
};

} // namespace Mirrowen::Locations
