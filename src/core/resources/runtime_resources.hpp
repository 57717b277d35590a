// Assets of the rooms that are not part of the scenes, attached at run time. A component names its asset by an
// identifier and fills its target (a sprite renderer, a video player) while its room is current; one loader over the
// opened bundle serves them all. The boot obtains that loader from a provider attached to the boot scene. Without a
// loader every runtime resource stays empty and the game plays on.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/resources/resource_bundle.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"
#include "engine/video/video_clip.hpp"

namespace Mirrowen::Engine {
class VideoPlayer;
}

namespace Mirrowen::Core {

using Engine::Ref;

// An asset of the bundle: its type's name without the "Mirrowen." of its full name ("Engine.Sprite"), or its
// qualified name, and its name in the bundle. Two identifiers are equal when both texts are.
struct RuntimeResourceIdentifier {
    std::string _assemblyQualifiedType;
    std::string ResourceUniqueIdentifier;

    RuntimeResourceIdentifier() = default;
    RuntimeResourceIdentifier(std::string type, std::string uniqueId)
        : _assemblyQualifiedType(std::move(type)), ResourceUniqueIdentifier(std::move(uniqueId)) {}

    bool HaveData() const { return !ResourceUniqueIdentifier.empty(); }
    // The registered type the name stands for, resolved on first use; none when it names no type.
    const Engine::TypeInfo* ResourceType() const;
    // Names that type ("Engine.Sprite"), or clears the name for none.
    void SetResourceType(const Engine::TypeInfo* type);

    bool operator==(const RuntimeResourceIdentifier& o) const {
        return _assemblyQualifiedType == o._assemblyQualifiedType &&
               ResourceUniqueIdentifier == o.ResourceUniqueIdentifier;
    }
    std::size_t Hash() const;
    std::string ToJson() const;

    // The key policy of a map by identifier: hash and equality as above.
    struct Comparer {
        std::size_t operator()(const RuntimeResourceIdentifier& r) const { return r.Hash(); }
        bool operator()(const RuntimeResourceIdentifier& a, const RuntimeResourceIdentifier& b) const { return a == b; }
    };

private:
    mutable const Engine::TypeInfo* _resourceType = nullptr;
    mutable std::string resolvedFrom_; // the name _resourceType was resolved from
};

class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;
    // The asset, or none.
    virtual Engine::Ref<Engine::Object> Load(const RuntimeResourceIdentifier* identifier) = 0;
};

class ResourceLoader final : public IResourceLoader {
public:
    // Fails on an empty bundle.
    explicit ResourceLoader(std::shared_ptr<ResourceBundle> bundle);
    Engine::Ref<Engine::Object> Load(const RuntimeResourceIdentifier* identifier) override;

private:
    std::shared_ptr<ResourceBundle> _bundle;
};

class IResourceLoaderProvider {
public:
    virtual ~IResourceLoaderProvider() = default;
    // None when the bundle could not be opened.
    virtual Engine::Task<std::shared_ptr<IResourceLoader>> GetResourceLoaderAsync() = 0;
};

// Packs the bundle folder shipped with the game into the cache folder once per version of it, beside the record
// "ResourceLoaderProvider.json" ({"FileHash": ...}), and opens it from there. A packed file that will not open is
// packed again, once, so that a damaged copy does not cost its pictures at every start.
class StreamingAssetsResourceLoaderProvider : public Engine::DataAsset, public IResourceLoaderProvider {
public:
    std::string BundleFileName = "bundlefile";
    std::string BundleDirectory = "runtime_resources"; // in the shipped assets
    std::string BundleHash;                            // the version of the shipped bundle; empty: taken from its files

    Engine::Task<std::shared_ptr<IResourceLoader>> GetResourceLoaderAsync() override;

private:
    MW_REFLECTED(StreamingAssetsResourceLoaderProvider);
    Engine::Task<bool> Copy(std::filesystem::path source, std::filesystem::path cache, std::string hash);
};

// The provider of a bundle delivered as an asset pack by the store. No store delivers packs to this build, so its
// source never yields a bundle: asking for a loader logs "Null asset bundle!" and gives none, and the boot goes on
// without runtime resources.
class PADResourceLoaderProvider : public Engine::DataAsset, public IResourceLoaderProvider {
public:
    std::string BundleFileName = "bundlefile";

    Engine::Task<std::shared_ptr<IResourceLoader>> GetResourceLoaderAsync() override;

private:
    MW_REFLECTED(PADResourceLoaderProvider);
};

class RuntimeResourceBase : public Engine::Behaviour {
public:
    RuntimeResourceIdentifier _resourceIdentifier;
    bool _loadOnRoomChange = true;

    // Shared by every runtime resource; set once by the boot.
    static std::shared_ptr<IResourceLoader>& ResourceLoader();

    bool LoadOnRoomChange() const { return _loadOnRoomChange; }
    void SetResourceIdentifier(RuntimeResourceIdentifier identifier) { _resourceIdentifier = std::move(identifier); }
    bool IsLoaded() const { return _loaded; }
    // Fills the target; what it already holds when loaded.
    Engine::Ref<Engine::Object> Load();
    // Drops the reference; the asset stays in the bundle.
    void Unload();

protected:
    virtual Engine::Ref<Engine::Object> GetObject() = 0;
    virtual void SetObject(Engine::Ref<Engine::Object> asset) = 0;

private:
    MW_REFLECTED(RuntimeResourceBase);
    bool _loaded = false;
};

// A sprite renderer's picture.
class ResourcesRuntimeSprite : public RuntimeResourceBase {
protected:
    Engine::Ref<Engine::Object> GetObject() override;
    void SetObject(Engine::Ref<Engine::Object> asset) override;

private:
    MW_REFLECTED(ResourcesRuntimeSprite);
    Engine::SpriteRenderer* Renderer();
    Ref<Engine::SpriteRenderer> _spriteRenderer;
};

// A video clip that other components read (a screen that plays it when asked).
class ResourcesRuntimeVideoLoader : public RuntimeResourceBase {
public:
    Ref<Engine::VideoClip> VideoClip() const { return _videoClip; }

protected:
    Engine::Ref<Engine::Object> GetObject() override;
    void SetObject(Engine::Ref<Engine::Object> asset) override;

private:
    MW_REFLECTED(ResourcesRuntimeVideoLoader);
    Ref<Engine::VideoClip> _videoClip;
};

// The clip of the video player on the same object.
class VideoPlayerRuntimeResources : public RuntimeResourceBase {
protected:
    Engine::Ref<Engine::Object> GetObject() override;
    void SetObject(Engine::Ref<Engine::Object> asset) override;

private:
    MW_REFLECTED(VideoPlayerRuntimeResources);
    Engine::VideoPlayer* Player();
    Ref<Engine::VideoPlayer> _player;
};

} // namespace Mirrowen::Core
