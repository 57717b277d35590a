/*
 * Turns a folder of pictures and videos into one packed file and serves assets out of it. Pack
 * writes a text index of types, sizes and names followed by the raw bytes; Open reads that index
 * back and works out where each asset starts; LoadAsset then reads one asset's bytes and builds
 * the engine object. Pack and FolderHash walk the folder through the same helpers, so they agree
 * on which files count and what they are called.
 */
#include "core/resources/resource_bundle.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/video/video_clip.hpp"

namespace Mirrowen::Core {
namespace fs = std::filesystem;

namespace {
// Open compares the whole first line with this text, so a changed layout needs a changed text here
// for files packed earlier to be refused.
constexpr const char* Magic = "MWBUNDLE 1";
// Both texts are written into the index and compared with the type given to LoadAsset, so callers
// must use exactly these.
constexpr const char* SpriteType = "Engine.Sprite";
constexpr const char* VideoType = "Engine.VideoClip";

// Lower-cased first, so "Poster.PNG" counts as a sprite. An empty result marks a file that is no
// asset, and AssetFiles leaves it out.
std::string TypeOf(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg")
        return SpriteType;
    if (ext == ".mp4" || ext == ".webm" || ext == ".mkv" || ext == ".ogv")
        return VideoType;
    return {};
}

std::vector<fs::path> AssetFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: the walk ends at once and the list is
    // empty.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && !TypeOf(it->path()).empty())
            files.push_back(it->path());
    // Directory order is unspecified. Sorting gives the same index and the same hash for the same
    // files on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// The generic form keeps forward slashes on every platform, so "kitchen/poster.png" is
// "kitchen/poster" everywhere.
std::string NameOf(const fs::path& folder, const fs::path& file) {
    fs::path relative = fs::relative(file, folder);
    relative.replace_extension();
    return relative.generic_string();
}
} // namespace

bool ResourceBundle::Pack(const fs::path& folder, const fs::path& file, std::string& why) {
    if (!fs::is_directory(folder)) {
        why = "there is no bundle folder " + folder.string();
        return false;
    }
    // Both parts are gathered in memory, because the index with every size has to stand before the
    // first byte of data.
    std::ostringstream index, data;
    index << Magic << '\n';
    for (const fs::path& f : AssetFiles(folder)) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Only a failed open or read stops the packing. An empty file passes and is recorded with
        // size 0, since inserting nothing fails the stream bytes, not in.
        if (!in) {
            why = "cannot read " + f.string();
            return false;
        }
        const std::string b = bytes.str();
        index << TypeOf(f) << ' ' << b.size() << ' ' << NameOf(folder, f) << '\n';
        data << b;
    }
    index << "--\n";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so that an interrupted copy never leaves a file that looks whole.
    const fs::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << index.str() << data.str();
        // Flushed before the test, so that an error in writing buffered data shows in the stream's
        // state. The block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            why = "cannot write " + partial.string();
            return false;
        }
    }
    fs::rename(partial, file, ec);
    if (ec) {
        why = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::string ResourceBundle::FolderHash(const fs::path& folder) {
    // Every byte changes h and the multiplication wraps at 64 bits, so the result depends on the
    // order of the files as well. Only names, sizes and write times go in, not the contents.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s)
            h = (h ^ c) * 1099511628211ull;
    };
    std::error_code ec;
    for (const fs::path& f : AssetFiles(folder)) {
        mix(NameOf(folder, f));
        mix(std::to_string(fs::file_size(f, ec)));
        mix(std::to_string(fs::last_write_time(f, ec).time_since_epoch().count()));
    }
    std::ostringstream s;
    s << std::hex << h;
    return s.str();
}

std::shared_ptr<ResourceBundle> ResourceBundle::Open(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    std::string line;
    if (!std::getline(in, line) || line != Magic)
        return nullptr;
    auto bundle = std::make_shared<ResourceBundle>();
    bundle->file_ = file;
    std::vector<std::pair<std::string, Entry>> entries;
    std::uint64_t total = 0;
    for (;;) {
        // Running out of lines before "--" means that the index was cut short.
        if (!std::getline(in, line))
            return nullptr;
        if (line == "--")
            break;
        std::istringstream fields(line);
        Entry e;
        std::string name;
        // The name is the rest of the line after the size, so it may contain spaces.
        if (!(fields >> e.type >> e.size) || !std::getline(fields >> std::ws, name) || name.empty())
            return nullptr;
        // Offsets count from the first data byte for now, as the length of the index is known only
        // after "--". With sizes 10 and 20 they are 0 and 10, and total is 30; if the data starts
        // at byte 80, they become 80 and 90 and the file must be 110 bytes long.
        e.offset = total;
        total += e.size;
        entries.emplace_back(std::move(name), e);
    }
    const auto start = static_cast<std::uint64_t>(in.tellg());
    std::error_code ec;
    if (fs::file_size(file, ec) != start + total || ec)
        return nullptr;
    for (auto& [name, e] : entries) {
        e.offset += start;
        // emplace keeps the first entry when two files differ only in their extension.
        bundle->entries_.emplace(name, e);
    }
    return bundle;
}

Engine::Ref<Engine::Object> ResourceBundle::LoadAsset(const std::string& name, const std::string& type) {
    const std::string key = type + ' ' + name;
    // A kept reference that tests empty does not count, and the asset is built again.
    if (auto it = loaded_.find(key); it != loaded_.end() && it->second)
        return it->second;
    const auto e = entries_.find(name);
    if (e == entries_.end() || e->second.type != type || (type != SpriteType && type != VideoType))
        return {};
    // The packed file is opened for each asset that is built and is not held open between loads.
    std::ifstream in(file_, std::ios::binary);
    std::string bytes(e->second.size, '\0');
    in.seekg(static_cast<std::streamoff>(e->second.offset));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return {};
    Engine::Object* asset = nullptr;
    if (type == VideoType) {
        // The index records no extension, so an SVG is told from the bitmaps by its text.
        asset = UnpackVideo(name, bytes);
    } else if (bytes.find("<svg") != std::string::npos) {
        asset = Engine::SpriteFromSvg(bytes, name);
    } else {
        Engine::Texture* texture = Engine::Texture::Create(1, 1);
        if (texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) {
            Engine::Sprite* sprite = Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture));
            sprite->SetName(name);
            asset = sprite;
        }
    }
    if (!asset)
        return {};
    loaded_[key] = Engine::Ref<Engine::Object>(asset);
    return loaded_[key];
}

// A player reads a file, so a video is written out once beside the packed file ("<pack>.videos/<name>.video") and
// the clip names that copy; a copy of the right size is taken as it is.
Engine::Object* ResourceBundle::UnpackVideo(const std::string& name, const std::string& bytes) {
    // The name becomes a path below the ".videos" folder, so one that would lead out of it gives
    // no clip.
    if (!Engine::Assets::StaysInside(name))
        return nullptr;
    const fs::path target = fs::path(file_.string() + ".videos") / (name + ".video");
    std::error_code ec;
    if (!fs::is_regular_file(target, ec) || fs::file_size(target, ec) != bytes.size()) {
        // A name such as "kitchen/tv" needs its own subfolder there.
        fs::create_directories(target.parent_path(), ec);
        // Written under another name first, so that the target appears only once all its bytes are
        // written.
        const fs::path temporary = target.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
                return nullptr;
        }
        fs::rename(temporary, target, ec);
        if (ec)
            return nullptr;
    }
    return Engine::VideoClip::Create(name, target);
}

} // namespace Mirrowen::Core
