/*
 * Compares travelling objects and names them by plain strings and numbers. An origin becomes a
 * file name only after IsSafePathPart has accepted it, since that text comes from another app's
 * record.
 */
#include "core/sharing/share_information.hpp"

#include "core/runtime/save_folder_name_behaviour.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

// Stored under the name of the share item's nested record, which it is.
MW_REGISTER(ShareInformation, Engine::NoBase) {
    type.FullName("Mirrowen.Core.MWShareItem+ShareInformation");
    MW_FIELDS(ShareInformation, originGame, currentGame, objectID, staticObjectID, memorySize)
}

bool ShareInformation::BelongToThisGame() const {
    return currentGame == SaveFolderNameBehaviour::SaveFolderName();
}

bool ShareInformation::IsFromThisGame() const {
    return originGame == SaveFolderNameBehaviour::SaveFolderName();
}

std::string ShareInformation::ToString() const {
    return originGame + "_" + std::to_string(objectID);
}

bool ShareInformation::IsSafePathPart(std::string_view name) {
    // The length 4 is given so that the search set keeps its NUL, which would otherwise end the
    // set before the colon. A name such as a..b is refused too.
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

std::optional<std::string> ShareInformation::RestoreFileName() const {
    if (!IsSafePathPart(originGame))
        return std::nullopt;
    return ToString() + ".prefab";
}

bool operator==(const ShareInformation& a, const ShareInformation& b) {
    // One non-zero static identifier settles it: 7 against 0 is unequal even when objectID and
    // origin agree.
    if (a.staticObjectID != 0 || b.staticObjectID != 0)
        return a.staticObjectID == b.staticObjectID;
    return a.objectID == b.objectID && a.originGame == b.originGame;
}

} // namespace Mirrowen::Core
