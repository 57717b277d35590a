// A one-line text field: a tap gives it the keyboard (the desktop's on-screen keyboard where the desktop has one),
// typed text and backspaces go to the field that has it, and its text shows on its text widget. Every change of the
// text, typed or set from code, raises OnValueChanged with the new text.
//
//   name.OnValueChanged.Add<&Editor::NameChanged>(this);
//   name.SetText("User417");
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Engine {

class TextField : public Behaviour, public PointerClickHandler {
public:
    std::string text;
    Ref<Text> textComponent; // shows the text; none: the text widget on the field's own object
    int characterLimit = 0;  // in characters (code points); 0: no limit
    bool interactable = true;
    Event<std::string> OnValueChanged;

    // Sets the text (cut to the limit) and raises the change when it differs.
    void SetText(std::string value);
    // The field that has the keyboard, if any.
    static Ref<TextField> Focused();
    void Focus();
    void Blur();
    bool IsFocused() const;

    // What the window (or a test, or the driver) sends to the focused field.
    static void Type(std::string_view utf8);
    static void Backspace();
    // The desktop's keyboard is shown (true) or put away (false) through this; set by the window.
    static std::function<void(bool show)>& KeyboardHook();

    void WhenPointerClick(const PointerEventData& e) override;

protected:
    void WhenStarted() override { Show(); }
    void WhenDisabled() override;

private:
    void Show();
};

} // namespace Mirrowen::Engine
