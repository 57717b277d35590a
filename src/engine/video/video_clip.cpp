/*
 * Makes video clips and registers the loader that finds one by name, first in the content folder,
 * then among the files made from recipes. A clip keeps only the path; the loader checks that the
 * file exists but does not open it.
 */
#include "engine/video/video_clip.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(VideoClip, Object) {}

VideoClip* VideoClip::Create(std::string name, std::filesystem::path file) {
    auto* clip = new VideoClip();
    clip->SetName(std::move(name));
    clip->file_ = std::move(file);
    return clip;
}

namespace {

// A scene's `videos/cartoon`: a video file in the content folder, or the one the build made from its recipe.
Object* LoadVideoAsset(const TypeInfo&, const std::filesystem::path& content, std::string_view name,
                       std::string& error) {
    // With an error code, a lookup that fails counts as not found instead of throwing.
    std::error_code ec;
    // The order decides: with both cartoon.mp4 and cartoon.webm present, the .mp4 is taken. The
    // extension is appended, so a dot inside the name stays.
    for (const char* extension : {".mp4", ".webm", ".mkv", ".ogv"}) {
        const auto file = content / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(file, ec))
            return VideoClip::Create(std::string(name), file);
    }
    if (std::filesystem::is_regular_file(content / (std::string(name) + ".recipe"), ec)) {
        const auto made = AudioClip::MadeContentFolder() / (std::string(name) + ".mp4");
        if (std::filesystem::is_regular_file(made, ec))
            return VideoClip::Create(std::string(name), made);
        error = "the recipe " + std::string(name) + ".recipe has not been made into " + made.string() +
                ": build the project";
        return nullptr;
    }
    error = "no video " + std::string(name) + " (.mp4, .webm, .mkv, .ogv or .recipe)";
    return nullptr;
}
const AssetLoaderRegistration videoLoader{typeid(VideoClip), &LoadVideoAsset};

} // namespace

} // namespace Mirrowen::Engine
