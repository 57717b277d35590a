// Registration: one line per class names its fields; a block form adds operations, events and options.
//
//   MW_COMPONENT(NightLamp, MWBehaviour, glow, hum, fadeTime, lit);
//
//   MW_REGISTER(NightLamp, MWBehaviour) {
//       type.Fields<&NightLamp::glow, &NightLamp::hum>("glow", "hum");
//       type.Field<&NightLamp::fadeTime>("fadeTime").Was("fadetime");
//       type.Field<&NightLamp::lit_>("lit_").Private();   // private and stored
//       type.Field<&NightLamp::glow_, &NightLamp::Changed>("glow"); // Changed() follows every write through here
//       type.Operation<&NightLamp::Toggle>("Toggle");
//       type.Event<&NightLamp::OnToggled>("OnToggled");
//       type.Requires<SpriteRenderer>();
//   }
//
// A class whose private members are registered declares `MW_REFLECTED(NightLamp);` inside it.
// Registrations are written in the class's own namespace.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/reflect/type_info.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {

namespace Detail {
// "Mirrowen::Core::MWSocket" from the compiler's own spelling of the type.
template <class T>
constexpr std::string_view CppName() {
    // The compiler writes the template argument into this string, as in "[T =
    // Mirrowen::Core::MWSocket]", and the name is cut out from after "T = " up to the next ';' or
    // ']'. GCC may list further names after a ';', Clang closes with ']'. The search relies on the
    // template parameter being called T, so renaming it breaks the lookup. The returned view
    // points into the function's static name string and stays valid for the whole run.
    constexpr std::string_view f = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr auto start = f.find(key) + key.size();
    constexpr auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

// Takes a pointer to a data member apart into its class and its value type.
template <class M>
struct MemberOf;
// C is the class that declares the member. For an inherited member, &Derived::x has the type of a
// pointer into the base, so Class may be a base of the type being registered.
template <class C, class V>
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

// Takes a pointer to a method apart for TypeBuilder::Operation. Only methods with no argument or
// one argument, const or not, have a definition below; a method with two arguments, or one marked
// noexcept, matches none of them and does not compile.
template <class F>
struct MethodOf;
// Arg is void when there is no argument, which Operation tests for.
template <class C, class R>
struct MethodOf<R (C::*)()> {
    using Class = C;
    using Arg = void;
};
// Constness is part of a method's type, so const methods need a form of their own.
template <class C, class R>
struct MethodOf<R (C::*)() const> {
    using Class = C;
    using Arg = void;
};
// The argument type loses its reference and const: a method taking `const std::string&` gives
// std::string, the type whose description is looked up and which the stored argument is cast to.
template <class C, class R, class A>
struct MethodOf<R (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};
// The const form of the one-argument case.
template <class C, class R, class A>
struct MethodOf<R (C::*)(A) const> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};
} // namespace Detail

// The untyped half of TypeBuilder, kept out of the headers' inline code.
class TypeBuilderBase {
public:
    // Adjusts the field added last.
    TypeBuilderBase& Was(std::initializer_list<std::string_view> formerNames);
    TypeBuilderBase& Was(std::string_view formerName) { return Was({formerName}); }
    // The object is told through `hook` after the field is written through the registry (loading, copies, animation),
    // as its setter would tell it.
    TypeBuilderBase& Notifies(void (*hook)(void* declaring));
    TypeBuilderBase& Private();   // a private field that copies and saves take
    TypeBuilderBase& NotStored(); // a public field that copies and saves skip
    TypeBuilderBase& Internal();  // a private field that copies and saves skip
    void Mark(std::uint32_t marks);
    void CreateOrder(int order);
    void StartOrder(int order);
    void FullName(std::string_view dotted); // for nested types: "Mirrowen.Core.Outer+Inner"

