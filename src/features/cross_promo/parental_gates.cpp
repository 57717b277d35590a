/*
 * Runs two keypad gates whose answers are awaited by polling. A tap reaches a gate as text through
 * the operation named "ClickedNumber", is turned into a number and changes the gate's state;
 * ShowAsync looks at that state once a frame until it is decided or the wait is cancelled. The sum
 * gate keeps its verdict in _numbers, while the birth-year gate moves through timed routines held
 * in step_, with closing_ shutting out further input once it is on its way out.
 */
#include "features/cross_promo/parental_gates.hpp"

#include <charconv>

#include "engine/animation/animator.hpp"
#include "engine/device/date_time.hpp"
#include "engine/math/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Features {

namespace {

// Each button calls the gate's operation with its own number, as the scene would bind it.
void Bind(const std::vector<Ref<Engine::Button>>& buttons, Engine::SceneObject& gate, const char* operation,
          int first) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) {
            buttons[i]->clickTarget = Ref<Engine::SceneObject>(&gate);
            buttons[i]->clickOperation = operation;
            buttons[i]->clickArgument = std::to_string(static_cast<int>(i) + first);
        }
}

// The whole text has to be an integer: "7" gives 7, while "", "_" and "7a" give -1, which
// ClickedNumber in both gates refuses as out of range.
int Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

void SetText(const Ref<Engine::Text>& text, std::string value) {
    if (text)
        text->text = std::move(value);
}

} // namespace

// --- The sum gate.

void ParentalGate::WhenCreated() {
    Bind(_buttons, Owner(), "ClickedNumber", 0);
    if (_closeButton)
        _closeButton->OnClick.Add<&ParentalGate::CloseParentalGate>(this);
    // ClickedNumber uses a button's index for this list too, so the two must have the same length.
    flashes_.resize(_buttons.size());
    MathOperation();
}

void ParentalGate::MathOperation() {
    const int a = Engine::GameRandom().Range(1, 9);      // 1 to 8
    const int b = Engine::GameRandom().Range(1, 10 - a); // 1 to 9 - a
    if (_numberTexts.size() > 0)
        SetText(_numberTexts[0], std::to_string(a));
    if (_numberTexts.size() > 1)
        SetText(_numberTexts[1], std::to_string(b));
    sum = a + b;
}

void ParentalGate::ClickedNumber(int index) {
    if (index < 0 || index >= static_cast<int>(_buttons.size()) || Decided())
        return;
    _numbers.push_back(index + 1);
    // Decided() turns taps away once there is a verdict, so _numbers was empty and front() is the
    // number just pushed. With a sum of 7 and allowedMistakes at 2, two wrong taps are taken back
    // and a third stays as the verdict; a tap on index 6 pushes 7 and passes.
    if (_numbers.front() != sum && allowedMistakes > 0) {
        _numbers.pop_back();
        if (_buttons[static_cast<std::size_t>(index)])
            if (Ref<Engine::Image> image = _buttons[static_cast<std::size_t>(index)]->Owner().Get<Engine::Image>())
                flashes_[static_cast<std::size_t>(index)].Restart(this, Flash(image));
        --allowedMistakes;
    }
}

Routine ParentalGate::Flash(Ref<Engine::Image> image) {
    // The colour is red at t = 0 and white at t = 1. The image is captured by value because the
    // routine outlives the tap that started it.
    co_await Over(0.5f, [image](float t) {
        if (image)
            image->color = Color(1, t, t, 1);
    });
}

void ParentalGate::ClickedText(std::string_view index) {
    ClickedNumber(Number(index));
}

void ParentalGate::CloseParentalGate() {
    _numbers.assign(1, sum + 1); // never the sum: the wait ends, not passed
}

std::optional<bool> ParentalGate::Decided() const {
    if (_numbers.empty())
        return std::nullopt;
    return _numbers.front() == sum;
}

Engine::Task<bool> ParentalGate::ShowAsync(Engine::CancellationToken cancel) {
    for (;;) {
        // Looked at before the cancellation, so an answer already given still counts when the wait
        // is cancelled in the same frame.
        if (const std::optional<bool> decided = Decided())
            co_return *decided;
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        co_await NextFrame();
    }
}

// --- The birth-year gate.

void ParentalGateBirthYear::WhenCreated() {
    if (_closeButton)
        _closeButton->OnClick.Add<&ParentalGateBirthYear::CloseParentalGate>(this);
    if (_clearButton) {
        _clearButton->OnClick.Add<&ParentalGateBirthYear::ClearLastEnteredNumber>(this);
        _clearButton->Owner().SetActive(!_clickableButtons.empty());
    }
    Bind(_clickableButtons, Owner(), "ClickedNumber", 0);
    for (AnswerObject& slot : _answerObjects)
        SetText(slot.answerText, "_");
}

