/*
 * Lifts a doll when the pair lands in its shoes socket and moves it along the floor after a
 * landing. Receiving the pair hooks four events of the doll's draggable: drags record the
 * direction, a drop or placement on ground leads to Land, and a press ends the roll. Land stores
 * the floor and starts Roll, which tests floor, room and camera before each frame's step. Removal
 * undoes the collider shift and the subscriptions while _character and _charDraggable are still
 * set.
 */
#include "extensions/wearables/rollerblades.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/toys/floor_roll.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr const char* BladesShoesTag = "Default\\CharShoes";
constexpr const char* BladesRollName = "roll";

Ref<Engine::Collider2D> BladesSupportOf(const Ref<Core::MWDraggableObject>& d) {
    const Ref<Core::MWPhysics> physics = d ? d->Physics() : Ref<Core::MWPhysics>();
    return physics ? physics->SupportCollider() : Ref<Engine::Collider2D>();
}

// Up by dy, on depth 0.
void RaiseWearer(Core::MWBehaviour& b, float dy) {
    const Vec3 p = b.WorldPosition3();
    b.GetTransform().SetPosition({p.x, p.y + dy, 0});
}

} // namespace

bool MWERollerblades::IsRolling() const {
    return rolling.IsRunning();
}

void MWERollerblades::WhenCreated() {
    MWEShoes::WhenCreated();
    _draggable = Get<Core::MWDraggableObject>();
    if (rollSound)
        _audio = BorrowSound(*this, rollSound, {.keep = true, .at = this});
    if (_audio)
        _audio->SetLoop(true);
}

// Mirrors the four Add calls in OnOverSocketRecieve; a handler added there but not removed here
// would keep firing for a doll that has taken the pair off.
void MWERollerblades::Unsubscribe() {
    if (!_charDraggable)
        return;
    _charDraggable->OnPointerDown.Remove<&MWERollerblades::CharacterDown>(this);
    _charDraggable->OnGroundDroped.Remove<&MWERollerblades::CharacterDropped>(this);
    _charDraggable->OnGroundPlaced.Remove<&MWERollerblades::CharacterPlaced>(this);
    _charDraggable->OnPointerDrag.Remove<&MWERollerblades::CharacterDragged>(this);
}

void MWERollerblades::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Not the shoes' own: a worn pair stays on the feet while the doll is picked up by it.
    StopRolling();
}

void MWERollerblades::CharacterDown() {
    StopRolling();
}

void MWERollerblades::StopRolling() {
    Engine::StopRoutine(*this, BladesRollName);
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

void MWERollerblades::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWEShoes::OnOverSocketRecieve(sender, socket);
    if (!socket || socket->socketTag.name != BladesShoesTag)
        return;
    const Ref<MWECharacterController> character = socket->GetInParent<MWECharacterController>(true);
    // A repeat for the doll already wearing the pair stops here; going on would save the shifted
    // offset as the original and lift the doll a second time.
    if (!character || character == _character)
        return;
    Unsubscribe();
    _character = character;
    _charDraggable = character->Get<Core::MWDraggableObject>();
    if (_charDraggable) {
        _charDraggable->OnPointerDown.Add<&MWERollerblades::CharacterDown>(this);
        _charDraggable->OnGroundDroped.Add<&MWERollerblades::CharacterDropped>(this);
        _charDraggable->OnGroundPlaced.Add<&MWERollerblades::CharacterPlaced>(this);
        _charDraggable->OnPointerDrag.Add<&MWERollerblades::CharacterDragged>(this);
    }
    _previousPosition = WorldPosition();
    // The offset is saved before it changes, as removal restores it. At scale 1 the lift and the
    // lowered offset cancel out for the collider: with 0.15 and an offset of 0.5, the doll rises
    // 0.15 and the offset becomes 0.35.
    if (const Ref<Engine::Collider2D> support = BladesSupportOf(_charDraggable)) {
        _originalCharYOffset = support->Offset().y;
        RaiseWearer(*character, supportColliderOffset);
        support->SetOffset({support->Offset().x, _originalCharYOffset - supportColliderOffset});
    }
}

void MWERollerblades::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != BladesShoesTag || !_character)
        return;
    // Up, not down: the doll is left where its wheels held it.
    RaiseWearer(*_character, supportColliderOffset);
    if (const Ref<Engine::Collider2D> support = BladesSupportOf(_charDraggable))
        support->SetOffset({support->Offset().x, _originalCharYOffset});
    // Unsubscribe works through _charDraggable, so both references are cleared only after it.
    Unsubscribe();
    _character = {};
    _charDraggable = {};
    StopRolling();
}

void MWERollerblades::CharacterDragged() {
    const Vec2 here = WorldPosition();
    // Shorter moves leave _previousPosition alone, so a slow drag adds up until it counts. From x
    // 2.0, a move to 1.95 is ignored, and 1.88 then gives 0.12 and turns the roll left.
    if ((here - _previousPosition).Magnitude() < 0.1f)
        return;
    _goingLeft = here.x < _previousPosition.x;
    _previousPosition = here;
    if (_audio)
        _audio->Stop();
}

void MWERollerblades::CharacterDropped(const Engine::Collision2D& collision) {
    Land(collision.collider);
}

void MWERollerblades::CharacterPlaced(Ref<Engine::Collider2D> floor) {
    Land(floor);
}

void MWERollerblades::Land(Ref<Engine::Collider2D> floor) {
    if (!_character)
        return;
    _collider = floor;
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    rolling = Engine::StartRoutine(*this, Roll(), BladesRollName);
}

// Room and camera limits apply only while the pair is worn. The room limit is compared with the
// blades' own x and skipped when no room is known; the floor test comes last and takes the drag
// direction into account.
bool MWERollerblades::IsOnCollider() {
    const float x = WorldPositionX();
    if (_character) {
        const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
        const float blades = _draggable ? _draggable->WorldPositionX() : x;
        if ((room && blades >= room->rightLimit) || !FloorRoll::InsideCamera(x, cameraLimitOffset))
            return false;
    }
    return FloorRoll::IsOnFloor(_collider, WorldPosition(), _goingLeft, stoppingOffset);
}

Engine::Routine MWERollerblades::Roll() {
    if (!_collider)
        co_return;
    while (true) {
        if (!IsOnCollider() || !_character) {
            if (_audio)
                _audio->Stop();
            co_return;
        }
        FloorRoll::Step(_character->GetTransform(), _goingLeft, rollDistance, speed);
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWERollerblades, MWEShoes) {
    MW_FIELDS(MWERollerblades, rollDistance, speed, supportColliderOffset, rollSound, stoppingOffset,
              cameraLimitOffset);
}

} // namespace Mirrowen::Extensions