    static void Init(TypeInfo& info, std::string dotted, std::type_index base, TypeKind kind, std::uint32_t marks,
                     Object* (*create)(), void* (*cast)(Object*), const ValueType* value);

protected:
    // Only a reference is kept, so the TypeInfo must outlive the builder.
    explicit TypeBuilderBase(TypeInfo& info) : info_(info) {}
    // `address` maps a pointer to the whole object to a pointer to the field inside it. It is a
    // plain function pointer, so it can carry no state of its own; the typed half below builds the
    // member into the function's code instead.
    void AddField(std::string_view name, const ValueType& type, std::type_index declaring, void* (*address)(void*));
    // `arg` is null for an operation without an argument. Otherwise the second pointer given to
    // `invoke` must point at a value of the type that `arg` describes.
    void AddOperation(std::string_view name, const ValueType* arg, std::type_index declaring,
                      void (*invoke)(void*, const void*));
    // `args` describes the event's arguments in order, and `get` finds the event inside an object.
    void AddEvent(std::string_view name, std::vector<const ValueType*> args, std::type_index declaring,
                  EventBase* (*get)(void*));
    void AddRequired(std::type_index id);
    void SetEnum(EnumInfo info);
    TypeInfo& info_;
};

// The typed half: turns member pointers into type descriptions and plain functions, and hands
// those to TypeBuilderBase. Members are template arguments, so the lambdas capture nothing and
// convert to function pointers. Those lambdas cast their void* straight to T*, so they must be
// given the address of the T itself; with several base classes the address of a base part can
// differ.
template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    explicit TypeBuilder(TypeInfo& info) : TypeBuilderBase(info) {}

    // Adds one field, as in Field<&NightLamp::glow>("glow"). The value type is deduced from the
    // member, so changing the member's type in the class changes its description too. The result
    // allows adjustments such as Was or Private to be chained on.
    template <auto Member>
    TypeBuilderBase& Field(std::string_view name) {
        using M = Detail::MemberOf<decltype(Member)>;
        // The declaring class is the one the member belongs to, which for an inherited member is a
        // base of T, while the address is still computed from a T.
        AddField(name, ValueTypeOf<typename M::Value>(), typeid(typename M::Class),
                 [](void* p) -> void* { return &(static_cast<T*>(p)->*Member); });
        return *this;
    }

    // A field whose writes through the registry are told to the object by calling its member `Hook`.
    template <auto Member, auto Hook>
    TypeBuilderBase& Field(std::string_view name) {
        // The field has to be added first, because Notifies adjusts the field added last. The hook
        // is called without arguments and its result is dropped.
        Field<Member>(name);
        return Notifies([](void* p) { (static_cast<T*>(p)->*Hook)(); });
    }

    // Adds several fields in one call, pairing members and names by position. The comma fold runs
    // from left to right, so fields are added in the order written. It returns nothing, so a field
    // that needs an adjustment takes a Field line of its own.
    template <auto... Members, class... Names>
    void Fields(Names... names) {
        // Stops a list with a name too few or too many, with a plain message in place of a pack
        // expansion error.
        static_assert(sizeof...(Members) == sizeof...(Names));
        (Field<Members>(names), ...);
    }

    // Wraps a method as a function of two untyped pointers, the object and the argument. Its
    // return value is dropped. Three cases follow: no argument, a text view, and any other single
    // argument.
    template <auto Method>
    TypeBuilderBase& Operation(std::string_view name) {
        using F = Detail::MethodOf<decltype(Method)>;
        using C = typename F::Class;
        using A = typename F::Arg;
        // A null argument type tells the registry that there is nothing to pass, and the wrapper
        // ignores its second pointer.
        if constexpr (std::is_void_v<A>) {
            AddOperation(name, nullptr, typeid(C), [](void* p, const void*) { (static_cast<T*>(p)->*Method)(); });
        } else if constexpr (std::is_same_v<std::remove_cvref_t<A>, std::string_view>) {
            // A text argument arrives as a std::string, as stored texts are.
            AddOperation(name, &ValueTypeOf<std::string>(), typeid(C), [](void* p, const void* a) {
                (static_cast<T*>(p)->*Method)(std::string_view(*static_cast<const std::string*>(a)));
            });
        } else {
            // The argument is passed as a const value, so a method that takes a non-const
            // reference does not compile here.
            AddOperation(name, &ValueTypeOf<A>(), typeid(C),
                         [](void* p, const void* a) { (static_cast<T*>(p)->*Method)(*static_cast<const A*>(a)); });
        }
        return *this;
    }

    // The member's type must offer a static ArgumentTypes and derive from EventBase. Returning the
    // address as EventBase* lets the compiler adjust the pointer, should the base part not lie at
    // the start of the event.
    template <auto Member>
    TypeBuilderBase& Event(std::string_view name) {
        using M = Detail::MemberOf<decltype(Member)>;
        AddEvent(name, M::Value::ArgumentTypes(), typeid(typename M::Class),
                 [](void* p) -> EventBase* { return &(static_cast<T*>(p)->*Member); });
        return *this;
    }

    // Takes any number of types: Requires<A, B>() adds A and then B. typeid needs complete types,
    // so a forward declaration of a required class is not enough.
    template <class... R>
    void Requires() {
        (AddRequired(typeid(R)), ...);
    }

    // Describes an enumeration, keeping the pairs in the order given. Names are copied into
    // strings, so the views need to last only for this call, and values widen to 64 bits whatever
    // the underlying type. `flags` is off unless asked for.
    void Values(std::initializer_list<std::pair<std::string_view, T>> values, bool flags = false) {
        EnumInfo e;
        e.flags = flags;
        for (auto& [n, v] : values)
            e.values.emplace_back(std::string(n), static_cast<std::int64_t>(v));
        SetEnum(std::move(e));
    }
};

