/*
 * Builds and queries the table of types that describes the program's classes, enums and values.
 * Registration takes an entry from TypeRegistry::Add, then BeginRegistration and the
 * TypeBuilderBase calls fill in its names, fields, operations and events. Base and required types
 * stay plain type ids until a query runs Resolve, which turns them into pointers, settles kinds,
 * flattens field lists and builds the look-up maps. Adding a new type marks the registry
 * unresolved, so the next query does that work again.
 */
#include "engine/reflect/type_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/object/object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

namespace {
// Levenshtein distance ignoring case, kept in a single row: before pass i, row[j] is the cost of
// turning the first i - 1 characters of a into the first j of b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // prev carries the diagonal cell, which the single row would otherwise have overwritten by
        // the time the next column needs it.
        std::size_t prev = row[0]++;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cur = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, prev + (same ? 0 : 1)});
            prev = cur;
        }
    }
    return row[b.size()];
}
} // namespace

std::string NearestName(std::string_view name, const std::vector<std::string_view>& candidates) {
    std::string_view best;
    std::size_t bestDistance = SIZE_MAX;
    for (std::string_view c : candidates) {
        const std::size_t d = EditDistance(name, c);
        // Strictly less, so among equally near candidates the first one listed wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    // The allowance grows with the name: a 3-letter name accepts up to 2 edits, a 10-letter one up
    // to 5.
    if (best.empty() || bestDistance > std::max<std::size_t>(2, name.size() / 2))
        return {};
    return std::string(best);
}

// The cast comes first because address expects the declaring type's own part, which may lie at
// another address than the Object. declaringType is set by Resolve, so a field is usable here only
// after that.
void* FieldInfo::In(Object* object) const {
    return address(declaringType->Cast(object));
}

void FieldInfo::Wrote(Object* object) const {
    if (written)
        written(declaringType->Cast(object));
}

std::string TypeInfo::QualifiedName() const {
    return module_ + ":" + fullName_;
}

Object* TypeInfo::Create() const {
    Object* made = create_ ? create_() : nullptr;
    if (made)
        made->type_ = this; // spares the look-up by C++ type at its first Type()
    return made;
}

// A class that isn't registered leaves type_ null, so it is looked up again on each call.
const TypeInfo* TypeInfo::Of(const Object& object) {
    if (!object.type_)
        object.type_ = TypeRegistry::Get().Find(typeid(object));
    return object.type_;
}

// A type counts as being itself. Comparing addresses is enough because the registry keeps one
// TypeInfo per C++ type.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other)
            return true;
    return false;
}

// Current names are tried on all fields before any former name, so a field that now bears
// another's old name is the one found. Base fields come first in allFields_, so a base field wins
// over a derived one of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo* f : allFields_)
        if (f->name == name)
            return f;
    for (const FieldInfo* f : allFields_)
        for (const std::string& former : f->formerNames)
            if (former == name)
                return f;
    return nullptr;
}

// Walks from this type towards its root, so a derived operation hides a base one of the same name,
// the reverse of FindField.
const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const OperationInfo& o : t->operations_)
            if (o.name == name)
                return &o;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const EventInfo& e : t->events_)
            if (e.name == name)
                return &e;
    return nullptr;
}

// A function-local static exists from its first use, so registrations running before main can call
// this whatever the order of their source files.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// Leaving out the separators makes "A.B" and "AB" hash alike: with an empty module, 23 * 31 + 65 =
// 778, then 778 * 31 + 66 = 24184. Unsigned arithmetic lets long names wrap around.
std::int32_t TypeRegistry::HashName(std::string_view module, std::string_view fullName) {
    // UTF-16 units of both names, '.' and '+' left out; ASCII names are their own units.
    std::uint32_t h = 23;
    auto add = [&](std::string_view s) {
        for (unsigned char c : s)
            if (c != '.' && c != '+')
                h = h * 31u + c;
    };
    add(module);
    add(fullName);
    return static_cast<std::int32_t>(h);
}

TypeInfo& TypeRegistry::Add(std::type_index id) {
    // Every registration asks first, so the lookup is by hash: thousands of types register before main. The one
    // registry is made on first use, before any type is added.
    static std::unordered_map<std::type_index, TypeInfo*> added;
    auto [it, fresh] = added.emplace(id, nullptr);
    if (!fresh)
        return *it->second;
    // Each entry has its own allocation, so references and pointers to it hold while types_ grows.
    auto& t = types_.emplace_back(std::make_unique<TypeInfo>());
    t->id_ = id;
    t->index_ = types_.size() - 1;
    it->second = t.get();
    resolved_ = false;
    return *t;
}

