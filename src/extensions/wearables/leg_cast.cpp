#include "extensions/wearables/leg_cast.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"
#include "extensions/wearables/wearable.hpp"
#include "extensions/wearables/wearer_sorting.hpp"

namespace Mirrowen::Extensions {

namespace {
// Where a foot is when the pose table has no place for it: the shoes' own plain place, scaled with the body.
constexpr float CastFootX = 0.18f;
// How far a sneaker's sole lies below the middle of the shoe, at an adult's size.
constexpr float BareSoleBelow = 0.14f;

void SwitchDragColliders(Core::MWDraggableObject* d, bool on) {
    if (!d)
        return;
    if (const Ref<Core::MWPhysics> p = d->Physics()) {
        if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
            c->SetEnabled(on);
        if (const Ref<Engine::Collider2D> c = p->SupportCollider())
            c->SetEnabled(on);
    }
}
} // namespace

bool MWELegCast::IsShoesSocket(const MWSocket* socket) {
    return socket && socket->socketTag.name == socketTag;
}

Ref<MWSocket> MWELegCast::SocketHoldingCast() const {
    for (const Engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (const Ref<MWSocket> socket = t->Owner().Get<MWSocket>())
            return socket;
        if (t->Owner().Get<MWECharacterController>())
            return nullptr;
    }
    return nullptr;
}

Ref<MWECharacterController> MWELegCast::HangingOn() const {
    if (SocketHoldingCast())
        return nullptr;
    return GetInParent<MWECharacterController>(true);
}

bool MWELegCast::HeldLeftOf(const MWSocket& socket) const {
    return socket.WorldPositionX() < WorldPositionX();
}

// --- Life.

void MWELegCast::WhenCreated() {
    draggable = GetObject<Core::MWDraggableObject>();
    if (!spriteRenderer)
        spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    if (draggable)
        draggable->OnDestroyEvent.Add<&MWELegCast::Pooled>(this);
}

void MWELegCast::WhenStarted() {
    StartFadeIn();
    if (Owner().Name().find("(Preview") != std::string::npos)
        return;
    const Ref<MWSocket> above = SocketHoldingCast();
    if (!above || IsShoesSocket(above.Get()))
        character = GetInParent<MWECharacterController>(true);
    if (character)
        Engine::StartRoutine(*this, Setup());
}

// A cast that starts on a doll (placed so in a scene, or restored from a save) takes up its leg.
Engine::Routine MWELegCast::Setup() {
    for (int i = 0; i < 3; ++i)
        co_await Engine::NextFrame();
    if (!character)
        co_return;
    Listen(true);
    if (const Ref<MWSocket> socket = character->socketData.shoes)
        TakeShoes(socket);
    if (shoes) {
        if (shoes->shoesStates.LeftRenderer)
            shoes->shoesStates.LeftRenderer->SetEnabled(true);
        if (shoes->shoesStates.RightRenderer)
            shoes->shoesStates.RightRenderer->SetEnabled(true);
    }
    ToggleShoes(false);
    if (character->charState() == CharState::Sleeping)
        SetActive(false);
    else
        SetVisuals();
}

void MWELegCast::WhenDestroyed() {
    // A preview gives back only a shoe it hid itself: the leg may wear a cast.
    if (isPreview && Enabled() && hidShoe)
        ToggleShoes(true);
}

// --- Placing.

void MWELegCast::SetVisuals() {
    const Ref<MWECharacterController> doll = HangingOn();
    if (!doll || !theSocket)
        return;
    Engine::Transform& me = GetTransform();
    const Vec3 socketScale = theSocket->GetTransform().LocalScale();
    const Vec3 scale = me.LocalScale();
    me.SetLocalScale({socketScale.x, socketScale.y, scale.z});
    const CharState pose = doll->charState();
    const float extra = pose == CharState::Standing  ? (left ? leftRotationStanding : rightRotationStanding)
                        : pose == CharState::Sitting ? (left ? leftRotationSitting : rightRotationSitting)
                                                     : 0.f;
    Vec3& pos = left ? posLeft : posRight;
    Engine::Quat& rot = left ? rotLeft : rotRight;
    const Ref<MWECharacterDataHolder> data = MWECharacterDataHolder::Instance;
    const auto entry = data ? data->GetDataOnly(*doll, left ? "leftShoe" : "rightShoe") : std::nullopt;
    if (entry && entry->size() >= 2) {
        const Vec3 at = (*entry)[0], angles = (*entry)[1];
        const Vec3 s = me.LocalScale();
        pos = {at.x * s.x, at.y * s.y, at.z * s.z};
        rot = Engine::Quat::Euler(angles.x, angles.y, angles.z + extra);
    } else {
        // No place recorded for this pose: the foot where the shoes put it, sized with the body.
        const float body = MWEClothing::GetScale(doll->bodyType, doll->gender).x;
        me.SetLocalScale({socketScale.x * body, socketScale.y * body, scale.z});
        pos = theSocket->GetTransform().TransformVector({(left ? CastFootX : -CastFootX) * body, 0, 0});
        rot = Engine::Quat::Euler(0, 0, extra);
    }
    me.SetPosition(theSocket->GetTransform().Position() + pos);
    me.SetRotation(rot);
    if (spriteRenderer) {
        spriteRenderer->SetFlipX(!left);
        // Shoes are drawn centred on the foot, and the place found is that middle: the cast's picture goes down
        // onto the sole of the shoe it hides, or of a sneaker on a bare foot.
        const float body = MWEClothing::GetScale(doll->bodyType, doll->gender).x;
        const Ref<Engine::SpriteRenderer> shoe = ShoeOnItsLeg();
        const Engine::Transform* holder = shoe ? shoe->GetTransform().Parent() : nullptr;
        const float below = shoe && shoe->GetSprite() && holder
                                ? -shoe->GetSprite()->GetBounds().Min().y * holder->LossyScale().y
                                : BareSoleBelow * theSocket->GetTransform().LossyScale().y;
        const float sole = me.Position().y - below * body;
        me.SetPosition(me.Position() + Vec3{0, sole - spriteRenderer->WorldBounds().Min().y, 0});
    }
    SortLegcast(*doll, this);
}

// The shoe on the cast's side of the doll, whichever of the pair's renderers is drawn there.
Ref<Engine::SpriteRenderer> MWELegCast::ShoeOnItsLeg() const {
    if (!shoes)
        return nullptr;
    Ref<Engine::SpriteRenderer> l = shoes->shoesStates.LeftRenderer, r = shoes->shoesStates.RightRenderer;
    if (l && r && l->GetTransform().LocalPosition().x < r->GetTransform().LocalPosition().x)
        std::swap(l, r);
    return left ? l : r;
}

void MWELegCast::ToggleShoes(bool show) {
    if (!shoes)
        return;
    const Ref<Engine::SpriteRenderer> shoe = ShoeOnItsLeg();
    if (shoe)
        shoe->GetTransform().SetLocalScale(show ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
    hidShoe = !show;
}

void MWELegCast::Discard() {
    SwitchDragColliders(draggable.Get(), true);
    GetTransform().SetParent(nullptr, true);
    SetWorldRotation(0);
    if (spriteRenderer)
        spriteRenderer->SetFlipX(false);
    if (draggable)
        draggable->BeginDrop();
}

// --- The casts on a doll.

void MWELegCast::GetExistingCasts(Ref<MWSocket> socket) {
    if (IsShoesSocket(socket.Get()))
        theSocket = socket;
    if (!theSocket) {
        Engine::LogInfo("NO CHARACTER FOUND FOR {}", Owner().Name());
        return;
    }
    castLeft = castRight = nullptr;
    Engine::Transform* body = theSocket->GetTransform().Parent();
    if (!body)
        return;
    const float x = theSocket->WorldPositionX();
    for (const Ref<MWELegCast>& cast : body->Owner().GetAllInChildren<MWELegCast>(false)) {
        if (cast.Get() == this || cast->isPreview || cast->Owner().Name().find("(Preview)") != std::string::npos)
            continue;
        (cast->WorldPositionX() > x ? castLeft : castRight) = cast;
    }
}

void MWELegCast::ShowWorn(Ref<MWELegCast> cast) {
    if (cast && cast->spriteRenderer)
        cast->spriteRenderer->SetEnabled(true);
}

void MWELegCast::FullCharacterRefresh(Ref<MWSocket> socket) {
    if (!IsShoesSocket(socket.Get()) || !MWEClothItem::CharacterOf(*socket))
        return;
    GetExistingCasts(socket);
    ShowWorn(castLeft);
    ShowWorn(castRight);
    TakeShoes(socket);
}

void MWELegCast::TakeShoes(Ref<MWSocket> socket) {
    theSocket = socket;
    if (!socket || socket->Count() == 0)
        return;
    // The first worn thing that is a pair of shoes (the socket may be holding this very cast for a moment).
    shoes = nullptr;
    for (const Ref<Core::MWDraggableObject>& item : socket->DraggablesList())
        if (item && !shoes)
            shoes = item->Owner().GetInChildren<MWEShoes>(true);
}

// --- Carried over a doll's feet.

void MWELegCast::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!IsShoesSocket(socket.Get()) || !socket->GetTransform().Parent())
        return;
    left = HeldLeftOf(*socket);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), socket->GetTransform().Parent());
    copy->SetHideFlags(copy->HideFlags() | Engine::HideFlags::DontSave);
    preview = copy->Get<MWELegCast>();
    if (preview) {
        preview->left = left;
        preview->Preview_Set(socket);
        OnOverSocketDrag(Ref<MWBehaviour>(this), socket);
    }
    StartFadeOut();
}