// Starts a registration at static-initialisation time.
void BeginRegistration(TypeInfo& info, std::string_view cppName, std::type_index base, TypeKind kind,
                       std::uint32_t marks, Object* (*create)(), void* (*cast)(Object*), const ValueType* value);

// Does a whole registration in its constructor and keeps nothing itself; the registration macros
// make one static object of it per type. The type's entry is added and its basic facts are filled
// in before `describe` runs, since the block adds its fields to that same entry. Base is NoBase
// for types registered without one.
template <class T, class Base>
struct Registrar {
    explicit Registrar(void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = TypeRegistry::Get().Add(typeid(T));
        // The order of the tests matters. Enumerations come first, and classes derived from Object
        // are picked out before the polymorphic test, so virtual methods do not make them
        // PlainClass. Of the remaining types, one with a virtual method is a PlainClass and one
        // without is a Struct.
        constexpr TypeKind kind = std::is_enum_v<T>              ? TypeKind::Enum
                                  : std::is_base_of_v<Object, T> ? TypeKind::Object // refined from the base chain
                                  : std::is_polymorphic_v<T>     ? TypeKind::PlainClass
                                                                 : TypeKind::Struct;
        Object* (*create)() = nullptr;
        void* (*cast)(Object*) = nullptr;
        // These two functions exist only for classes derived from Object. The branch has to be `if
        // constexpr`, as the cast from Object* to T would not compile for a struct or an
        // enumeration.
        if constexpr (std::is_base_of_v<Object, T>) {
            // An abstract class, or one without a public default constructor, is still registered,
            // but `create` stays null, so code that makes objects by type has to test for that.
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                create = []() -> Object* { return new T(); };
            // Goes from Object* to T* before the type is erased, so the address is corrected when
            // Object is not the first base. The result is the kind of pointer the builder's
            // lambdas expect.
            cast = [](Object* o) -> void* { return static_cast<T*>(o); };
        }
        // Only structs and plain classes pass a value description of their own; for enumerations
        // and Object classes it stays null.
        const ValueType* value = nullptr;
        if constexpr (!std::is_enum_v<T> && !std::is_base_of_v<Object, T>)
            value = &ValueTypeOf<T>();
        BeginRegistration(info, Detail::CppName<T>(), typeid(Base), kind,
                          std::is_abstract_v<T> ? TypeMarks::Abstract : TypeMarks::None, create, cast, value);
        // The builder lives only for this call. What the block registers ends up in `info`, so a
        // block must not keep a reference to the builder.
        TypeBuilder<T> builder(info);
        describe(builder);
    }
};

// Stands for "no base" in MW_STRUCT and MW_ENUM. It needs its empty body because Registrar takes
// its typeid, which an incomplete type does not allow.
struct NoBase {};

} // namespace Mirrowen::Engine

