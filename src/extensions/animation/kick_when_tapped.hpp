// A tap kicks the object's body: an impulse, or a spin.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEForceClick : public Core::MWInteractive {
public:
    bool addTorque = false;
    float torque = 0;
    Vec2 force;

    Ref<Engine::Rigidbody2D> Rigid();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEForceClick);
    Ref<Engine::Rigidbody2D> _rigid;
};

} // namespace Mirrowen::Extensions
