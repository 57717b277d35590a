// Loading and unloading scenes from content files, in step with the frame.
//
// A load is never done inside the call: it is queued and happens at the start of the next frame, before the starts,
// so that the new components start in that same frame and have started before the load reads as done. In a single
// load the old scenes (all but the one kept across loads) are unloaded first. A routine can wait for a load:
//
//   co_await loader.Load("locations/house/bedroom");
//
// Mistakes in the content are logged as errors, one per mistake; what is sound is still loaded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/content_issue.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

class Scene;
class SceneReader;
class World;

enum class LoadMode : std::uint8_t { Single, Additive };

// The progress of a queued load or unload; copies share it. It lives as long as any copy.
class SceneLoad {
public:
    struct State;
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // 0 while queued, exactly 0.9 while built and held, 1 once done.
    float Progress() const;
    bool IsDone() const;
    // The loaded scene once it is built; null for an unload.
    Scene* GetScene() const;
    // Mistakes found in its content (also logged).
    const ContentIssues& Issues() const;
    // A held load builds its objects but keeps them inactive, at progress 0.9, until activation is allowed; an
    // additive one parses its file in one frame and builds the objects in the next.
    void SetAllowActivation(bool allow);
    bool AllowActivation() const;

    auto operator co_await() const {
        return Until([s = state_] { return !s || IsDone(*s); });
    }

private:
    static bool IsDone(const State& s);
    std::shared_ptr<State> state_;
};

class SceneLoader {
public:
    // Joins the world's frame; `content` is the folder that scene names are relative to.
    SceneLoader(World& world, std::filesystem::path content);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;

    // A scene file by content path: "locations/house/bedroom". The scene is named by its path.
    SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single, bool allowActivation = true);
    // A scene from text, under a name of its own (used by tools and tests).
    SceneLoad LoadText(std::string name, std::string text, LoadMode mode = LoadMode::Additive);
    SceneLoad Unload(Scene& scene);

    SceneReader& Reader();
    // Whether Load would find a scene file of this name.
    bool Exists(std::string_view name) const;

    // The loader made last and not yet gone, through which game code loads scenes; null without one.
    static SceneLoader* Current();

private:
    void RunQueue();
    void FinishStarted();
    void UnloadAllBut(Scene* kept);
    World& world_;
    std::unique_ptr<SceneReader> reader_;
    std::vector<std::shared_ptr<SceneLoad::State>> queue_, starting_;
    int inputToken_ = 0, frameToken_ = 0;
};

} // namespace Mirrowen::Engine
