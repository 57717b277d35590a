/*
 * Keeps one focused field for the whole program and edits its text by UTF-8 code points. A click
 * focuses a field, Type and Backspace act on whichever field is focused, and both end in SetText,
 * which cuts, stores, shows and then raises the change. Focus and Blur also tell the keyboard hook
 * when one is set.
 */
#include "engine/ui/text_field.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

namespace {

Ref<TextField>& FocusedField() {
    static Ref<TextField> focused;
    return focused;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is two bytes and one
// point.
std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The text cut to at most `limit` code points, never inside one.
std::string CutTo(std::string s, int limit) {
    if (limit <= 0)
        return s;
    std::size_t points = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++points > static_cast<std::size_t>(limit))
            return s.substr(0, i);
    return s;
}

} // namespace

MW_REGISTER(TextField, Behaviour) {
    MW_FIELDS(TextField, text, textComponent, characterLimit, interactable)
    type.Event<&TextField::OnValueChanged>("OnValueChanged");
}

std::function<void(bool)>& TextField::KeyboardHook() {
    static std::function<void(bool)> hook;
    return hook;
}

void TextField::SetText(std::string value) {
    value = CutTo(std::move(value), characterLimit);
    // Compared after the cut: with a limit of 3 and the text "abc", setting "abcd" raises nothing.
    if (value == text)
        return;
    text = std::move(value);
    Show();
    OnValueChanged.Raise(text);
}

void TextField::Show() {
    Ref<Text> shown = textComponent ? textComponent : Get<Text>();
    if (shown)
        shown->text = text;
}

Ref<TextField> TextField::Focused() {
    return FocusedField();
}

void TextField::Focus() {
    FocusedField() = Ref<TextField>(this);
    if (KeyboardHook())
        KeyboardHook()(true);
}

void TextField::Blur() {
    // Only the focused field gives up the focus, so disabling another one leaves the keyboard up.
    if (!IsFocused())
        return;
    FocusedField() = {};
    if (KeyboardHook())
        KeyboardHook()(false);
}

bool TextField::IsFocused() const {
    return FocusedField().Get() == this;
}

void TextField::WhenPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && interactable)
        Focus();
}

void TextField::WhenDisabled() {
    Blur();
}

void TextField::Type(std::string_view utf8) {
    Ref<TextField> field = FocusedField();
    if (!field || !field->IsActiveAndEnabled() || !field->interactable)
        return;
    std::string typed;
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) // no line breaks or other control characters
            typed += c;
    // With the limit already reached the room left is 0, which CutTo takes as no limit; the cut in
    // SetText then keeps the text as it was.
    if (field->characterLimit > 0 &&
        CodePoints(field->text) + CodePoints(typed) > static_cast<std::size_t>(field->characterLimit))
        typed = CutTo(typed, field->characterLimit - static_cast<int>(CodePoints(field->text)));
    if (!typed.empty())
        field->SetText(field->text + typed);
}

void TextField::Backspace() {
    Ref<TextField> field = FocusedField();
    if (!field || !field->IsActiveAndEnabled() || !field->interactable || field->text.empty())
        return;
    std::string s = field->text;
    std::size_t end = s.size() - 1;
    // Steps back to the lead byte so that a whole code point goes: "aé" is 3 bytes and is cut at
    // byte 1.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.erase(end);
    field->SetText(std::move(s));
}

} // namespace Mirrowen::Engine
