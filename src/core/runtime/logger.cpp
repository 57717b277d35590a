/*
 * Keeps one console component reachable through a file-wide reference and writes log lines that
 * are dropped outside debug builds. Instance returns the referenced component or builds a scene
 * object to carry one; WhenCreated claims the reference and WhenDestroyed gives it up. The static
 * log calls work without a console.
 */
#include "core/runtime/logger.hpp"

#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(Logger, Engine::Behaviour);

namespace {
Engine::Ref<Logger> runtimeConsole;

// "void Mirrowen::Core::Lamp::Toggle(int)" gives the type "Mirrowen::Core::Lamp" and the method "Toggle".
std::pair<std::string_view, std::string_view> TypeAndMethod(std::string_view signature) {
    std::string_view head = signature.substr(0, signature.find('('));
    // The last space before the parenthesis ends the return type; a signature without one, such as
    // a constructor's, is kept whole.
    if (const auto space = head.rfind(' '); space != std::string_view::npos)
        head = head.substr(space + 1);
    const auto colons = head.rfind("::");
    // "int main()" has no "::", so the type is empty and the method is "main".
    if (colons == std::string_view::npos)
        return {{}, head};
    return {head.substr(0, colons), head.substr(colons + 2)};
}
} // namespace

Logger& Logger::Instance() {
    if (Logger* live = runtimeConsole.Get())
        return *live;
    auto* console = Engine::SceneObject::Create("RuntimeConsole");
    Engine::World::Current().KeepAcrossLoads(*console);
    return console->Add<Logger>();
}

void Logger::WhenCreated() {
    // A second console created while the first lives does not take over the reference.
    if (!runtimeConsole)
        runtimeConsole = this;
    _buildDateAsString = Engine::DateTime::BuildDate().Format("dd/MM/yyyy HH:mm:ss");
}

void Logger::WhenDestroyed() {
    // A duplicate that goes away must not clear the reference to the console still in use.
    if (runtimeConsole == this)
        runtimeConsole = nullptr;
}

void Logger::DevLog(std::string_view text, bool onlyCurrentFrame) {
    if (Engine::App::IsDebugBuild() && !onlyCurrentFrame)
        Engine::Log(Engine::LogLevel::Info, text);
}

void Logger::EditorLog(std::string_view text, bool onlyCurrentFrame) {
    DevLog(text, onlyCurrentFrame);
}

void Logger::StatusLog(std::source_location where) {
    if (!Engine::App::IsDebugBuild())
        return;
    const auto [type, method] = TypeAndMethod(where.function_name());
    Engine::LogInfo("Status == Type:{} Method:{} Line:{}", type, method, where.line());
}

} // namespace Mirrowen::Core
