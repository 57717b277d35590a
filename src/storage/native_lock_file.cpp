/*
 * Wraps flock on a file that this object opened itself, and turns its failures into the storage
 * layer's errors.
 */
#include "storage/native_lock_file.hpp"

#include <sys/file.h>

#include <cerrno>

#include "storage/storage_error.hpp"

namespace Mirrowen::FileInterface {

NativeLockFile::NativeLockFile(const std::string& path, const char* mode) : file_(std::fopen(path.c_str(), mode)) {
    if (!file_)
        throw StorageError("Failed to open file! " + path);
}

void NativeLockFile::Lock() {
    if (!file_)
        throw ObjectDisposedError("Already disposed!");
    if (::flock(::fileno(file_), LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means only that another holder has the lock, so it gets an error type of its
        // own that callers can wait on.
        if (errno == EWOULDBLOCK)
            throw LockHeldError("Cannot lock file");
        throw StorageError("Cannot lock file");
    }
}

void NativeLockFile::Unlock() {
    if (!file_)
        throw ObjectDisposedError("Already disposed!");
    if (::flock(::fileno(file_), LOCK_UN) != 0)
        throw StorageError("Cannot lock file");
}

void NativeLockFile::Dispose() {
    if (!file_)
        return;
    // Closing the file also gives up the lock, so no Unlock is needed first.
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace Mirrowen::FileInterface
