// A carousel: two buttons slide its entries left and right one step at a time (a wardrobe rail, a shop window). A
// step moves the shown entry out and the next in over slideTime seconds, slideDistance world units apart; presses
// during a step are ignored. With loop the ends wrap around; without, the end raises its event and stops there.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Engine {
class AudioClip;
}

namespace Mirrowen::Extensions {

class MWEScroller : public Core::MWBehaviour {
public:
    Delegate OnReachedLeftEnd, OnReachedRightEnd, OnScroll; // the ends: a step landed on the first or last entry
    Engine::Ref<Core::MWClickableObject> rightButton, leftButton;
    float slideDistance = 0;
    float slideTime = 0; // 0 becomes 0.1 at start
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    bool loop = false;
    int activeSet = 0;
    Engine::Ref<Engine::AudioClip> scrollSound;
    float scrollVolume = 1;

    bool Stepping() const { return disableInput; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEScroller);
    void Left(Engine::Vec2 position);
    void Right(Engine::Vec2 position);
    int Wrap(int index) const;
    void Begin(int index, float dx, bool slideLeft);
    Engine::Routine YSetup();
    Engine::Routine YStep(bool slideLeft);

    Engine::Ref<Engine::SceneObject> next, current;
    bool disableInput = false;
};

} // namespace Mirrowen::Extensions
