// The saved references and their re-binding after a load.
#include <string_view>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/r_share_item.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using IdentifierTable = SerializerContainers::IntDictionary<Ref<MWIdentifier>>;

// RGameObject

void RGameObject::SetTarget(Engine::SceneObject* target) {
    Ref<MWIdentifier> id = target ? MWUtilities::GetIdentifier(*target) : Ref<MWIdentifier>();
    if (!id) {
        _target = nullptr;
        _objectId = 0;
        return;
    }
    // Target and number are set together from one identifier. The number is what finds the object
    // again once the target is gone, so neither may be changed alone.
    _target = target;
    _objectId = id->ID;
}

void RGameObject::Bind(const IdentifierTable& table) {
    Ref<MWIdentifier> id;
    // Number 0 means unset and is never looked up. An identifier that no longer exists counts as
    // not found, so a target that still holds is not lost to it.
    if (_objectId != 0 && table.TryGetValue(_objectId, id) && id)
        _target = &id->Owner();
}

void RGameObject::AssignAllGameObjects(const IdentifierTable& table) {
    const std::vector<RGameObject*> all = LiveInstances<RGameObject>::All();
    for (RGameObject* r : all)
        r->Bind(table);
    Engine::LogInfo("Assigned {} GameObjects", all.size());
}

MW_REGISTER(RGameObject, Engine::NoBase) {
    type.Field<&RGameObject::_target>("_target").Was("target");
    type.Field<&RGameObject::_objectId>("_objectId").Was("ObjectID");
}

// RComponent

RComponent& RComponent::operator=(const RComponent& other) {
    // The copy constructor starts from a fresh link and comes through here, so copies and
    // assignments alike take over whether the source is registered. Leaving takes this reference
    // out of the later passes over live instances.
    if (other.Joined())
        Join();
    else
        Leave();
    _typeId = other._typeId;
    _target = other._target;
    _objectId = other._objectId;
    return *this;
}

void RComponent::SetTarget(Engine::Component* target) {
    Ref<MWIdentifier> id = target ? MWUtilities::GetIdentifier(*target) : Ref<MWIdentifier>();
    if (!id) {
        _typeId.clear();
        _target = nullptr;
        _objectId = 0;
        return;
    }
    // The type stored is the component's own, asked of the target itself, so Bind later looks for
    // that type and not for a base of it.
    _typeId = TypeName(target->Type());
    _target = target;
    _objectId = id->ID;
}

Engine::Component* RComponent::OfStoredType() const {
    if (!_target || _typeId.empty())
        return nullptr;
    // The target serves here only as the way to its object: it may be another component there,
    // such as the first one, which a scene's reference can hold.
    const Engine::TypeInfo* type = ResolveType(_typeId);
    return type ? _target->Owner().Get(*type) : nullptr;
}

std::string RComponent::TypeName(const Engine::TypeInfo& type) {
    return type.QualifiedName();
}

const Engine::TypeInfo* RComponent::ResolveType(const std::string& name) {
    std::string_view text = name;
    std::string qualified;
    // Turns the comma form into the colon form the registry is asked for: "Game.Door, Core" splits
    // into "Game.Door" and " Core", loses the leading space and becomes "Core:Game.Door". The
    // string is declared outside this block because the view goes on pointing into it.
    if (const auto comma = text.find(','); comma != std::string_view::npos) {
        std::string_view module = text.substr(comma + 1);
        while (!module.empty() && module.front() == ' ')
            module.remove_prefix(1);
        qualified = std::string(module) + ":" + std::string(text.substr(0, comma));
        text = qualified;
    }
    if (text.find(':') == std::string_view::npos)
        return nullptr;
    const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Find(text);
    // A name that resolves to something other than a component type counts as unresolved, since
    // callers pass the result straight to a component lookup.
    return type && type->IsA<Engine::Component>() ? type : nullptr;
}

void RComponent::Bind(const IdentifierTable& table) {
    Ref<MWIdentifier> id;
    if (_objectId == 0 || !table.TryGetValue(_objectId, id) || !id)
        return;
    // Without a stored type the reference names the object, as a scene's path without a class does: it holds the
    // object's first component, and a reader asks for the type it wants.
    if (_typeId.empty())
        _target = id->Owner().Get(Engine::TypeOf<Engine::Component>());
    else if (const Engine::TypeInfo* type = ResolveType(_typeId))
        _target = id->Owner().Get(*type);
}

