#include "extensions/doors/sliding_curtain.hpp"

#include <algorithm>
#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWECurtainSliding::WhenStarted() {
    // The notice is for rooms still using the old curtain as it stands. A curtain built on it for its drag steps (the
    // house's darkening curtain) is no outdated curtain, and must not fill the log at every start.
    if (typeid(*this) != typeid(MWECurtainSliding))
        return;
    Engine::Log(Engine::LogLevel::Error,
                "changed MWECurtainSliding with MWECurtainOpener \n _curtainAnimationSound= pet spa curtains on-off ",
                this);
}

static Vec2 PointerOf(const Ref<MWBehaviour>& sender, Vec2 fallback) {
    Ref<Core::MWClickableObject> c = sender.As<Core::MWClickableObject>();
    return c ? c->PointerPosition() : fallback;
}

void MWECurtainSliding::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    lastMousePosition = PointerOf(sender, position);
}

void MWECurtainSliding::OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) {
    const Vec2 p = PointerOf(sender, position);
    const bool grows = isLeft ? p.x < lastMousePosition.x : p.x > lastMousePosition.x;
    const float x = GetTransform().LocalScale().x + (grows ? speed : -speed);
    GetTransform().SetLocalScale({std::clamp(x, minFloat, maxFloat), yScale, 1});
    lastMousePosition = p;
}

MW_REGISTER(MWECurtainSliding, Core::MWInteractive) {
    using C = MWECurtainSliding;
    MW_FIELDS(C, isLeft, lastMousePosition, speed, minFloat, maxFloat, yScale);
}

} // namespace Mirrowen::Extensions
