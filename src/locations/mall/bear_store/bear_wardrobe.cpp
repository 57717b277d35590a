/*
 * The socket's events open and close a session with one bear: an arrival finds what it wears and
 * connects the buttons, a departure disconnects them and settles what it leaves in. In between,
 * the buttons go through Step, which moves `index` and dresses the bear by way of Set::Attach.
 * Dressing switches layers the bear already has on or off by comparing their sprites with the
 * shared list Set::clothes. originalCloth is what a departing bear is put back into when there is
 * an ok button; currentCloth is what ok would keep.
 */
#include "locations/mall/bear_store/bear_wardrobe.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCMallBearMachine::Set::SetActive(bool value) const {
    if (Engine::SceneObject* picture = image)
        picture->SetActive(value);
}

bool MWCMallBearMachine::Set::InCatalogue(const Engine::Sprite* sprite) {
    return sprite && std::find(clothes.begin(), clothes.end(), sprite) != clothes.end();
}

// Null and repeated cloths are left out, so the size of the list is the number of different
// cloths.
void MWCMallBearMachine::Set::Add(const Ref<Engine::Sprite>& sprite) {
    if (sprite && !InCatalogue(sprite.Get()))
        clothes.push_back(sprite.Get());
}

// Layers whose sprite is not in the catalogue, such as the body, are left alone. An outfit without
// a cloth switches off every catalogue layer.
void MWCMallBearMachine::Set::Attach(MWDraggableObject& bear) const {
    // The search takes in inactive layers too, since the cloth to be shown may be switched off
    // now.
    for (const Ref<Engine::SpriteRenderer>& layer : bear.Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
        Engine::Sprite* shown = layer->GetSprite().Get();
        if (InCatalogue(shown))
            layer->Owner().SetActive(cloth && shown == cloth.Get());
    }
}

// The buttons are resolved before Init connects the socket, because a bear's arrival calls Listen,
// which needs them.
void MWCMallBearMachine::WhenStarted() {
    left = rLeft.GetTarget<MWClickableObject>();
    right = rRight.GetTarget<MWClickableObject>();
    ok = rOk.GetTarget<MWClickableObject>();
    Init();
}

void MWCMallBearMachine::AddSet(Core::RGameObject image, Ref<Engine::Sprite> cloth) {
    set.push_back({std::move(image), cloth});
    Set::Add(cloth);
}

void MWCMallBearMachine::Init() {
    // The list is static and outlives a machine, so entries from an earlier one are dropped before
    // it is filled again.
    Set::clothes.clear();
    for (const Set& s : set) {
        s.SetActive(false);
        Set::Add(s.cloth);
    }
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCMallBearMachine::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCMallBearMachine::Socket_OnRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCMallBearMachine::Socket_OnRemovedObject>(this);
}

int MWCMallBearMachine::Count() const {
    // A cloth shared by two outfits counts once, as the wardrobe steps by its cloths; never past the last outfit.
    return static_cast<int>(std::min(Set::clothes.size(), set.size()));
}

void MWCMallBearMachine::SetDummyActive(bool value) {
    if (Ref<Engine::SpriteRenderer> empty = dummy.GetTarget<Engine::SpriteRenderer>())
        empty->SetEnabled(value);
}

void MWCMallBearMachine::PlayParticleSystem() {
    if (!ips)
        return;
    if (Ref<Engine::ParticleSystem> system = ips->ParticleSystem())
        system->Play();
}

void MWCMallBearMachine::PlaySound() {
    PlayOnce(*this, sound);
}

void MWCMallBearMachine::Listen(bool on) {
    for (const Ref<MWClickableObject>& button : {left, right, ok}) {
        if (!button)
            continue;
        // Once each, however often a bear comes and goes.
        button->OnPointerDown.Remove<&MWCMallBearMachine::Left_OnPointerDown>(this);
        button->OnPointerDown.Remove<&MWCMallBearMachine::Right_OnPointerDown>(this);
        button->OnPointerDown.Remove<&MWCMallBearMachine::Ok_OnPointerDown>(this);
    }
    if (!on)
        return;
    if (left)
        left->OnPointerDown.Add<&MWCMallBearMachine::Left_OnPointerDown>(this);
    if (right)
        right->OnPointerDown.Add<&MWCMallBearMachine::Right_OnPointerDown>(this);
    if (ok)
        ok->OnPointerDown.Add<&MWCMallBearMachine::Ok_OnPointerDown>(this);
}

