// Names the game scene's save folder; the sharing service saves under it. It must be created before the game manager,
// which prepares the sharing service when it is created.
#pragma once

#include <string>

#include "engine/object/component.hpp"

namespace Mirrowen::Core {

class SaveFolderNameBehaviour : public Engine::Behaviour {
public:
    static const std::string& SaveFolderName() { return saveFolderName_; }
    const std::string& GetSaveFolderName() const { return _defaultGameSaveFolder; }

    std::string _defaultGameSaveFolder;

private:
    void WhenCreated() override;
    static inline std::string saveFolderName_;
};

} // namespace Mirrowen::Core
