// A video as an asset: the file a player plays. A scene names one by its content path ("videos/cartoon"), found as
// an .mp4, .webm, .mkv or .ogv file in the content folder or made by the build from a recipe of that name. Like every
// asset it belongs to no scene; the file is opened only when a player prepares it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class VideoClip final : public Object {
public:
    VideoClip() = default;

    // A clip over a file that is expected to exist; nothing is read here.
    static VideoClip* Create(std::string name, std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace Mirrowen::Engine