void RComponent::AssignAllComponents(const IdentifierTable& table) {
    // One-off references are not among the live instances, so this pass leaves their targets
    // alone.
    for (RComponent* r : LiveInstances<RComponent>::All())
        r->Bind(table);
}

// Saved references are bound before WhenStarted: before each frame's starts, the references made since the last
// frame that name an object by number but have no target yet (a scene's, or a template's just copied) find it among
// the scene's identifiers. Nothing is looked up while none is waiting.
namespace {

// How far each kind of reference has been looked through; only those made after the mark are
// visited at the next call.
std::uint64_t objectsSeen = 0, componentsSeen = 0;

void BindNewReferences() {
    std::vector<RGameObject*> objects;
    std::vector<RComponent*> components;
    // The mark is read before the walk and stored after it, so a reference joining later still
    // counts as new next time. An unchanged mark skips the walk altogether.
    if (const std::uint64_t mark = LiveInstances<RGameObject>::Mark(); mark != objectsSeen) {
        LiveInstances<RGameObject>::ForEachSince(objectsSeen, [&](RGameObject& r) {
            if (r._objectId != 0 && !r._target)
                objects.push_back(&r);
        });
        objectsSeen = mark;
    }
    if (const std::uint64_t mark = LiveInstances<RComponent>::Mark(); mark != componentsSeen) {
        LiveInstances<RComponent>::ForEachSince(componentsSeen, [&](RComponent& r) {
            // Unlike an object reference, a component reference can leave the registered ones
            // through assignment, and such a one-off must not be bound by number.
            if (r._objectId != 0 && !r._target && r.Joined())
                components.push_back(&r);
        });
        componentsSeen = mark;
    }
    if (objects.empty() && components.empty())
        return;
    if (!Engine::World::Current().ActiveScene())
        return;
    // Built once and shared by both lists, and only after the early returns, because gathering the
    // scene's identifiers is the costly part of a call made before every frame's starts.
    const IdentifierTable table = MWIdentifier::GetIdentifierDictionary();
    for (RGameObject* r : objects)
        r->Bind(table);
    for (RComponent* r : components)
        r->Bind(table);
}

// The comma expression exists for its side effect: initialising this constant registers the
// function at program start, and the value true is only there to have something to store.
const bool bindBeforeStarts = (Engine::World::AddBeforeStarts(&BindNewReferences), true);

} // namespace

MW_REGISTER(RComponent, Engine::NoBase) {
    type.Field<&RComponent::_typeId>("_typeId");
    type.Field<&RComponent::_target>("_target").Was("target");
    type.Field<&RComponent::_objectId>("_objectId").Was("ObjectID");
}

// RShareItem

void RShareItem::SetTarget(MWShareItem* item) {
    _shareItem = item;
    // The number is copied at this moment; if the item's share information changes afterwards, the
    // reference keeps the old number until it is set again.
    if (item)
        ShareItemId = item->shareInformations.Key();
}

void RShareItem::AssignAll(const std::vector<Ref<MWShareItem>>& items) {
    // With no reference to bind, the items' objects need not be looked at at all.
    if (LiveInstances<RShareItem>::Count() == 0)
        return;
    SerializerContainers::IntDictionary<Ref<MWShareItem>> byKey(static_cast<std::int32_t>(items.size()) + 1);
    for (const Ref<MWShareItem>& item : items) {
        // Key 0 has to stay out of the table: a reference never set also holds 0, and the loop
        // below, which does not test for it, would bind it to that item.
        if (!item || item->ImDone() || !item->Owner().Get<MWIdentifier>() || item->shareInformations.Key() == 0)
            continue;
        byKey.Add(item->shareInformations.Key(), item, true);
    }
    for (RShareItem* r : LiveInstances<RShareItem>::All()) {
        Ref<MWShareItem> found;
        if (byKey.TryGetValue(r->ShareItemId, found))
            r->_shareItem = found;
    }
}

MW_REGISTER(RShareItem, Engine::NoBase) {
    type.Fields<&RShareItem::_shareItem, &RShareItem::ShareItemId>("_shareItem", "ShareItemId");
}

} // namespace Mirrowen::Core
