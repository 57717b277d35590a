// The runtime console and the logging that only development builds do. The console is one object kept across scene
// loads; it knows the app's build date as text. Outside development builds DevLog, EditorLog and StatusLog write
// nothing.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/object/component.hpp"

namespace Mirrowen::Core {

class Logger : public Engine::Behaviour {
public:
    // The console, made when there is none.
    static Logger& Instance();

    // Writes the text unless only the current frame was asked for (nothing here keeps a per-frame log).
    static void DevLog(std::string_view text, bool onlyCurrentFrame = false);
    static void EditorLog(std::string_view text, bool onlyCurrentFrame = false);
    // "Status == Type:<caller's type> Method:<caller> Line:<line>".
    static void StatusLog(std::source_location where = std::source_location::current());

    const std::string& BuildDateText() const { return _buildDateAsString; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    std::string _buildDateAsString;
};

} // namespace Mirrowen::Core
