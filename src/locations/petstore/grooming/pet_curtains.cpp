/*
 * Opens and closes a pair of curtains by scaling their width. A tap starts Draw, which blends both
 * curtains from their present scale to the target that _isCurtainOpened selects, and flips that
 * flag once they have arrived. _isAnimationInProgress guards the whole run, and the looping sound
 * is started and stopped around it.
 */
#include "locations/petstore/grooming/pet_curtains.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreCurtainSocket::WhenStarted() {
    // Read from this object's own transform, not from the curtains; Draw gives this height to both
    // of them.
    _initialYScale = GetTransform().LocalScale().y;
    if (_curtains)
        _curtains->OnPointerDown.Add<&MWCPetstoreCurtainSocket::HandleTap>(this);
    if (_curtainAnimationSound) {
        swish = BorrowSound(*this, _curtainAnimationSound, {.at = this});
        if (swish)
            swish->SetLoop(true);
    }
}

void MWCPetstoreCurtainSocket::HandleTap() {
    if (_isAnimationInProgress)
        return;
    drawing.Restart(this, Draw());
}

Routine MWCPetstoreCurtainSocket::Draw() {
    if (swish)
        swish->Play();
    // Set before the first wait, so a tap in a later frame cannot restart Draw with the curtains
    // halfway.
    _isAnimationInProgress = true;
    // The flag still tells the state being left. From closed with the default sizes w is 0.1, so
    // the left curtain goes to 0.1 and the right to -0.1, the minus sign keeping it mirrored.
    const float w = _isCurtainOpened ? _maxScale : _minScale;
    const Vec3 leftFrom = _curtainLeft ? _curtainLeft->GetTransform().LocalScale() : Vec3{};
    const Vec3 rightFrom = _curtainRight ? _curtainRight->GetTransform().LocalScale() : Vec3{};
    const Vec3 leftTo{w, _initialYScale, 1}, rightTo{-w, _initialYScale, 1};
    auto scaleAt = [](const Ref<Engine::SceneObject>& curtain, Vec3 from, Vec3 to, float t) {
        if (curtain)
            curtain->GetTransform().SetLocalScale(from + (to - from) * t);
    };
    // A blend a frame from where they stand: the tap's frame leaves them there, the frame the time is up puts them
    // at their end.
    if (_animationDuration > 0)
        co_await Over(_animationDuration, [&](float t) {
            scaleAt(_curtainLeft, leftFrom, leftTo, t);
            scaleAt(_curtainRight, rightFrom, rightTo, t);
        });
    // With a duration of 0 or less the blend is skipped and these two calls make the whole move.
    scaleAt(_curtainLeft, leftFrom, leftTo, 1);
    scaleAt(_curtainRight, rightFrom, rightTo, 1);
    _isAnimationInProgress = false;
    // Flipped only now, so IsOpened reports the former state while the curtains move.
    _isCurtainOpened = !_isCurtainOpened;
    if (swish)
        swish->Stop();
}

MW_REGISTER(MWCPetstoreCurtainSocket, MWBehaviour) {
    using C = MWCPetstoreCurtainSocket;
    type.Field<&C::_curtains>("_curtains").Private();
    type.Field<&C::_curtainLeft>("_curtainLeft").Private();
    type.Field<&C::_curtainRight>("_curtainRight").Private();
    type.Field<&C::_isCurtainOpened>("_isCurtainOpened").Private();
    type.Field<&C::_maxScale>("_maxScale").Private();
    type.Field<&C::_minScale>("_minScale").Private();
    type.Field<&C::_animationDuration>("_animationDuration").Private();
    type.Field<&C::_curtainAnimationSound>("_curtainAnimationSound").Private();
}

} // namespace Mirrowen::Locations
