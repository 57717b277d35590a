/*
 * Turns the travel record into JSON text and back, and keeps that text under one fixed file name
 * in a folder. Loading runs from the path through an existence check and the file's text to the
 * parser, and saving runs the other way. The overloads without a storage argument fetch the game's
 * storage and share folder, then hand over to the ones that take both. Standard exceptions raised
 * while the file is read or written end here as a log line and an empty or false result.
 */
#include "features/travel/travel_record.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Features {
namespace {

std::string PathIn(const std::string& folder) {
    return folder + "/" + GPSStateData::RecordFile;
}

} // namespace

std::string GPSStateData::ToJson() const {
    // The ordered kind keeps members as they are inserted; the plain json type would sort them by
    // name and put Car first.
    nlohmann::ordered_json doc;
    doc["Version"] = Version;
    doc["CarAppIdentifier"] = CarAppIdentifier;
    doc["Car"] = Car;
    doc["FileName"] = FileName;
    return doc.dump();
}

std::optional<GPSStateData> GPSStateData::FromJson(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value. That is not an object
    // either, so one check refuses it together with arrays and bare numbers.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    GPSStateData record;
    if (const auto it = doc.find("Version"); it != doc.end()) {
        // The range is checked on the wide value before it is narrowed: 2147483648 is refused
        // here, where the cast would change it. A null Version is refused too, unlike a null
        // string below.
        if (!it->is_number_integer() || it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        record.Version = static_cast<std::int32_t>(it->get<std::int64_t>());
    }
    for (auto [name, member] : {std::pair{"CarAppIdentifier", &record.CarAppIdentifier}, std::pair{"Car", &record.Car},
                                std::pair{"FileName", &record.FileName}}) {
        const auto it = doc.find(name);
        // Null counts as missing, so the member keeps its empty default.
        if (it == doc.end() || it->is_null())
            continue;
        if (!it->is_string())
            return std::nullopt;
        *member = it->get<std::string>();
    }
    return record;
}

std::optional<GPSStateData> GPSStateData::TryLoadStateData(FileInterface::IFileInterface& files,
                                                           const std::string& folder) {
    const std::string path = PathIn(folder);
    try {
        if (!files.FileExists(path))
            return std::nullopt;
        std::optional<GPSStateData> record = FromJson(FileInterface::ReadAllText(files, path));
        if (!record)
            Engine::LogError("the travel record {} is malformed: it is taken as no record", path);
        return record;
    } catch (const FileInterface::FileNotFoundError&) {
        // A file that disappears between the check and the read counts as missing, so nothing is
        // logged.
        return std::nullopt;
    } catch (const std::exception& e) {
        Engine::LogError("the travel record {} cannot be read: {}", path, e.what());
        return std::nullopt;
    }
}

bool GPSStateData::SaveStateData(FileInterface::IFileInterface& files, const std::string& folder,
                                 const GPSStateData& record) {
    const std::string path = PathIn(folder);
    try {
        // The text is built inside the try because dump() throws on strings that are not valid
        // UTF-8; that too ends as a logged failure.
        FileInterface::WriteAllText(files, path, record.ToJson());
        return true;
    } catch (const std::exception& e) {
        Engine::LogError("the travel record {} cannot be written: {}", path, e.what());
        return false;
    }
}

std::optional<GPSStateData> GPSStateData::TryLoadStateData() {
    const auto files = FileInterface::AppFileInterface::FileInterface();
    if (!files)
        return std::nullopt;
    return TryLoadStateData(*files, Core::MWSharing::Instance().ShareFolderDirectory());
}

bool GPSStateData::SaveStateData(const GPSStateData& record) {
    const auto files = FileInterface::AppFileInterface::FileInterface();
    if (!files) {
        Engine::LogError("the travel record cannot be written: there is no storage");
        return false;
    }
    return SaveStateData(*files, Core::MWSharing::Instance().ShareFolderDirectory(), record);
}

} // namespace Mirrowen::Features
