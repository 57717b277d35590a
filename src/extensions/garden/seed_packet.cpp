/*
 * Lets a dragged packet show previews of its plant on the free container sockets and plant a copy
 * in the socket it is dropped on. MyInit builds one hidden preview per socket; pressing shows
 * those of free sockets and letting go hides them. Receiving starts the Seeding routine, which
 * tips the packet, plants the sprout and then either resets the packet or sends it back. The touch
 * collider and sendBackOnSave span that routine, so a save in the middle has to stop it and tidy
 * up after it.
 */
#include "extensions/garden/seed_packet.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/garden/sprout.hpp"

namespace Mirrowen::Extensions {

namespace {

// Times are in seconds, the height in local units and the angle in degrees.
constexpr float RiseTime = 0.6f;
constexpr float RiseHeight = 0.7f;
constexpr float TipAngle = 130;
constexpr float PlantWait = 1.5f;

// Every active socket of the loaded scenes.
std::vector<Ref<MWSocket>> AllSockets() {
    std::vector<Ref<MWSocket>> all;
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (Ref<MWSocket>& s : root->GetAllInChildren<MWSocket>())
                if (s->IsActiveAndEnabled())
                    all.push_back(s);
    });
    return all;
}

// Takes the socket's own sorting group, else one from its parents, else 0.
int SortingOrderOf(const MWSocket& socket) {
    Ref<Engine::SortingGroup> g = socket.Get<Engine::SortingGroup>();
    if (!g)
        g = socket.GetInParent<Engine::SortingGroup>();
    return g ? g->SortingOrder() : 0;
}

Engine::SortingGroup& SortingGroupOf(Engine::SceneObject& o) {
    Ref<Engine::SortingGroup> g = o.Get<Engine::SortingGroup>();
    return g ? *g : o.Add<Engine::SortingGroup>();
}

} // namespace

bool MWESeeds::IsContainer(const MWSocket& socket) const {
    return socket.socketTag.name == container.socketTag.name;
}

// A plant stands straight under its socket; a packet in the socket carries its model plant deeper down.
bool MWESeeds::HasPlant(const MWSocket& socket) {
    // Only direct children count. Previews are marked DontSave and are skipped, because a preview
    // whose socket has no parent stays below the socket and would otherwise make it look planted.
    for (const Engine::Transform* child : socket.GetTransform().Children())
        if (!child->Owner().IsDontSave() && child->Owner().Get<MWESprout>())
            return true;
    return false;
}

// References that are already set are kept; only the empty ones are looked up.
void MWESeeds::WhenCreated() {
    FillInteractiveObject(draggable);
    if (!draggable)
        draggable = Get<MWDraggableObject>();
    if (draggable && !sprites)
        sprites = draggable->Sprites();
}

void MWESeeds::WhenStarted() {
    MyInit();
}

void MWESeeds::WhenDestroyed() {
    // The next scene builds its own tables and previews.
    hasBeenInitiatedFlowerDic = hasBeenInitiatedBushDic = initiateDic = false;
    // The keys are bare socket pointers, which must not outlive the sockets they point to.
    flowerDic.clear();
    bushDic.clear();
}

// The order matters: HandleBeforeSave stops the routine, so sendBackOnSave still tells whether it
// was cut off in the middle.
void MWESeeds::WhenSaving() {
    HandleBeforeSave();
    if (sendBackOnSave)
        BeforeSaveHandler();
}

