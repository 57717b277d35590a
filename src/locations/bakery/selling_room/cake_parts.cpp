#include "locations/bakery/selling_room/cake_parts.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations::CakeParts {

std::string Upper(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

Engine::SceneObject* NamedBelow(const Engine::SceneObject& from, std::string_view name, bool includeInactive) {
    Engine::SceneObject* found = nullptr;
    from.VisitTree([&](const Engine::SceneObject& o) {
        if (found || (!includeInactive && !o.ActiveInHierarchy()))
            return false;
        if (SameName(o.Name(), name))
            found = const_cast<Engine::SceneObject*>(&o);
        return !found;
    });
    return found;
}

Ref<MWSocket> SocketBelow(const Engine::SceneObject& from, std::string_view name) {
    Ref<MWSocket> found;
    from.VisitTree([&](const Engine::SceneObject& o) {
        if (found || !o.ActiveInHierarchy())
            return false;
        if (SameName(o.Name(), name))
            found = o.Get<MWSocket>();
        return !found;
    });
    return found;
}

bool Holds(const Ref<MWSocket>& socket) {
    return socket && socket->Count() > 0;
}

void SetBoxColliders(const Engine::SceneObject& object, bool on) {
    for (const Ref<Engine::BoxCollider2D>& box : object.GetAll<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

void SetSortingGroup(const Engine::SceneObject& object, bool on) {
    if (Ref<Engine::SortingGroup> group = object.Get<Engine::SortingGroup>())
        group->SetEnabled(on);
}

Engine::SceneObject& PaleCopy(const Engine::SceneObject& original, Engine::Transform& parent, Vec3 at, float alpha) {
    Engine::SceneObject& copy = *Engine::SceneObject::Instantiate(original, &parent);
    copy.SetHideFlags(copy.HideFlags() | Engine::HideFlags::DontSave);
    copy.VisitTree([](const Engine::SceneObject& o) {
        for (const Ref<Engine::Collider2D>& c : o.GetAll<Engine::Collider2D>())
            c->SetEnabled(false);
        if (Ref<Engine::Rigidbody2D> body = o.Get<Engine::Rigidbody2D>())
            body->SetSimulated(false);
        return true;
    });
    for (const Ref<Engine::SpriteRenderer>& picture : copy.GetAllInChildren<Engine::SpriteRenderer>(true)) {
        Color c = picture->GetColor();
        c.a = alpha;
        picture->SetColor(c);
    }
    copy.GetTransform().SetPosition(at);
    return copy;
}

} // namespace Mirrowen::Locations::CakeParts
