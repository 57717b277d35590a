// The start's content read on a thread of its own while the window opens: the scenes named, the templates and data
// files they name, and the files those name in turn, parsed for the scene reader to take (ParseAhead); and the
// pictures of the first scene, which the first frame shows, set drawing on the workers for their sprites' loads to
// take (DrawSpriteAhead); then the sounds the scenes name, decoded (DecodeSoundAhead). Nothing is made here and
// nothing is decided: a reader that comes first reads for itself, and what the game reads is what it would have
// read.
#pragma once

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace Mirrowen::Engine {

class ContentReadAhead {
public:
    // Scenes are named as the scene loader names them ("boot", "locations/house/house"), the first shown first.
    ContentReadAhead(std::filesystem::path content, std::vector<std::string> scenes);
    ContentReadAhead(const ContentReadAhead&) = delete;
    ContentReadAhead& operator=(const ContentReadAhead&) = delete;
    ~ContentReadAhead() { Finish(); }

    // Waits for the reading to end.
    void Wait() {
        if (thread_.joinable())
            thread_.join();
    }
    // Waits, then drops what no reader took.
    void Finish();

    // At most this many files are read ahead.
    static constexpr std::size_t MaxFiles = 400;

private:
    void Read(const std::filesystem::path& content, const std::vector<std::string>& scenes);
    std::thread thread_;
};

} // namespace Mirrowen::Engine
