/*
 * Lets one draggable piece change its look and behaviour with the socket it is over. A module
 * pairs a socket tag with a behaviour and a renderer object; GetIndex picks the module, Set
 * switches to it, and current holds its index, with -1 for the neutral look. Over a socket the
 * piece either changes itself or puts a marked copy of itself there, and leaving undoes that.
 * Being received settles the look, while being grabbed or removed brings back the neutral one,
 * except that a cast hanging on a doll keeps its look through the removal.
 */
#include "extensions/wearables/many_looks.hpp"

#include <algorithm>
#include <typeinfo>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet_clothes.hpp"
#include "extensions/wearables/leg_cast.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

namespace {
// A missing object gives an empty list, so a fade over it ends on its first pass.
std::vector<Ref<Engine::SpriteRenderer>> RenderersOf(const Ref<Engine::SceneObject>& o) {
    return o ? o->GetAllInChildren<Engine::SpriteRenderer>(true) : std::vector<Ref<Engine::SpriteRenderer>>{};
}

void SetAlpha(const Ref<Engine::SpriteRenderer>& r, float a) {
    Engine::Color c = r->GetColor();
    c.a = a;
    r->SetColor(c);
}

Ref<MWSocket> SocketAbove(const Engine::Component& c) {
    return c.GetInParent<MWSocket>(true);
}
} // namespace

// --- Modules.

void MWEPolyInteractive::InteractiveModule::Init() {
    // Clothing items and casts draw through the module's picture, so they need it before they are
    // used. A module without a renderer hands them null.
    const Ref<Engine::SpriteRenderer> picture = renderer ? renderer->Get<Engine::SpriteRenderer>() : nullptr;
    if (const auto cloth = Ref<MWEClothItem>(dynamic_cast<MWEClothItem*>(interactive.Get())))
        cloth->SetSpriteRenderer(picture);
    else if (const auto cast = Ref<MWELegCast>(dynamic_cast<MWELegCast*>(interactive.Get())))
        cast->SetRenderer(picture);
}

void MWEPolyInteractive::InteractiveModule::Set(bool active, bool preview) {
    // The behaviour is switched even when the module has no renderer, so this comes before the
    // early return below.
    if (!preview && interactive)
        interactive->SetEnabled(active);
    if (!renderer)
        return;
    renderer->SetActive(active);
    // A look comes up opaque whatever alpha its pictures were left with. Pictures whose own object
    // is off are not touched.
    if (renderer->ActiveSelf())
        for (const Ref<Engine::SpriteRenderer>& r : RenderersOf(renderer))
            if (r->Owner().ActiveSelf())
                SetAlpha(r, 1);
}

// The first module that matches the tag and does not refuse wins, so list order is priority and
// several modules may share a tag. With an outfit of babySize false at 0 and one of babySize true
// at 1, a Baby doll is refused by 0 (false != true) and gets 1, provided OverBadCharacter accepts
// it. A module without a behaviour cannot refuse. The result is -1 when nothing fits.
int MWEPolyInteractive::GetIndex(const MWSocket& socket) const {
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const InteractiveModule& m = modules[i];
        if (m.socketTag.name != socket.socketTag.name)
            continue;
        Core::MWInteractive* behaviour = m.interactive.Get();
        bool refuses = false;
        if (auto* outfit = dynamic_cast<MWEClothing*>(behaviour)) {
            // Whether it fits, asked even while the outfit's own behaviour is switched off.
            const Ref<MWECharacterController> doll = MWEClothItem::CharacterOf(socket);
            refuses = (doll && outfit->babySize != (doll->bodyType == CharacterBodyType::Baby)) ||
                      outfit->OverBadCharacter(Ref<MWSocket>(const_cast<MWSocket*>(&socket)));
        } else if (auto* petWear = dynamic_cast<MWEPetWearable*>(behaviour)) {
            refuses = petWear->ShouldIgnoreSocket(Ref<MWSocket>(const_cast<MWSocket*>(&socket)));
        }
        if (!refuses)
            return static_cast<int>(i);
    }
    return -1;
}

// --- Looks.

