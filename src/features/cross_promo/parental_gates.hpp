// The two gates a grown-up passes before a link leaves the game. The sum gate asks for the sum of two one-digit
// numbers among nine number buttons; a few wrong taps are forgiven with a red flash. The birth-year gate asks for
// the year of birth on a keypad and opens for an age from 18 to 100; a wrong year empties the slots after a moment.
// Their look, buttons and sounds are set in their templates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "features/behaviour.hpp"
#include "features/cross_promo/parental_view.hpp"

namespace Mirrowen::Engine {
class Animator;
class Button;
class Text;
class Image;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class ParentalGate : public ParentalGateBase {
public:
    std::vector<Engine::Ref<Engine::Button>> _buttons;   // the button at i stands for i + 1
    std::vector<Engine::Ref<Engine::Text>> _numberTexts; // the two addends
    Engine::Ref<Engine::Button> _closeButton;
    std::int32_t allowedMistakes = 2;
    std::int32_t sum = 0;

    Engine::Task<bool> ShowAsync(Engine::CancellationToken cancel) override;
    void ClickedNumber(int index);
    void ClickedText(std::string_view index);
    void CloseParentalGate();
    // Draws a new sum of 2 to 9: the first addend 1 to 8, the second up to 9 less the first.
    void MathOperation();
    // Whether the gate is decided, and how (tests).
    std::optional<bool> Decided() const;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(ParentalGate);
    Routine Flash(Engine::Ref<Engine::Image> image);
    std::vector<std::int32_t> _numbers;
    std::vector<RoutineSlot> flashes_;
};

class ParentalGateBirthYear : public ParentalGateBase {
public:
    struct AnswerObject {
        Engine::Ref<Engine::Text> answerText;
    };
    // The whole view's motions: "StartClosing" as it goes, passed or closed, "StartWrong" on a wrong year, "Reset"
    // once the slots are empty again.
    Engine::Ref<Engine::Animator> _parentalAnimator;
    Engine::Ref<Engine::Button> _clearButton;
    Engine::Ref<Engine::Button> _closeButton;
    std::vector<Engine::Ref<Engine::Button>> _clickableButtons; // the button at i enters the digit i
    std::vector<AnswerObject> _answerObjects;                   // the four slots, left to right
    Engine::Ref<Engine::AudioClip> _mainAudio, _errorAudio, _clickAudio, _deleteAudio, _closeAudio;

    Engine::Task<bool> ShowAsync(Engine::CancellationToken cancel) override;
    void ClickedNumber(int digit);
    void ClickedText(std::string_view digit);
    void ClearLastEnteredNumber();
    void CloseParentalGate();
    // The slots read as a year; 0 when they do not read as one.
    int GetAge() const;
    int Position() const { return _answerCurrentPosition; }

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(ParentalGateBirthYear);
    Routine Check();
    Routine Closing();
    void SetKeypad(bool interactable);
    void Trigger(const char* name);
    std::int32_t _answerCurrentPosition = 0;
    bool _answeredCorrectly = false;
    bool closing_ = false;
    RoutineSlot step_;
};

} // namespace Mirrowen::Features
