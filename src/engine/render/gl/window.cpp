#include "engine/render/window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl/backend.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/text_field.hpp"

namespace Mirrowen::Engine {

void DrawCamerasOnto(const Gl::Target& target, std::span<Camera* const> cameras);

namespace {
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* tilt = nullptr; // the device's accelerometer, when it has one
    bool minimized = false;
    int pixelWidth = 0, pixelHeight = 0;
};
WindowState& W() {
    static WindowState w;
    return w;
}

void UpdateSize() {
    SDL_GL_GetDrawableSize(W().window, &W().pixelWidth, &W().pixelHeight);
    Screen::SetSize(W().pixelWidth, W().pixelHeight);
}

// SDL's window coordinates have y down and may differ from pixels on dense displays.
Vec2 ToPixels(int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(W().window, &ww, &wh);
    const float sx = static_cast<float>(W().pixelWidth) / std::max(ww, 1);
    const float sy = static_cast<float>(W().pixelHeight) / std::max(wh, 1);
    return {x * sx, W().pixelHeight - y * sy};
}
// The first accelerometer, when the machine has one; without it the tilt stays zero.
void OpenTiltSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            W().tilt = SDL_SensorOpen(i);
            if (W().tilt)
                return;
        }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// The sensor reads metres per second squared of the force holding the device; the game reads gravity's pull, in
// units of gravity.
void ReadTilt() {
    float v[3] = {0, 0, 0};
    if (W().tilt && SDL_SensorGetData(W().tilt, v, 3) == 0)
        Input::SetAcceleration(
            {-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY, -v[2] / SDL_STANDARD_GRAVITY});
}

// SDL's message, when it is one: some of its failures leave none, or stray bytes. Its messages are plain ASCII.
std::string SdlReason(std::string_view otherwise) {
    const std::string_view said = SDL_GetError();
    const bool text =
        !said.empty() && std::ranges::all_of(said, [](char c) { return std::isprint(static_cast<unsigned char>(c)); });
    SDL_ClearError();
    return std::string(text ? said : otherwise);
}

// The drivers of the display the environment names. Without them SDL would go on to its off-screen driver when the
// display does not answer, and open a window nobody sees.
std::string DisplayDrivers() {
    const bool x11 = std::getenv("DISPLAY"), wayland = std::getenv("WAYLAND_DISPLAY");
    return x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
}

std::string DisplayNamed() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable))
            named += (named.empty() ? "" : ", ") + std::string(variable) + " '" + value + "'";
    return named;
}

bool OpenOnce(const WindowOptions& o, std::string& error) {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (!forced)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string drivers = forced ? forced : DisplayDrivers();
        error = "no display: SDL's " + drivers + " driver did not start" +
                (forced ? std::string() : " on " + DisplayNamed()) + " (" + SdlReason(drivers + " not available") + ")";
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        error = "no display (the video driver is '" + driver + "')";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    W().window = SDL_CreateWindow(o.title.c_str(), o.place ? o.place->first : SDL_WINDOWPOS_CENTERED,
                                  o.place ? o.place->second : SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!W().window) {
        error = "no window on the " + driver + " display: " + SdlReason("no reason given");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    W().context = SDL_GL_CreateContext(W().window);
    if (!W().context) {
        error = "no OpenGL ES 2 context: " + SdlReason("no reason given");
        SDL_DestroyWindow(W().window);
        W().window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

} // namespace

bool Window::Open(const WindowOptions& o, std::string& error) {
    if (W().window)
        return true;
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A display on a busy machine may not answer the first time: the window is tried again, a little later each time,
    // for about eight seconds in all.
    float wait = 0.25f;
    for (int attempt = 1; !OpenOnce(o, error); ++attempt, wait *= 2) {
        if (attempt == OpenAttempts)
            return false;
        LogWarning("The window did not open ({}); trying again in {} s", error, wait);
        SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    SDL_SetWindowMinimumSize(W().window, 320, 240);
    // Typing goes to a text field only while one has the keyboard; asking for it brings up the desktop's on-screen
    // keyboard where the desktop has one.
    SDL_StopTextInput();
    TextField::KeyboardHook() = [](bool show) { show ? SDL_StartTextInput() : SDL_StopTextInput(); };
    Gl::AdoptWindowContext(W().window, W().context);
    // Wait for the display's refresh; the game's steps are fixed whatever the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    UpdateSize();
    OpenTiltSensor();
    return true;
}

bool Window::IsOpen() {
    return W().window != nullptr;
}

bool Window::IsMinimized() {
    return W().minimized;
}

std::optional<WindowOptions> Window::Current() {
    if (!W().window)
        return std::nullopt;
    WindowOptions now;
    SDL_GetWindowSize(W().window, &now.width, &now.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(W().window, &x, &y);
    now.place = std::pair{x, y};
    now.fullscreen = (SDL_GetWindowFlags(W().window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return now;
}

void Window::Close() {
    if (!W().window)
        return;
    if (W().tilt) {
        SDL_SensorClose(W().tilt);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    Input::SetAcceleration({});
    SDL_GL_DeleteContext(W().context);
    SDL_DestroyWindow(W().window);
    Gl::ForgetWindowContext();
    W() = WindowState{};
}

WindowEvents Window::Pump() {
    WindowEvents out;
    if (!W().window)
        return out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                out.closeRequested = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (!W().minimized)
                    out.minimized = true;
                W().minimized = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                if (W().minimized)
                    out.restored = true;
                W().minimized = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSize();
                break;
            default:
                break;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 p{e.tfinger.x * W().pixelWidth, (1 - e.tfinger.y) * W().pixelHeight};
            const auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                              : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                       : InputEvent::Kind::FingerMove;
            Input::Push({kind, static_cast<long long>(e.tfinger.fingerId), p});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::Push({InputEvent::Kind::MouseMove, 0, ToPixels(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::Push({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, 0,
                             ToPixels(e.button.x, e.button.y)});
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Input::Push({InputEvent::Kind::BackKey, 0, {}});
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                TextField::Backspace();
            break;
        case SDL_TEXTINPUT:
            TextField::Type(e.text.text);
            break;
        default:
            break;
        }
    }
    // Pumping the events has updated the sensor too.
    ReadTilt();
    return out;
}

void Window::Present() {
    if (!W().window || W().minimized)
        return;
    UpdateSize();
    // Cameras with a render target draw into it; the others onto the window.
    static std::vector<Camera*> cameras, onScreen; // kept, so that a frame's drawing needs no memory of its own
    Camera::AllEnabled(cameras);
    onScreen.clear();
    for (Camera* c : cameras) {
        if (RenderTarget* t = c->targetTexture.Get())
            Graphics::RenderCamera(*c, *t);
        else
            onScreen.push_back(c);
    }
    DrawCamerasOnto({0, W().pixelWidth, W().pixelHeight}, onScreen);
    SDL_GL_SwapWindow(W().window);
}

} // namespace Mirrowen::Engine
