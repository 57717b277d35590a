// A behaviour's ear on the game's storage slot. The slot announces a new storage on whatever thread installs it; this
// hands the change to the behaviour on the main thread. The slot's listener is a plain callback, not an event: the
// behaviour stops it when it is destroyed (a destroyed object's memory lives on until the world frees it), and it is
// handed back at the latest when it goes.
#pragma once

#include <memory>

#include "engine/object/object.hpp"
#include "engine/time/main_thread.hpp"
#include "storage/app_file_interface.hpp"

namespace Mirrowen::Features {

class StorageChanges {
public:
    using Files = std::shared_ptr<FileInterface::IFileInterface>;

    StorageChanges() = default;
    StorageChanges(const StorageChanges&) = delete;
    StorageChanges& operator=(const StorageChanges&) = delete;
    ~StorageChanges() { Stop(); }

    // From now on a change of storage calls owner.Method(files) on the main thread.
    template <auto Method, class T>
    void Listen(T& owner) {
        Stop();
        const Engine::Ref<T> self(&owner);
        subscription_ = FileInterface::AppFileInterface::AddFileInterfaceChanged([self](const Files& files) {
            auto handle = [self, files] {
                if (T* live = self.Get())
                    (live->*Method)(files);
            };
            if (Engine::IsMainThread())
                handle();
            else
                Engine::PostToMainThread(handle);
        });
        listening_ = true;
    }

    void Stop() {
        if (listening_)
            FileInterface::AppFileInterface::RemoveFileInterfaceChanged(subscription_);
        listening_ = false;
    }

private:
    FileInterface::AppFileInterface::Subscription subscription_ = 0;
    bool listening_ = false;
};

} // namespace Mirrowen::Features
