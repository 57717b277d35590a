/*
 * Builds the combined error, reading the failure count for its message before moving the list.
 */
#include "core/values/safe_invoke.hpp"

namespace Mirrowen::Core {

AggregateError::AggregateError(std::vector<std::exception_ptr> inner)
    : std::runtime_error(std::to_string(inner.size()) + " subscribers failed"), inner_(std::move(inner)) {}

} // namespace Mirrowen::Core
