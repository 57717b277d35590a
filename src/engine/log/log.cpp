#include "engine/log/log.hpp"

#include <pthread.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/console.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

namespace {

// The log's lines are written to the console by a thread of their own, so that no frame waits for a terminal, a
// file or a pipe nobody reads: a line is queued under a lock held for its copy alone. Never destroyed, and never
// blocking its callers: while the writer is held up, lines past a few megabytes are dropped and counted, and the
// count is written once it goes on. A process forked meanwhile starts its own writer with its first line.
class ConsoleWriter {
public:
    static ConsoleWriter& Get() {
        static ConsoleWriter* writer = [] {
            auto* made = new ConsoleWriter();
            pthread_atfork([] { Get().mutex_.lock(); }, [] { Get().mutex_.unlock(); },
                           [] {
                               ConsoleWriter& w = Get();
                               w.started_ = w.writing_ = false; // the writer stayed in the parent, with its lines
                               w.queued_.clear();
                               w.dropped_ = 0;
                               w.mutex_.unlock();
                           });
            // The end of the program writes what is queued, unless the console has stopped taking it; what is
            // logged after that (by what ends later) is written at once, as no frame is left to hold up.
            std::atexit([] {
                ConsoleWriter& w = Get();
                w.Wait(std::chrono::seconds(2));
                std::lock_guard lock(w.mutex_);
                w.direct_ = true;
            });
            return made;
        }();
        return *writer;
    }

    void Add(std::string_view line) {
        {
            std::lock_guard lock(mutex_);
            if (direct_) {
                WriteAll(line);
                return;
            }
            if (queued_.size() + line.size() > MostQueued) {
                ++dropped_;
                return;
            }
            queued_.append(line);
            if (!started_) {
                started_ = true;
                std::thread([this] { Run(); }).detach();
            }
        }
        wake_.notify_one();
    }

    // False when the time ran out first.
    bool Wait(std::chrono::milliseconds most) {
        std::unique_lock lock(mutex_);
        return written_.wait_for(lock, most, [&] { return queued_.empty() && !writing_; });
    }

private:
    static constexpr std::size_t MostQueued = 4 << 20;

    void Run() {
        std::string out;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !queued_.empty(); });
            out.clear();
            out.swap(queued_);
            if (dropped_)
                out += fmt::format("[the log dropped {} lines while the console did not take them]\n", dropped_);
            dropped_ = 0;
            writing_ = true;
            lock.unlock();
            WriteAll(out);
            lock.lock();
            writing_ = false;
            if (queued_.empty())
                written_.notify_all();
        }
    }

    static void WriteAll(std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // the console is gone: nothing more to tell it
            text.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::string queued_;
    std::size_t dropped_ = 0;
    bool started_ = false, writing_ = false, direct_ = false;
};

// spdlog's formatting, with the line handed to the console's writer.
class QueuedSink final : public spdlog::sinks::base_sink<std::mutex> {
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        ConsoleWriter::Get().Add(std::string_view(line.data(), line.size()));
    }
    void flush_() override {}
};

std::shared_ptr<spdlog::logger> QueuedLogger(const std::string& name) {
    return std::make_shared<spdlog::logger>(name, std::make_shared<QueuedSink>());
}

struct LogState {
    LogState() {
        // What the storage logs through spdlog itself goes the same way.
        spdlog::set_default_logger(QueuedLogger(""));
    }
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    int next = 1;
    LogLevel console = LogLevel::Info;
    std::shared_ptr<spdlog::logger> out = QueuedLogger("mirrowen");
};
LogState& TheLog() {
    static LogState state;
    return state;
}
// Made before main, so that spdlog's own default is never the one used.
[[maybe_unused]] const LogState& madeEarly = TheLog();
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
    std::string described;
    if (context) {
        described = fmt::format("{} [{}]", text, Describe(context));
        text = described;
    }
    std::lock_guard lock(s.mutex);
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
    std::erase_if(s.listeners, [&](auto& p) { return p.first == token; });
}

bool WaitForLogWritten(std::chrono::milliseconds most) {
    return ConsoleWriter::Get().Wait(most);
}

void SetConsoleLogLevel(LogLevel level) {
    LogState& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.console = level;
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
