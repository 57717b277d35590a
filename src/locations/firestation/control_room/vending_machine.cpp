/*
 * Sells goods from a machine: a click finds its record by the button's identifier, the product
 * leaves its spawner, a ring fills, and the product goes into the tray socket. One drop runs at a
 * time, guarded by isanim; dropping and droppingRing are kept as members so that a save can finish
 * the drop in the routine's stead. Goods found in the tray at the start are shown at half size and
 * grow back when taken out. A separate display type shows a given number of goods with their
 * rings.
 */
#include "locations/firestation/control_room/vending_machine.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* Cutoff = "_Cutoff";

int IdOf(const Engine::SceneObject& o) {
    const Ref<Core::MWIdentifier> id = o.Get<Core::MWIdentifier>();
    return id ? id->ID : 0;
}

// Looks only at the first spawn target and gives the first product under it, or null when the slot
// is empty.
Ref<MWDraggableObject> ProductAt(const Core::MWConstantSpawner& spawner) {
    if (spawner.spawnTargets.empty() || !spawner.spawnTargets.front())
        return {};
    const Engine::Transform& slot = *spawner.spawnTargets.front();
    for (Engine::Transform* child : slot.Children())
        if (Ref<MWDraggableObject> product = child->Owner().GetInChildren<MWDraggableObject>(true))
            return product;
    return {};
}
} // namespace

void MWCFireStationVendingmachine::WhenStarted() {
    // A speed of 0 would keep progress from ever reaching 1, and the drop would never end.
    if (speed == 0)
        speed = 0.5f;
    if (sound)
        aud = BorrowSound(*this, sound, {.at = this});
    if (socket) {
        for (const Ref<MWDraggableObject>& item : socket->DraggablesList())
            if (item)
                item->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        socket->OnRemovedObject.Add<&MWCFireStationVendingmachine::HandleRemove>(this);
    }
    spawners.clear();
    for (const VendingObject& record : buttons) {
        if (record.ring) {
            AddMat(record.ring);
            SetMat(record.ring, 0);
        }
        if (record.click) {
            record.click->OnPointerDown.Add<&MWCFireStationVendingmachine::HandleClick>(this);
            // Keyed by identifier, 0 when the button has none, so buttons need identifiers of
            // their own: a later record with the same one replaces the earlier.
            spawners[IdOf(record.click->Owner())] = record;
        }
    }
}

void MWCFireStationVendingmachine::AddMat(const Ref<Engine::SceneObject>& ring) const {
    if (ring && material)
        if (Ref<Engine::SpriteRenderer> sprite = ring->Get<Engine::SpriteRenderer>())
            sprite->SetSharedMaterial(material);
}

// Drives the cutoff and the alpha with one value held within 0 to 1, so at 0 the ring is fully
// transparent. The cutoff is set on this ring's renderer because the rings share one material.
void MWCFireStationVendingmachine::SetMat(const Ref<Engine::SceneObject>& ring, float value) {
    if (!ring)
        return;
    const Ref<Engine::SpriteRenderer> sprite = ring->Get<Engine::SpriteRenderer>();
    if (!sprite)
        return;
    const float v = std::clamp(value, 0.f, 1.f);
    sprite->Overrides().SetFloat(Engine::PropertyToId(Cutoff), v);
    Color c = sprite->GetColor();
    c.a = v;
    sprite->SetColor(c);
}

void MWCFireStationVendingmachine::HandleRemove(Ref<MWDraggableObject> draggable) {
    draggable->GetTransform().SetLocalScale({1, 1, 1});
}

void MWCFireStationVendingmachine::HandleClick(Ref<MWBehaviour> sender) {
    if (isanim || !sender)
        return;
    const auto found = spawners.find(IdOf(sender->Owner()));
    // An empty slot is turned away here, before any sound or ring starts.
    if (found == spawners.end() || !found->second.spawner || !ProductAt(*found->second.spawner))
        return;
    drop.Restart(this, YStartDrop(found->second));
}

Routine MWCFireStationVendingmachine::YStartDrop(VendingObject record) {
    isanim = true;
    // Picked up and moved out of the slot before the spawner makes the next item; afterwards
    // ProductAt() could find the new one instead.
    dropping = ProductAt(*record.spawner);
    droppingRing = record.ring;
    if (dropping)
        Core::MWUtilities::SetParent(*dropping, &GetTransform());
    record.spawner->GenerateNewItem();
    if (aud)
        aud->Play();
    float progress = 0;
    while (progress < 1) {
        // Speed is the share filled in a second: at 0.5 the ring takes two seconds. The cap makes
        // the last step land on exactly 1.
        progress = std::min(1.f, progress + Engine::DeltaTime() * speed);
        SetMat(record.ring, progress);
        co_await NextFrame();
    }
    if (socket && dropping)
        socket->Receive(*dropping);
    SetMat(record.ring, 0);
    dropping = nullptr;
    isanim = false;
}

// A drop under way lands in the tray before a save.
void MWCFireStationVendingmachine::WhenSaving() {
    if (!drop.IsRunning())
        return;
    // A stopped routine never reaches its own ending, so the steps below repeat it. Were isanim
    // left true, each later click would be ignored.
    drop.Stop();
    if (socket && dropping)
        socket->Receive(*dropping, false, true);
    SetMat(droppingRing, 0);
    dropping = nullptr;
    isanim = false;
}

MW_STRUCT(VendingObject, id, col, click, spawner, ring);

MW_REGISTER(MWCFireStationVendingmachine, MWBehaviour) {
    MW_FIELDS(MWCFireStationVendingmachine, speed, material, buttons, socket, sound)
}

// --- A display of goods.

void MWCVendingObject::Setup(const Ref<Engine::Material>& material, const std::vector<Vec2>& positions) {
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (rings[i]) {
            if (material)
                rings[i]->SetSharedMaterial(material);
            rings[i]->Overrides().SetFloat(Engine::PropertyToId(Cutoff), 0);
        }
        // A position is copied only where both lists reach: with three rings and two positions,
        // the third start position keeps its value.
        if (i < startPos.size() && i < positions.size())
            startPos[i] = positions[i];
    }
}

void MWCVendingObject::SetElements(int count) {
    for (std::size_t i = 0; i < obj.size(); ++i) {
        // Compared as signed numbers, so a negative count hides everything. With a count of 2 and
        // four goods, 0 and 1 show and 2 and 3 do not.
        const bool shown = static_cast<int>(i) < count;
        if (obj[i])
            obj[i]->SetEnabled(shown);
        // There may be fewer rings than goods; each ring shares its item's visibility and goes
        // back to a cutoff of 0.
        if (i < rings.size() && rings[i]) {
            rings[i]->SetEnabled(shown);
            rings[i]->Overrides().SetFloat(Engine::PropertyToId(Cutoff), 0);
        }
    }
}

MW_REGISTER(MWCVendingObject, MWBehaviour) {
    MW_FIELDS(MWCVendingObject, id, col, obj, rings, startPos)
}

} // namespace Mirrowen::Locations
