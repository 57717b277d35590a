// A globe that turns for as long as it exists: its picture steps through the frames every 0.1 s.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEEarthGlobe : public MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> sprites;

protected:
    void WhenStarted() override;

private:
    Routine Turn();
};

} // namespace Mirrowen::Extensions
