/*
 * Copies the component's folder name into the static that SaveFolderName returns, so that it can
 * be read without the component; an empty name is logged but still stored.
 */
#include "core/runtime/save_folder_name_behaviour.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(SaveFolderNameBehaviour, Engine::Behaviour, _defaultGameSaveFolder);

void SaveFolderNameBehaviour::WhenCreated() {
    saveFolderName_ = _defaultGameSaveFolder;
    if (saveFolderName_.empty())
        Engine::LogError("invalid save folder name in {}", Owner().Name());
}

} // namespace Mirrowen::Core
