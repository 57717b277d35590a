/*
 * Carries out scene loads and unloads in the order they were asked for, in step with the world's
 * frame. Load, LoadText and Unload only queue a State that the returned SceneLoad shares.
 * RunQueue, called in the Input phase, builds and activates what stands at the front;
 * FinishStarted, called in the Frame phase, marks activated loads as done. A held load stays at
 * the front over several frames, and its flags tell RunQueue where to go on.
 */
#include "engine/scene/scene_loader.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/scene/text_tree.hpp"

namespace Mirrowen::Engine {

struct SceneLoad::State {
    enum class Kind : std::uint8_t { Load, LoadText, Unload } kind = Kind::Load;
    std::string name, text;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    bool built = false, done = false;
    bool replacesOnActivation = false; // a held single load: the old scenes stay until it activates
    float progress = 0;
    // A handle instead of a pointer, because copies of a SceneLoad may outlive the scene; 0 means
    // that no scene has been made yet.
    std::uint32_t sceneHandle = 0;
    World* world = nullptr;
    // A held load's file, parsed in the frame before the one that builds it.
    std::shared_ptr<const TextNode> parsed;
    // Set once the parsing frame has passed, even if the parse failed and `parsed` is null.
    bool read = false;
    SceneReader::Built objects;
    ContentIssues issues;
};

float SceneLoad::Progress() const {
    // A SceneLoad without state counts as finished here and in IsDone, so waiting for it ends at
    // once.
    return state_ ? state_->progress : 1.f;
}

bool SceneLoad::IsDone(const State& s) {
    return s.done;
}

bool SceneLoad::IsDone() const {
    return !state_ || state_->done;
}

Scene* SceneLoad::GetScene() const {
    if (!state_ || !state_->sceneHandle || !World::Exists())
        return nullptr;
    // Looks the handle up anew on each call, so a scene unloaded in the meantime gives null and
    // not a dangling pointer.
    for (Scene* s : World::Current().Scenes())
        if (s->Handle() == state_->sceneHandle)
            return s;
    return nullptr;
}

const ContentIssues& SceneLoad::Issues() const {
    static const ContentIssues none;
    return state_ ? state_->issues : none;
}

void SceneLoad::SetAllowActivation(bool allow) {
    if (state_)
        state_->allowActivation = allow;
}

bool SceneLoad::AllowActivation() const {
    return !state_ || state_->allowActivation;
}

namespace {
// Living loaders in the order they were made. With A then B, Current() is B; once B is gone it is
// A again, and destroying A first leaves B current.
std::vector<SceneLoader*> loaders;
}

SceneLoader* SceneLoader::Current() {
    return loaders.empty() ? nullptr : loaders.back();
}

bool SceneLoader::Exists(std::string_view name) const {
    if (name.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(reader_->Content() / (std::string(name) + ".yaml"), ec);
}

SceneLoader::SceneLoader(World& world, std::filesystem::path content)
    : world_(world), reader_(std::make_unique<SceneReader>(std::move(content))) {
    loaders.push_back(this);
    // Both handlers capture `this`, so the destructor has to remove them; the world must therefore
    // outlive the loader.
    inputToken_ = world_.AddPhaseHandler(FramePhase::Input, [this] { RunQueue(); });
    frameToken_ = world_.AddPhaseHandler(FramePhase::Frame, [this] { FinishStarted(); });
}

SceneLoader::~SceneLoader() {
    std::erase(loaders, this);
    world_.RemovePhaseHandler(inputToken_);
    world_.RemovePhaseHandler(frameToken_);
}

SceneReader& SceneLoader::Reader() {
    return *reader_;
}

SceneLoad SceneLoader::Load(std::string name, LoadMode mode, bool allowActivation) {
    auto s = std::make_shared<SceneLoad::State>();
    s->name = std::move(name);
    s->mode = mode;
    s->allowActivation = allowActivation;
    queue_.push_back(s);
    return SceneLoad(s);
}

SceneLoad SceneLoader::LoadText(std::string name, std::string text, LoadMode mode) {
    auto s = std::make_shared<SceneLoad::State>();
    s->kind = SceneLoad::State::Kind::LoadText;
    s->name = std::move(name);
    s->text = std::move(text);
    s->mode = mode;
    queue_.push_back(s);
    return SceneLoad(s);
}

SceneLoad SceneLoader::Unload(Scene& scene) {
    auto s = std::make_shared<SceneLoad::State>();
    s->kind = SceneLoad::State::Kind::Unload;
    // Only the handle is kept: if the scene is gone by the time the queue gets here, the unload
    // still finishes, with nothing to do.
    s->sceneHandle = scene.Handle();
    queue_.push_back(s);
    return SceneLoad(s);
}

void SceneLoader::RunQueue() {
    // In order; a held load holds back those queued after it.
    while (!queue_.empty()) {
        // A copy of the shared pointer, which keeps the state alive after its entry is erased from
        // the queue.
        auto s = queue_.front();
        using Kind = SceneLoad::State::Kind;
        if (s->kind == Kind::Unload) {
            if (Scene* scene = SceneLoad(s).GetScene())
                world_.UnloadScene(*scene);
            s->progress = 1;
            s->done = true;
            queue_.erase(queue_.begin());
            continue;
        }
        if (!s->built && !s->read && s->kind == Kind::Load && s->mode == LoadMode::Additive && !s->allowActivation) {
            // Whoever holds a scene over the others (the album) shows a loading screen meanwhile: the file is parsed
            // in this frame and its objects built in the next, so that neither frame does both.
            s->read = true;
            // The reader is shared with whoever calls Reader(), so mistakes left over from other
            // reads are cleared before they could be counted as this load's.
            reader_->ClearIssues();
            s->parsed = reader_->Parse(s->name);
            s->issues = reader_->Issues();
            reader_->ClearIssues();
            return;
        }
        if (!s->built) {
            // A held load comes through here again each frame; this flag keeps it from being built
            // twice.
            s->built = true;
            // A held single load keeps the scenes it replaces alive, so that what is loading it can go on showing
            // progress and decide when it activates.
            s->replacesOnActivation = s->mode == LoadMode::Single && !s->allowActivation;
            if (s->mode == LoadMode::Single && !s->replacesOnActivation)
                UnloadAllBut(nullptr);
            Scene& scene = world_.CreateScene(s->name, s->kind == Kind::Load ? s->name + ".yaml" : std::string());
            s->sceneHandle = scene.Handle();
            // An additive load, or a held single one, becomes the active scene only if there is
            // none.
            if ((s->mode == LoadMode::Single && !s->replacesOnActivation) || !world_.ActiveScene())
                world_.SetActiveScene(scene);
            reader_->ClearIssues();
            if (s->read)
                s->objects = s->parsed ? reader_->Build(*s->parsed, &scene) : SceneReader::Built{};
            else
                s->objects = s->kind == Kind::Load ? reader_->ReadFile(s->name, &scene)
                                                   : reader_->ReadText(s->text, s->name, &scene);
            s->parsed.reset();
            // Appended, not assigned, because mistakes from an earlier parsing frame are already
            // in the list.
            s->issues.insert(s->issues.end(), reader_->Issues().begin(), reader_->Issues().end());
            reader_->ClearIssues();
            for (const ContentIssue& issue : s->issues)
                Log(LogLevel::Error, issue.Text());
            s->progress = 0.9f;
        }
        // Returns with the load still at the front, so permission is looked at again in the next
        // Input phase.
        if (!s->allowActivation)
            return;
        if (s->replacesOnActivation) {
            // The held scene may have been unloaded while it waited; with null, UnloadAllBut
            // spares only the scene kept across loads.
            Scene* scene = SceneLoad(s).GetScene();
            UnloadAllBut(scene);
            if (scene)
                world_.SetActiveScene(*scene);
        }
        SceneReader::Activate(s->objects);
        // Drops the raw object pointers, since handles may keep this state long after the objects
        // are destroyed.
        s->objects = {};
        starting_.push_back(s);
        // Hooks run by Activate may queue more loads, but those go to the end, so the front is
        // still this one.
        queue_.erase(queue_.begin());
    }
}

void SceneLoader::UnloadAllBut(Scene* kept) {
    Scene* keep = world_.FindScene("DontDestroyOnLoad");
    for (Scene* old : world_.Scenes())
        if (old != keep && old != kept)
            world_.UnloadScene(*old);
}

void SceneLoader::FinishStarted() {
    // The start phase has run since activation, so the new components have started.
    for (auto& s : starting_) {
        s->progress = 1;
        s->done = true;
    }
    starting_.clear();
}

} // namespace Mirrowen::Engine
