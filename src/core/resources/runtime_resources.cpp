/*
 * Brings bundle assets to the components that show them. A provider makes sure that an up-to-date
 * packed file is in the cache, opens it and wraps it in a ResourceLoader.
 * RuntimeResourceBase::Load passes its identifier to the one shared loader and hands the result to
 * SetObject, which each subclass directs to its own target; Unload sends an empty reference the
 * same way. Failures are logged and yield empty results, so callers have to test what they get.
 */
#include "core/resources/runtime_resources.hpp"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "core/json/json.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/video/video_player.hpp"

namespace Mirrowen::Core {
namespace fs = std::filesystem;

MW_STRUCT(RuntimeResourceIdentifier, _assemblyQualifiedType, ResourceUniqueIdentifier);
MW_COMPONENT(StreamingAssetsResourceLoaderProvider, Engine::DataAsset, BundleFileName, BundleDirectory, BundleHash);
MW_COMPONENT(PADResourceLoaderProvider, Engine::DataAsset, BundleFileName);
MW_COMPONENT(RuntimeResourceBase, Engine::Behaviour, _resourceIdentifier, _loadOnRoomChange);
MW_COMPONENT(ResourcesRuntimeSprite, RuntimeResourceBase);
MW_COMPONENT(ResourcesRuntimeVideoLoader, RuntimeResourceBase, _videoClip);
MW_COMPONENT(VideoPlayerRuntimeResources, RuntimeResourceBase);

// Built from the same two texts that operator== compares, so equal identifiers hash alike. The
// cached type must stay out of it, as it may be resolved in one of two equal identifiers and not
// in the other.
std::size_t RuntimeResourceIdentifier::Hash() const {
    std::size_t h = 0;
    if (!_assemblyQualifiedType.empty())
        h = std::hash<std::string>{}(_assemblyQualifiedType)*397;
    return h ^ std::hash<std::string>{}(ResourceUniqueIdentifier);
}

const Engine::TypeInfo* RuntimeResourceIdentifier::ResourceType() const {
    if (_assemblyQualifiedType.empty())
        return nullptr;
    // The type name is a public field that can be written directly, so the cached type counts only
    // while the name is still the one it was resolved from.
    if (_resourceType && resolvedFrom_ == _assemblyQualifiedType)
        return _resourceType;
    Engine::TypeRegistry& types = Engine::TypeRegistry::Get();
    const Engine::TypeInfo* type = types.Find(_assemblyQualifiedType);
    // "Engine.Sprite" is looked up as it stands, then as "Engine:Mirrowen.Engine.Sprite", then as
    // "Game:Mirrowen.Engine.Sprite"; the first hit wins.
    for (const char* module : {"Engine:Mirrowen.", "Game:Mirrowen."})
        if (!type)
            type = types.Find(module + _assemblyQualifiedType);
    _resourceType = type;
    resolvedFrom_ = _assemblyQualifiedType;
    return type;
}

void RuntimeResourceIdentifier::SetResourceType(const Engine::TypeInfo* type) {
    _resourceType = type;
    if (!type) {
        _assemblyQualifiedType.clear();
        resolvedFrom_.clear();
        return;
    }
    const std::string& full = type->FullName();
    // Cutting the 9 characters of "Mirrowen." turns "Mirrowen.Engine.Sprite" into "Engine.Sprite",
    // the form the bundle index uses. Types outside that namespace keep their qualified name.
    _assemblyQualifiedType = full.starts_with("Mirrowen.") ? full.substr(9) : type->QualifiedName();
    resolvedFrom_ = _assemblyQualifiedType;
}

std::string RuntimeResourceIdentifier::ToJson() const {
    JsonValue v;
    v.Set("_assemblyQualifiedType", _assemblyQualifiedType);
    v.Set("ResourceUniqueIdentifier", ResourceUniqueIdentifier);
    return Json::Serialize(v);
}

ResourceLoader::ResourceLoader(std::shared_ptr<ResourceBundle> bundle) : _bundle(std::move(bundle)) {
    // Tests the member, since the parameter has been moved from. Load relies on the bundle being
    // there.
    if (!_bundle)
        throw std::invalid_argument("bundle");
}

Engine::Ref<Engine::Object> ResourceLoader::Load(const RuntimeResourceIdentifier* identifier) {
    // An identifier without a name is no error and gives none without a log entry.
    if (!identifier || !identifier->HaveData())
        return {};
    // The type goes to the bundle as text, not through ResourceType(), so it has to match the type
    // in the index letter for letter.
    Engine::Ref<Engine::Object> asset =
        _bundle->LoadAsset(identifier->ResourceUniqueIdentifier, identifier->_assemblyQualifiedType);
    if (!asset)
        Engine::LogError("Failed to load asset with unique id {0} and type {1}", identifier->ResourceUniqueIdentifier,
                         identifier->_assemblyQualifiedType);
    return asset;
}

namespace {
constexpr const char* InfoFileName = "ResourceLoaderProvider.json";

// The version recorded beside the packed copy; empty when there is no readable record.
std::string ReadFileHash(const fs::path& info) {
    std::ifstream in(info, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    const JsonValue record = Json::Deserialize(text.str());
    const JsonValue* hash = record.Find("FileHash");
    if (!hash || !hash->IsString()) {
        Engine::LogError("{} holds no bundle record", info.string());
        return {};
    }
    return hash->AsString();
}

// Not coroutines themselves, so that no lambda lives in a coroutine's frame.
Engine::Task<std::pair<bool, std::string>> PackOnWorker(fs::path source, fs::path cache) {
    // The paths are captured by value, because the work may outlast this call.
    return Engine::RunOnWorker([source, cache] {
        std::string why;
        const bool ok = ResourceBundle::Pack(source, cache, why);
        return std::make_pair(ok, why);
    });
}
Engine::Task<std::shared_ptr<ResourceBundle>> OpenOnWorker(fs::path cache) {
    return Engine::RunOnWorker([cache] { return ResourceBundle::Open(cache); });
}
} // namespace

Engine::Task<bool> StreamingAssetsResourceLoaderProvider::Copy(fs::path source, fs::path cache, std::string hash) {
    Engine::LogInfo("RecompressAssetBundleAsync {} to {} with hash {}", source.string(), cache.string(), hash);
    const std::pair<bool, std::string> result = co_await PackOnWorker(source, cache);
    if (!result.first) {
        Engine::LogError("Failed to recompress asset bundle {}", result.second);
        co_return false;
    }
    JsonValue record;
    record.Set("FileHash", hash);
    // Recorded only once the packed file is in place; the other way round, an interruption between
    // the two could pair the new hash with the old file. GetResourceLoaderAsync looks for the
    // record directly in the cache folder, so BundleFileName must be a plain name without
    // subfolders.
    std::ofstream(cache.parent_path() / InfoFileName, std::ios::binary | std::ios::trunc) << Json::Serialize(record);
    co_return true;
}

Engine::Task<std::shared_ptr<IResourceLoader>> PADResourceLoaderProvider::GetResourceLoaderAsync() {
    Engine::LogError("Null asset bundle!");
    co_return nullptr;
}

Engine::Task<std::shared_ptr<IResourceLoader>> StreamingAssetsResourceLoaderProvider::GetResourceLoaderAsync() {
    // BundleFileName names two things: a folder in the shipped assets
    // ("runtime_resources/bundlefile") and the packed file in the cache ("bundlefile").
    const fs::path source = Engine::Folders::ShippedAssets() / BundleDirectory / BundleFileName;
    const fs::path cache = Engine::Folders::Cache() / BundleFileName;
    const fs::path info = Engine::Folders::Cache() / InfoFileName;
    // A BundleHash that is set replaces the look at the files, so it has to change with them for a
    // new copy to be made.
    const std::string hash = BundleHash.empty() ? ResourceBundle::FolderHash(source) : BundleHash;

    bool copied = false;
    std::error_code ec;
    // Packs when there is no packed file, or when its record is absent or names another version.
    if (!fs::exists(cache, ec) || ReadFileHash(info) != hash) {
        if (!co_await Copy(source, cache, hash)) {
            Engine::LogError("Null asset bundle!");
            co_return nullptr;
        }
        copied = true;
    }
    std::shared_ptr<ResourceBundle> bundle = co_await OpenOnWorker(cache);
    // Only a file left from an earlier run gets a second try; one packed just now would come out
    // the same.
    if (!bundle && !copied) {
        Engine::LogWarning("The cached bundle {} will not open; copying it again", cache.string());
        if (co_await Copy(source, cache, hash))
            bundle = co_await OpenOnWorker(cache);
    }
    if (!bundle) {
        Engine::LogError("Null asset bundle!");
        co_return nullptr;
    }
    co_return std::make_shared<ResourceLoader>(std::move(bundle));
}

// Returned by reference, so that assigning to the result sets the loader for every component.
std::shared_ptr<IResourceLoader>& RuntimeResourceBase::ResourceLoader() {
    static std::shared_ptr<IResourceLoader> loader;
    return loader;
}

Engine::Ref<Engine::Object> RuntimeResourceBase::Load() {
    // A repeated call does not go back to the bundle; it returns what the target holds now.
    if (_loaded)
        return GetObject();
    const std::shared_ptr<IResourceLoader>& loader = ResourceLoader();
    if (!loader)
        return {};
    // Something other than Load has filled the target. That is logged, and the asset then replaces
    // it; Unload will not bring it back.
    if (Engine::Ref<Engine::Object> held = GetObject())
        Engine::LogError("{0} already got a reference: {1}", Owner().Name(), held->Name());
    Engine::Ref<Engine::Object> asset = loader->Load(&_resourceIdentifier);
    if (asset) {
        SetObject(asset);
        _loaded = true;
    } else {
        // The target stays as it was and _loaded stays false, so the next Load tries again.
        Engine::LogError("{}", _resourceIdentifier.ToJson());
    }
    return asset;
}

void RuntimeResourceBase::Unload() {
    // Clears only what Load put there: a target filled by other means keeps its content.
    if (!_loaded || !ResourceLoader())
        return;
    _loaded = false;
    SetObject({});
}

Engine::SpriteRenderer* ResourcesRuntimeSprite::Renderer() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!_spriteRenderer)
        _spriteRenderer = Owner().Get<Engine::SpriteRenderer>();
    return _spriteRenderer.Get();
}

