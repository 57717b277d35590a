// Keeps which of the identified objects at and below its own are switched on (a drawer's contents hidden, a lamp's
// glow off).
#include <vector>

#include "core/objects/mw_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "saving/savers/static_saver_base.hpp"

namespace Mirrowen::Custom {

// Records pair with objects by identifier number, not by position, so children may be reordered
// between a save and a load. Each record holds the object's own flag, which stays the same when a
// parent is switched off.
class ChildrensActiveSaver : public StaticSaverBase {
public:
    struct ChildrensData {
        int ID = 0;
        bool ActiveSelf = false;
    };

protected:
    void Save(TaggedSerializer& serializer, SerializerOutput& output) override {
        // The list is rebuilt from the scene at every save; without the clear, the entries of
        // earlier saves or of a load would be written again.
        _childrens.clear();
        for (const Ref<Core::MWIdentifier>& id : Owner().GetAllInChildren<Core::MWIdentifier>(true))
            _childrens.push_back({id->ID, id->Owner().ActiveSelf()});
        if (!serializer.Serialize(output, _childrens))
            Engine::Log(Engine::LogLevel::Error, "Failed to serialize childrens!", this);
    }
    void Load(TaggedSerializer& serializer, SerializerInput& input) override {
        // Read into a local first, so that a failed read leaves both the kept list and the scene
        // as they were.
        std::vector<ChildrensData> read;
        if (!serializer.TryDeserialize(input, read)) {
            Engine::Log(Engine::LogLevel::Error, "Failed to deserialize childrens!", this);
            return;
        }
        _childrens = read;
        const auto below = Owner().GetAllInChildren<Core::MWIdentifier>(true);
        for (const ChildrensData& child : _childrens)
            for (const Ref<Core::MWIdentifier>& id : below)
                if (id && id->ID == child.ID) {
                    // An object already in the saved state gets no SetActive call. A record whose
                    // number is no longer below this object changes nothing.
                    if (id->Owner().ActiveSelf() != child.ActiveSelf)
                        id->Owner().SetActive(child.ActiveSelf);
                    break;
                }
    }

private:
    std::vector<ChildrensData> _childrens;
};

MW_REGISTER(ChildrensActiveSaver::ChildrensData, Engine::NoBase) {
    using D = ChildrensActiveSaver::ChildrensData;
    type.FullName("Mirrowen.Custom.ChildrensActiveSaver+ChildrensData");
    type.Fields<&D::ID, &D::ActiveSelf>("ID", "ActiveSelf");
}
MW_COMPONENT(ChildrensActiveSaver, StaticSaverBase);

} // namespace Mirrowen::Custom
