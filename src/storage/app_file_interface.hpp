// The one slot that holds the storage interface the whole game uses at a given moment. Everything that stores a
// file takes the interface from here at the moment of each operation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

class AppFileInterface {
public:
    using Handler = std::function<void(const std::shared_ptr<IFileInterface>&)>;
    using Subscription = std::uint64_t;

    static std::shared_ptr<IFileInterface> FileInterface();
    // Installing the interface already in use does nothing; otherwise the change is logged and announced.
    static void SetFileInterface(std::shared_ptr<IFileInterface> value);

    // Handlers may be added and removed from any thread; they run on the thread that sets the interface.
    static Subscription AddFileInterfaceChanged(Handler handler);
    static void RemoveFileInterfaceChanged(Subscription subscription);
};

} // namespace Mirrowen::FileInterface
