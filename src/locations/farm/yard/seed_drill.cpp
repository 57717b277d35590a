/*
 * Takes a seed packet into a slot and spends its seeds one bed at a time. The socket's events
 * drive the loading: Refuses filters, BeforeReceived starts the shrinking, Received keeps the
 * packet in seedBox and copies its count, and BeforeDiscard gives it up. Pointer events show and
 * hide the previews, and coming over a socket calls AddPlant. The previews stand in
 * MWESeeds::flowerDic, a static table keyed by socket, so they are state shared beyond this one
 * drill.
 */
#include "locations/farm/yard/seed_drill.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_packet.hpp"
#include "extensions/garden/sprout.hpp"

namespace Mirrowen::Locations {

using Extensions::MWESeeds;
using Extensions::MWESprout;

namespace {

// Looks on the socket itself first, then up through its parents, and gives 0 where neither has a
// sorting group. PreviewPlants adds 1, so a bed at order 4 gets its preview at 5.
int SortingOrderOf(const MWSocket& socket) {
    Ref<Engine::SortingGroup> g = socket.Get<Engine::SortingGroup>();
    if (!g)
        g = socket.GetInParent<Engine::SortingGroup>();
    return g ? g->SortingOrder() : 0;
}

// Sprouts whose name ends in " preview" are not counted; otherwise a preview below an empty bed
// would make it look taken, and neither PreviewPlants nor AddPlant would use that bed.
bool HoldsSprout(const MWSocket& socket) {
    for (const Ref<MWESprout>& s : socket.Owner().GetAllInChildren<MWESprout>(true))
        if (s && !s->Owner().Name().ends_with(" preview"))
            return true;
    return false;
}

} // namespace

void MWCSeeder::WhenStarted() {
    if (seedBox)
        if (Ref<MWDraggableObject> d = seedBox->Get<MWDraggableObject>())
            seedBox->SetSprites(d->Sprites());
    _socket = GetInChildren<MWSocket>(true);
    if (!_socket)
        return;
    _socket->OnBeforeReceivedObject.Add<&MWCSeeder::BeforeReceived>(this);
    _socket->OnReceivedObject.Add<&MWCSeeder::Received>(this);
    _socket->OnBeforeDiscardObject.Add<&MWCSeeder::BeforeDiscard>(this);
    _socket->draggableIgnoreInterogations.Add<&MWCSeeder::Refuses>(this);
}

void MWCSeeder::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // The flags are static and outlast this drill; with the second one cleared, the next preview
    // calls MyInit again instead of relying on the table from before.
    MWESeeds::initiateDic = false;
    MWESeeds::hasBeenInitiatedFlowerDic = false;
}

bool MWCSeeder::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable->Get<MWESeeds>();
}

void MWCSeeder::BeforeReceived(Ref<MWDraggableObject> draggable) {
    shrinking.Restart(this, Shrink(draggable));
}

// t climbs by 0.14 a second, but each step starts from the scale already reached, so the shrinking
// compounds: at 60 frames a second the packet is down to about a third after half a second, long
// before t reaches 1 at about seven seconds. The loop also ends if the packet is gone.
Routine MWCSeeder::Shrink(Ref<MWDraggableObject> packet) {
    float t = 0;
    while (t < 1 && packet) {
        t += Engine::DeltaTime() * ShrinkRate;
        Engine::Transform& p = packet->GetTransform();
        p.SetLocalScale(Engine::Lerp(p.LocalScale(), Vec3{0, 0, 0}, std::clamp(t, 0.f, 1.f)));
        co_await NextFrame();
    }
}

void MWCSeeder::Received(Ref<MWDraggableObject> draggable) {
    Ref<MWESeeds> packet = draggable->Get<MWESeeds>();
    if (!packet)
        return;
    // Shrink has to stop before the scale is put back to 1 below, or its next step would make the
    // packet smaller again.
    shrinking.Stop();
    seedBox = packet;
    draggable->Owner().SetActive(false);
    numberOfSeeds = packet->numberOfSeeds;
    draggable->GetTransform().SetLocalScale({1, 1, 1});
}

void MWCSeeder::BeforeDiscard() {
    if (seedBox)
        DestroySeedbox();
}