// Can be called repeatedly: the sound is borrowed only while there is none, and each table is
// filled once.
void MWESeeds::MyInit() {
    if (seedingSound && !seedingSoundController) {
        seedingSoundController = BorrowSound(*this, seedingSound, {.keep = true});
        if (seedingSoundController) {
            seedingSoundController->SetParent(&GetTransform());
            seedingSoundController->GetTransform().SetLocalPosition({0, 0, 0});
            seedingSoundController->SetLockZToCamera(true);
            seedingSoundController->Set3D(1);
            // The controller has to stay silent until Seeding plays it.
            if (seedingSoundController->IsPlaying())
                seedingSoundController->Stop();
        }
    }
    if (!initiateDic) {
        flowerDic.clear();
        bushDic.clear();
        initiateDic = true;
    }
    if (!plant) {
        Engine::LogError("Please check the place of the prefab. His place should be inside the Constant Assets "
                         "folder.{}",
                         Owner().Name());
        // The table flags stay unset, so a later call with a plant can still build the previews.
        return;
    }
    // The flag goes up before the table is built and is not lowered until WhenDestroyed. A
    // container socket that turns up in between gets no preview, which OnPointerDown reports in
    // the log.
    if (!isBush && !hasBeenInitiatedFlowerDic) {
        hasBeenInitiatedFlowerDic = true;
        MakePreviews(flowerDic, true);
    } else if (isBush && !hasBeenInitiatedBushDic) {
        hasBeenInitiatedBushDic = true;
        MakePreviews(bushDic, false);
    }
}

void MWESeeds::MakePreviews(PreviewTable& table, bool flowers) {
    for (Ref<MWSocket>& socket : AllSockets()) {
        if (!IsContainer(*socket))
            continue;
        // Created below the socket to take its place, then moved beside it further down. DontSave
        // keeps the copy out of the save and out of HasPlant.
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*plant, &socket->GetTransform());
        copy->SetHideFlags(Engine::HideFlags::DontSave);
        copy->SetName(socket->Owner().Name() + " preview");
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        Ref<MWESprout> sprout = copy->Get<MWESprout>();
        // A preview shows the grown plant, so the growing part and the flowers go to full size.
        if (sprout && sprout->growThis)
            sprout->growThis->SetLocalScale({1, 1, 1});
        if (sprout && flowers)
            sprout->SetFlowerScaleToOne();
        // Inactive children are included, so that a part switched on later has the preview look
        // too.
        for (Ref<Engine::SpriteRenderer>& r : copy->GetAllInChildren<Engine::SpriteRenderer>(true)) {
            if (shaderMat)
                r->SetSharedMaterial(shaderMat);
            else
                r->SetAlpha(0.5f);
        }
        // A preview is only a picture: nothing of it may be touched.
        for (Ref<Engine::Collider2D>& c : copy->GetAllInChildren<Engine::Collider2D>(true))
            c->SetEnabled(false);
        // The sprout component is off, so the copy stands as a still picture.
        if (sprout)
            sprout->SetEnabled(false);
        copy->SetActive(false);
        // Moved to the socket's parent with its world placement kept, so that the preview is no
        // longer a child of the socket.
        if (Engine::Transform* parent = socket->GetTransform().Parent())
            copy->GetTransform().SetParent(parent, true);
        table.emplace(socket.Get(), Ref<Engine::SceneObject>(copy));
        // Kept so that each press can put the packet's own flower on the previews.
        if (flowers && sprout)
            sprouts.push_back(sprout);
    }
}

void MWESeeds::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Previews can be destroyed with their scene; their empty refs go before the loop below uses
    // them.
    std::erase_if(sprouts, [](const Ref<MWESprout>& s) { return !s; });
    if (flower)
        for (Ref<MWESprout>& s : sprouts)
            s->SetFlowerSprites(flower);
    if (!initiateDic)
        MyInit();
    PreviewTable& table = Table();
    for (Ref<MWSocket>& socket : AllSockets()) {
        // Sockets that already hold a plant or accept no items show no preview.
        if (!IsContainer(*socket) || HasPlant(*socket) || socket->maxAcceptedItems == 0)
            continue;
        auto it = table.find(socket.Get());
        if (it == table.end() || !it->second) {
            if (isBush)
                Engine::LogInfo("Bush Socket not Found.");
            else
                Engine::LogInfo("Flower Socket not Found.");
            continue;
        }
        it->second->SetActive(true);
        // One above the socket's order, so that the preview is drawn over it.
        SortingGroupOf(*it->second).SetSortingOrder(SortingOrderOf(*socket) + 1);
    }
}

// Hides the whole table and not just the free sockets, since a socket may have been planted since
// the press.
void MWESeeds::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    for (auto& [socket, preview] : Table())
        if (preview)
            preview->SetActive(false);
}

