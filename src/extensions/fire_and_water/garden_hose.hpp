// A garden hose, drawn rather than simulated: a sagging line from the hose's fixed origin (the tap or the reel) to
// a nozzle the child carries, redrawn whenever the nozzle moves, held or falling, and for 1.5 s after it lands. The
// part within cutRadius of the origin is drawn behind, the rest at the nozzle's depth. The nozzle may carry water
// that flows or not; a nozzle with an MWEExtinguisher on it puts fires out.
#pragma once

#include <vector>

#include "core/objects/require_order_and_layer_update.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEHose : public MWBehaviour {
public:
    Ref<Engine::LineRenderer> backLine;
    Ref<Engine::LineRenderer> frontLine;
    float ysin = 0, xcos = 0, ampx = 0, ampy = 0;
    float minPoint = 0; // lowest y, from the origin, of the curve's middle control point
    Core::SpriteLayer layerName = Core::SpriteLayer::S_INTERACTIVE;
    int layerOrder = 0;
    Ref<MWDraggableObject> end; // the nozzle
    float cutRadius = 1;
    float lineWidth = 0.5f;
    bool isFlowing = false;
    Ref<Engine::ParticleSystem> particle;    // the water
    Ref<MWEInstantiateParticleSystem> water; // where the water comes from when it lives on a saved nozzle
    std::vector<Vec3> points;                // the last curve, from the hose's position
    bool repeat = false;                     // the nozzle is settling after it landed

    // Redraws the hose for a nozzle at endpos (from the hose's position). Every redraw goes through it.
    virtual void MoveRope(Vec2 endpos);
    void MoveRopeEnd(Vec2 endpos, bool isKinematic);
    void SetParticle();
    void SetParticle(bool flow);
    // The curve in world coordinates; empty before the first redraw.
    std::vector<Vec3> Points() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEHose);
    void HandleHold();
    void HandleRelease();
    void UpdateParticle(int order);
    void Draw(Engine::LineRenderer& line, const std::vector<Vec3>& at, int order);
    Vec2 NozzleOffset() const;
    int NozzleOrder() const;
    Routine YMoveRope();
    Routine YMoveRopeRepeat();

    Ref<Engine::Renderer> partRenderer;
};

} // namespace Mirrowen::Extensions
