// The free-storage warning: each time the game comes back to the front, once it has started, it shows its pop-up
// when less than the required megabytes are free where the game saves. Losing the front again cancels a check that
// still waits for the start.
#pragma once

#include <cstdint>

#include "core/objects/mw_behaviour.hpp"
#include "engine/time/routine.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Features {

class CheckAvailSpaceBehaviour : public Core::MWBehaviour {
public:
    Engine::Ref<Menus::UIPopup> _popup;
    std::int32_t _requiredMB = 100;

    bool Checking() const { return _runningCheck.IsRunning(); }

protected:
    void WhenFocused(bool focused) override;

private:
    Engine::Routine Check();
    Engine::RoutineSlot _runningCheck;
};

} // namespace Mirrowen::Features