Engine::Ref<Engine::Object> ResourcesRuntimeSprite::GetObject() {
    Engine::SpriteRenderer* r = Renderer();
    return r ? Engine::Ref<Engine::Object>(r->GetSprite().Get()) : Engine::Ref<Engine::Object>();
}

void ResourcesRuntimeSprite::SetObject(Engine::Ref<Engine::Object> asset) {
    // An asset that is not a sprite casts to null, and so does the empty one from Unload; both
    // clear the picture.
    if (Engine::SpriteRenderer* r = Renderer())
        r->SetSprite(Engine::Ref<Engine::Sprite>(dynamic_cast<Engine::Sprite*>(asset.Get())));
}

Engine::Ref<Engine::Object> ResourcesRuntimeVideoLoader::GetObject() {
    return Engine::Ref<Engine::Object>(_videoClip.Get());
}

// The target is this component's own field, so loading changes no player by itself.
void ResourcesRuntimeVideoLoader::SetObject(Engine::Ref<Engine::Object> asset) {
    _videoClip = Ref<Engine::VideoClip>(dynamic_cast<Engine::VideoClip*>(asset.Get()));
}

Engine::VideoPlayer* VideoPlayerRuntimeResources::Player() {
    if (!_player)
        _player = Owner().Get<Engine::VideoPlayer>();
    return _player.Get();
}

Engine::Ref<Engine::Object> VideoPlayerRuntimeResources::GetObject() {
    Engine::VideoPlayer* p = Player();
    return p ? Engine::Ref<Engine::Object>(p->Clip().Get()) : Engine::Ref<Engine::Object>();
}

// As with sprites, an empty asset or one of another type clears the clip; without a player nothing
// happens.
void VideoPlayerRuntimeResources::SetObject(Engine::Ref<Engine::Object> asset) {
    if (Engine::VideoPlayer* p = Player())
        p->SetClip(Ref<Engine::VideoClip>(dynamic_cast<Engine::VideoClip*>(asset.Get())));
}

} // namespace Mirrowen::Core
