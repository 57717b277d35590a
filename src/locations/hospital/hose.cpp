/*
 * Turns an object and its children into a jointed chain and draws that chain as a line. BuildHose
 * fills the list of points once and returns the last one's target joint; DrawHose takes both and
 * copies the current positions into the line.
 */
#include "locations/hospital/hose.hpp"

#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float jointStrength = 2000000;

void Strengthen(Engine::Joint2D* joint) {
    if (!joint)
        return;
    joint->SetBreakForce(jointStrength);
    joint->SetBreakTorque(jointStrength);
}
} // namespace

Engine::Ref<Engine::TargetJoint2D> BuildHose(Engine::Transform& end,
                                             std::vector<Engine::Ref<Engine::Transform>>& points) {
    points.clear();
    points.emplace_back(&end);
    Engine::Ref<Engine::Joint2D> joint = end.Owner().Get<Engine::Joint2D>();
    Strengthen(joint.Get());
    // Here joint is still that of the previous point. For children A, a sound and B, the end is
    // joined to A and A to B, while the sound is skipped and breaks nothing.
    for (int i = 0; i < end.ChildCount(); ++i) {
        Engine::Transform& link = *end.Child(i);
        if (link.Owner().Get<Core::MWAudioController>())
            continue;
        points.emplace_back(&link);
        if (joint)
            joint->SetConnectedBody(link.Owner().Get<Engine::Rigidbody2D>());
        joint = link.Owner().Get<Engine::Joint2D>();
        Strengthen(joint.Get());
    }
    // The list holds at least the fixed end, so back() is valid even without links.
    Engine::Ref<Engine::TargetJoint2D> target = points.back()->Owner().Get<Engine::TargetJoint2D>();
    Strengthen(target.Get());
    return target;
}

void DrawHose(const std::vector<Engine::Ref<Engine::Transform>>& points,
              const Engine::Ref<Engine::TargetJoint2D>& target, Engine::LineRenderer& line) {
    if (points.empty())
        return;
    // Only a last point with "end" in its name has its target moved to where it now stands;
    // otherwise the target is left as it was.
    if (target && points.back() && points.back()->Owner().Name().find("end") != std::string::npos)
        target->SetTarget(Engine::Vec2(points.back()->Position()));
    // The shorter of the two lists sets the limit, and a null point leaves its line position
    // unchanged.
    for (std::size_t i = 0; i < points.size() && static_cast<int>(i) < line.PositionCount(); ++i)
        if (points[i])
            line.SetPosition(static_cast<int>(i), points[i]->Position());
}

} // namespace Mirrowen::Locations