// seedBox is emptied before DestroyMe, so whatever runs during that call finds the drill without a
// packet, and BeforeDiscard would then do nothing. Received had switched the packet off, so it is
// switched on again before it is given up.
void MWCSeeder::DestroySeedbox() {
    Ref<MWESeeds> packet = seedBox;
    seedBox = {};
    if (!packet)
        return;
    packet->Owner().SetActive(true);
    if (Ref<MWDraggableObject> d = packet->Get<MWDraggableObject>())
        d->DestroyMe();
}

void MWCSeeder::PreviewPlants(bool show) {
    if (!show || !seedBox) {
        for (auto& [socket, preview] : MWESeeds::flowerDic)
            if (preview)
                preview->SetActive(false);
        return;
    }
    auto& sprouts = MWESeeds::Sprouts();
    // Sprouts that are gone are dropped first, because the loop below uses the entries without
    // testing them.
    std::erase_if(sprouts, [](const Ref<MWESprout>& s) { return !s; });
    if (seedBox->flower)
        for (const Ref<MWESprout>& s : sprouts)
            s->SetFlowerSprites(seedBox->flower);
    if (!MWESeeds::hasBeenInitiatedFlowerDic)
        seedBox->MyInit();
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (const Ref<MWSocket>& s : root->GetAllInChildren<MWSocket>()) {
                // A bed that accepts no items counts as undug and gets no preview.
                if (!s || !s->IsActiveAndEnabled() || s->socketTag.name != container.socketTag.name ||
                    HoldsSprout(*s) || s->maxAcceptedItems == 0)
                    continue;
                const auto found = MWESeeds::flowerDic.find(s.Get());
                if (found == MWESeeds::flowerDic.end() || !found->second) {
                    Engine::LogWarning("Flower Socket not Found.");
                    continue;
                }
                Engine::SceneObject& preview = *found->second;
                preview.SetActive(true);
                Ref<Engine::SortingGroup> group = preview.Get<Engine::SortingGroup>();
                (group ? *group : preview.Add<Engine::SortingGroup>()).SetSortingOrder(SortingOrderOf(*s) + 1);
            }
    });
}

// Sows one seed if the bed's tag matches and no sprout is in it; a bed already planted costs no
// seed. With one seed left the count goes from 1 to 0, and the same call then hides the previews
// and gives up the packet, so the drill stands empty until the next Received.
void MWCSeeder::AddPlant(Ref<MWSocket> socket) {
    if (socket->socketTag.name != container.socketTag.name || _isPlanting || !seedBox || numberOfSeeds <= 0)
        return;
    _isPlanting = true;
    if (!HoldsSprout(*socket) && seedBox->plant) {
        SetCollider(false);
        --numberOfSeeds;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*seedBox->plant, &socket->GetTransform());
        copy->SetName(seedBox->plant->Name());
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        if (seedParticle)
            if (Ref<Engine::ParticleSystem> ps = seedParticle->ParticleSystem()) {
                ps->GetTransform().SetLocalEulerAngles({90, 0, 0});
                ps->Play();
            }
        PlayOnce(*this, seedBox->seedingSound, {.at = this});
        if (Ref<MWESprout> sprout = copy->Get<MWESprout>(); sprout && seedBox->flower) {
            sprout->SetFlowerSprites(seedBox->flower);
            if (seedBox->draggableFlower)
                sprout->SetDraggable(seedBox->draggableFlower);
            if (!seedBox->growSprites.empty())
                sprout->SetGrowSprites(seedBox->growSprites);
        }
        SetCollider(true);
        const auto found = MWESeeds::flowerDic.find(socket.Get());
        if (found != MWESeeds::flowerDic.end() && found->second)
            found->second->SetActive(false);
    }
    if (numberOfSeeds < 1) {
        PreviewPlants(false);
        numberOfSeeds = 0;
        DestroySeedbox();
    }
    // The sowing is over: the next bed may be sown.
    _isPlanting = false;
}

void MWCSeeder::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PreviewPlants(true);
}

void MWCSeeder::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    PreviewPlants(false);
}

void MWCSeeder::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    AddPlant(socket);
}

MW_REGISTER(MWCSeeder, MWInteractive) {
    MW_FIELDS(MWCSeeder, container, seedParticle, numberOfSeeds);
    type.Field<&MWCSeeder::seedBox>("seedBox").Private();
}

} // namespace Mirrowen::Locations
