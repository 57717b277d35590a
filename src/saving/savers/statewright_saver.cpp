// Keeps the state and chosen kinds of variables of the state machine on its object. Variables are matched by name
// and kind when read back, so a machine that gained or lost variables since the save takes what still fits.
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "saving/savers/static_saver_base.hpp"

namespace Mirrowen::Custom {

// Save sorts the machine's variables into one list per kind, and Load gives each list back through
// the setter for that kind, with the state last. To keep a further kind of variable, it needs a
// list, a registration of its entry type, a branch in Save and a line in Load.
class StatewrightSaver : public StaticSaverBase {
public:
    // One saved variable. The name is the key by which Load finds the variable again, so a
    // variable renamed since the save keeps the value the machine already has.
    template <class T>
    struct NamedValue {
        std::string name;
        T value{};
    };
    using IntData = NamedValue<std::int32_t>;
    using BoolData = NamedValue<bool>;
    using FloatData = NamedValue<float>;
    using StringData = NamedValue<std::string>;
    using Vector3Data = NamedValue<Engine::Vec3>;
    using Vector2Data = NamedValue<Engine::Vec2>;
    using ColorData = NamedValue<Engine::Color>;

    // The list an entry stands in tells its kind, so the entries themselves carry none. An empty
    // state means that no state was saved.
    struct VariabilesSaveData {
        std::string state;
        std::vector<IntData> integers;
        std::vector<BoolData> boleans;
        std::vector<FloatData> floats;
        std::vector<StringData> strings;
        std::vector<Vector3Data> vector3s;
        std::vector<Vector2Data> vector2s; // the machines here keep every vector as a 3-vector
        std::vector<ColorData> colors;
    };

    // The switches count at load as well as at save: an entry written while its switch was on is
    // ignored if the switch is off when the save is read.
    bool saveState = true, saveInt = true, saveBool = true, saveFloat = true, saveString = true, saveVector2 = false,
         saveVector3 = true, saveColor = true;

protected:
    void WhenCreated() override {
        // The base call registers the saver under its object's number; without it SaveData and
        // LoadData would never reach this saver.
        StaticSaverBase::WhenCreated();
        fsm_ = Engine::StateMachine::Find(Owner());
    }

    void Save(TaggedSerializer& serializer, SerializerOutput& output) override {
        VariabilesSaveData data;
        // With no machine the data stays empty but is still written, so the record has a readable
        // body that changes nothing when loaded.
        if (Engine::StateMachine* fsm = Machine()) {
            if (saveState)
                data.state = fsm->ActiveStateName();
            for (const Engine::MachineVariable& v : fsm->variables) {
                using K = Engine::VariableKind;
                // A variable lands in one list at most, and one whose kind is switched off matches
                // no branch and is left out. For example, an integer "count" of 3 and a bool
                // "open", saved with saveBool off, give one entry in integers and none in boleans.
                // A text variable that holds no text is left out too, which keeps the dereference
                // valid.
                if (v.kind == K::Integer && saveInt)
                    data.integers.push_back({v.name, v.integer});
                else if (v.kind == K::Bool && saveBool)
                    data.boleans.push_back({v.name, v.boolean});
                else if (v.kind == K::Float && saveFloat)
                    data.floats.push_back({v.name, v.number});
                else if (v.kind == K::Text && saveString && v.text)
                    data.strings.push_back({v.name, *v.text});
                else if (v.kind == K::Vector && saveVector3)
                    data.vector3s.push_back({v.name, v.vector});
                else if (v.kind == K::Colour && saveColor)
                    data.colors.push_back({v.name, v.colour});
            }
        }
        if (!serializer.Serialize(output, data))
            Engine::Log(Engine::LogLevel::Error, "Failed to serialize VariabilesSaveData!", this);
    }