void MWEPolyInteractive::Set(int index, bool forPreview) {
    // All looks go off before one goes on, so no behaviour of the previous look stays enabled
    // beside the new one.
    for (InteractiveModule& m : modules)
        m.Set(false, false);
    // The draggable's own main sprite would draw on top of or beside the chosen look, so it is
    // hidden unless it sits on the neutral renderer's object.
    if (draggable)
        if (const Ref<Core::MWSprites> sprites = draggable->Sprites())
            if (const Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
                if (main->Owner().ActiveSelf() && &main->Owner() != renderer.Get())
                    main->Owner().SetActive(false);
    if (renderer)
        renderer->SetActive(index == -1);
    current = index;
    if (Valid(index))
        modules[static_cast<std::size_t>(index)].Set(true, false);
    // Width and height go back to 1 so a scale left from the last socket does not carry over;
    // depth is kept.
    const Engine::Vec3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({1, 1, s.z});
    StartFadeIn();
    // While the piece only hovers, its colliders stay as they were. They are refitted to the new
    // look when it is received, or when it turns neutral again.
    if (!forPreview && draggable)
        if (const Ref<Core::MWPhysics> physics = draggable->Physics()) {
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
    HideFolded();
}

// Outfits and pet wearables show a folded look when they lie about; here the neutral look stands for it.
void MWEPolyInteractive::HideFolded() {
    for (InteractiveModule& m : modules) {
        Core::MWInteractive* behaviour = m.interactive.Get();
        if (!behaviour)
            continue;
        Ref<Engine::SceneObject> folded;
        // The type must match exactly: a class derived from either of these is passed over and
        // keeps its folded look.
        if (typeid(*behaviour) == typeid(MWEClothing))
            folded = static_cast<MWEClothing*>(behaviour)->folded;
        else if (typeid(*behaviour) == typeid(MWEPetWearable))
            folded = static_cast<MWEPetWearable*>(behaviour)->folded;
        else
            continue;
        if (!folded)
            return;
        // The object and its renderer are both turned off, so activating the object again is not
        // enough to draw the folded picture.
        folded->SetActive(false);
        if (const Ref<Engine::SpriteRenderer> r = folded->Get<Engine::SpriteRenderer>())
            r->SetEnabled(false);
    }
}

// --- Life.

void MWEPolyInteractive::WhenCreated() {
    draggable = GetObject<Core::MWDraggableObject>();
    if (draggable)
        if (const Ref<Core::MWSprites> sprites = draggable->Sprites())
            if (const Ref<Engine::SpriteRenderer> main = sprites->MainSprite();
                main && renderer && &main->Owner() == renderer.Get())
                Engine::LogError("<b><color=red>The Polyinteractive's Renderer ({}) cannot be the same with the "
                                 "Draggable's Sprites.MainSprite on {}!</color></b>",
                                 renderer->Name(), Owner().Name());
    // Read once, before any look is worn, and put back at each grab, so a change made in between
    // does not last.
    if (draggable)
        draggableOffset = draggable->PointerOffset();
    if (modules.empty())
        SetEnabled(false);
}

void MWEPolyInteractive::WhenStarted() {
    for (InteractiveModule& m : modules)
        m.Init();
    // Shows the look that current names: the stored one for a loaded piece, or the one
    // GeneratePreview gave a copy. The modules must have their pictures by now, hence Init first.
    Set(current, false);
    // The name is how a copy knows itself, so it must be renamed and given its index before this
    // runs. A copy without a look has nothing to show and removes itself.
    if (Owner().Name().find("(Preview)") != std::string::npos) {
        if (current < 0) {
            Engine::Destroy(Owner());
            return;
        }
        isPreview = true;
        ActAsPreview(true);
    }
    StartFadeIn();
}

// Called with true when a copy starts and false when it is destroyed, so what the look does to the
// doll can be undone. Casts are not handled here: they are driven through Preview_Set and
// Preview_Update.
void MWEPolyInteractive::ActAsPreview(bool active) {
    if (!Valid(current))
        return;
    Core::MWInteractive* behaviour = modules[static_cast<std::size_t>(current)].interactive.Get();
    const Ref<MWSocket> socket = SocketAbove(*this);
    if (auto* wearable = dynamic_cast<MWEClothItem*>(behaviour))
        wearable->ActAsPreview(socket, active);
    else if (auto* pair = dynamic_cast<MWEShoes*>(behaviour))
        pair->ActAsPreview(socket, active);
}

void MWEPolyInteractive::WhenDestroyed() {
    // isPreview is set just before the look is applied, so a copy destroyed before that has
    // nothing to undo.
    if (isPreview)
        ActAsPreview(false);
}

// --- Carried.

void MWEPolyInteractive::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    // A worn cast is taken off before its look goes: it gives the doll its shoe back.
    if (const Ref<MWELegCast> cast = WornCast())
        cast->ForceOnPointerDown(sender, position, true);
    if (draggable)
        draggable->SetPointerOffset(draggableOffset);
    Set(-1, false);
}

void MWEPolyInteractive::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    const int index = GetIndex(*socket);
    if (!Valid(index))
        return;
    switch (modules[static_cast<std::size_t>(index)].preview) {
    case PreviewType::Faded:
        // The socket's visible pictures are hidden to make room for the copy. This must come
        // before GeneratePreview, which hangs the copy below the same socket: its renderers would
        // otherwise be hidden too. Only those found enabled are remembered, so leaving does not
        // switch on pictures that were off before.
        for (const Ref<Engine::SpriteRenderer>& r : socket->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
            if (r->Enabled()) {
                r->SetEnabled(false);
                originalRenderers.push_back(r);
            }
        preview = GeneratePreview(index, socket);
        // The drag call inside GeneratePreview ran before previewIndex took this index. This
        // second call finds it set and so passes the copy's leg on to the held cast.
        if (preview && dragPreview)
            OnOverSocketDrag(Ref<MWBehaviour>(this), socket);
        StartFadeOut();
        break;
    case PreviewType::Simple:
        // No copy here: the held piece itself takes on the look.
        Set(index, true);
        break;
    case PreviewType::None:
        break;
    }
}

Ref<Engine::SceneObject> MWEPolyInteractive::GeneratePreview(int index, Ref<MWSocket> socket) {
    if (!socket || !Valid(index))
        return nullptr;
    // The whole piece is cloned, so the copy's module list has the same order and index means the
    // same look in both.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &socket->GetTransform());
    const Engine::Vec3 at = socket->GetTransform().Position();
    copy->GetTransform().SetPosition({at.x, at.y, 0});
    copy->GetTransform().SetLocalRotation(Engine::Quat::Identity());
    std::string name = copy->Name();
    MWEClothItem::ReplaceAll(name, "(Clone)", "(Preview)");
    if (name.find("(Preview)") == std::string::npos)
        name += "(Preview)";
    copy->SetName(name);
    // The copy is short-lived and must not end up in a save.
    copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
    const Ref<MWEPolyInteractive> mine = copy->Get<MWEPolyInteractive>();
    // Must be set before the copy starts, or it would show the look it was cloned with, or destroy
    // itself if that was neutral.
    if (mine)
        mine->current = index;
    // The copy must neither be grabbed nor fall nor hold anything up, so both colliders and the
    // body's simulation are turned off.
    if (const Ref<Core::MWDraggableObject> d = copy->Get<Core::MWDraggableObject>()) {
        if (const Ref<Core::MWPhysics> p = d->Physics()) {
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Collider2D> c = p->SupportCollider())
                c->SetEnabled(false);
            if (const Ref<Engine::Rigidbody2D> body = p->Rigidbody2D())
                body->SetSimulated(false);
        }
        if (const Ref<Core::MWSprites> sprites = d->Sprites())
            sprites->SetScale({1, 1});
        Core::MWUtilities::SocketTagTransform(socket.Get(), d.Get(), true);
    }
    if (mine) {
        InteractiveModule& theirs = mine->modules[static_cast<std::size_t>(index)];
        // A cast's copy has to follow the pointer from one leg to the other, so it is remembered,
        // told its socket, and made known to the held cast.
        if (auto* cast = dynamic_cast<MWELegCast*>(theirs.interactive.Get())) {
            previewLegCast = Ref<MWELegCast>(cast);
            previewLegCast->Preview_Set(socket);
            if (auto* own = dynamic_cast<MWELegCast*>(modules[static_cast<std::size_t>(index)].interactive.Get()))
                own->SetPreview(previewLegCast);
        }
    }
    if (previewLegCast) {
        // From here on drag events reach the copy; the call below places it at once instead of
        // waiting for the next movement.
        dragPreview = true;
        OnOverSocketDrag(Ref<MWBehaviour>(this), socket);
    }
    previewIndex = index;
    return Ref<Engine::SceneObject>(copy);
}

