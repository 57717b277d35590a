// The gate an adult passes before the game leaves the play for something meant for adults: a small sum and three
// answer buttons, one of them right. A wrong answer shows the try-again hint and a new sum; the right one runs the
// action the gate was shown with, once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Engine {
class Text;
}

namespace Mirrowen::Menus {

// Integers from a range, inclusive at both ends, none drawn twice until reset.
class Randomizer {
public:
    Randomizer(int min, int max);
    // Throws std::runtime_error once every number of the range has been drawn.
    int getRandom();
    void reset();
    int LastNumber() const { return _lastNumber; }

private:
    int min, max;
    int _nrLeft;
    int _lastNumber = -999999;
    std::vector<int> asked;
};

// An integer range of the kit; a range with equal ends is refused.
class NumberRange {
public:
    enum class ComparisonMethod : std::int32_t { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

    NumberRange() : NumberRange(0, 1, "unnamed") {}
    NumberRange(int min, int max) : NumberRange(min, max, "unnamed") {}
    NumberRange(int min, int max, std::string name);

    int min() const { return nrMin; }
    int max() const { return nrMax; }
    const std::string& name() const { return _name; }
    bool verify(int nr) const { return nrMin <= nr && nr <= nrMax; }
    bool verify(int nr, ComparisonMethod m) const;
    std::vector<int> getArray() const;
    std::string ToString() const;

private:
    int nrMin = 0, nrMax = 1;
    std::string _name = "unnamed";
};

class UITextButton : public UIClickable {
public:
    Engine::Ref<Engine::Text> txt; // the shown number
    bool isCorrect = false;

private:
    MW_REFLECTED(UITextButton);
};

class UIMathBoard : public Engine::Behaviour, public ICanHide {
public:
    Engine::Ref<Engine::Text> txtQuestion;
    std::vector<Engine::Ref<UITextButton>> txtBtnAnswers; // three
    Engine::Ref<Engine::Text> txtTryAgain;
    Engine::Ref<UIClickable> _closeButton;

    // Poses a new sum and opens the gate; a second Show replaces the action.
    void Show(std::function<void()> success);
    // Closes without success.
    void Hide() override;
    const std::string& Question() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UIMathBoard);
    void Equation();
    void HandleClick(Engine::Ref<UIClickable> clicked);
    std::function<void()> _action;
};

} // namespace Mirrowen::Menus