void MWELegCast::Preview_Set(Ref<MWSocket> socket) {
    preview = nullptr;
    isPreview = true;
    if (socket) {
        GetTransform().SetParent(socket->GetTransform().Parent(), true);
        TakeShoes(socket);
    }
    std::string name = Owner().Name();
    MWEClothItem::ReplaceAll(name, "(Clone)", "(Preview)");
    if (name.find("(Preview)") == std::string::npos)
        name += "(Preview)";
    Owner().SetName(name);
    SwitchDragColliders(draggable.Get(), false);
    if (draggable) {
        if (const Ref<Core::MWPhysics> p = draggable->Physics())
            if (const Ref<Engine::Rigidbody2D> body = p->Rigidbody2D())
                body->SetSimulated(false);
        // Shown at its worn size, not grown like the carried original.
        if (const Ref<Core::MWSprites> sprites = draggable->Sprites())
            sprites->SetScale({1, 1});
    }
}

void MWELegCast::OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!IsShoesSocket(socket.Get()) || !preview)
        return;
    left = HeldLeftOf(*socket);
    preview->left = left;
    preview->Preview_Update(WorldPosition());
}

// The preview goes to the leg on the side of the carried object, held right of the feet the doll's left.
void MWELegCast::Preview_Update(Vec2 position) {
    if (theSocket)
        left = theSocket->WorldPositionX() < position.x;
    SetVisuals();
    GetExistingCasts(nullptr);
    ShowWorn(castLeft);
    ShowWorn(castRight);
}