// The ## operator pastes its operands unexpanded. Going through MW_CAT expands them first, so
// mwRegistrar and a macro with the value 3 give mwRegistrar3 and not the macro's name.
#define MW_CAT_(a, b) a##b
#define MW_CAT(a, b) MW_CAT_(a, b)

// Lets the registration reach private members; write it inside the class, and register in the class's namespace.
#define MW_REFLECTED(Type) friend void MwDescribe(::Mirrowen::Engine::TypeBuilder<Type>& type)

// Declares MwDescribe, defines the static Registrar that calls it, and ends with the head of
// MwDescribe's definition, so the braces after the macro become its body and `type` is the name to
// use there. Types in one namespace share the function name and are told apart by the
// TypeBuilder<Type> parameter. N keeps the registrar variables of one source file distinct.
// MwDescribe is an ordinary function that is not inline, so a registration belongs in a single
// source file and not in a shared header.
#define MW_REGISTER_(Type, Base, N)                                                                                    \
    void MwDescribe(::Mirrowen::Engine::TypeBuilder<Type>& type);                                                      \
    static const ::Mirrowen::Engine::Registrar<Type, Base> MW_CAT(mwRegistrar, N){                                     \
        [](::Mirrowen::Engine::TypeBuilder<Type>& builder) { MwDescribe(builder); }};                                  \
    void MwDescribe([[maybe_unused]] ::Mirrowen::Engine::TypeBuilder<Type>& type)

// A registration block, written in the type's namespace after the class.
#define MW_REGISTER(Type, Base) MW_REGISTER_(Type, Base, __COUNTER__)

