// A choice among a list of texts, stepped through with two arrows: the overlay's drop-down list.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"

namespace Mirrowen::Engine {
class Button;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

class AutoTestChoice : public Engine::Behaviour {
public:
    Ref<Engine::Text> label; // shows the chosen option
    Ref<Engine::Button> previous, next;
    std::vector<std::string> options;
    int value = 0;

    // A choice that changed the value, by an arrow or by Choose.
    Engine::Event<int> OnValueChanged;

    void SetOptions(std::vector<std::string> texts);
    // Shows the value without telling anyone.
    void SetValueWithoutNotify(int chosen);
    // Takes the value, wrapping around the options, and tells it when it changed.
    void Choose(int chosen);
    void Show();

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Diagnostics
