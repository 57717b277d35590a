// A lock file between processes: the file is opened by this object alone and locked with an exclusive,
// non-blocking advisory lock, so two lock objects (in one process or in two apps) never hold it at once.
#pragma once

#include <cstdio>
#include <string>

#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

class NativeLockFile final : public ILockFile {
public:
    // mode is a C library open mode; "w+" creates or empties the file.
    NativeLockFile(const std::string& path, const char* mode);
    ~NativeLockFile() override { Dispose(); }
    NativeLockFile(const NativeLockFile&) = delete;
    NativeLockFile& operator=(const NativeLockFile&) = delete;

    // Fails at once with "Cannot lock file" when another holder has the lock; the object stays usable.
    void Lock() override;
    void Unlock() override;
    void Dispose() override;

private:
    std::FILE* file_ = nullptr;
};

} // namespace Mirrowen::FileInterface
