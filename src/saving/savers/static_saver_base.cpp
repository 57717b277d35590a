/*
 * Keeps a registry of live savers by number and uses it to write and read the sequence of state
 * records. Savers enter the registry when created and leave it when destroyed, so a save or load
 * reaches just those registered at that moment. Saving frames each saver's body with its number
 * and size. Loading uses that frame to find the saver and to step to the next record, whatever the
 * saver did with its body.
 */
#include "saving/savers/static_saver_base.hpp"

#include "core/objects/mw_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/storage_error.hpp"

namespace Mirrowen::Custom {

MW_REGISTER(StaticSaverBase, Engine::Behaviour) {
    type.Mark(Engine::TypeMarks::Abstract);
}

// A local static is built on first use, so the registry is ready whenever the first saver
// registers. The map is ordered, so records are written in ascending number.
std::map<int, Ref<StaticSaverBase>>& StaticSaverBase::Instances() {
    static std::map<int, Ref<StaticSaverBase>> instances;
    return instances;
}

void StaticSaverBase::WhenCreated() {
    Ref<Core::MWIdentifier> id = Owner().Get<Core::MWIdentifier>();
    if (!id || id->ID == 0) {
        Engine::Log(Engine::LogLevel::Error, "Static saver base does not have a MWIdentifier component", this);
        return;
    }
    // The first live saver keeps the number and the newcomer stays unregistered, with _id empty.
    // An entry whose saver is gone does not count as a duplicate and is overwritten below.
    if (auto found = Instances().find(id->ID); found != Instances().end() && found->second) {
        Engine::Log(Engine::LogLevel::Warning, "Duplicate ids for static saver base ", found->second.Get());
        Engine::Log(Engine::LogLevel::Warning, "Duplicate ids for static saver base ", this);
        return;
    }
    Instances()[id->ID] = Ref<StaticSaverBase>(this);
    _id = id->ID;
}

void StaticSaverBase::WhenDestroyed() {
    // Only a registered saver has _id set, so destroying a refused duplicate does not remove the
    // entry of the saver that holds the number.
    if (_id) {
        Instances().erase(*_id);
        _id.reset();
    }
}

void StaticSaverBase::SaveData(TaggedSerializer& serializer, SerializerOutput& output) {
    for (const auto& [id, saver] : Instances()) {
        if (!saver)
            continue;
        output.WriteInt(id);
        // The body's size is known only after Save has run, so its place is reserved here and
        // filled in afterwards. A 5-byte body of saver 12 becomes 12, 5 and the 5 bytes, 13 bytes
        // in all.
        const auto size = output.BeginSizeTrack();
        saver->Save(serializer, output);
        output.WriteSizeTrack(size);
    }
}

void StaticSaverBase::LoadData(TaggedSerializer& serializer, SerializerInput& input) {
    while (input.Remaining() > 0) {
        std::int32_t id = 0;
        TaggedSerialization::EndObject end;
        std::int32_t length = 0;
        try {
            id = input.ReadInt();
            if (!input.BeginReadSize(end, length))
                continue;
            // A size of 40 with 10 bytes left throws here and ends the read in the handler below,
            // before any saver is given the body or the position is moved past the end.
            if (length > input.Remaining())
                throw TaggedSerialization::DamagedDataError("Trying to read pass the stream!");
        } catch (const FileInterface::StorageError&) {
            throw; // the storage failed, not the record: the load must not go on as if the file were read
        } catch (const std::exception& e) {
            Engine::LogError("The static state ends in a damaged record: {}", e.what());
            return;
        }
        if (id == 0) {
            // No saver has the number 0 (it is no identifier): a zeroed stretch of the file, never written so.
            Engine::LogError("The static state is damaged: it holds a record of number 0");
            return;
        }
        const auto found = Instances().find(id);
        const Ref<StaticSaverBase> saver = found != Instances().end() ? found->second : nullptr;
        if (length > 0 && saver) {
            try {
                saver->Load(serializer, input);
            } catch (const FileInterface::StorageError&) {
                throw;
            } catch (const std::exception& e) {
                Engine::Log(Engine::LogLevel::Error, std::string("Static saver failed to load: ") + e.what(),
                            saver.Get());
            }
        }
        input.SetPosition(end.position);
    }
}

bool StaticSaverBase::ChildOfRecursive(const Engine::Transform& parent, const Engine::Transform& child) {
    for (const Engine::Transform* t = &child; t; t = t->Parent())
        if (t == &parent)
            return true;
    return false;
}

} // namespace Mirrowen::Custom
