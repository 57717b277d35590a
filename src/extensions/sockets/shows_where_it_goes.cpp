/*
 * A press on the held thing puts half-transparent clones of it at its matching anchors, and the
 * release takes them away. OnPointerDown picks the sockets by tag name, then the first anchor in
 * each by identifier, and records the clone in destroyGoGP. That list is the one link to
 * ClearCopies, which release, saving and destruction share. A clone has its behaviours switched
 * off before it is posed, so that it is a picture and no second thing to play with.
 */
#include "extensions/sockets/shows_where_it_goes.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

void MWEPlaceInSocket::WhenStarted() {
    // The list is a registered field, so entries present at the start are forgotten here, not
    // destroyed.
    destroyGoGP.clear();
}

void MWEPlaceInSocket::WhenSaving() {
    if (HasStarted())
        ClearCopies();
}

void MWEPlaceInSocket::WhenDestroyed() {
    ClearCopies();
}

void MWEPlaceInSocket::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<Core::MWIdentifier> ident;
    if (!Core::MWUtilities::GetIdentifier(Owner(), ident) || !ident)
        return;
    // Gathered first, so that no clone is made while the shared socket list is being walked.
    std::vector<MWSocket*> fitting;
    for (MWSocket* s : MWSocket::sockets)
        if (s && s->IsActiveAndEnabled() && s->socketTag.name == socket.socketTag.name)
            fitting.push_back(s);
    for (MWSocket* s : fitting) {
        Ref<Core::MWSimpleSensitiveTarget> target;
        for (Ref<Core::MWSimpleSensitiveTarget> t : s->Owner().GetAllInChildren<Core::MWSimpleSensitiveTarget>(true))
            if (t->ID.ID() == ident->ID) {
                target = t;
                break;
            }
        if (!target)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(Owner(), &s->GetTransform());
        copy->SetName(Owner().Name() + " (place)");
        // A picture only: nothing to touch, nothing that acts.
        for (Ref<Engine::Behaviour> b : copy->GetAllInChildren<Engine::Behaviour>(true))
            if (!dynamic_cast<Engine::Renderer*>(b.Get()))
                b->SetEnabled(false);
        for (Ref<Engine::BoxCollider2D> c : copy->GetAll<Engine::BoxCollider2D>())
            Engine::DestroyImmediate(*c);
        for (Ref<Engine::SpriteRenderer> r : copy->GetAllInChildren<Engine::SpriteRenderer>(true)) {
            Engine::Color c = r->GetColor();
            // Alpha is set, not multiplied: a part at 0.2 also shows at 0.5.
            c.a = 0.5f;
            r->SetColor(c);
        }
        // The anchor's turn goes to the sprite set, its place and scale to the clone's root.
        if (Ref<Core::MWSprites> sprites = copy->GetInChildren<Core::MWSprites>(true))
            sprites->GetTransform().SetLocalEulerAngles(target->GetTransform().LocalEulerAngles());
        Engine::Transform& t = copy->GetTransform();
        t.SetParent(&s->GetTransform(), false);
        // The anchor's local place is reused as a place under the socket, so the two agree when
        // the anchor is a direct child of it.
        t.SetLocalPosition(target->GetTransform().LocalPosition());
        t.SetLocalScale(target->GetTransform().LocalScale());
        copy->SetHideFlags(Engine::HideFlags::DontSave);
        destroyGoGP.emplace_back(copy);
    }
}

void MWEPlaceInSocket::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    ClearCopies();
}

void MWEPlaceInSocket::ClearCopies() {
    for (Ref<Engine::SceneObject>& c : destroyGoGP)
        if (c)
            Engine::Destroy(*c);
    destroyGoGP.clear();
}
MW_COMPONENT(MWEPlaceInSocket, Core::MWInteractive, socket, destroyGoGP);

} // namespace Mirrowen::Extensions
