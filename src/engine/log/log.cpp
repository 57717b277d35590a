/*
 * Passes each message to the console logger and then to the listeners, under one mutex that also
 * guards the listener list and the console level. Describe adds the context object's path and
 * class to the text, and ReportException turns the exception being handled into an error message.
 */
#include "engine/log/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <mutex>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    // Counts up from 1 and is not reused after a removal, so an old token cannot remove a newer
    // listener.
    int next = 1;
    LogLevel console = LogLevel::Info;
    std::shared_ptr<spdlog::logger> out = spdlog::stderr_color_mt("mirrowen");
};
LogState& TheLog() {
    static LogState state;
    return state;
}
spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}
thread_local int reentry = 0;
} // namespace

void Log(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = TheLog();
    // Owns the extended text that the view points to, so it must live until the listeners have
    // run.
    std::string described;
    if (context) {
        described = fmt::format("{} [{}]", text, Describe(context));
        text = described;
    }
    std::lock_guard lock(s.mutex);
    // The level limits the console alone. The text goes in as an argument, so braces in a message
    // are not read as a format.
    if (level >= s.console)
        s.out->log(ToSpd(level), "{}", text);
    if (reentry)
        return; // a listener that logs is not told of its own message
    ++reentry;
    const LogEntry entry{level, text, context};
    for (auto& [token, listener] : s.listeners)
        listener(entry);
    --reentry;
}

int AddLogListener(LogListener listener) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.next, std::move(listener));
    return s.next++;
}

void RemoveLogListener(int token) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    // An unknown token removes nothing.
    std::erase_if(s.listeners, [&](auto& p) { return p.first == token; });
}

void SetConsoleLogLevel(LogLevel level) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.console = level;
    // Opens the logger's own filter, which spdlog starts at info; otherwise debug lines would be
    // dropped even with the console level at Debug.
    s.out->set_level(spdlog::level::trace);
}

std::string Describe(const Object* object) {
    if (!object)
        return "none";
    std::string path;
    if (auto* c = dynamic_cast<const Component*>(object))
        path = c->Path();
    else if (auto* o = dynamic_cast<const SceneObject*>(object))
        path = o->Path();
    else
        path = object->Name();
    return fmt::format("{} ({})", path, object->Type().Name());
}

// Call it only from a catch block: the rethrow that recovers the exception's type ends the program
// when none is being handled.
void ReportException(const Object* context, std::string_view where) noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log(LogLevel::Error, fmt::format("{}: {}", where, e.what()), context);
    } catch (...) {
        Log(LogLevel::Error, fmt::format("{}: unknown exception", where), context);
    }
}

} // namespace Mirrowen::Engine
