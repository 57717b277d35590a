/*
 * Steps a value around a list of texts. Both arrows go through Choose, which wraps the index,
 * redraws the label and raises the change event; the other setters only store and redraw.
 */
#include "diagnostics/choice.hpp"

#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(AutoTestChoice, Engine::Behaviour, label, previous, next, options, value);

void AutoTestChoice::WhenStarted() {
    if (previous)
        previous->OnClick.Add(this, [this] { Choose(value - 1); });
    if (next)
        next->OnClick.Add(this, [this] { Choose(value + 1); });
    Show();
}

void AutoTestChoice::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Show();
}

void AutoTestChoice::SetValueWithoutNotify(int chosen) {
    value = chosen;
    Show();
}

void AutoTestChoice::Choose(int chosen) {
    const int count = static_cast<int>(options.size());
    if (count == 0)
        return;
    // In C++ % keeps the sign, hence the added count: with 4 options, -1 becomes 3 and 4 becomes
    // 0.
    chosen = ((chosen % count) + count) % count;
    if (chosen == value)
        return;
    value = chosen;
    Show();
    OnValueChanged.Raise(value);
}

void AutoTestChoice::Show() {
    if (label)
        label->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

} // namespace Mirrowen::Diagnostics
