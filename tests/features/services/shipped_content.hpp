// The services read shipped files (language tables, the remote values' defaults) from the content folder the tests
// play, as the game reads them from the one it plays.
#pragma once

#include <cstdlib>

#include "engine/device/files.hpp"

namespace Mirrowen::Features::Testing {

struct ShippedContent {
    ShippedContent() {
        const char* content = std::getenv("MW_CONTENT");
        Engine::Folders::SetShippedAssets(content ? content : "content");
    }
    ~ShippedContent() { Engine::Folders::SetShippedAssets({}); }
};

} // namespace Mirrowen::Features::Testing
