/*
 * Finds the bear, the wobble and the sound once at start, and answers the range question that the
 * tools ask during a drag. bearTransform must be set before the start, as the BearController is
 * looked up only then.
 */
#include "features/minigames/bear_bath/bath_tool.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "features/minigames/bear_bath/bear.hpp"
#include "features/minigames/bear_bath/wobble.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BathTool, MWInteractive, bearTransform, sound, sensitivity);

void BathTool::WhenStarted() {
    if (bearTransform)
        bearController = bearTransform->Owner().Get<BearController>();
    bounceAnimation = Owner().Get<Bounce>();
    // LoopingSound is virtual and is asked here, at start, so a tool's own override decides.
    audio.Attach(this, sound, {.loop = LoopingSound()});
}

float BathTool::DistanceToBear() const {
    // With no bear the distance is infinite, so NearBear is false for whatever sensitivity a tool
    // has.
    if (!bearTransform)
        return INFINITY;
    // Depth counts too: a tool 1.2 across and 1.5 up from the bear is 1.92 away and near at a
    // sensitivity of 2, but not if it also lies 1 in front.
    const Vec3 d = GetTransform().Position() - bearTransform->Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

bool BathTool::NearBear() const {
    return DistanceToBear() < sensitivity;
}

void BathTool::Pressed() {
    if (bounceAnimation)
        bounceAnimation->pressed = true;
}

} // namespace Mirrowen::Features
