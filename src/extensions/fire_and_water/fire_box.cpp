/*
 * Steps a glass window through its pictures until it opens and frees the tool behind it. curr is
 * the visible child of windowsStates and canBreak says that the glass still holds; a tap and
 * outside callers both advance it through ChangeWindowState. The call that opens the box unlocks
 * the tool, drops the shards and sets a timer for FadeAway, whose routine fades the shards and
 * switches them off. The saver class hands the box its socket after a load.
 */
#include "extensions/fire_and_water/fire_box.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

int MWCMuseumFirebox::StateCount() const {
    Engine::SceneObject* states = windowsStates.Get();
    return states ? states->GetTransform().ChildCount() : 0;
}

void MWCMuseumFirebox::ShowState(int index, bool show) {
    Engine::SceneObject* states = windowsStates.Get();
    if (states && index >= 0 && index < StateCount())
        states->GetTransform().Child(index)->Owner().SetActive(show);
}

void MWCMuseumFirebox::WhenStarted() {
    for (const Ref<Engine::SceneObject>& shard : glassShards)
        if (shard)
            shard->SetActive(false);
    // All pictures go off first and then just one comes on, so a box started with curr at 2 shows
    // that picture alone.
    for (int i = 0; i < StateCount(); ++i)
        ShowState(i, false);
    // A box that was opened before shows no glass and takes no more taps.
    if (canBreak)
        ShowState(curr, true);
    else
        SetCollider(false);
    // Behind intact glass the tool cannot be taken.
    if (canBreak && socket)
        if (Ref<MWDraggableObject> tool = socket->GetInChildren<MWDraggableObject>())
            tool->SetColliders(false);
}

void MWCMuseumFirebox::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canBreak)
        return;
    // Picked before curr moves on: 0 and 1 give the tap, 2 gives the break, and from 3 on there is
    // no clip.
    Ref<Engine::AudioClip> clip = curr < 2 ? tapSound : curr == 2 ? breakSound : nullptr;
    PlayOnce(*this, clip, {.at = this});
    ChangeWindowState();
}

void MWCMuseumFirebox::ChangeWindowState() {
    if (!canBreak)
        return;
    // With four pictures, the calls from curr 0 show 1, 2 and 3, and the fourth opens the box.
    // With no pictures the first call opens it.
    if (curr + 1 < StateCount()) {
        ShowState(curr, false);
        ++curr;
        ShowState(curr, true);
        return;
    }
    if (socket)
        if (Ref<MWDraggableObject> tool = socket->GetInChildren<MWDraggableObject>())
            tool->SetColliders(true);
    SetCollider(false);
    // From here on taps and blows return at once, so the tool is unlocked and the shards dropped
    // just once.
    canBreak = false;
    ShowState(curr, false);
    for (const Ref<Engine::SceneObject>& shard : glassShards) {
        if (!shard)
            continue;
        // Hidden since WhenStarted, a shard is switched on before it begins to fall.
        shard->SetActive(true);
        if (Ref<MWDraggableObject> d = shard->Get<MWDraggableObject>())
            d->BeginDrop();
    }
    if (socket)
        socket->SetActive(true);
    if (selfCollider)
        selfCollider->SetEnabled(true);
    // The shards stay in full view for two seconds, then fade for one.
    After(*this, 2, &MWCMuseumFirebox::FadeAway);
}

void MWCMuseumFirebox::Simulate() {
    for (const Ref<Engine::SceneObject>& shard : glassShards)
        if (shard)
            if (Ref<Engine::Rigidbody2D> body = shard->Get<Engine::Rigidbody2D>())
                body->SetSimulated(true);
}

void MWCMuseumFirebox::FadeAway() {
    Engine::StartRoutine(*this, YFade(), "YFade");
}

Routine MWCMuseumFirebox::YFade() {
    const float endTime = Engine::Time() + 1;
    while (Engine::Time() < endTime) {
        // The seconds left serve directly as alpha and run from 1 to 0 because the fade lasts
        // exactly one second; another length would have to be divided out.
        const float alpha = endTime - Engine::Time();
        for (const Ref<Engine::SceneObject>& shard : glassShards)
            if (shard)
                if (Ref<Engine::SpriteRenderer> r = shard->GetInChildren<Engine::SpriteRenderer>()) {
                    Engine::Color c = r->GetColor();
                    c.a = alpha;
                    r->SetColor(c);
                }
        co_await NextFrame();
    }
    // Faded out, they go: a shard nobody can see is not left to be picked up. One still in a finger or in the air is
    // put down first, so that it goes away in its room and not in no room at all, where no save would keep it.
    for (const Ref<Engine::SceneObject>& shard : glassShards) {
        if (!shard)
            continue;
        if (Ref<MWDraggableObject> d = shard->Get<MWDraggableObject>()) {
            if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
                cameras->DropDraggable(*d);
            if (!shard->GetTransform().Parent())
                d->BeginDrop();
        }
        shard->SetActive(false);
    }
}

void MWCMuseumFireboxSaver::HandleAfterLoad() {
    // The saver's reference leads to a scene object, while the box works with the MWSocket on it,
    // so that is looked up here. With nothing bound, the box keeps the socket it has.
    Engine::SceneObject* target = socket;
    if (!target)
        return;
    if (Ref<MWCMuseumFirebox> box = Get<MWCMuseumFirebox>())
        box->socket = target->Get<MWSocket>();
}

MW_REGISTER(MWCMuseumFirebox, MWInteractive) {
    using F = MWCMuseumFirebox;
    MW_FIELDS(MWCMuseumFirebox, windowsStates, glassShards, socket, selfCollider, tapSound, breakSound, canBreak, curr);
    type.Operation<&F::ChangeWindowState>("ChangeWindowState");
    type.Operation<&F::Simulate>("Simulate");
}

MW_COMPONENT(MWCMuseumFireboxSaver, MWBehaviour, socket);

} // namespace Mirrowen::Extensions
