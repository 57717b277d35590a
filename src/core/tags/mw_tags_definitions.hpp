// Tags by which sockets, hover regions and carried objects find each other. A tag's name is a category, a
// backslash and an entry: "Kitchen\Pot", "Default\CharShoes". The catalogue of categories is a data asset edited
// with the content; the two built-in categories come from the enumerations below.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

// The places of a character's body, and where characters sit, stand and lie.
enum class DefaultSocketTags : int {
    CharSitArea,
    CharStandArea,
    CharSleepAreaLeft,
    CharSleepAreaRight,
    CharLeftHand,
    CharRightHand,
    CharShoes,
    CharHat,
    CharOutfit,
    CharNeck,
    CharMask,
    CharGlasses,
    CharWig,
    CharAccessory,
    CharGloveRight,
    CharGloveLeft
};
enum class DefaultHoverTags : int { Character, CharMouth };

class MWTagsDefinitions : public Engine::DataAsset {
public:
    // A tag; two are the same tag when their names are equal.
    struct SensitiveType {
        std::string name;

        bool IsEqual(DefaultSocketTags def) const;
        bool IsEqual(DefaultHoverTags def) const;
        void ToDefault(DefaultSocketTags def);
        void ToDefault(DefaultHoverTags def);
        bool operator==(const SensitiveType& o) const { return name == o.name; }
        const std::string& ToString() const { return name; }
    };

    struct TagCategory {
        enum class Type : int { Socket, Hover };
        bool editable = true;
        std::string name;
        std::vector<SensitiveType> socketTypes; // bare entry names
        Type type = Type::Socket;
    };

    std::vector<TagCategory> categories;

    // The built-in categories that the catalogue lacks: "Default" (socket entries), then "DefaultHover".
    std::vector<TagCategory> GetDefault() const;
    // Adds the built-in categories unless "Default" is already there.
    void UpdateDefault();

    static std::string FullName(DefaultSocketTags def);
    static std::string FullName(DefaultHoverTags def);
};

using SensitiveType = MWTagsDefinitions::SensitiveType;

} // namespace Mirrowen::Core
