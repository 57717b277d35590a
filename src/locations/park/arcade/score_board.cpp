/*
 * Writes a signed value on a label, reads it back from that text when the flight ends and hands it
 * to the counter's own Add, so the label itself carries the amount. Add is virtual and runs on
 * arrival, so the counter's state at that moment decides: points with a game set need it to be
 * playing, and the clock must be running. A count-down routine drives the clock, and its end and
 * StopTimer both raise onTimerFinish.
 */
#include "locations/park/arcade/score_board.hpp"

#include <charconv>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "engine/tween/tween.hpp"
#include "locations/park/arcade/arcade_game.hpp"

namespace Mirrowen::Locations {

namespace {

// What a label says it carries: its number without the plus signs around it; 0 when it says no number.
int ValueOnLabel(const Engine::SceneObject& label) {
    Ref<Engine::WorldText> text = label.GetInChildren<Engine::WorldText>(true);
    if (!text)
        return 0;
    std::string_view digits = text->text;
    // from_chars reads a minus but no plus, so the plus signs go first: "+5" gives 5 and "-3"
    // gives -3.
    while (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '+')
        digits.remove_suffix(1);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Seconds as the clock shows them: whole seconds without a point, others as short as they go.
std::string SecondsText(float seconds) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    return std::string(digits, end);
}

} // namespace

void MWCBrisko1Transaction::Add(int value, Vec3 moveFrom) {
    if (!transactionPrefab) {
        Add(value);
        return;
    }
    Engine::SceneObject* label = Engine::SceneObject::Instantiate(
        *transactionPrefab, transactionInstanceParent ? transactionInstanceParent.Get() : &GetTransform());
    if (!label) {
        Add(value);
        return;
    }
    label->GetTransform().SetPosition(moveFrom);
    label->SetActive(true);
    if (Ref<Engine::WorldText> text = label->GetInChildren<Engine::WorldText>(true)) {
        text->text.clear();
        // to_string brings the sign of a negative number itself: 5 becomes "+5", 0 becomes "+0"
        // and -3 stays "-3". Fly counts what is written here.
        if (value >= 0)
            text->text += '+';
        text->text += std::to_string(value);
        if (useColors)
            text->color = value < 0 ? negativeValueColor : positiveValueColor;
    }
    Engine::StartRoutine(*this, Fly(Ref<Engine::SceneObject>(label)));
}

Routine MWCBrisko1Transaction::Fly(Ref<Engine::SceneObject> label) {
    const float speed = transactionSpeed > 0 ? transactionSpeed : 2;
    co_await Engine::Tween::Move(*label, WorldPosition3(), 1).Speed(speed).Ease(easeType);
    // The label can be gone after either wait; its value is then not counted.
    if (!label)
        co_return;
    co_await Engine::Tween::Scale(*label, {0, 0, 0}, 1).Speed(speed * 2).Ease(easeType);
    if (!label)
        co_return;
    const int value = ValueOnLabel(*label);
    Engine::Destroy(*label);
    Add(value);
}

void MWCBrisko1Points::Add(int value) {
    if (game && !game->IsPlaying())
        return;
    currentPoints += value;
    if (Ref<Engine::WorldText> text = TextField())
        text->text = std::to_string(currentPoints) + afterText;
}

// Unlike Add, this does not ask whether the game is playing, so the score can be cleared between
// rounds.
void MWCBrisko1Points::Reset() {
    currentPoints = 0;
    if (Ref<Engine::WorldText> text = TextField())
        text->text = defaultText;
}

void MWCBrisko1Timer::Add(int value) {
    if (!isTimerRunning)
        return;
    // With 5 seconds left, a value of -8 gives 0, and CountDown ends once its current wait is
    // over.
    currentTime = currentTime + static_cast<float>(value) <= 0 ? 0 : currentTime + static_cast<float>(value);
    Show(SecondsText(currentTime));
}

void MWCBrisko1Timer::StartTimer(float time) {
    if (isTimerRunning)
        return;
    isTimerRunning = true;
    countRoutine.Restart(this, CountDown(time));
}

Routine MWCBrisko1Timer::CountDown(float time) {
    if (textField) {
        currentTime = time;
        Show(SecondsText(currentTime));
        // currentTime is read afresh on each turn, so Add lengthens or shortens the round. The
        // first second comes off before the first wait: from 3, the clock stands at 2, 1 and 0 for
        // a second each, three seconds in all.
        while (currentTime > 0) {
            currentTime -= 1;
            Show(SecondsText(currentTime));
            co_await Seconds(1);
        }
    }
    Show(defaultText);
    isTimerRunning = false;
    onTimerFinish.Raise(Ref<MWBehaviour>(this));
}

void MWCBrisko1Timer::StopTimer() {
    if (!isTimerRunning)
        return;
    // Cleared before the event, so a handler that calls StopTimer again returns at the guard
    // above.
    isTimerRunning = false;
    onTimerFinish.Raise(Ref<MWBehaviour>(this));
    Engine::Tween::Stop(*this, ScaleTween);
    countRoutine.Stop();
    Show(defaultText);
}

void MWCBrisko1Timer::Show(const std::string& text) const {
    if (textField)
        textField->text = text;
}

MW_COMPONENT(MWCBrisko1Transaction, MWBehaviour, transactionPrefab, transactionInstanceParent, easeType,
             transactionSpeed, useColors, positiveValueColor, negativeValueColor);
MW_COMPONENT(MWCBrisko1Points, MWCBrisko1Transaction, textField, defaultText, afterText, game);
MW_COMPONENT(MWCBrisko1Timer, MWCBrisko1Transaction, textField, defaultText);

} // namespace Mirrowen::Locations