void MWESeeds::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsContainer(*socket) || HasPlant(*socket) || !sprites)
        return;
    // Only the pictures tilt, while the whole packet moves to the socket plus the offset. The tilt
    // is also the angle from which Seeding starts.
    sprites->GetTransform().SetLocalEulerAngles({0, 0, container.rotate});
    SetWorldPosition(socket->WorldPosition() + container.offset);
}

void MWESeeds::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsContainer(*socket) || HasPlant(*socket) || !sprites)
        return;
    sprites->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWESeeds::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsContainer(*socket))
        return;
    // A socket can be taken by the time the packet lands; the packet is then discarded and no seed
    // is used.
    if (HasPlant(*socket)) {
        if (draggable)
            socket->Discard(*draggable);
        return;
    }
    // Untouchable until Seeding or a save switches it on again, so that it cannot be dragged off
    // while pouring.
    SetTouchCollider(false);
    // The seed is counted at the drop, before anything is planted: a packet with one seed is at 0
    // for the whole routine and goes back at its end.
    numberOfSeeds -= 1;
    _sortingOrder = SortingOrderOf(*socket);
    seeding.Restart(this, Seeding(socket));
}

void MWESeeds::SetTouchCollider(bool on) {
    // Does nothing when the physics component or its collider is missing.
    Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>();
    if (Ref<Engine::Collider2D> c = physics ? physics->DraggableCollider() : nullptr)
        c->SetEnabled(on);
}

Routine MWESeeds::Seeding(Ref<MWSocket> socket) {
    // From here until the pouring is over, a save uses the packet up.
    sendBackOnSave = true;
    // Without separate pictures the whole object is moved and tipped.
    Engine::Transform* st = sprites ? &sprites->GetTransform() : &GetTransform();
    const double end = Engine::Now().time + RiseTime;
    const Vec3 p0 = st->LocalPosition(), p1 = p0 + Vec3{0, RiseHeight, 0};
    const Vec3 a0{0, 0, container.rotate}, a1{0, 0, TipAngle};
    // The rise starts half way and ends up and tipped over.
    while (Engine::Now().time <= end) {
        // With 0.6 s left u is 0.5, with 0.3 s left it is 0.75, and at the end it is 1. The packet
        // thus jumps to the middle of the movement in the first frame.
        const float u = 1 - static_cast<float>(end - Engine::Now().time) / (2 * RiseTime);
        st->SetLocalPosition(Engine::Slerp(p0, p1, u));
        st->SetLocalEulerAngles(Engine::Slerp(a0, a1, u));
        co_await NextFrame();
    }
    // The last frame of the loop rarely falls exactly on the end, so the final pose is set
    // outright.
    st->SetLocalPosition(p1);
    st->SetLocalEulerAngles(a1);
    Ref<MWESprout> sprout;
    // The socket may have gone during the rise; the routine then plays on without planting.
    if (plant && socket) {
        // As a direct child of the socket, the copy makes HasPlant true from this moment, well
        // before the pouring ends.
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*plant, &socket->GetTransform());
        copy->SetName(plant->Name());
        copy->GetTransform().SetLocalEulerAngles({0, 0, 0});
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        sprout = copy->Get<MWESprout>();
    }
    if (seedParticle) {
        seedParticle->GetTransform().SetLocalEulerAngles({320, -90, 270});
        seedParticle->Play();
    }
    if (seedingSoundController)
        seedingSoundController->Play();
    co_await Seconds(PlantWait);
    // The sprout is tested after the wait, since it can be destroyed meanwhile. Bushes keep the
    // look of their prefab.
    if (!isBush && flower && sprout) {
        sprout->SetFlowerSprites(flower);
        if (draggableFlower)
            sprout->SetDraggable(draggableFlower);
        if (!growSprites.empty())
            sprout->SetGrowSprites(growSprites);
        SortingGroupOf(Owner()).SetSortingLayerName("S_INTERACTIVE");
        // For a socket at order 5 the sprout gets 6 and the packet 7, so the packet is drawn in
        // front of what it plants.
        SortingGroupOf(sprout->Owner()).SetSortingOrder(_sortingOrder + 1);
        SortingGroupOf(Owner()).SetSortingOrder(_sortingOrder + 2);
    }
    SetTouchCollider(true);
    if (seedingSoundController)
        seedingSoundController->Stop();
    // The plant stands and the seed is spent; a save from here on no longer sends the packet back.
    sendBackOnSave = false;
    PlayOnce(*this, boomSound);
    if (seedParticle)
        seedParticle->Stop();
    if (boomParticle) {
        boomParticle->Play();
        // Only a count of exactly 0 is used up. A packet that starts at 0 goes to -1 with its
        // first drop and so is reset each time.
        if (numberOfSeeds != 0) {
            ResetPacket();
        } else {
            // Only the renderers go off; the object stays active so that the burst and this
            // routine run on.
            for (Ref<Engine::SpriteRenderer>& r : OwnRenderers())
                r->SetEnabled(false);
            co_await Seconds(boomParticle->duration);
            // Shown again before it goes back, so that it is not left with its pictures switched
            // off.
            for (Ref<Engine::SpriteRenderer>& r : OwnRenderers())
                r->SetEnabled(true);
            SendBack(true);
        }
    } else {
        SendBack(true);
    }
}

