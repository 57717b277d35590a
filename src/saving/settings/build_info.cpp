/*
 * Keeps the most recently enabled asset in one shared slot and hands it out.
 */
#include "saving/settings/build_info.hpp"

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(BuildInfo, Engine::DataAsset, _buildDate);

Engine::Ref<BuildInfo> BuildInfo::Instance() {
    if (!instance_)
        Engine::LogError("LoadGameData.asset is inexistent!!");
    return instance_;
}

void BuildInfo::WhenEnabled() {
    instance_ = Engine::Ref<BuildInfo>(this);
}

void BuildInfo::WhenDisabled() {
    // If B was enabled after A, disabling A must leave B in the slot.
    if (instance_.Get() == this)
        instance_ = nullptr;
}

} // namespace Mirrowen::Core
