/*
 * Runs at most one free-space check at a time, restarted whenever the game gains focus.
 */
#include "features/services/storage_warning.hpp"

#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

namespace {
bool GameStarted() {
    const Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    return game && game->GameStarted();
}
} // namespace

void CheckAvailSpaceBehaviour::WhenFocused(bool focused) {
    _runningCheck.Stop();
    if (focused)
        _runningCheck.Restart(this, Check());
}

Engine::Routine CheckAvailSpaceBehaviour::Check() {
    // Without a manager the check ends here instead of waiting for a start.
    if (!Core::MWGameManager::Instance())
        co_return;
    co_await Engine::Until(&GameStarted);
    // Measured after the wait, so the figure is current. Exactly _requiredMB free shows nothing.
    if (Engine::Device::FreeSpaceMB() < _requiredMB && _popup)
        _popup->Show();
}

MW_COMPONENT(CheckAvailSpaceBehaviour, Core::MWBehaviour, _popup, _requiredMB);

} // namespace Mirrowen::Features
