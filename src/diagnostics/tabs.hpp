// The overlay's window: a small button opens it, a cross closes it, and each tab shows its own panel alone.
#pragma once

#include <vector>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

class DiagnosticsTabs : public Engine::Behaviour {
public:
    struct Tab {
        Ref<Engine::Button> button;
        Ref<Engine::SceneObject> panel;
        bool bare = false; // the window's backdrop goes while it shows, to leave the room in view
    };
    Ref<Engine::Button> openButton, closeButton;
    Ref<Engine::SceneObject> window;
    Ref<Engine::Image> backdrop;
    std::vector<Tab> tabs;

    void Open();
    void Close();
    // Shows the panel of tab i and hides the others.
    void Show(std::size_t i);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Diagnostics
