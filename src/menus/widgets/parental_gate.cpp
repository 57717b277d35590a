/*
 * Builds the sums of the parental gate and judges the answers. Show stores the action and poses a
 * sum through Equation, which draws its numbers from Randomizer so that none repeats. HandleClick
 * then either runs the stored action and closes, or poses another sum with the action still
 * waiting.
 */
#include "menus/widgets/parental_gate.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(UITextButton, UIClickable, txt, isCorrect);
MW_COMPONENT(UIMathBoard, Engine::Behaviour, txtQuestion, txtBtnAnswers, txtTryAgain, _closeButton);

// --- Randomizer.

Randomizer::Randomizer(int min_, int max_) : min(min_), max(max_), _nrLeft(std::abs(max_ - min_) + 1) {}

int Randomizer::getRandom() {
    if (_nrLeft < 1)
        throw std::runtime_error(
            "You have generated all numbers between min and max, call reset if you want to begin again.(" +
            std::to_string(min) + "," + std::to_string(max) + ")");
    // Rounds a point between the ends to the nearest integer. For 1 to 8, the number 1 comes from
    // 1 to 1.5 but 2 from 1.5 to 2.5, so each end turns up about half as often as an inner number.
    auto draw = [&] {
        const float u = Engine::GameRandom().Range(0.f, 1.f);
        return static_cast<int>(std::nearbyint(u * static_cast<float>(max - min) + static_cast<float>(min)));
    };
    int n = draw();
    // Draws again until the number is new. This ends because the count checked above guarantees
    // that one is still left.
    while (std::find(asked.begin(), asked.end(), n) != asked.end())
        n = draw();
    asked.push_back(n);
    --_nrLeft;
    _lastNumber = n;
    return n;
}

void Randomizer::reset() {
    asked.clear();
    _nrLeft = std::abs(max - min) + 1;
}

// --- NumberRange.

NumberRange::NumberRange(int min_, int max_, std::string name) : nrMin(min_), nrMax(max_), _name(std::move(name)) {
    if (min_ == max_)
        throw std::invalid_argument("Minimum and maximum cannot be equal!");
}

bool NumberRange::verify(int nr, ComparisonMethod m) const {
    switch (m) {
    case ComparisonMethod::EQ_MIN_ONLY:
        return nrMin <= nr && nr < nrMax;
    case ComparisonMethod::EQ_MAX_ONLY:
        return nrMin < nr && nr <= nrMax;
    case ComparisonMethod::EQ_NONE:
        return nrMin < nr && nr < nrMax;
    case ComparisonMethod::EQ:
        return nrMin <= nr && nr <= nrMax;
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw std::invalid_argument("Bad comparison method!");
}

// Ascends whichever end is larger: a range built as 5 and 2 gives 2, 3, 4, 5.
std::vector<int> NumberRange::getArray() const {
    std::vector<int> out;
    for (int i = std::min(nrMin, nrMax); i <= std::max(nrMin, nrMax); ++i)
        out.push_back(i);
    return out;
}

std::string NumberRange::ToString() const {
    return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]";
}

// --- The gate.

void UIMathBoard::WhenStarted() {
    for (const Engine::Ref<UITextButton>& b : txtBtnAnswers)
        if (b)
            b->OnClickThis.Add<&UIMathBoard::HandleClick>(this);
    if (_closeButton)
        _closeButton->OnClick.Add<&UIMathBoard::Hide>(this);
}

void UIMathBoard::Show(std::function<void()> success) {
    _action = std::move(success);
    Equation();
    if (txtTryAgain)
        txtTryAgain->Owner().SetActive(false);
    Owner().SetActive(true);
}

void UIMathBoard::Hide() {
    // Dropping the action means that closing the gate also cancels what it was opened for.
    _action = nullptr;
    Owner().SetActive(false);
}

const std::string& UIMathBoard::Question() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return txtQuestion ? txtQuestion->text : none;
}

void UIMathBoard::Equation() {
    Randomizer terms(1, 8);
    const int a = terms.getRandom();
    int c = terms.getRandom();
    // Keeps the sum to one digit. A fitting term always remains: after 8 only 1 fits, and it has
    // not been drawn. For example, 5 then 6 makes 11, so 6 is dropped, and 3 gives 8.
    while (a + c > 9)
        c = terms.getRandom();
    const int s = a + c;
    Randomizer wrong(1, 8);
    int d = wrong.getRandom();
    while (d == s)
        d = wrong.getRandom();
    int e = wrong.getRandom();
    while (e == s || e == d)
        e = wrong.getRandom();
    const int answers[3] = {s, d, e};
    wrong.reset();
    // Drawing 0 to 2 without repeats gives each answer a different button, in random order.
    Randomizer buttons(0, 2);
    for (int i = 0; i < 3; ++i) {
        const int g = buttons.getRandom();
        if (g >= static_cast<int>(txtBtnAnswers.size()) || !txtBtnAnswers[static_cast<std::size_t>(g)])
            continue;
        UITextButton& b = *txtBtnAnswers[static_cast<std::size_t>(g)];
        if (b.txt)
            b.txt->text = std::to_string(answers[i]);
        // Written for each button filled, so the mark left by the previous sum is cleared. Only
        // the first answer, the true sum, sets it.
        b.isCorrect = i == 0;
    }
    if (txtQuestion)
        txtQuestion->text = std::to_string(a) + "+" + std::to_string(c) + " = ?";
}

void UIMathBoard::HandleClick(Engine::Ref<UIClickable> clicked) {
    auto* button = dynamic_cast<UITextButton*>(clicked.Get());
    // An answer button needs "answer" in its uniqueID, or its clicks are ignored here.
    if (!button || button->uniqueID.find("answer") == std::string::npos)
        return;
    if (button->isCorrect) {
        // The action is taken out of the field before it runs, so it cannot be run a second time
        // from there.
        std::function<void()> action = std::move(_action);
        _action = nullptr;
        if (action)
            action();
        Hide();
    } else {
        if (txtTryAgain)
            txtTryAgain->Owner().SetActive(true);
        Equation();
    }
}

} // namespace Mirrowen::Menus
