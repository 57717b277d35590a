// Scales the particle systems and trails below it, and with alsoScaleGameobject the object itself. Each call
// multiplies what the last left, so Scale(2) then Scale(3) makes the effect six times its first size.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class ParticleScaler : public Engine::Behaviour {
public:
    float particleScale = 1;
    bool alsoScaleGameobject = true;
    float prevScale = 1;

    void Scale(float scale);

protected:
    void WhenCreated() override { prevScale = particleScale; }

private:
    MW_REFLECTED(ParticleScaler);
};

} // namespace Mirrowen::Extensions
