// Shakes its object (turn, place or size) on each tap, or by itself at a steady interval.
#pragma once

#include <cstdint>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Custom {

using Core::MWBehaviour;
using Engine::Ref;

class MWCShake : public MWBehaviour {
public:
    enum class ShakeType : std::int32_t { rotation = 0, position = 1, scale = 2 };

    bool onClick = false;
    ShakeType shakeType = ShakeType::rotation;
    Engine::Vec3 shakeAmount;
    float shakeTime = 0;         // seconds of one shake
    float waitBetweenShakes = 0; // seconds between two shakes, without onClick

    void ShakeRotation();
    void ShakePosition();
    void ShakeScale();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCShake);
    void HandleDown(Engine::Vec2 position);
    void Shake();

    Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Custom
