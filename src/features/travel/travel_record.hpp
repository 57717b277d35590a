// The hand-over record of the travel map, "GPSState.json" in the share folder: which app of the family is to receive
// a travel car, the car's object name, and the travel-room version that apps with a map stamp into it. It goes
// through the storage interface of the whole game, so over the family's file service every app reads it.
//
// One JSON object without indentation, members in the order Version, CarAppIdentifier, Car, FileName. A reader
// takes the members it knows and leaves missing ones at their defaults; a member of the wrong kind makes the file
// malformed. The record is replaced as a whole, so another app never reads half of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/file_interface.hpp"

namespace Mirrowen::Features {

struct GPSStateData {
    static constexpr const char* RecordFile = "GPSState.json";

    std::int32_t Version = 0;
    std::string CarAppIdentifier; // the package id of the app that is to receive the car
    std::string Car;              // the car's object name below that app's map
    std::string FileName;         // carried as it stands

    bool operator==(const GPSStateData&) const = default;

    std::string ToJson() const;
    // None when the text is not such an object.
    static std::optional<GPSStateData> FromJson(const std::string& text);

    // The record in the folder: none when the file is missing (quietly) or unreadable or malformed (logged).
    static std::optional<GPSStateData> TryLoadStateData(FileInterface::IFileInterface& files,
                                                        const std::string& folder);
    // Replaces the record in the folder; a failure is logged and false.
    static bool SaveStateData(FileInterface::IFileInterface& files, const std::string& folder,
                              const GPSStateData& record);

    // The same on the game's storage and share folder; none or false without storage.
    static std::optional<GPSStateData> TryLoadStateData();
    static bool SaveStateData(const GPSStateData& record);
};

} // namespace Mirrowen::Features
