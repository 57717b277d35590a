/*
 * Walks the content breadth first on one background thread: Read takes a file off a queue, parses
 * it and queues the files its values name. A flag travels with each file, true for the first scene
 * and handed on to the files it names, and pictures are drawn ahead only from files that carry it.
 */
#include "engine/render/read_ahead.hpp"

#include <deque>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/audio/sound_ahead.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/text_tree.hpp"

namespace Mirrowen::Engine {

namespace {

// A value that could name a content file: a relative path of plain characters, as scenes write them.
bool MayNameFile(std::string_view text) {
    if (text.empty() || text.size() > 200 || text.front() == '.' || text.front() == '/' || text.front() == '$')
        return false;
    for (const char c : text)
        if (c == ':' || c == '\n' || c == '{' || c == '[' || c == '#' || c == '*')
            return false;
    return Assets::StaysInside(text);
}

std::string WithoutYaml(std::string_view name) {
    // "boot" and "boot.yaml" both give "boot", so a caller can append the ending without doubling
    // it.
    return std::string(name.ends_with(".yaml") ? name.substr(0, name.size() - 5) : name);
}

} // namespace

// The thread's function owns its path and names, so the caller's may go once the constructor
// returns.
ContentReadAhead::ContentReadAhead(std::filesystem::path content, std::vector<std::string> scenes)
    : thread_([this, content = std::move(content), scenes = std::move(scenes)] { Read(content, scenes); }) {}

void ContentReadAhead::Finish() {
    if (!thread_.joinable())
        return;
    // The join comes before the clearing, or the thread could still add to what was just cleared.
    Wait();
    ForgetParsedAhead();
    Texture::ForgetDrawnAhead();
    ForgetDecodedAhead();
}

void ContentReadAhead::Read(const std::filesystem::path& content, const std::vector<std::string>& scenes) {
    // Files by their name in the content folder, as the readers name them, each with whether its pictures are drawn.
    std::deque<std::pair<std::string, bool>> queue;
    std::set<std::string, std::less<>> seen;
    const auto add = [&](std::string file, bool pictures) {
        // Names are kept in `seen` after their files leave the queue, so files that name each
        // other in a circle are read once. The first add also settles the flag for good.
        if (seen.size() < MaxFiles && seen.insert(file).second)
            queue.emplace_back(std::move(file), pictures);
    };
    for (std::size_t i = 0; i < scenes.size(); ++i)
        add(WithoutYaml(scenes[i]) + ".yaml", i == 0);
    // Sounds are decoded once every file is parsed, the scenes being needed first.
    std::vector<std::string> sounds;
    // Takes the error of a failed file lookup, which would otherwise throw and, uncaught on this
    // thread, end the program.
    std::error_code ec;
    while (!queue.empty()) {
        const auto [file, pictures] = std::move(queue.front());
        queue.pop_front();
        for (const auto& [key, value] : ParseAhead(content / file, InternFileName(file))) {
            if (!MayNameFile(value))
                continue;
            // With the key "use", "lamp" means templates/lamp.yaml; found or not, it is never
            // tried as a sound or picture.
            if (key == "use") {
                const std::string used = "templates/" + WithoutYaml(value) + ".yaml";
                if (!seen.contains(used) && std::filesystem::is_regular_file(content / used, ec))
                    add(used, pictures);
                continue;
            }
            if (value.find('/') == std::string::npos)
                continue;
            const std::string named = WithoutYaml(value) + ".yaml";
            if (!seen.contains(named) && std::filesystem::is_regular_file(content / named, ec))
                add(named, pictures);
            else if (value.starts_with("sounds/"))
                sounds.push_back(value);
            else if (pictures)
                DrawSpriteAhead(content, value);
        }
    }
    for (const std::string& sound : sounds)
        DecodeSoundAhead(content, sound);
}

} // namespace Mirrowen::Engine
