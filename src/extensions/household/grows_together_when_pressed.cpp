/*
 * Puts the items at one end of their scale range at the start, and on a press tweens them all to
 * the other end while a looping sound plays. The end of one tween leads to Done, which stops the
 * sound and lets presses in again.
 */
#include "extensions/household/grows_together_when_pressed.hpp"

#include "engine/log/log.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Extensions {

void MWEObjectsScaler::WhenStarted() {
    _isAtMinScale = startScale == StartScale::Min;
    for (const ItemInfo& i : items)
        if (i.item) {
            const Vec2 s = _isAtMinScale ? i.initialScale : i.finalScale;
            i.item->SetLocalScale({s.x, s.y, 0});
        }
    if (animationSound) {
        _curtainAudioController = BorrowSound(*this, animationSound, {.keep = true, .at = this});
        if (_curtainAudioController)
            _curtainAudioController->SetLoop(true);
    }
}

void MWEObjectsScaler::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (_isAnimationInProgress)
        return;
    _isAnimationInProgress = true;
    bool first = true;
    for (const ItemInfo& i : items) {
        if (!i.item)
            continue;
        const Vec2 to = _isAtMinScale ? i.finalScale : i.initialScale;
        Engine::LogInfo("Scale to ({}, {})", to.x, to.y);
        Engine::Tween t = Engine::Tween::Scale(i.item->Owner(), {to.x, to.y, 0}, duration).Local();
        // All items share the duration and end together: one of them reports the end.
        if (first)
            t.OnComplete([this] { Done(); });
        first = false;
    }
    // first is still true here only if no item was set. No tween will then call Done, so the flag
    // is cleared at once, or later presses would be ignored for good.
    if (first)
        _isAnimationInProgress = false;
    // Turned over at the press, not at the end: with startScale Min the first press heads for
    // finalScale and AtMinScale() is false from then on, even while the items still move.
    _isAtMinScale = !_isAtMinScale;
    if (_curtainAudioController)
        _curtainAudioController->Play();
}

void MWEObjectsScaler::Done() {
    _isAnimationInProgress = false;
    if (_curtainAudioController)
        _curtainAudioController->Stop();
}

// The tweens run on the items, which outlive the scaler; their end would call back into it.
void MWEObjectsScaler::WhenDestroyed() {
    for (const ItemInfo& i : items)
        if (i.item)
            Engine::Tween::Stop(i.item->Owner());
}

MW_ENUM(MWEObjectsScaler::StartScale, Min, Max);
MW_REGISTER(MWEObjectsScaler::ItemInfo, Engine::NoBase) {
    MW_FIELDS(MWEObjectsScaler::ItemInfo, item, initialScale, finalScale);
}
MW_COMPONENT(MWEObjectsScaler, MWInteractive, items, duration, startScale, animationSound);

} // namespace Mirrowen::Extensions
