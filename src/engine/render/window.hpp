// The game's window: resizable or full screen, drawn at the display's rate, its touches, mouse and keys handed to
// Input. One at a time.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Mirrowen::Engine {

struct WindowOptions {
    std::string title = "Mirrowen";
    int width = 1280, height = 720;
    bool fullscreen = false;
    // Where the window's top left corner stands on the desktop; centred when none.
    std::optional<std::pair<int, int>> place;
};

// What the window saw since the last pump.
struct WindowEvents {
    bool closeRequested = false;
    bool minimized = false; // changed to hidden
    bool restored = false;  // shown again
};

class Window {
public:
    // False with the reason when no window can be opened (no display, no GL ES 2). A display that does not answer is
    // tried OpenAttempts times, the waits between doubling from a quarter of a second.
    static bool Open(const WindowOptions& options, std::string& error);
    static constexpr int OpenAttempts = 6;
    static bool IsOpen();
    static void Close();
    // Takes the window's events; input goes to Input, the size to Screen.
    static WindowEvents Pump();
    // Draws every enabled camera into the window and shows it (waits for the display's refresh).
    static void Present();
    static bool IsMinimized();
    // The window's size and its top left corner on the desktop, as it stands now; none without a window.
    static std::optional<WindowOptions> Current();
};

} // namespace Mirrowen::Engine