void ParentalGateBirthYear::ClickedNumber(int digit) {
    if (_answerObjects.empty() || step_.IsRunning() || closing_ || digit < 0 || digit > 9)
        return;
    SetText(_answerObjects[static_cast<std::size_t>(_answerCurrentPosition)].answerText, std::to_string(digit));
    // The position stays on the last slot while Check runs, so it does not pass the end of
    // _answerObjects; Check puts it back to 0 after a wrong year.
    if (_answerCurrentPosition == static_cast<int>(_answerObjects.size()) - 1) {
        step_.Restart(this, Check());
        return;
    }
    PlayOnce(*this, _clickAudio);
    ++_answerCurrentPosition;
}

void ParentalGateBirthYear::ClickedText(std::string_view digit) {
    ClickedNumber(Number(digit));
}

// Slots "1", "9", "8", "5" join to 1985. A slot still at "_" makes Number fail, and its -1 becomes
// 0.
int ParentalGateBirthYear::GetAge() const {
    std::string digits;
    for (const AnswerObject& slot : _answerObjects)
        digits += slot.answerText ? slot.answerText->text : std::string();
    return digits.empty() ? 0 : std::max(Number(digits), 0);
}

Routine ParentalGateBirthYear::Check() {
    // Only calendar years are compared. If the current year is 2030, 2012 gives 18 and passes,
    // 2013 gives 17 and fails, and an unreadable year, taken as 0, gives 2030 and fails on the
    // upper limit.
    const int age = Engine::DateTime::Now().Year() - GetAge();
    if (age >= 18 && age <= 100) {
        // Set before the pause, so that a press on the close button cannot put Closing into step_
        // and lose the pass.
        closing_ = true;
        Trigger("StartClosing");
        co_await Seconds(0.9f);
        // Set after the pause because ShowAsync returns once it sees this, and the view system
        // then destroys the copy, which would cut the closing motion short.
        _answeredCorrectly = true;
        co_return;
    }
    // A wrong year: the keypad rests a moment, then the slots empty. There is no limit on the tries.
    SetKeypad(false);
    Trigger("StartWrong");
    PlayOnce(*this, _errorAudio);
    co_await Seconds(0.4f);
    for (AnswerObject& slot : _answerObjects)
        SetText(slot.answerText, "_");
    Trigger("Reset");
    _answerCurrentPosition = 0;
    SetKeypad(true);
}

void ParentalGateBirthYear::Trigger(const char* name) {
    if (_parentalAnimator)
        _parentalAnimator->SetTrigger(name);
}

void ParentalGateBirthYear::SetKeypad(bool interactable) {
    for (const Ref<Engine::Button>& button : _clickableButtons)
        if (button)
            button->interactable = interactable;
    if (_clearButton)
        _clearButton->interactable = interactable;
}

void ParentalGateBirthYear::ClearLastEnteredNumber() {
    if (_answerCurrentPosition == 0 || step_.IsRunning() || closing_)
        return;
    PlayOnce(*this, _deleteAudio);
    SetText(_answerObjects[static_cast<std::size_t>(_answerCurrentPosition)].answerText, "_");
    // The position marks the next slot to fill, so the last digit is one back: "1 9 _ _" at
    // position 2 becomes "1 _ _ _" at position 1.
    --_answerCurrentPosition;
    SetText(_answerObjects[static_cast<std::size_t>(_answerCurrentPosition)].answerText, "_");
}

void ParentalGateBirthYear::CloseParentalGate() {
    if (closing_)
        return;
    closing_ = true;
    if (_closeButton)
        _closeButton->interactable = false;
    PlayOnce(*this, _closeAudio);
    Trigger("StartClosing");
    step_.Restart(this, Closing());
}

Routine ParentalGateBirthYear::Closing() {
    co_await Seconds(0.9f);
    // Its removal ends the wait, not passed.
    Engine::Destroy(Owner().GetTransform().Root()->Owner());
}

Engine::Task<bool> ParentalGateBirthYear::ShowAsync(Engine::CancellationToken cancel) {
    PlayOnce(*this, _mainAudio);
    for (;;) {
        // This wait has no false result: closing destroys the copy, which cancels the token, and
        // ParentalViewSystem::Show turns the exception into false.
        if (_answeredCorrectly)
            co_return true;
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        co_await NextFrame();
    }
}

MW_REGISTER(ParentalGate, ParentalGateBase) {
    MW_FIELDS(ParentalGate, _buttons, _numberTexts, _closeButton, allowedMistakes, sum);
    // The click's argument is text, so the name that Bind sets leads to ClickedText; the string
    // has to be the same in both places.
    type.Operation<&ParentalGate::ClickedText>("ClickedNumber");
}
MW_STRUCT(ParentalGateBirthYear::AnswerObject, answerText);
MW_REGISTER(ParentalGateBirthYear, ParentalGateBase) {
    MW_FIELDS(ParentalGateBirthYear, _parentalAnimator, _clearButton, _closeButton, _clickableButtons, _answerObjects,
              _mainAudio, _errorAudio, _clickAudio, _deleteAudio, _closeAudio);
    type.Operation<&ParentalGateBirthYear::ClickedText>("ClickedNumber");
}

} // namespace Mirrowen::Features