// The packet's own pictures, not those of the plant it carries as a model.
std::vector<Ref<Engine::SpriteRenderer>> MWESeeds::OwnRenderers() const {
    if (!sprites)
        return {};
    return sprites->Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
}

// Undoes the rise and leaves the socket before the packet is destroyed, so the socket does not go
// on holding it. Without a draggable the behaviour destroys itself.
void MWESeeds::SendBack(bool animate) {
    if (sprites)
        sprites->GetTransform().SetLocalPosition({0, 0, 0});
    if (draggable) {
        if (Ref<MWSocket> s = draggable->CurrentSocketParent())
            s->Remove(*draggable);
        draggable->DestroyMe(animate);
    } else {
        DestroyMe(animate);
    }
}

void MWESeeds::ResetPacket() {
    if (sprites) {
        sprites->GetTransform().SetLocalEulerAngles({0, 0, 0});
        sprites->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>()) {
        // Comes after the pictures are upright and back in place, so that the colliders are
        // updated for that pose.
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
    if (draggable) {
        if (Ref<MWSocket> s = draggable->CurrentSocketParent()) {
            // The packet leaves the socket first and then drops like one that was let go.
            s->Remove(*draggable);
            draggable->BeginDrop();
        }
    }
}

// A save never keeps a packet half way: it stands whole and touchable.
void MWESeeds::HandleBeforeSave() {
    if (IsDestroyed())
        return;
    // Stopped before anything else, or the routine would go on to tip or hide the packet again
    // after the tidying below.
    seeding.Stop();
    if (boomParticle && boomParticle->IsPlaying())
        boomParticle->Stop();
    if (seedParticle && seedParticle->IsPlaying())
        seedParticle->Stop();
    SetTouchCollider(true);
    // The save may come while the used-up packet is hidden behind its burst.
    for (Ref<Engine::SpriteRenderer>& r : OwnRenderers())
        r->SetEnabled(true);
    if (sprites)
        sprites->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

// While a seeding runs, a save uses the packet up. It goes back at once, shown: the save must not keep it
// hidden half way through the return.
void MWESeeds::BeforeSaveHandler() {
    // Lowered first, so that another save does not send the packet back a second time.
    sendBackOnSave = false;
    SendBack(false);
}

MW_REGISTER(MWESeeds, MWInteractive) {
    // Neither sendBackOnSave nor the running routine is registered, which is why WhenSaving has to
    // settle a seeding before the fields are stored.
    MW_FIELDS(MWESeeds, seedingSound, flower, container, shaderMat, plant, draggableFlower, growSprites, seedParticle,
              boomParticle, boomSound, isBush, numberOfSeeds, draggable);
    type.Field<&MWESeeds::sprites>("sprites").Private();
    type.Field<&MWESeeds::_sortingOrder>("_sortingOrder").Private();
    type.Operation<&MWESeeds::MyInit>("MyInit");
}

} // namespace Mirrowen::Extensions