void MWEPolyInteractive::OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket>) {
    // Copies do not drive copies, and looks other than casts stay where GeneratePreview put them.
    if (isPreview || !dragPreview || !previewLegCast)
        return;
    previewLegCast->Preview_Update(WorldPosition());
    // The held piece's own cast goes on the leg its copy shows.
    if (Valid(previewIndex))
        if (auto* own = dynamic_cast<MWELegCast*>(modules[static_cast<std::size_t>(previewIndex)].interactive.Get()))
            own->left = previewLegCast->left;
}

// previewLegCast belongs to the destroyed copy but is not cleared here; the caller drops it right
// after.
void MWEPolyInteractive::DestroyPreview() {
    if (preview)
        Engine::Destroy(*preview);
    preview = nullptr;
    dragPreview = false;
}

void MWEPolyInteractive::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    if (isPreview)
        return;
    // The held cast hears of the exit while its copy still exists, so this has to come before
    // DestroyPreview and before previewIndex is reset. The call is forced because a held cast's
    // look is switched off during a faded preview.
    if (previewLegCast && Valid(previewIndex))
        if (Core::MWInteractive* behaviour = modules[static_cast<std::size_t>(previewIndex)].interactive.Get())
            behaviour->ForceOnOverSocketExit(sender, socket, true);
    // parentSocket is set once a socket has received the piece. An exit after that must not strip
    // the look just put on.
    if (!parentSocket) {
        Set(-1, false);
        current = -1;
    }
    // Pictures may have been destroyed while the piece hovered, hence the test. The rest become
    // visible at full alpha.
    for (const Ref<Engine::SpriteRenderer>& r : originalRenderers)
        if (r) {
            r->SetEnabled(true);
            SetAlpha(r, 1);
        }
    originalRenderers.clear();
    DestroyPreview();
    previewLegCast = nullptr;
    StartFadeIn();
    previewIndex = -1;
}

