// Keeps whether the station's alarm sounds: written at every save, and handed back to the alarm on the same object
// after a load.
#include "core/objects/mw_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "locations/police/ground_floor/alarm.hpp"
#include "saving/savers/static_saver_base.hpp"

namespace Mirrowen::Custom {

class PoliceAlarmSaver : public StaticSaverBase {
public:
    struct PoliceAlarmData {
        bool IsAlarmOn = false;
    };

protected:
    void WhenCreated() override {
        StaticSaverBase::WhenCreated();
        alarm = Get<Locations::MWCPoliceAlarm>();
    }
    void Save(TaggedSerializer& serializer, SerializerOutput& output) override {
        const Ref<Locations::MWCPoliceAlarm> alarm = Alarm();
        const PoliceAlarmData data{alarm && alarm->IsAlarmStopped()};
        if (!serializer.Serialize(output, data))
            Engine::Log(Engine::LogLevel::Error, "Failed to serialize PoliceAlarmData!", this);
    }
    void Load(TaggedSerializer& serializer, SerializerInput& input) override {
        PoliceAlarmData data;
        if (!serializer.TryDeserialize(input, data)) {
            Engine::Log(Engine::LogLevel::Error, "Failed to deserialize PoliceAlarmData!", this);
            return;
        }
        if (const Ref<Locations::MWCPoliceAlarm> alarm = Alarm())
            alarm->OnLoadFromSave(data.IsAlarmOn);
        else
            Engine::Log(Engine::LogLevel::Error, "PoliceAlarmSaver has no alarm to restore", this);
    }

private:
    // Found at creation; an alarm listed after the saver on the object is found at the first save or load.
    Ref<Locations::MWCPoliceAlarm> Alarm() {
        if (!alarm)
            alarm = Get<Locations::MWCPoliceAlarm>();
        return alarm;
    }
    Ref<Locations::MWCPoliceAlarm> alarm;
};

MW_REGISTER(PoliceAlarmSaver::PoliceAlarmData, Engine::NoBase) {
    using D = PoliceAlarmSaver::PoliceAlarmData;
    type.FullName("Mirrowen.Custom.PoliceAlarmSaver+PoliceAlarmData");
    type.Fields<&D::IsAlarmOn>("IsAlarmOn");
}
MW_COMPONENT(PoliceAlarmSaver, StaticSaverBase);

} // namespace Mirrowen::Custom
