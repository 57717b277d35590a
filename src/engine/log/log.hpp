// The log: levels, an optional context object, and listeners (tests and the driver watch for errors).
// Thread-safe: any thread may log.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Mirrowen::Engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string_view text;
    const Object* context; // may be null; valid only during the call
};

using LogListener = std::function<void(const LogEntry&)>;

void Log(LogLevel level, std::string_view text, const Object* context = nullptr);
// Returns a token for RemoveLogListener.
int AddLogListener(LogListener listener);
void RemoveLogListener(int token);
// Whether messages below this level reach the console; listeners see everything.
void SetConsoleLogLevel(LogLevel level);

// "Scene/Lamp/Glow (NightLamp)": the object's path and class, for messages about it.
std::string Describe(const Object* object);

template <class... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) {
    Log(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) {
    Log(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
    Log(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogDebug(fmt::format_string<A...> f, A&&... a) {
    Log(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}

// Runs a hook, routine step or handler. An exception is logged with the object's path and class; the caller goes on.
void ReportException(const Object* context, std::string_view where) noexcept;

template <class F>
void Guarded(const Object* context, std::string_view where, F&& f) noexcept {
    try {
        f();
    } catch (...) {
        ReportException(context, where);
    }
}

} // namespace Mirrowen::Engine