void MWEPolyInteractive::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // Set first, so that an exit that follows takes the piece for worn and keeps its look.
    parentSocket = socket;
    StartFadeIn();
    // The look is chosen afresh from the receiving socket. If no module fits, the index is -1 and
    // the piece sits there in its neutral look.
    current = socket ? GetIndex(*socket) : -1;
    Set(current, false);
    if (socket && draggable)
        Core::MWUtilities::SocketTagTransform(socket.Get(), draggable.Get(), false);
    // A look's behaviour that hears the object's events before this one was still switched off when the receive
    // went past it: it is told now.
    if (Valid(current))
        if (Core::MWInteractive* behaviour = modules[static_cast<std::size_t>(current)].interactive.Get())
            if (HeardBefore(*behaviour))
                behaviour->ForceOnOverSocketRecieve(sender, socket, true);
}

// Components on one object hear an event in list order. With the behaviour listed before this one
// the answer is true, since it was still off when the event passed. Listed after, it is already
// enabled when its turn comes, and telling it again would run the receive twice. One on another
// object counts as not heard before.
bool MWEPolyInteractive::HeardBefore(const Core::MWInteractive& behaviour) const {
    if (&behaviour.Owner() != &Owner())
        return false;
    for (const Engine::Component* c : Owner().Components()) {
        if (c == &behaviour)
            return true;
        if (c == this)
            return false;
    }
    return false;
}

// The look that a leg cast hanging on a doll wears (a cast takes itself out of the socket it is put in).
Ref<MWELegCast> MWEPolyInteractive::WornCast() const {
    if (!Valid(current))
        return nullptr;
    auto* cast = dynamic_cast<MWELegCast*>(modules[static_cast<std::size_t>(current)].interactive.Get());
    return cast && cast->Character() ? Ref<MWELegCast>(cast) : nullptr;
}