void MWCMallBearMachine::Socket_OnReceivedObject(Ref<MWDraggableObject> bear) {
    SetDummyActive(false);
    Listen(true);
    // The first active layer showing a catalogue cloth decides what the bear came in; it stays
    // unset if there is none.
    for (const Ref<Engine::SpriteRenderer>& layer : bear->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
        if (layer->Owner().ActiveInHierarchy() && Set::InCatalogue(layer->GetSprite().Get())) {
            originalCloth = layer->GetSprite();
            break;
        }
    // The matching outfit becomes the starting point for the buttons. Without a match `index`
    // keeps its value, and the picture at that place is shown.
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i].cloth && set[i].cloth == originalCloth) {
            index = static_cast<int>(i);
            set[i].Attach(*bear);
            currentCloth = set[i].cloth;
            break;
        }
    // `index` is a public, registered field and may hold a value outside the set, hence the range
    // check before each use.
    if (index >= 0 && index < static_cast<int>(set.size()))
        set[static_cast<std::size_t>(index)].SetActive(true);
}

void MWCMallBearMachine::Step(int by) {
    const Ref<MWDraggableObject> bear = socket ? socket->FirstChild() : nullptr;
    const int count = Count();
    if (!bear || count == 0)
        return;
    if (index >= 0 && index < static_cast<int>(set.size()))
        set[static_cast<std::size_t>(index)].SetActive(false);
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 4 outfits, -1 from index 0 gives -1, then 3; +1 from index 3 gives 0. Count
    // never exceeds set.size(), so the result is a valid place in the set.
    index = ((index + by) % count + count) % count;
    const Set& now = set[static_cast<std::size_t>(index)];
    now.SetActive(true);
    now.Attach(*bear);
    // With an ok button this is a try-on: the cloth is noted for ok to keep, and the effects wait
    // for ok.
    if (ok) {
        currentCloth = now.cloth;
        return;
    }
    PlayParticleSystem();
    PlaySound();
}

void MWCMallBearMachine::Left_OnPointerDown() {
    Step(-1);
}

void MWCMallBearMachine::Right_OnPointerDown() {
    Step(1);
}

void MWCMallBearMachine::Ok_OnPointerDown() {
    // From here on the departure handler dresses the bear in this cloth instead of the one it came
    // in.
    originalCloth = currentCloth;
    PlayParticleSystem();
    PlaySound();
}

void MWCMallBearMachine::Socket_OnRemovedObject(Ref<MWDraggableObject> bear) {
    SetDummyActive(true);
    Listen(false);
    if (index >= 0 && index < static_cast<int>(set.size()))
        set[static_cast<std::size_t>(index)].SetActive(false);
    // Without an ok button the bear already wears what it keeps. With one, the tried-on cloth is
    // switched off first, then the outfit holding originalCloth is attached; if originalCloth is
    // null, nothing is put back on.
    if (ok) {
        for (const Ref<Engine::SpriteRenderer>& layer : bear->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
            if (Set::InCatalogue(layer->GetSprite().Get()))
                layer->Owner().SetActive(false);
        for (const Set& s : set)
            if (originalCloth && s.cloth == originalCloth)
                s.Attach(*bear);
    }
    // The bear takes what it wears; the next one must not be dressed in it.
    originalCloth = nullptr;
}

MW_STRUCT(MWCMallBearMachine::Set, image, cloth);
MW_COMPONENT(MWCMallBearMachine, MWBehaviour, rLeft, rRight, rOk, socket, ips, sound, index, originalCloth,
             currentCloth, set, dummy);

} // namespace Mirrowen::Locations
