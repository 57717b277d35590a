/*
 * Adds a tilt, a moving column and a sound to the attaching behaviour of its base class. The
 * base's OnAttach and OnDetach signals drive the column, the sound and the sorting order, while
 * the tilt follows the pointer handlers and Detached. Landing in a socket takes another path:
 * Received stops running tweens and sets the resting pose for that socket.
 */
#include "extensions/household/thermometer.hpp"

#include <limits>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Extensions {

void MWEThermometer::WhenCreated() {
    MWEOnHoverUpAttach::WhenCreated();
    OnAttach.Add<&MWEThermometer::Attached>(this);
    OnDetach.Add<&MWEThermometer::Detached>(this);
}

void MWEThermometer::WhenEnabled() {
    if (!_draggable)
        _draggable = Get<MWDraggableObject>();
    // The listening flag keeps Received hooked just once, however often the object is enabled and
    // disabled.
    if (_draggable && !listening) {
        _draggable->OnOverSocketRecieve.Add<&MWEThermometer::Received>(this);
        listening = true;
    }
}

void MWEThermometer::WhenDisabled() {
    if (_draggable && listening)
        _draggable->OnOverSocketRecieve.Remove<&MWEThermometer::Received>(this);
    listening = false;
}

void MWEThermometer::OnOverHoverUp(Ref<MWBehaviour> sender, Ref<MWHovering> hover) {
    // The base handler goes first because attached is read right after it and must already tell
    // the outcome of this release.
    MWEOnHoverUpAttach::OnOverHoverUp(sender, hover);
    if (attached)
        TurnTo(static_cast<float>(rotateToZ), duration);
}

void MWEThermometer::Attached() {
    if (_draggable) {
        // The order is kept before it is raised to the largest int, so that Detached can put it
        // back.
        _originalSortingOrder = _draggable->SortingOrder();
        _draggable->SetSortingOrder(std::numeric_limits<int>::max());
    }
    if (scaleLiquid)
        Engine::Tween::Scale(*scaleLiquid, {maxScaleX, 1, 1}, duration).Local().Ease(Engine::Ease::Linear);
    PlayTemperature(increaseTempSound);
}

void MWEThermometer::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    if (attached && LocalRotation() != 0)
        TurnTo(0, duration);
    MWEOnHoverUpAttach::OnPointerDown(sender, position);
}

void MWEThermometer::Detached() {
    if (_draggable)
        _draggable->SetSortingOrder(_originalSortingOrder);
    TurnTo(0, duration);
    if (scaleLiquid)
        Engine::Tween::Scale(*scaleLiquid, {minScaleX, 1, 1}, duration).Local().Ease(Engine::Ease::Linear);
    PlayTemperature(decreaseTempSound);
}

void MWEThermometer::Received(Ref<MWSocket> socket) {
    float angle = 0;
    if (socket && _draggable)
        for (const Core::MWSocketTag& t : _draggable->socketTags)
            if (t.socketTag.name == socket->socketTag.name)
                angle = t.rotate;
    // Running tweens must end first, or a column still rising towards maxScaleX would overwrite
    // the resting scale set below.
    Engine::Tween::Stop(Owner());
    if (scaleLiquid) {
        Engine::Tween::Stop(*scaleLiquid);
        scaleLiquid->GetTransform().SetLocalScale({minScaleX, 1, 1});
    }
    TurnTo(angle, 0.001f);
}

void MWEThermometer::PlayTemperature(const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return;
    // A quick pick-up can come while the rising sound still plays; it is cut so the two sounds do
    // not overlap.
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
    _audio = PlayOnce(*this, clip, {.at = this});
}

void MWEThermometer::TurnTo(float degrees, float seconds) {
    Engine::Tween::Turn(Owner(), {0, 0, degrees}, seconds).Local();
}

MW_COMPONENT(MWEThermometer, MWEOnHoverUpAttach, increaseTempSound, decreaseTempSound, scaleLiquid, rotateToZ, duration,
             minScaleX, maxScaleX);

} // namespace Mirrowen::Extensions
