// Marks an interface overlay: a menu, a panel or a button strip drawn over the game. Every live overlay is on one
// list, so that what takes the whole screen for a moment (a camera transition, a minigame) can switch all the others
// off and back on. The overlay's object may carry its canvas, whose hit tester decides whether it takes touches.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Core {

class MWUserInterface : public MWBehaviour {
public:
    // Every overlay from its creation to its destruction, in the order they were made.
    static inline std::vector<Ref<MWUserInterface>> interfaces;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWUserInterface);
};

} // namespace Mirrowen::Core