void MWELegCast::SetPreview(Ref<MWELegCast> other) {
    if (preview && other) {
        preview = other;
        other->left = left;
    }
}

void MWELegCast::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!IsShoesSocket(socket.Get()))
        return;
    FullCharacterRefresh(socket);
    if (preview)
        Engine::Destroy(preview->Owner());
    preview = nullptr;
    // The release that follows puts the cast into the socket: for that frame the socket keeps what it holds.
    const bool discards = socket->DiscardLastItem;
    socket->DiscardLastItem = false;
    if (Enabled() && discards)
        Engine::StartRoutine(*this, RestoreDiscard(socket));
    StartFadeIn();
}

Engine::Routine MWELegCast::RestoreDiscard(Ref<MWSocket> socket) {
    co_await Engine::NextFrame();
    if (socket)
        socket->DiscardLastItem = true;
}

// --- Worn.

void MWELegCast::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!IsShoesSocket(socket.Get()))
        return;
    FullCharacterRefresh(socket);
    const Ref<MWECharacterController> doll = MWEClothItem::CharacterOf(*socket);
    if (!doll || !draggable)
        return;
    // Worn from here on: a piece whose look this cast is sees it so while the cast takes itself out of the socket.
    character = doll;
    socket->Remove(*draggable);
    Listen(true);
    GetTransform().SetParent(socket->GetTransform().Parent(), true);
    if (const Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>()) {
        group->SetSortingLayerName("S_INTERACTIVE");
        group->SetSortingOrder(101);
    }
    if (!theSocket)
        theSocket = socket;
    const Ref<MWELegCast> before = left ? castLeft : castRight;
    if (before) {
        // Knocked off upwards and aside, so that it falls clear of the leg rather than behind the new cast.
        const Vec2 away{left ? -1.3f : 1.3f, 0.5f};
        before->SetWorldPosition(before->WorldPosition() + away);
        before->Discard();
        if (before->draggable)
            if (const Ref<Core::MWPhysics> p = before->draggable->Physics())
                p->AddForce({left ? -300.f : 300.f, 500}, Engine::ForceMode2D::Force);
    }
    ToggleShoes(false);
    castLeft = castRight = nullptr;
    SetVisuals();
    if (before) {
        before->Listen(false);
        before->character = nullptr;
    }
}

