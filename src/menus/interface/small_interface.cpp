/*
 * Registers the button's fields and events for reflection and turns pointer callbacks into events.
 * Each handler stores the pointer id before raising its event, so a listener that calls PointerId
 * reads the pointer that caused it.
 */
#include "menus/interface/small_interface.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace Mirrowen::Menus {

MW_REGISTER(MWInterfaceButton, Engine::Behaviour) {
    type.Field<&MWInterfaceButton::pressSound>("pressSound");
    type.Event<&MWInterfaceButton::pointerDown>("pointerDown");
    type.Event<&MWInterfaceButton::pointerUp>("pointerUp");
    type.Event<&MWInterfaceButton::pointerClick>("pointerClick");
}

void MWInterfaceButton::WhenPointerClick(const Engine::PointerEventData& e) {
    // Only the click plays a sound; a press that never becomes a click stays silent.
    Core::PlayOnce(*this, pressSound, {.volume = 0.6f});
    pointerId = e.pointerId;
    pointerClick.Raise();
}

void MWInterfaceButton::WhenPointerDown(const Engine::PointerEventData& e) {
    pointerId = e.pointerId;
    pointerDown.Raise();
}

void MWInterfaceButton::WhenPointerUp(const Engine::PointerEventData& e) {
    pointerId = e.pointerId;
    pointerUp.Raise();
}

} // namespace Mirrowen::Menus
