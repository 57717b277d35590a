// The one type registry. A type's registration lists its fields, operations and events once; scene loading,
// cloning, saving, JSON and the state machines all read it.
//
// A type's stored name is its module ("Engine" for Mirrowen::Engine, "Game" for the rest) and its dotted full
// name ("Mirrowen.Core.MWSocket"). Both are frozen: saved files name types by them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/value_type.hpp"

namespace Mirrowen::Engine {

class Object;
class TypeInfo;
class EventBase;

enum class TypeKind : std::uint8_t { Object, Component, Behaviour, Asset, DataAsset, Struct, PlainClass, Enum };

// Marks that a type's registration can set; inherited by derived types where it makes sense.
namespace TypeMarks {
inline constexpr std::uint32_t None = 0, Abstract = 1, Serializable = 2, Ignored = 4, Callbacks = 8;
}

// Whether a field takes part in copies and saves: public fields unless opted out, private ones when opted in.
enum class FieldAccess : std::uint8_t { Public, PublicOptOut, Private, PrivateOptIn };

struct FieldInfo {
    std::string name;
    std::vector<std::string> formerNames;
    const ValueType* type = nullptr;
    const TypeInfo* declaringType = nullptr;
    FieldAccess access = FieldAccess::Public;
    // Address of the field inside an instance of the declaring type.
    void* (*address)(void* declaring) = nullptr;
    // Told after the field was written through its address, for an object that counts writes of its settings (a
    // renderer); null for most fields.
    void (*written)(void* declaring) = nullptr;

    bool IsStored() const { return access == FieldAccess::Public || access == FieldAccess::PrivateOptIn; }
    bool IsPublic() const { return access == FieldAccess::Public || access == FieldAccess::PublicOptOut; }
    // The field's value inside an object of the declaring type or one derived from it.
    void* In(Object* object) const;
    const void* In(const Object* object) const { return In(const_cast<Object*>(object)); }
    // Tells the object that the field was written, when the field asks for that; every writer through In or address
    // calls it after writing.
    void Wrote(Object* object) const;
    void WroteAt(void* declaring) const {
        if (written)
            written(declaring);
    }
};

// An operation that scenes, clips, tweens and machines call by name, with at most one argument.
struct OperationInfo {
    std::string name;
    const ValueType* argument = nullptr; // null: takes none
    const TypeInfo* declaringType = nullptr;
    void (*invoke)(void* declaring, const void* argument) = nullptr;
};

// An event found by name. Events take up to four arguments.
struct EventInfo {
    std::string name;
    std::vector<const ValueType*> arguments;
    const TypeInfo* declaringType = nullptr;
    EventBase* (*get)(void* declaring) = nullptr;
};

class TypeInfo {
public:
    std::string_view Module() const { return module_; }
    const std::string& FullName() const { return fullName_; }
    // The qualified name as files write it: "Game:Mirrowen.Core.MWSocket".
    std::string QualifiedName() const;
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    TypeKind Kind() const { return kind_; }
    std::uint32_t Marks() const { return marks_; }
    bool IsAbstract() const { return marks_ & TypeMarks::Abstract; }
    // Hash of module and full name, '.' and '+' left out; never 0.
    std::int32_t Hash() const { return hash_; }
    bool IsA(const TypeInfo& other) const;
    template <class T>
    bool IsA() const;

    // The registered type of an object's class, or null when its class is not registered; remembered on the object,
    // as its Type() does, so that only the first ask looks the class up.
    static const TypeInfo* Of(const Object& object);

    // A new instance of an object type, or null for abstract types and structs.
    Object* Create() const;
    // The address of the type's own part of an object of this type or one derived from it.
    void* Cast(Object* object) const { return cast_(object); }

    std::span<const FieldInfo> OwnFields() const { return fields_; }
    // Base fields first, each once.
    std::span<const FieldInfo* const> Fields() const { return allFields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;
    std::span<const OperationInfo> OwnOperations() const { return operations_; }
    std::span<const EventInfo> OwnEvents() const { return events_; }
    std::span<const TypeInfo* const> RequiredComponents() const { return required_; }
    const EnumInfo* Enumeration() const { return enum_; }

    // Creation and start order: lower runs first. 0 is everyone's default.
    int CreateOrder() const { return createOrder_; }
    int StartOrder() const { return startOrder_; }

    // Per-frame hooks that the class turned out not to override; its objects leave those lists.
    mutable std::uint8_t idleHooks = 0;
    // The contact hooks it turned out not to override, one bit each: collision enter, stay and exit, then trigger
    // enter, stay and exit. Its objects are no longer called for those.
    mutable std::uint8_t idleContactHooks = 0;

    // Storage for struct and plain-class values (and a way to make a default one).
    const ValueType* Value() const { return value_; }

    // The type's place in the order of registration, from 0: a dense key for tables by type.
    std::size_t Index() const { return index_; }

private:
    friend class TypeRegistry;
    friend class TypeBuilderBase;
    std::string module_, fullName_, name_;
    std::type_index id_{typeid(void)};
    std::type_index baseId_{typeid(void)};
    std::size_t index_ = 0;
    const TypeInfo* base_ = nullptr;
    TypeKind kind_ = TypeKind::Object;
    std::uint32_t marks_ = 0;
    std::int32_t hash_ = 0;
    Object* (*create_)() = nullptr;
    void* (*cast_)(Object*) = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<const FieldInfo*> allFields_;
    std::vector<OperationInfo> operations_;
    std::vector<EventInfo> events_;
    std::vector<std::type_index> requiredIds_;
    std::vector<const TypeInfo*> required_;
    const EnumInfo* enum_ = nullptr;
    const ValueType* value_ = nullptr;
    int createOrder_ = 0, startOrder_ = 0;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // By C++ type; throws when the type is not registered.
    const TypeInfo& Of(std::type_index id);
    const TypeInfo* Find(std::type_index id);
    // By "Module:Full.Name", by full name alone, or by the simple name when that is unique.
    const TypeInfo* Find(std::string_view name);
    const TypeInfo* FindByHash(std::int32_t hash);
    std::span<const TypeInfo* const> All();
    // By TypeInfo::Index().
    const TypeInfo& AtIndex(std::size_t index) const { return *types_[index]; }
    // How many are registered: one past the highest index.
    std::size_t Count() const { return types_.size(); }
    // The names nearest to a misspelt one, for error messages.
    std::string Nearest(std::string_view name, TypeKind kind);

    TypeInfo& Add(std::type_index id);

    static std::int32_t HashName(std::string_view module, std::string_view fullName);

private:
    void Resolve();
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<const TypeInfo*> sorted_;
    // Scenes name a type in every component key: by "Module:Full.Name", full name, or simple name (null when two
    // types share it).
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byId_;
    std::unordered_map<std::int32_t, const TypeInfo*> byHash_;
    bool resolved_ = false;
};

// The candidate nearest to a misspelt name, or empty when none is near.
std::string NearestName(std::string_view name, const std::vector<std::string_view>& candidates);

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = &TypeRegistry::Get().Of(typeid(T));
    return *info;
}

template <class T>
bool TypeInfo::IsA() const {
    return IsA(TypeOf<T>());
}

} // namespace Mirrowen::Engine
