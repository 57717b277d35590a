/*
 * Turns a round's score into a number of tickets, plays the display for it and later hands out one
 * ticket carrying that number. The count is recorded when the animation is played and is spent by
 * GivePrize, which moves a ticket from the holder socket to the output socket. The display has two
 * kinds of motion: scale steps that start one another by index, and swings that pass through Ping,
 * Pong and Rest until their loops are used up.
 */
#include "locations/park/arcade/prize.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/park/arcade/ticket.hpp"

namespace Mirrowen::Locations {

namespace {

// Changes the tween it is given and returns that same one; none leaves it as it was.
Engine::Tween& Repeating(Engine::Tween& tween, PrizeLoopType loop) {
    if (loop == PrizeLoopType::loop)
        tween.Loop();
    else if (loop == PrizeLoopType::pingPong)
        tween.PingPong();
    return tween;
}

} // namespace

void SetActiveItem::SetActive() const {
    if (targetObject)
        targetObject->SetActive(value);
}

// The first wave starts before the ticket flags are set, so they reach only steps that start
// afterwards. With ticketCount 2 and four pictures, steps aimed at pictures 0 and 1 get
// setActiveOnStart true, those at 2 and 3 false. Scale only switches things on; hiding a picture
// again takes an entry in activeTargets.
void MWCBrisko1GamePrizeAnimation::PlayPrizeAnimation(int ticketCount) {
    for (int i = 0; i < static_cast<int>(scaleTo.size()); ++i)
        if (scaleTo[i].isActive)
            Scale(i);
    for (int i = 0; i < static_cast<int>(rotateTo.size()); ++i)
        if (rotateTo[i].isActive)
            Engine::StartRoutine(*this, Swing(i));
    for (const SetActiveItem& item : activeTargets)
        item.SetActive();
    // The tickets won show in the steps that start later, chained to these, and in the next play.
    for (PrizeAnimation& step : scaleTo)
        for (int j = 0; j < static_cast<int>(tickets.size()); ++j)
            if (step.targetObject && tickets[j] && step.targetObject.Get() == tickets[j].Get())
                step.setActiveOnStart = j < ticketCount;
}

void MWCBrisko1GamePrizeAnimation::Scale(int index) {
    if (index < 0 || index >= static_cast<int>(scaleTo.size()))
        return;
    const PrizeAnimation& step = scaleTo[index];
    // The sound comes before the target test, so a step without a target can still be heard,
    // though it starts no further step.
    Core::PlayOnce(*this, step.sound, {.delay = step.delay});
    if (!step.targetObject)
        return;
    Engine::SceneObject& target = *step.targetObject;
    // Shrunk to nothing at once, not after the delay, so the thing stays unseen while it waits and
    // has no size yet when it is switched on below.
    target.GetTransform().SetLocalScale({0, 0, 0});
    Engine::Tween tween =
        Engine::Tween::Scale(target, step.value, step.time).Local().Delay(step.delay).Ease(step.easetype);
    Repeating(tween, step.looptype);
    Ref<MWCBrisko1GamePrizeAnimation> self(this);
    // An index outside the list, such as the default -1, chains nothing.
    if (const int next = step.onStartScaleToIndex; next >= 0 && next < static_cast<int>(scaleTo.size()))
        tween.OnStart([self, next] {
            if (self)
                self->Scale(next);
        });
    if (const int next = step.onCompleteScaleToIndex; next >= 0 && next < static_cast<int>(scaleTo.size()))
        tween.OnComplete([self, next] {
            if (self)
                self->Scale(next);
        });
    if (step.setActiveOnStart)
        target.SetActive(true);
}

Routine MWCBrisko1GamePrizeAnimation::Swing(int index) {
    co_await Seconds(rotateTo[index].delay);
    // The list may have become shorter during the wait, so the index is tested again.
    if (index >= static_cast<int>(rotateTo.size()))
        co_return;
    // Cleared for each play; otherwise a second play would find its loops already used up.
    rotateTo[index].currentLoopCount = 0;
    Ping(index);
}

Engine::Tween MWCBrisko1GamePrizeAnimation::TurnTo(const PrizeLoopAnimation& step, Vec3 angles) const {
    // The target is used without a test, so callers check it first.
    Engine::Tween tween = Engine::Tween::Turn(*step.targetObject, angles, step.time).Local().Ease(step.easetype);
    return Repeating(tween, step.looptype);
}

void MWCBrisko1GamePrizeAnimation::Ping(int index) {
    PrizeLoopAnimation& step = rotateTo[index];
    // With loopCount 2, Ping counts 1, Rest sees 1 < 2 and calls Ping again, which counts 2, and
    // the next Rest turns the thing back to 0. With loopCount 0 the count of 1 is already too high
    // and nothing swings.
    if (++step.currentLoopCount > step.loopCount || !step.targetObject)
        return;
    Ref<MWCBrisko1GamePrizeAnimation> self(this);
    TurnTo(step, step.value).OnComplete([self, index] {
        if (self && index < static_cast<int>(self->rotateTo.size()))
            self->Pong(index);
    });
}

void MWCBrisko1GamePrizeAnimation::Pong(int index) {
    PrizeLoopAnimation& step = rotateTo[index];
    if (!step.targetObject)
        return;
    Ref<MWCBrisko1GamePrizeAnimation> self(this);
    // The way back goes past the middle: a value of 15 degrees swings to -15.
    TurnTo(step, step.value * -1.f).OnComplete([self, index] {
        if (self && index < static_cast<int>(self->rotateTo.size()))
            self->Rest(index);
    });
}

void MWCBrisko1GamePrizeAnimation::Rest(int index) {
    PrizeLoopAnimation& step = rotateTo[index];
    if (step.currentLoopCount < step.loopCount)
        Ping(index);
    else if (step.targetObject)
        TurnTo(step, {0, 0, 0});
}

bool MWCBrisko1GamePrizeGiveAway::GivePrize(int value) {
    Ref<MWSocket> holder = rTicketHolder.GetTarget<MWSocket>();
    Ref<MWSocket> output = rTicketOutput.GetTarget<MWSocket>();
    if (!holder || holder->Count() == 0 || !output)
        return false;
    Ref<MWDraggableObject> ticket = holder->Owner().GetInChildren<MWDraggableObject>(true);
    // The value is written while the ticket is still in the holder, so a failure here leaves it in
    // its place.
    if (!ticket || !MWCBrisko1GameTicket::TrySetTicketValue(*ticket, value))
        return false;
    holder->Remove(*ticket);
    if (output->Receive(*ticket))
        return true;
    // If the output refuses the ticket it is offered back to the holder, and false tells the
    // caller that nothing was paid.
    holder->Receive(*ticket);
    return false;
}

Ref<MWCBrisko1GamePrizeGiveAway> MWCBrisko1GamePrize::GiveAway() {
    // Looked up on first use and kept; it can still be empty, so callers test it.
    if (!giveaway)
        giveaway = GetInChildren<MWCBrisko1GamePrizeGiveAway>(true);
    return giveaway;
}

int MWCBrisko1GamePrize::GetPrizeTicketCount(int score) const {
    // Searching from the top finds the highest level reached, which relies on the ascending order:
    // with levels 10, 20 and 30, a score of 25 stops at index 1 and gives 2. Below 10, or with no
    // levels, the result is 0.
    for (int i = static_cast<int>(scoreLevels.size()) - 1; i >= 0; --i)
        if (score >= scoreLevels[i])
            return i + 1;
    return 0;
}

void MWCBrisko1GamePrize::PlayAnimation(int score) {
    // The tickets won count whether or not the machine has a display to show them on.
    ticketCount = GetPrizeTicketCount(score);
    if (animat)
        animat->PlayPrizeAnimation(ticketCount);
}

// If no ticket could be handed out the count stays, so a later call can try again.
void MWCBrisko1GamePrize::GivePrize() {
    // A round pays once: the count is cleared with the ticket that carries it.
    if (Ref<MWCBrisko1GamePrizeGiveAway> away = GiveAway(); away && away->GivePrize(ticketCount))
        ticketCount = 0;
}

MW_ENUM(PrizeLoopType, none, loop, pingPong);
MW_STRUCT(PrizeAnimation, isActive, setActiveOnStart, targetObject, value, delay, time, easetype, looptype,
          onStartScaleToIndex, onCompleteScaleToIndex, sound);
// The base is named here, so only the two added fields are listed.
MW_REGISTER(PrizeLoopAnimation, PrizeAnimation) {
    MW_FIELDS(PrizeLoopAnimation, loopCount, currentLoopCount);
}
MW_STRUCT(SetActiveItem, targetObject, value);
MW_COMPONENT(MWCBrisko1GamePrizeAnimation, Engine::Behaviour, activeTargets, scaleTo, rotateTo, tickets);
MW_COMPONENT(MWCBrisko1GamePrizeGiveAway, MWBehaviour, rTicketHolder, rTicketOutput);
MW_COMPONENT(MWCBrisko1GamePrize, MWBehaviour, animat, giveaway, scoreLevels, ticketCount);

} // namespace Mirrowen::Locations
