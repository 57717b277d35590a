/*
 * Shows and hides the claw machine's prizes, refilling the machine from one list that they all
 * share. Each prize enters itself in that list and hides as it is created. Once the machine and
 * its spawner are found, a single listener is installed for all prizes, and one prize is shown for
 * each toy the spawner has available. After that, each toy put back shows one more. Only prizes
 * already in the list can be shown.
 */
#include "locations/park/game_room/claw_prize.hpp"

#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/park/game_room/claw_machine.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1ClawMachineItem::WhenCreated() {
    spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    body = GetInChildren<Engine::Rigidbody2D>(true);
    collider = GetInChildren<Engine::Collider2D>(true);
    items.push_back(Ref<MWCBrisko1ClawMachineItem>(this));
    Disable();
    // The place is taken here, after Disable has made the body static, and is where Reset and
    // EnableRandomDisabled put the prize back. With startPositionAsDefault off, the preset
    // defaultPosition stands.
    if (startPositionAsDefault)
        defaultPosition = WorldPosition();
}

void MWCBrisko1ClawMachineItem::WhenStarted() {
    // The pointer is static, so the first prize that finds the machine among its parents finds it
    // for all.
    if (!clawMachine)
        clawMachine = GetInParent<MWCBrisko1ClawMachine>(true);
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance()) {
        game->onBeforeReset.Remove<&MWCBrisko1ClawMachineItem::OnBeforeReset>(this);
        game->onBeforeReset.Add<&MWCBrisko1ClawMachineItem::OnBeforeReset>(this);
    }
    // Without saving no load comes to install the listener.
    if (!Core::MWSharingHooks::sharingEnabled)
        SetSpawnerListener();
}

void MWCBrisko1ClawMachineItem::WhenLoaded() {
    SetSpawnerListener();
}

Ref<Engine::Sprite> MWCBrisko1ClawMachineItem::GetSprite() const {
    return spriteRenderer ? spriteRenderer->GetSprite() : Ref<Engine::Sprite>();
}

// The renderer alone tells whether a prize is in play, so one whose collider is briefly off still
// counts as active.
bool MWCBrisko1ClawMachineItem::IsActive() const {
    return spriteRenderer && spriteRenderer->Enabled();
}

void MWCBrisko1ClawMachineItem::Enable() {
    if (body)
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (collider)
        collider->SetEnabled(true);
    if (spriteRenderer)
        spriteRenderer->SetEnabled(true);
}

void MWCBrisko1ClawMachineItem::Disable() {
    if (body)
        body->SetBodyType(Engine::RigidbodyType2D::Static);
    if (collider)
        collider->SetEnabled(false);
    if (spriteRenderer)
        spriteRenderer->SetEnabled(false);
}

void MWCBrisko1ClawMachineItem::SetRandomSprite() {
    if (!clawMachine || !spriteRenderer)
        return;
    if (Ref<Engine::Sprite> sprite = clawMachine->RandomItemSprite())
        spriteRenderer->SetSprite(sprite);
}

void MWCBrisko1ClawMachineItem::Reset() {
    SetRandomSprite();
    SetWorldPosition(defaultPosition);
}

void MWCBrisko1ClawMachineItem::InvokeReset(float delay) {
    reset = After(*this, delay, &MWCBrisko1ClawMachineItem::Reset);
}

// The prize falls free of the opening hooks.
void MWCBrisko1ClawMachineItem::DisableColliderTemporaly() {
    if (collider)
        collider->SetEnabled(false);
    colliderBack = After(*this, COLLIDER_OFF_TIME, &MWCBrisko1ClawMachineItem::EnableCollider);
}

void MWCBrisko1ClawMachineItem::EnableCollider() {
    if (collider)
        collider->SetEnabled(true);
}

// Each toy that goes back into the chute's spawner brings one hidden prize back into the machine.
void MWCBrisko1ClawMachineItem::SetSpawnerListener() {
    // The flag is set only once machine and spawner are both there, so a call that comes too early
    // changes nothing and a later one can still succeed.
    if (isListeningSpawner || !clawMachine)
        return;
    Ref<Core::MWClickSpawner> spawner = clawMachine->Spawner();
    if (!spawner)
        return;
    isListeningSpawner = true;
    spawner->OnDraggableAdded.Add(&MWCBrisko1ClawMachineItem::OnSpawnerTookBack);
    // With 3 toys available and 5 hidden prizes, the first 3 in creation order appear.
    for (int i = 0; i < spawner->AvailItemsCount(); ++i)
        EnableRandomDisabled();
}

// Takes the first hidden prize in list order; only its picture is random. It is moved before
// Enable, so its body starts to fall from the default position. With no prize hidden, nothing
// happens.
void MWCBrisko1ClawMachineItem::EnableRandomDisabled() {
    for (const Ref<MWCBrisko1ClawMachineItem>& item : items)
        if (item && !item->IsActive()) {
            item->SetRandomSprite();
            item->SetWorldPosition(item->defaultPosition);
            item->Enable();
            return;
        }
}

MW_REGISTER(MWCBrisko1ClawMachineItem, MWBehaviour) {
    using I = MWCBrisko1ClawMachineItem;
    type.Mark(Engine::TypeMarks::Ignored);
    MW_FIELDS(I, defaultPosition, startPositionAsDefault);
    type.Operation<&I::Reset>("Reset");
    type.Operation<&I::EnableCollider>("EnableCollider");
}

} // namespace Mirrowen::Locations