void MWEPolyInteractive::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    // A cast leaves the socket by itself to hang on the doll, so this removal is part of putting
    // it on. The look stays and only the socket is forgotten.
    if (WornCast()) {
        parentSocket = nullptr;
        return;
    }
    Set(-1, false);
    parentSocket = nullptr;
    StartFadeIn();
    if (!socket)
        return;
    // Set has already put current at -1 and switched the behaviours off, so the look that was worn
    // is found again from the socket and told by a forced call.
    const int index = GetIndex(*socket);
    if (Valid(index))
        if (Core::MWInteractive* behaviour = modules[static_cast<std::size_t>(index)].interactive.Get())
            behaviour->ForceOnRemovedFromSocket(sender, socket, true);
}

// --- Fades of the neutral look.

void MWEPolyInteractive::StartFadeIn() {
    // Both fades share one slot, so starting either ends the other and they never pull the alpha
    // in opposite directions.
    fade.Stop();
    std::vector<Ref<Engine::SpriteRenderer>> renderers = RenderersOf(renderer);
    // An inactive object cannot carry a fade through its frames, so full alpha is set at once.
    if (!Owner().ActiveInHierarchy()) {
        for (const Ref<Engine::SpriteRenderer>& r : renderers)
            SetAlpha(r, 1);
        return;
    }
    fade.Restart(this, FadeIn(std::move(renderers)));
}

void MWEPolyInteractive::StartFadeOut() {
    fade.Restart(this, FadeOut(RenderersOf(renderer)));
}

// Alpha rises by 2 a second: from 0.4 at 0.1 s a frame it goes 0.6, 0.8, 1. The list is fixed at
// the start, and pictures destroyed meanwhile are skipped.
Engine::Routine MWEPolyInteractive::FadeIn(std::vector<Ref<Engine::SpriteRenderer>> renderers) {
    for (;;) {
        bool rising = false;
        for (const Ref<Engine::SpriteRenderer>& r : renderers)
            if (r && r->GetColor().a < 1) {
                SetAlpha(r, std::min(1.f, r->GetColor().a + 2 * Engine::DeltaTime()));
                rising = true;
            }
        if (!rising)
            co_return;
        co_await Engine::NextFrame();
    }
}

// Falls at the same rate but stops at 0.4, so the held piece stays visible beside its copy. At
// 0.25 s a frame, alpha 1 goes to 0.5, then is held at 0.4 rather than 0. Pictures already at or
// below 0.4 are left as they are.
Engine::Routine MWEPolyInteractive::FadeOut(std::vector<Ref<Engine::SpriteRenderer>> renderers) {
    for (;;) {
        bool falling = false;
        for (const Ref<Engine::SpriteRenderer>& r : renderers)
            if (r && r->GetColor().a > 0.4f) {
                SetAlpha(r, std::max(0.4f, std::min(1.f, r->GetColor().a) - 2 * Engine::DeltaTime()));
                falling = true;
            }
        if (!falling)
            co_return;
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWEPolyInteractive::PreviewType, Engine::NoBase) {
    using T = MWEPolyInteractive::PreviewType;
    type.Values({{"None", T::None}, {"Simple", T::Simple}, {"Faded", T::Faded}});
}
MW_REGISTER(MWEPolyInteractive::InteractiveModule, Engine::NoBase) {
    type.FullName("Mirrowen.Extensions.MWEPolyInteractive+InteractiveModule");
    using M = MWEPolyInteractive::InteractiveModule;
    MW_FIELDS(M, socketTag, interactive, renderer, preview);
}
// The preview state and parentSocket are not registered, so neither is restored with the look.
MW_REGISTER(MWEPolyInteractive, Core::MWInteractive) {
    MW_FIELDS(MWEPolyInteractive, renderer, modules);
    // The look worn, so that a leg cast hanging on a doll comes back as a cast.
    type.Field<&MWEPolyInteractive::current>("current").Private();
}

} // namespace Mirrowen::Extensions