void TypeRegistry::Resolve() {
    if (resolved_)
        return;
    resolved_ = true;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    for (auto& t : types_)
        byId[t->id_] = t.get();
    std::unordered_map<std::int32_t, const TypeInfo*> hashes;
    for (auto& t : types_) {
        // A base id with no registered type gives a null base, which ends the chain there.
        auto base = byId.find(t->baseId_);
        t->base_ = base == byId.end() ? nullptr : base->second;
        for (FieldInfo& f : t->fields_)
            f.declaringType = t.get();
        // Cleared because Resolve can run again after a later Add, and the list would otherwise
        // gather its entries twice.
        t->required_.clear();
        for (auto& r : t->requiredIds_)
            if (auto it = byId.find(r); it != byId.end())
                t->required_.push_back(it->second);
        // hash_ starts at 0, so an entry that was added but never given a name is stopped here
        // too.
        if (t->hash_ == 0)
            throw std::logic_error(fmt::format("type {} hashes to 0: rename it", t->fullName_));
        // Names that differ only in where their dots fall, such as "A.BC" and "AB.C" in one
        // module, collide here.
        if (auto [it, fresh] = hashes.emplace(t->hash_, t.get()); !fresh)
            throw std::logic_error(
                fmt::format("types {} and {} have the same hash", it->second->fullName_, t->fullName_));
    }
    // Kinds, inherited required components and flattened field lists need the whole base chain.
    for (auto& t : types_) {
        // Only types registered as plain Object are refined. The search starts at the base, so a
        // type's own name never decides its kind, and the nearest matching ancestor wins.
        if (t->kind_ == TypeKind::Object) {
            for (const TypeInfo* b = t->base_; b; b = b->base_) {
                if (b->fullName_ == "Mirrowen.Engine.Behaviour") {
                    t->kind_ = TypeKind::Behaviour;
                    break;
                }
                if (b->fullName_ == "Mirrowen.Engine.Component") {
                    t->kind_ = TypeKind::Component;
                    break;
                }
                if (b->fullName_ == "Mirrowen.Engine.DataAsset") {
                    t->kind_ = TypeKind::DataAsset;
                    break;
                }
                if (b->fullName_ == "Mirrowen.Engine.Asset") {
                    t->kind_ = TypeKind::Asset;
                    break;
                }
            }
        }
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* b = t.get(); b; b = b->base_)
            chain.push_back(b);
        // These pointers lead into the fields_ vectors of the chain, so fields must be added
        // before resolving: a later push_back may move them.
        t->allFields_.clear();
        // The chain was gathered from the type up to its root, so walking it backwards puts base
        // fields first.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            for (const FieldInfo& f : (*it)->fields_)
                t->allFields_.push_back(&f);
            if (*it != t.get())
                for (const TypeInfo* r : (*it)->required_)
                    if (std::find(t->required_.begin(), t->required_.end(), r) == t->required_.end())
                        t->required_.push_back(r);
        }
        // A type's own requirements stand first, then those from the root downwards. With A of its
        // own, B and C from the root and D from the class between, A, B and C stay and D is
        // dropped.
        if (t->required_.size() > 3)
            t->required_.resize(3);
    }
    sorted_.clear();
    for (auto& t : types_)
        sorted_.push_back(t.get());
    byName_.clear();
    byId_.clear();
    byHash_.clear();
    for (auto& t : types_) {
        byId_[t->id_] = t.get();
        byHash_[t->hash_] = t.get();
        byName_[t->QualifiedName()] = t.get();
        byName_[t->fullName_] = t.get();
    }
    // Runs after all full names are in, since emplace never replaces them. "A.Door" takes "Door",
    // "B.Door" then sets it to null, and a third finds null and leaves it. A type whose full name
    // is just "Door" keeps the entry.
    for (auto& t : types_) {
        // A simple name stands for its type only while no other type has it too.
        auto [it, fresh] = byName_.emplace(t->name_, t.get());
        if (!fresh && it->second && it->second != t.get() && it->second->fullName_ != t->name_)
            it->second = nullptr;
    }
    // Only sorted_ is reordered; types_ keeps registration order, which Index and AtIndex depend
    // on.
    std::sort(sorted_.begin(), sorted_.end(), [](auto* a, auto* b) { return a->fullName_ < b->fullName_; });
}

