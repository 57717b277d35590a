// What decides which registered types and fields an object serializer stores, and where it reports problems that
// do not stop the work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_info.hpp"

namespace Mirrowen::TaggedSerialization {

class ISerializationPolicy {
public:
    virtual ~ISerializationPolicy() = default;
    // Whether values of a registered struct or class may be written as field blocks.
    virtual bool ShouldSerialize(const Engine::TypeInfo& type) const = 0;
    // Whether a field takes part in its type's field block.
    virtual bool ShouldSerialize(const Engine::FieldInfo& field) const = 0;
    // The field's former names: a stored field under one of them (and of the same data code) is read into it.
    virtual std::vector<std::string> GetAlternateNames(const Engine::FieldInfo& field) const = 0;
};

// The registry's own rules: every registered struct and plain class not marked Ignored, every stored field, and
// the former names given with Was().
class DefaultSerializationPolicy : public ISerializationPolicy {
public:
    bool ShouldSerialize(const Engine::TypeInfo& type) const override;
    bool ShouldSerialize(const Engine::FieldInfo& field) const override;
    std::vector<std::string> GetAlternateNames(const Engine::FieldInfo& field) const override;
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Error(std::string_view text) = 0;
};

// Sends errors to the program's log.
class LogErrorLogger : public ILogger {
public:
    void Error(std::string_view text) override;
};

} // namespace Mirrowen::TaggedSerialization
