/*
 * Turns errors logged during a test into failures unless an allowance excuses them, and builds and
 * steps the world the test plays in. The constructor's listener sorts the errors as they arrive;
 * TearDown reports the unexcused ones after it has unloaded the scenes, so errors from the
 * unloading count too. LoadScene sends the reader's issues through the same log.
 */
#include "testing/world_test.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/scene/scene_reader.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Testing {

using namespace Engine;

WorldTest::WorldTest() {
    // The screen the canvases are laid out for is the engine's own: each test starts from the default one, not
    // from the camera of a test before it in the same process.
    Canvas::SetScreen(ScreenView{});
    listener_ = AddLogListener([this](const LogEntry& e) {
        if (e.level != LogLevel::Error)
            return;
        const std::string text(e.text);
        errors_.push_back(text);
        // An allowance matches as a substring and is spent by its first match: two equal errors
        // need two AllowError calls, made before the errors are logged.
        auto it = std::find_if(allowed_.begin(), allowed_.end(),
                               [&](const std::string& a) { return text.find(a) != std::string::npos; });
        if (it != allowed_.end())
            allowed_.erase(it);
        else
            unexpected_.push_back(text);
    });
}

WorldTest::~WorldTest() {
    RemoveLogListener(listener_);
}

void WorldTest::TearDown() {
    // Hooks of what is left run now, while the test's fixture members still stand.
    for (Scene* s : world.Scenes())
        world.UnloadScene(*s);
    for (const std::string& e : unexpected_)
        ADD_FAILURE() << "unexpected error in the log: " << e;
}

void WorldTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world.Step();
}

void WorldTest::RunFor(float seconds) {
    // The slack keeps rounding in the summed clock from costing an extra frame: 0.5 s ends after
    // 30 steps even when their sum falls just short.
    const double until = world.GetClock().time + seconds - 1e-6;
    while (world.GetClock().time < until)
        world.Step();
}

SceneObject& WorldTest::Make(std::string name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(std::move(name));
    if (parent)
        o->GetTransform().SetParent(&parent->GetTransform(), false);
    return *o;
}

Scene& WorldTest::LoadScene(std::string_view yaml, std::string name) {
    if (!reader_) {
        const char* content = std::getenv("MW_CONTENT");
        reader_ = std::make_unique<SceneReader>(content ? content : "content");
    }
    Scene& scene = world.CreateScene(name);
    world.SetActiveScene(scene);
    // The reader is kept between loads, so issues of an earlier text would be logged again without
    // this.
    reader_->ClearIssues();
    const SceneReader::Built built = reader_->ReadText(yaml, name, &scene);
    for (const ContentIssue& issue : reader_->Issues())
        Log(LogLevel::Error, issue.Text());
    SceneReader::Activate(built);
    return scene;
}

void WorldTest::UseContent(const std::string& folder) {
    reader_ = std::make_unique<SceneReader>(folder);
}

SceneObject& WorldTest::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (Scene* s : world.Scenes())
        for (SceneObject* r : s->Roots()) {
            if (r->Name() != root || r->IsDestroyPending())
                continue;
            if (slash == std::string_view::npos)
                return *r;
            // For "Lamp/Glow" the root is "Lamp" and the rest "Glow"; a root without it doesn't
            // end the search, as a later root may share the name.
            if (Transform* t = r->GetTransform().Find(path.substr(slash + 1)))
                return t->Owner();
        }
    throw std::runtime_error("no object " + std::string(path));
}

void WorldTest::AllowError(std::string text) {
    allowed_.push_back(std::move(text));
}

} // namespace Mirrowen::Testing