const TypeInfo* TypeRegistry::Find(std::type_index id) {
    Resolve();
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Of(std::type_index id) {
    if (const TypeInfo* t = Find(id))
        return *t;
    throw std::logic_error(fmt::format("type {} is not registered", id.name()));
}

// Null means either an unknown name or a simple name that several types share.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Resolve();
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByHash(std::int32_t hash) {
    Resolve();
    auto it = byHash_.find(hash);
    return it == byHash_.end() ? nullptr : it->second;
}

// The span looks into sorted_, which is refilled when a new type is registered, so don't hold it
// across a registration.
std::span<const TypeInfo* const> TypeRegistry::All() {
    Resolve();
    return sorted_;
}

// Behaviours are offered when a component is asked for, but not the other way round. Ties go to
// the first by full name, as sorted_ is in that order.
std::string TypeRegistry::Nearest(std::string_view name, TypeKind kind) {
    Resolve();
    std::vector<std::string_view> names;
    for (auto* t : sorted_)
        if (t->kind_ == kind || (kind == TypeKind::Component && t->kind_ == TypeKind::Behaviour))
            names.push_back(t->name_);
    return NearestName(name, names);
}

// When several names share a value, the first listed is returned; an unlisted value gives an empty
// view.
std::string_view EnumInfo::NameOf(std::int64_t value) const {
    for (auto& [n, v] : values)
        if (v == value)
            return n;
    return {};
}

// On failure value is left as it was.
bool EnumInfo::ValueOf(std::string_view name, std::int64_t& value) const {
    for (auto& [n, v] : values)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

std::int64_t ReadInteger(const ValueType& type, const void* at) {
    // An enum's kind doesn't tell its signedness, so the type carries it in enumSigned.
    const bool isSigned = type.kind == ValueKind::Enum
                              ? type.enumSigned
                              : type.kind == ValueKind::Int8 || type.kind == ValueKind::Int16 ||
                                    type.kind == ValueKind::Int32 || type.kind == ValueKind::Int64;
    switch (type.size) {
    case 1:
        // A byte of 0xFF gives -1 when signed and 255 when not.
        return isSigned ? *static_cast<const std::int8_t*>(at) : *static_cast<const std::uint8_t*>(at);
    case 2:
        return isSigned ? *static_cast<const std::int16_t*>(at) : *static_cast<const std::uint16_t*>(at);
    case 4:
        return isSigned ? *static_cast<const std::int32_t*>(at) : *static_cast<const std::uint32_t*>(at);
    // Any other size is read as eight bytes. An unsigned value above the signed 64-bit maximum
    // comes out negative.
    default:
        return *static_cast<const std::int64_t*>(at);
    }
}

// Signedness doesn't matter here, since narrowing keeps the low bits: -1 in one byte is 0xFF
// either way. Nothing checks the range, so 300 in one byte is stored as 44.
void WriteInteger(const ValueType& type, void* at, std::int64_t v) {
    switch (type.size) {
    case 1:
        *static_cast<std::uint8_t*>(at) = static_cast<std::uint8_t>(v);
        break;
    case 2:
        *static_cast<std::uint16_t*>(at) = static_cast<std::uint16_t>(v);
        break;
    case 4:
        *static_cast<std::uint32_t*>(at) = static_cast<std::uint32_t>(v);
        break;
    default:
        *static_cast<std::int64_t*>(at) = v;
        break;
    }
}

// Registration.

void BeginRegistration(TypeInfo& info, std::string_view cppName, std::type_index base, TypeKind kind,
                       std::uint32_t marks, Object* (*create)(), void* (*cast)(Object*), const ValueType* value) {
    std::string dotted;
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        // Turns "Mirrowen::Core::MWSocket" into "Mirrowen.Core.MWSocket"; the extra ++i skips the
        // second colon. At the last character compare sees only what is left, so it can't run past
        // the end.
        if (cppName.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += cppName[i];
        }
    }
    TypeBuilderBase::Init(info, std::move(dotted), base, kind, marks, create, cast, value);
}

void TypeBuilderBase::Init(TypeInfo& info, std::string dotted, std::type_index base, TypeKind kind, std::uint32_t marks,
                           Object* (*create)(), void* (*cast)(Object*), const ValueType* value) {
    info.fullName_ = std::move(dotted);
    // The trailing dot matters: "Mirrowen.EngineTools.X" belongs to "Game".
    info.module_ = info.fullName_.starts_with("Mirrowen.Engine.") ? "Engine" : "Game";
    // Either separator ends the prefix, so "A.Outer+Inner" has the simple name "Inner".
    const auto dot = info.fullName_.find_last_of(".+");
    info.name_ = dot == std::string::npos ? info.fullName_ : info.fullName_.substr(dot + 1);
    info.baseId_ = base;
    info.kind_ = kind;
    info.marks_ = marks;
    info.create_ = create;
    info.cast_ = cast;
    info.value_ = value;
    // Must come after module_ and fullName_ are set, as the hash is made from both.
    info.hash_ = TypeRegistry::HashName(info.module_, info.fullName_);
}

// Like the field modifiers below, this applies to the field added last, so it must follow its
// AddField; with no field yet it does nothing.
TypeBuilderBase& TypeBuilderBase::Was(std::initializer_list<std::string_view> names) {
    if (!info_.fields_.empty())
        for (auto n : names)
            info_.fields_.back().formerNames.emplace_back(n);
    return *this;
}

TypeBuilderBase& TypeBuilderBase::Notifies(void (*hook)(void* declaring)) {
    if (!info_.fields_.empty())
        info_.fields_.back().written = hook;
    return *this;
}

// Stored although not public. Private, NotStored and Internal each replace the whole access value,
// so the last one called counts.
TypeBuilderBase& TypeBuilderBase::Private() {
    if (!info_.fields_.empty())
        info_.fields_.back().access = FieldAccess::PrivateOptIn;
    return *this;
}

TypeBuilderBase& TypeBuilderBase::NotStored() {
    if (!info_.fields_.empty())
        info_.fields_.back().access = FieldAccess::PublicOptOut;
    return *this;
}

TypeBuilderBase& TypeBuilderBase::Internal() {
    if (!info_.fields_.empty())
        info_.fields_.back().access = FieldAccess::Private;
    return *this;
}

void TypeBuilderBase::Mark(std::uint32_t marks) {
    info_.marks_ |= marks;
}
void TypeBuilderBase::CreateOrder(int order) {
    info_.createOrder_ = order;
}
void TypeBuilderBase::StartOrder(int order) {
    info_.startOrder_ = order;
}

// Runs Init again with the other values unchanged, so module, simple name and hash follow the new
// name. Fields, operations and orders already set are kept.
void TypeBuilderBase::FullName(std::string_view dotted) {
    Init(info_, std::string(dotted), info_.baseId_, info_.kind_, info_.marks_, info_.create_, info_.cast_,
         info_.value_);
}

void TypeBuilderBase::AddField(std::string_view name, const ValueType& type, std::type_index, void* (*address)(void*)) {
    FieldInfo f;
    f.name = std::string(name);
    // Only the address is kept, so the ValueType must live as long as the entry. declaringType
    // stays null until Resolve.
    f.type = &type;
    f.address = address;
    info_.fields_.push_back(std::move(f));
}

void TypeBuilderBase::AddOperation(std::string_view name, const ValueType* arg, std::type_index,
                                   void (*invoke)(void*, const void*)) {
    info_.operations_.push_back({std::string(name), arg, &info_, invoke});
}

void TypeBuilderBase::AddEvent(std::string_view name, std::vector<const ValueType*> args, std::type_index,
                               EventBase* (*get)(void*)) {
    info_.events_.push_back({std::string(name), std::move(args), &info_, get});
}

// Kept as an id because the required type may register later; Resolve skips ids that no type has.
void TypeBuilderBase::AddRequired(std::type_index id) {
    info_.requiredIds_.push_back(id);
}

void TypeBuilderBase::SetEnum(EnumInfo e) {
    // Copies the simple name as it stands now, so a FullName call made afterwards doesn't reach
    // the enum.
    e.name = info_.name_;
    // Owns the enum descriptions for the rest of the run; separate allocations keep enum_ valid as
    // the vector grows.
    static std::vector<std::unique_ptr<EnumInfo>> enums;
    info_.enum_ = enums.emplace_back(std::make_unique<EnumInfo>(std::move(e))).get();
}

} // namespace Mirrowen::Engine
