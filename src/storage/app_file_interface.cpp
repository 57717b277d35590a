/*
 * Keeps the game's current storage interface in one process-wide slot, with the handlers to be
 * told when it changes. A set stores and logs the new pointer first, then calls the handlers, so a
 * handler that asks for the interface finds the new one. handlersMutex guards the handler list and
 * the id counter.
 */
#include "storage/app_file_interface.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace Mirrowen::FileInterface {

namespace {

struct InterfaceSlot {
    std::shared_ptr<IFileInterface> current;
    std::mutex handlersMutex;
    std::vector<std::pair<AppFileInterface::Subscription, AppFileInterface::Handler>> handlers;
    AppFileInterface::Subscription nextId = 1;
};

InterfaceSlot& Slot() {
    static InterfaceSlot slot;
    return slot;
}

} // namespace

std::shared_ptr<IFileInterface> AppFileInterface::FileInterface() {
    return Slot().current;
}

void AppFileInterface::SetFileInterface(std::shared_ptr<IFileInterface> value) {
    auto& slot = Slot();
    if (value == slot.current)
        return;
    slot.current = std::move(value);
    if (slot.current)
        spdlog::info("Someone set the interface to: {} {}", slot.current->ToString(), slot.current->TypeName());
    else
        spdlog::info("Someone set the interface to: null");

    // Raised over a copy, so that a handler may add or remove handlers.
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(slot.handlersMutex);
        for (auto& [id, handler] : slot.handlers)
            handlers.push_back(handler);
    }
    // A handler that sets another interface starts a nested round; this copy keeps the outer round
    // on the value it began with.
    const auto current = slot.current;
    for (auto& handler : handlers)
        handler(current);
}

AppFileInterface::Subscription AppFileInterface::AddFileInterfaceChanged(Handler handler) {
    auto& slot = Slot();
    std::lock_guard lock(slot.handlersMutex);
    const Subscription id = slot.nextId++;
    slot.handlers.emplace_back(id, std::move(handler));
    return id;
}

// An unknown id removes nothing. A round already running works on its own copy, so a handler
// removed during it may still be called once.
void AppFileInterface::RemoveFileInterfaceChanged(Subscription subscription) {
    auto& slot = Slot();
    std::lock_guard lock(slot.handlersMutex);
    std::erase_if(slot.handlers, [&](const auto& entry) { return entry.first == subscription; });
}

} // namespace Mirrowen::FileInterface
