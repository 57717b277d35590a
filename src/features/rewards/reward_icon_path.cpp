#include "features/rewards/reward_icon_path.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(UISetPath, MWBehaviour, _endPoz, diamondBar);

void UISetPath::WhenStarted() {
    Engine::StartRoutine(*this, Align());
}

// The interface lays itself out in the frame after it starts: the point moves once that is done.
Routine UISetPath::Align() {
    co_await NextFrame();
    if (_endPoz && diamondBar)
        _endPoz->SetPosition(diamondBar->Position());
}

} // namespace Mirrowen::Features