    void Load(TaggedSerializer& serializer, SerializerInput& input) override {
        VariabilesSaveData data;
        // The whole record is read before the machine is touched, so a failed read leaves the
        // machine unchanged rather than half restored.
        if (!serializer.TryDeserialize(input, data)) {
            Engine::Log(Engine::LogLevel::Error, "Failed to deserialize VariabilesSaveData!", this);
            return;
        }
        Engine::StateMachine* fsm = Machine();
        if (!fsm) {
            Engine::Log(Engine::LogLevel::Warning, "The saved machine is gone", this);
            return;
        }
        using K = Engine::VariableKind;
        // Gives each saved entry to the first variable of the same kind and name. An entry without
        // a match is dropped, and a variable without an entry keeps its present value. For
        // example, a saved integer "count" of 3 does not reach a variable "count" that has since
        // become a float, because the kinds differ.
        const auto apply = [&](bool wanted, K kind, const auto& entries, auto&& set) {
            if (!wanted)
                return;
            for (const auto& entry : entries)
                for (Engine::MachineVariable& v : fsm->variables)
                    if (v.kind == kind && v.name == entry.name) {
                        set(v, entry.value);
                        break;
                    }
        };
        apply(saveInt, K::Integer, data.integers, [](auto& v, std::int32_t x) { v.SetInteger(x); });
        apply(saveBool, K::Bool, data.boleans, [](auto& v, bool x) { v.SetBoolean(x); });
        apply(saveFloat, K::Float, data.floats, [](auto& v, float x) { v.SetNumber(x); });
        apply(saveString, K::Text, data.strings, [](auto& v, const std::string& x) { v.text = x; });
        apply(saveVector3, K::Vector, data.vector3s, [](auto& v, Engine::Vec3 x) { v.SetVector(x); });
        apply(saveColor, K::Colour, data.colors, [](auto& v, Engine::Color x) { v.SetColour(x); });
        // The state comes after the variables, so that whatever runs on the change of state finds
        // the restored values and not the scene's initial ones.
        if (saveState && !data.state.empty()) {
            // A state that no longer exists leaves the machine in its present state; the variables
            // restored above stay.
            if (fsm->FindState(data.state))
                fsm->SetState(data.state);
            else
                Engine::Log(Engine::LogLevel::Warning, "The saved state " + data.state + " is gone", this);
        }
    }

private:
    // Taken at creation; looked up again when the machine came after the saver.
    Engine::StateMachine* Machine() {
        // While no machine is found, the search is repeated at each save and load. Callers must
        // still expect null.
        if (!fsm_)
            fsm_ = Engine::StateMachine::Find(Owner());
        return fsm_.Get();
    }
    Ref<Engine::StateMachine> fsm_;
};

using Saver = StatewrightSaver;

// Each NamedValue instantiation is a type of its own and needs its own registration. Name must be
// a string literal, since it is joined to the prefix at compile time: "IntData" gives a full name
// ending in "+IntData".
#define MW_NAMED_VALUE(Type, Name)                                                                                     \
    MW_REGISTER(Saver::Type, Engine::NoBase) {                                                                         \
        type.FullName("Mirrowen.Custom.StatewrightSaver+VariabilesSaveData+" Name);                                    \
        type.Fields<&Saver::Type::name, &Saver::Type::value>("name", "value");                                         \
    }
MW_NAMED_VALUE(IntData, "IntData")
MW_NAMED_VALUE(BoolData, "BoolData")
MW_NAMED_VALUE(FloatData, "FloatData")
MW_NAMED_VALUE(StringData, "StringData")
MW_NAMED_VALUE(Vector3Data, "Vector3Data")
MW_NAMED_VALUE(Vector2Data, "Vector2Data")
MW_NAMED_VALUE(ColorData, "ColorData")
#undef MW_NAMED_VALUE

MW_REGISTER(Saver::VariabilesSaveData, Engine::NoBase) {
    using D = Saver::VariabilesSaveData;
    type.FullName("Mirrowen.Custom.StatewrightSaver+VariabilesSaveData");
    // Members and names pair up by position, so a new field must be added at the same place in
    // both lists.
    type.Fields<&D::state, &D::integers, &D::boleans, &D::floats, &D::strings, &D::vector3s, &D::vector2s, &D::colors>(
        "state", "integers", "boleans", "floats", "strings", "vector3s", "vector2s", "colors");
}
MW_COMPONENT(StatewrightSaver, StaticSaverBase, saveState, saveInt, saveBool, saveFloat, saveString, saveVector2,
             saveVector3, saveColor);

} // namespace Mirrowen::Custom
