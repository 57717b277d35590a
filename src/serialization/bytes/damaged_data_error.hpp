// The one error kind of damaged or hostile stored bytes. Storage failures are FileInterface::StorageError instead,
// so that a caller can tell "the file is bad" from "the disk or service failed".
#pragma once

#include <stdexcept>

namespace Mirrowen::TaggedSerialization {

class DamagedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The fixed texts of the reader's failures.
inline constexpr const char* kReadPastStream = "Trying to read pass the stream!";
inline constexpr const char* kBadVarint = "WTF";
inline constexpr const char* kNegativeSkip = "Skip needs to be positive!";

} // namespace Mirrowen::TaggedSerialization
