// The errors of the storage layer. They tell a failing file system or service apart from damaged data, which the
// serializer reports with an error kind of its own.
#pragma once

#include <stdexcept>
#include <string>

namespace Mirrowen::FileInterface {

// A file or folder operation failed: missing file, no permission, a full disk, a lock held elsewhere.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lock file is held by another holder right now; the one storage failure that waiting can cure.
class LockHeldError : public StorageError {
public:
    using StorageError::StorageError;
};

// The storage has no room left for what was written: a full disk or a used-up quota.
class OutOfSpaceError : public StorageError {
public:
    using StorageError::StorageError;
};

// An existing file was expected at the path.
class FileNotFoundError : public StorageError {
public:
    using StorageError::StorageError;
};

// A step of a save's journal failed while the others were carried out: each file is whole, the old or the new, and
// the journal stays for another try.
class JournalStepError : public StorageError {
public:
    using StorageError::StorageError;
};

// An object was used after it was disposed.
class ObjectDisposedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Mirrowen::FileInterface
