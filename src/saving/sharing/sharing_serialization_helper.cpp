/*
 * Builds the serializer, its type data and the two trees on a background thread, and hands them
 * out through getters that wait for that thread. InitializeSerializer must come first; it starts
 * Build, which fills the members and sets ready_ at the end. Each getter joins the thread if
 * needed, then tests ready_, so a failed build shows up as an exception in the caller.
 */
#include "saving/sharing/sharing_serialization_helper.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "engine/log/log.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/trees/callback_class_provider.hpp"
#include "serialization/trees/object_ref_provider.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::Core {

using namespace TaggedSerialization;

SharingSerializationHelper::~SharingSerializationHelper() {
    // The build thread writes to this object's members, so it has to end before they are
    // destroyed. Destroying a std::thread that is still joinable would also terminate the process.
    if (thread_.joinable())
        thread_.join();
}

void SharingSerializationHelper::InitializeSerializer() {
    std::lock_guard lock(lock_);
    if (started_)
        return;
    // Stays true after a failed build as well, so a later call does not try again.
    started_ = true;
    // On Linux the nice value belongs to the thread, so passing the thread id lowers this thread
    // and leaves the others as they are.
    thread_ = std::thread([this] {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19); // the lowest: the game boots meanwhile
        Build();
    });
}

void SharingSerializationHelper::CheckInitialized() {
    {
        std::lock_guard lock(lock_);
        if (!started_)
            throw std::logic_error("You should call InitializeSerializer");
    }
    // The join also makes everything Build wrote visible to the caller without a lock. After it
    // the thread is no longer joinable, so later calls return at once. The id comparison keeps the
    // build thread from waiting for itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

std::unique_ptr<TaggedSerializer> SharingSerializationHelper::CreateSerializer() {
    std::vector<std::unique_ptr<ISerializationProvider>> providers;
    providers.push_back(std::make_unique<ObjectRefProvider>());
    providers.push_back(std::make_unique<CustomSerializerProvider>());
    providers.push_back(std::make_unique<EnumSerializationProvider>());
    providers.push_back(std::make_unique<ListSerializationProvider>()); // arrays and lists share one form
    providers.push_back(std::make_unique<CallbackClassSerializationProvider>());
    providers.push_back(std::make_unique<ClassSerializationProvider>());
    providers.push_back(std::make_unique<StructSerializationProvider>());
    auto policy = std::make_shared<KestrumSerializationPolicy>(&SharingSerializationHelper::ShouldSerializeField);
    auto dataTypes = std::make_shared<DataTypesDatabase>();
    RegisterTreeDataTypes(*dataTypes); // 16 to 24
    // These are the state-machine variable types that the header lists under codes 25 and 26; the
    // codes are part of the file format, so keep both calls in place and in this order.
    dataTypes->Register<FsmObjectTypeLogic>();
    dataTypes->Register<FsmGameObjectTypeLogic>();
    return std::make_unique<TaggedSerializer>(std::move(policy), std::move(providers), std::move(dataTypes),
                                              std::make_shared<KestrumLogger>());
}

void SharingSerializationHelper::Build() {
    const auto start = std::chrono::steady_clock::now();
    try {
        // The order matters: datas_ is built on the serializer, and both trees on datas_. Since
        // ready_ comes last, a std::exception from any step leaves it null even when some members
        // are already filled.
        serializer_ = CreateSerializer();
        datas_ = std::make_unique<SerializationDatas>(SerializationDatas::GetProviders(), *serializer_);
        RegisterObjectTypes(*datas_);
        reader_ = std::make_unique<TaggedSerialization::DeserializationTree>(*datas_);
        writer_ = std::make_unique<TaggedSerialization::SerializationTree>(*datas_);
        ready_ = serializer_.get();
    } catch (const std::exception& e) {
        Engine::LogError("Building the object serialization helper failed: {}", e.what());
        return;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Engine::LogInfo("Initialized object serialization helper in {}", ms.count());
}

namespace {
template <class T>
T& Ready(T* value) {
    if (!value)
        throw std::runtime_error("The object serialization helper has no serializer");
    return *value;
}
} // namespace

TaggedSerializer& SharingSerializationHelper::Serializer() {
    CheckInitialized();
    return Ready(ready_);
}

TaggedSerialization::SerializationTree& SharingSerializationHelper::SerializationTree() {
    CheckInitialized();
    Ready(ready_);
    return *writer_;
}

TaggedSerialization::DeserializationTree& SharingSerializationHelper::DeserializationTree() {
    CheckInitialized();
    Ready(ready_);
    return *reader_;
}

SerializationDatas& SharingSerializationHelper::Datas() {
    CheckInitialized();
    // Tests ready_ rather than datas_, because a build that fails while making the trees leaves
    // datas_ set.
    Ready(ready_);
    return *datas_;
}

bool SharingSerializationHelper::ShouldSerializeField(const Engine::FieldInfo& field) {
    if (!field.declaringType)
        return true;
    // The type compared is the one that declares the field, and a name that is not listed for it
    // is kept: colorIndex is left out for MachineState and MachineTransition but written for
    // StateMachine.
    const std::string_view type = field.declaringType->FullName(), name = field.name;
    if (type == "Mirrowen.Engine.StateMachine")
        return name != "description" && name != "docUrl" && name != "watermark";
    if (type == "Mirrowen.Engine.MachineVariable")
        return name != "tooltip" && name != "showInInspector" && name != "networkSync";
    if (type == "Mirrowen.Engine.MachineTransition")
        return name != "colorIndex";
    if (type == "Mirrowen.Engine.MachineState")
        return name != "description" && name != "colorIndex";
    return true;
}

void SharingSerializationHelper::RegisterObjectTypes(SerializationDatas& datas) {
    datas.RegisterAllObjectTypes();
}

} // namespace Mirrowen::Core
