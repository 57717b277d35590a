// The identity of an object that may travel between the family's apps: the app that made it, the app that holds it
// now (both by save-folder name), and its identifier in the app that made it. A non-zero static identifier stands for
// the object in place of the identifier.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Mirrowen::Core {

struct ShareInformation {
    std::string originGame;
    std::string currentGame;
    int objectID = -1;
    int staticObjectID = 0;
    float memorySize = 0; // kept with the record, read by nobody

    bool BelongToThisGame() const; // held by this app now
    bool IsFromThisGame() const;   // made by this app
    // The number saved references know the object by: staticObjectID, or objectID when that is 0.
    int Key() const { return staticObjectID != 0 ? staticObjectID : objectID; }
    // originGame "_" objectID: the stem of the object's shared file name.
    std::string ToString() const;
    // The file name of the object in its origin's restore folder ("<ToString>.prefab"), or none when the origin,
    // which was written by another app, would lead out of the folder: a path separator, "..", or an empty name.
    std::optional<std::string> RestoreFileName() const;
    // Whether a name may stand as one folder or file name below the share folder.
    static bool IsSafePathPart(std::string_view name);

    // Equal when both static identifiers are zero and identifier and origin agree, or when either static identifier
    // is non-zero and the static identifiers agree. Null records are compared by the callers' pointers, not here.
    friend bool operator==(const ShareInformation& a, const ShareInformation& b);
    bool Equals(const ShareInformation* other) const { return other && *this == *other; }
};

} // namespace Mirrowen::Core