void MWELegCast::TakeOff() {
    if (character) {
        ToggleShoes(true);
        Listen(false);
        character = nullptr;
    }
    if (spriteRenderer)
        spriteRenderer->SetFlipX(false);
    const Vec3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({1, 1, s.z});
    theSocket = nullptr;
}

void MWELegCast::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    TakeOff();
}

void MWELegCast::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    ToggleShoes(true);
    FullCharacterRefresh(socket);
    Listen(false);
}

void MWELegCast::Pooled(Ref<MWBehaviour>) {
    if (theSocket)
        TakeOff();
}

void MWELegCast::Listen(bool on) {
    if (listened) {
        listened->OnStateChanged.Remove<&MWELegCast::ChangeState>(this);
        listened->OnBecameInvisible.Remove<&MWELegCast::Refresh>(this);
        listened->OnBecameVisible.Remove<&MWELegCast::Refresh>(this);
    }
    if (listenedSocket) {
        listenedSocket->OnDraggableEnterOverMe.Remove<&MWELegCast::ChangeShoesPreview>(this);
        listenedSocket->OnDraggableExitOverMe.Remove<&MWELegCast::ChangeShoesExit>(this);
        listenedSocket->OnReceivedObject.Remove<&MWELegCast::ChangeShoes>(this);
    }
    listened = nullptr;
    listenedSocket = nullptr;
    if (!on || !character)
        return;
    listened = character;
    character->OnStateChanged.Add<&MWELegCast::ChangeState>(this);
    character->OnBecameInvisible.Add<&MWELegCast::Refresh>(this);
    character->OnBecameVisible.Add<&MWELegCast::Refresh>(this);
    listenedSocket = character->socketData.shoes;
    if (listenedSocket) {
        listenedSocket->OnDraggableEnterOverMe.Add<&MWELegCast::ChangeShoesPreview>(this);
        listenedSocket->OnDraggableExitOverMe.Add<&MWELegCast::ChangeShoesExit>(this);
        listenedSocket->OnReceivedObject.Add<&MWELegCast::ChangeShoes>(this);
    }
}

