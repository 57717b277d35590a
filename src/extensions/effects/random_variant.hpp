// Shows one child of a group at random, and another at each press; the rest wait far above, out of sight.
#pragma once

#include "core/objects/r_component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEEnableRandomObject : public Core::MWInteractive {
public:
    Core::RComponent enableChild; // the transform whose children are the variants

protected:
    void WhenStarted() override { Pick(); }
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEEnableRandomObject);
    void Pick();
};

} // namespace Mirrowen::Extensions
