// The tube between an oxygen mask and its ceiling panel: a sagging curve of nine points from the tube's own place to
// the mask, drawn as two lines, the stretch near the panel behind the scenery and the rest in front, at the mask's
// depth, so that the tube seems to come out of the panel. It follows the mask every frame while the mask is held,
// and after a release until the mask has come to rest. An optional stream of particles can flow along with it.
#pragma once

#include <vector>

#include "core/objects/require_order_and_layer_update.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class Renderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCAirportHose : public MWBehaviour {
public:
    Ref<Engine::LineRenderer> backLine;
    Ref<Engine::LineRenderer> frontLine;
    float minPoint = -3;
    Core::SpriteLayer layerName = Core::SpriteLayer::S_INTERACTIVE;
    int layerOrder = 0;
    Ref<MWDraggableObject> end;
    float cutRadius = 1;
    float lineWidth = 0.5f;
    bool isFlowing = false;
    Ref<Engine::ParticleSystem> particle;

    // Recomputes and redraws the tube for a mask at endpos, relative to the tube's own place.
    void MoveRope(Vec2 endpos);
    void HandleHold();
    // The tube is put away with its mask: neither line is drawn until the next hold or release.
    void Hide();
    void HandleRelease();
    void MoveRopeEnd(Vec2 endpos, bool isKinematic);
    void SetParticle();
    void SetParticle(bool flow);
    // The last curve in world space; empty before the first.
    std::vector<Vec3> Points() const;
    // A Bézier curve through the control points, (number of controls) x (smoothness rounded) points long.
    static std::vector<Vec3> MakeSmoothCurve(const std::vector<Vec2>& controls, float smoothness);

protected:
    void WhenStarted() override;

private:
    Vec2 EndFromOrigin() const;
    void SetParticle(int order);
    Routine Settle();
    Routine AfterRest();

    std::vector<Vec3> points;
    bool repeat = false;
    Ref<Engine::Renderer> partRenderer;
    RoutineSlot settling, afterRest;
};

} // namespace Mirrowen::Locations