// Field lists: MW_FIELDS(Type, a, b, c) expands to type.Field<&Type::a>("a"); ...
#define MW_FE_0(T, ...)
// Each step registers the first name and hands the rest to the next step; __VA_OPT__ drops that
// call once no names are left. The steps are numbered because a macro is not expanded again inside
// its own expansion. MW_FIELDS(Lamp, a, b) becomes type.Field<&Lamp::a>("a");
// type.Field<&Lamp::b>("b"); so the registered name is the member's exact spelling.
#define MW_FE_1(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_2(T, __VA_ARGS__))
#define MW_FE_2(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_3(T, __VA_ARGS__))
#define MW_FE_3(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_4(T, __VA_ARGS__))
#define MW_FE_4(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_5(T, __VA_ARGS__))
#define MW_FE_5(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_6(T, __VA_ARGS__))
#define MW_FE_6(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_7(T, __VA_ARGS__))
#define MW_FE_7(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_8(T, __VA_ARGS__))
#define MW_FE_8(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_9(T, __VA_ARGS__))
#define MW_FE_9(T, f, ...)                                                                                             \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_10(T, __VA_ARGS__))
#define MW_FE_10(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_11(T, __VA_ARGS__))
#define MW_FE_11(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_12(T, __VA_ARGS__))
#define MW_FE_12(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_13(T, __VA_ARGS__))
#define MW_FE_13(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_14(T, __VA_ARGS__))
#define MW_FE_14(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_15(T, __VA_ARGS__))
#define MW_FE_15(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_16(T, __VA_ARGS__))
// The steps differ only in their number and in the step they call, so a change to the Field line
// has to be made in all of them.
#define MW_FE_16(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_17(T, __VA_ARGS__))
#define MW_FE_17(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_18(T, __VA_ARGS__))
#define MW_FE_18(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_19(T, __VA_ARGS__))
#define MW_FE_19(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_20(T, __VA_ARGS__))
#define MW_FE_20(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_21(T, __VA_ARGS__))
#define MW_FE_21(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_22(T, __VA_ARGS__))
#define MW_FE_22(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_23(T, __VA_ARGS__))
#define MW_FE_23(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_24(T, __VA_ARGS__))
#define MW_FE_24(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_25(T, __VA_ARGS__))
#define MW_FE_25(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_26(T, __VA_ARGS__))
#define MW_FE_26(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_27(T, __VA_ARGS__))
#define MW_FE_27(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_28(T, __VA_ARGS__))
#define MW_FE_28(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_29(T, __VA_ARGS__))
#define MW_FE_29(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_30(T, __VA_ARGS__))
#define MW_FE_30(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_31(T, __VA_ARGS__))
#define MW_FE_31(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(MW_FE_32(T, __VA_ARGS__))
// The last step. A 33rd name would be left over here and brings in the static_assert, so the build
// stops and no field is dropped silently. To raise the limit, move the assert to the new last
// step.
#define MW_FE_32(T, f, ...)                                                                                            \
    type.Field<&T::f>(#f);                                                                                             \
    __VA_OPT__(static_assert(false, "more than 32 fields: use two MW_FIELDS lines");)
// An empty list expands to nothing, so a type without fields can be registered as well. It works
// only where `type` names the builder, as in an MW_REGISTER block, and may appear there more than
// once.
#define MW_FIELDS(Type, ...) __VA_OPT__(MW_FE_1(Type, __VA_ARGS__))

// A component, data asset, struct or class with only fields to register.
#define MW_COMPONENT(Type, Base, ...)                                                                                  \
    MW_REGISTER(Type, Base) {                                                                                          \
        MW_FIELDS(Type, __VA_ARGS__)                                                                                   \
    }
// The names are fully qualified from the global namespace, so the macro works in whichever
// namespace the struct lives.
#define MW_STRUCT(Type, ...)                                                                                           \
    MW_REGISTER(Type, ::Mirrowen::Engine::NoBase) {                                                                    \
        MW_FIELDS(Type, __VA_ARGS__)                                                                                   \
    }

// An enumeration with its names: MW_ENUM(SpriteLayer, S_INTERACTIVE, S_DRAGGABLE, Default);
#define MW_EV_1(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_2(T, __VA_ARGS__))
// The same chain for enumerations, except that each step leaves a braced pair and a comma:
// MW_ENUM(Mode, On, Off) passes {"On", Mode::On}, {"Off", Mode::Off}, to type.Values. The comma
// after the last pair is allowed in a braced list. T::v works for enum and enum class alike.
#define MW_EV_2(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_3(T, __VA_ARGS__))
#define MW_EV_3(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_4(T, __VA_ARGS__))
#define MW_EV_4(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_5(T, __VA_ARGS__))
#define MW_EV_5(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_6(T, __VA_ARGS__))
#define MW_EV_6(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_7(T, __VA_ARGS__))
#define MW_EV_7(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_8(T, __VA_ARGS__))
#define MW_EV_8(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_9(T, __VA_ARGS__))
#define MW_EV_9(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_10(T, __VA_ARGS__))
#define MW_EV_10(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_11(T, __VA_ARGS__))
#define MW_EV_11(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_12(T, __VA_ARGS__))
#define MW_EV_12(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_13(T, __VA_ARGS__))
#define MW_EV_13(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_14(T, __VA_ARGS__))
#define MW_EV_14(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_15(T, __VA_ARGS__))
#define MW_EV_15(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_16(T, __VA_ARGS__))
#define MW_EV_16(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_17(T, __VA_ARGS__))
#define MW_EV_17(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_18(T, __VA_ARGS__))
#define MW_EV_18(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_19(T, __VA_ARGS__))
#define MW_EV_19(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_20(T, __VA_ARGS__))
#define MW_EV_20(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_21(T, __VA_ARGS__))
#define MW_EV_21(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_22(T, __VA_ARGS__))
#define MW_EV_22(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_23(T, __VA_ARGS__))
#define MW_EV_23(T, v, ...) {#v, T::v}, __VA_OPT__(MW_EV_24(T, __VA_ARGS__))
// The end of the chain: 24 values fit, and a 25th stops the build here. A longer enumeration calls
// type.Values itself in an MW_REGISTER block, which has no such limit.
#define MW_EV_24(T, v, ...) {#v, T::v}, __VA_OPT__(static_assert(false, "more than 24 values: use type.Values");)
// Needs at least one name, as the first step is not guarded against an empty list the way
// MW_FIELDS is. `flags` keeps its default of false; to set it, call type.Values with true as the
// second argument in an MW_REGISTER block.
#define MW_ENUM(Type, ...)                                                                                             \
    MW_REGISTER(Type, ::Mirrowen::Engine::NoBase) {                                                                    \
        type.Values({MW_EV_1(Type, __VA_ARGS__)});                                                                     \
    }