void MWELegCast::ChangeState(CharState state) {
    if (!character || !theSocket)
        return;
    SetActive(state != CharState::Sleeping);
    if (state == CharState::Sleeping)
        return;
    // The event comes before the doll takes its new pose: the cast follows once it has.
    Engine::StartRoutine(*this, [](Ref<MWELegCast> self) -> Engine::Routine {
        co_await Engine::NextFrame();
        if (self && self->character && self->theSocket) {
            self->SetVisuals();
            self->ToggleShoes(false);
        }
    }(Ref<MWELegCast>(this)));
}

void MWELegCast::Refresh(Ref<MWBehaviour>) {
    if (character && theSocket && character->charState() != CharState::Sleeping)
        SetVisuals();
}

void MWELegCast::ChangeShoes(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> other) {
    if (!character || !theSocket || !other)
        return;
    if (!other->Get<MWELegCast>() && !other->Owner().GetInChildren<MWEShoes>(true))
        return;
    TakeShoes(theSocket);
    SetVisuals();
    ToggleShoes(false);
}

void MWELegCast::ChangeShoesExit(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> other, Vec2) {
    ChangeShoes(sender, other);
}

void MWELegCast::ChangeShoesPreview(Ref<Core::MWDraggableObject> other, Vec2) {
    if (!character || !other || !Owner().ActiveInHierarchy())
        return;
    if (!other->Get<MWELegCast>() && !other->Owner().GetInChildren<MWEShoes>(true))
        return;
    Engine::StartRoutine(*this, PreviewShoes(listenedSocket));
}

// A pair of shoes previewed on the doll's feet: the cast hides the previewed shoe on its leg.
Engine::Routine MWELegCast::PreviewShoes(Ref<MWSocket> socket) {
    co_await Engine::NextFrame();
    if (!socket)
        co_return;
    theSocket = socket;
    for (const Ref<MWEShoes>& pair : socket->Owner().GetAllInChildren<MWEShoes>(true))
        if (pair->Owner().Name().find("(Preview)") != std::string::npos) {
            shoes = pair;
            break;
        }
    if (shoes) {
        SetVisuals();
        ToggleShoes(false);
    }
}

// --- Saving: a worn cast is saved even while its doll sleeps, and keeps its doll only if it still hangs on it.

void MWELegCast::WhenSaving() {
    if (character)
        SetActive(true);
}

void MWELegCast::WhenLoaded() {
    if (!character)
        return;
    if (SocketHoldingCast() || HangingOn() != character) {
        Listen(false);
        character = nullptr;
        return;
    }
    SetActive(character->charState() != CharState::Sleeping);
}

// --- Fades of the whole cast.

void MWELegCast::StartFadeOut() {
    fade.Restart(this, Fade(-2, 0.4f));
}

void MWELegCast::StartFadeIn() {
    fade.Restart(this, Fade(8, 1));
}

Engine::Routine MWELegCast::Fade(float step, float until) {
    const std::vector<Ref<Engine::SpriteRenderer>> renderers = Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
    for (;;) {
        std::size_t done = 0;
        for (const Ref<Engine::SpriteRenderer>& r : renderers) {
            if (!r)
                continue;
            Engine::Color c = r->GetColor();
            c.a = step < 0 ? std::max(until, c.a + step * Engine::DeltaTime())
                           : std::min(until, c.a + step * Engine::DeltaTime());
            r->SetColor(c);
            if (c.a == until)
                ++done;
        }
        if (done >= renderers.size())
            co_return;
        co_await Engine::NextFrame();
    }
}

MW_COMPONENT(MWELegCast, Core::MWInteractive, leftRotationStanding, rightRotationStanding, leftRotationSitting,
             rightRotationSitting, left);

} // namespace Mirrowen::Extensions
