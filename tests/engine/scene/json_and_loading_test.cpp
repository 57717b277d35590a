/*
 * Checks how registered values travel to and from JSON, and how YAML scenes are loaded or merely
 * checked. The JSON tests write a value, read it back and compare, and feed in malformed or too
 * deep text that must throw. The loading tests share a world, a temporary folder and a loader: a
 * load is only asked for at first, and the frames run afterwards move it on, so what is expected
 * depends on how many have passed. The last test checks a whole folder without loading it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "content_fixture.hpp"
#include "engine/reflect/json.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/content_checker.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_reader.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine::SceneTesting {
namespace {

TEST(Json, StructsRoundTripOnAnyThreadAndReadOnlyWhatIsPresent) {
    std::string text;
    // The conversion runs away from the test's own thread; the join comes before text is read, so
    // the two never touch it at once.
    std::thread([&] {
        const std::vector<Shade> shades{{{0.1f, 0.2f, 0.3f, 1}, 2}, {{1, 1, 1, 0}, -0.5f}};
        text = ToJson(shades);
    }).join();
    EXPECT_EQ(text, R"([{"colour":{"r":0.1,"g":0.2,"b":0.3,"a":1.0},"weight":2.0},)"
                    R"({"colour":{"r":1.0,"g":1.0,"b":1.0,"a":0.0},"weight":-0.5}])");
    std::vector<Shade> back;
    FromJson(text, back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], (Shade{{0.1f, 0.2f, 0.3f, 1}, 2}));

    // A field the text leaves out keeps its old value: the weight goes from 7 to 3 while the
    // colour stays as it was.
    Shade kept{{1, 0, 0, 1}, 7};
    FromJson(R"({"weight": 3})", kept);
    EXPECT_EQ(kept, (Shade{{1, 0, 0, 1}, 3}));
    EXPECT_THROW(FromJson(R"({"weight": "heavy"})", kept), JsonError);
    EXPECT_THROW(FromJson("{", kept), JsonError);
    EXPECT_THROW(FromJson(R"({"weight": 1e400})", kept), JsonError); // beyond any number: malformed too
}

// Text from outside nests only so deep: deeper is refused before anything reads it, however it is built, and brackets
// inside strings are no nesting.
TEST(Json, TextNestedPastTheLimitIsRefusedWhole) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(JsonNesting(nested(64)), 64);
    // The object is one level and the array in it the second. The escaped quote does not end its
    // string, so the brackets after it still count for nothing.
    EXPECT_EQ(JsonNesting(R"({"a": "[[[[{{{{", "b": ["\"[[["]})"), 2);
    EXPECT_EQ(JsonNesting(std::string(100000, '[')), MaxJsonDepth + 1); // counting stops past the limit
    std::vector<std::vector<float>> lists;
    EXPECT_NO_THROW(FromJson("[[1.0]]", lists));
    Shade kept;
    // One text is closed properly but a level too deep, the other is never closed and sits inside
    // a field. Both must give the depth message, not a complaint about a missing bracket or a
    // wrong type.
    for (const std::string& text : {nested(65), "{\"colour\": " + std::string(100000, '[')}) {
        try {
            FromJson(text, kept);
            ADD_FAILURE() << "read " << text.size() << " bytes of nesting";
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()), "the JSON nests deeper than 64 levels");
        }
    }
}

struct JsonObjects : Testing::WorldTest {};

TEST_F(JsonObjects, ComponentsRoundTripInDeclarationOrder) {
    // The numbers sit where a detour through double would show: -9007199254740993 is one past 2^53
    // in size and would come back ending in 992, and the huge one is the largest unsigned 64-bit
    // value. JSON has no NaN or infinity, so those are expected as strings.
    LoadScene(R"(
- name: A
  Sample: {flag: true, big: -9007199254740993, huge: 18446744073709551615, speed: .nan, precise: -.inf,
           label: "", mood: Sleepy, numbers: [1, 2], maybe: 1.5, other: /B, tint32: [1, 2, 3, 4]}
- {name: B, Sample: {}}
)");
    const Sample& a = *Find("A").Get<Sample>();
    const std::string compact = ToJson(a);
    EXPECT_TRUE(compact.starts_with(R"({"flag":true,"small":0,"medium":0,"count":0,"big":-9007199254740993,)"
                                    R"("huge":18446744073709551615,"speed":"NaN","precise":"-Infinity","label":"",)"))
        << compact;
    EXPECT_NE(compact.find(R"("mood":"Sleepy")"), std::string::npos);
    EXPECT_NE(ToJson(a, JsonStyle::Indented).find("\n  \"flag\": true,"), std::string::npos);

    // Comparing the written text covers all the fields at once, also speed, which is NaN and so
    // would never equal itself as a number.
    auto& copy = Make("Copy").Add<Sample>();
    FromJson(compact, copy);
    EXPECT_EQ(ToJson(copy), compact);
    EXPECT_EQ(copy.big, -9007199254740993);
    EXPECT_EQ(copy.huge, 18446744073709551615u);
    EXPECT_TRUE(std::isnan(copy.speed));
    // The reference was written from A and is read into another object, yet must find the same
    // Sample on B, which is still in the world.
    EXPECT_EQ(copy.other.Get(), Find("B").Get<Sample>().Get());
    EXPECT_EQ(copy.maybe, 1.5f);
}

struct Loading : Testing::WorldTest {
    // Must stay above the loader: members are built in this order, and the loader is given the
    // folder's path. The scene files are written only after both exist.
    TempContent content;
    SceneLoader loader{world, content.Path()};
    Loading() {
        content.Write("rooms/one.yaml", "- {name: One, Sample: {}}\n");
        content.Write("rooms/two.yaml", "- {name: Two, Sample: {}}\n");
    }
};

// Waits for a load from a routine, as game code does.
class Waiter : public Behaviour {
public:
    SceneLoader* loader = nullptr;
    // Starts at -1 so that a routine that never got past its wait differs from one that resumed
    // before the hook had run, which would leave 0.
    int startsSeen = -1;
    bool done = false;
    Routine Go() {
        co_await loader->Load("rooms/two", LoadMode::Additive);
        startsSeen = SceneObject::Find("Two")->Get<Sample>()->starts;
        done = true;
    }
};
MW_COMPONENT(Waiter, Behaviour);

// Loading and unloading both wait for the next frame: right after either call the world is
// unchanged. By the time the load says it is done, its objects have already had their start hook.
TEST_F(Loading, NeverInsideTheCallAndStartedBeforeDone) {
    SceneLoad load = loader.Load("rooms/one");
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(world.FindScene("rooms/one"), nullptr);
    Frames(1);
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Progress(), 1.f);
    EXPECT_EQ(load.GetScene(), world.ActiveScene());
    EXPECT_EQ(Find("One").Get<Sample>()->starts, 1);

    // A single load takes the old scene away first; an additive one keeps it.
    loader.Load("rooms/two");
    Frames(1);
    EXPECT_EQ(world.FindScene("rooms/one"), nullptr);
    loader.Load("rooms/one", LoadMode::Additive);
    Frames(1);
    EXPECT_NE(world.FindScene("rooms/two"), nullptr);
    EXPECT_NE(world.FindScene("rooms/one"), nullptr);
    loader.Unload(*world.FindScene("rooms/two"));
    EXPECT_NE(world.FindScene("rooms/two"), nullptr);
    Frames(1);
    EXPECT_EQ(world.FindScene("rooms/two"), nullptr);
}

TEST_F(Loading, AHeldActivationStopsAtNineTenths) {
    // The last argument holds the activation back. The objects are built and can be found but stay
    // inactive, and further frames do not move the progress past 0.9 until activation is allowed.
    SceneLoad load = loader.Load("rooms/one", LoadMode::Single, false);
    Frames(3);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(load.IsDone());
    EXPECT_FALSE(Find("One").ActiveInHierarchy());
    load.SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(Find("One").ActiveInHierarchy());
}

// Behind a loading screen the file is parsed in one frame and built in the next; what cannot be parsed is told once
// and the load still ends.
TEST_F(Loading, AHeldLoadIsParsedAndBuiltInFramesOfTheirOwn) {
    // Three frames in all: after the first there is neither progress nor a scene, after the second
    // the objects exist but are inactive, and the third, once allowed, activates and starts them.
    SceneLoad load = loader.Load("rooms/two", LoadMode::Additive, false);
    Frames(1);
    EXPECT_EQ(load.Progress(), 0.f);
    EXPECT_EQ(world.FindScene("rooms/two"), nullptr);
    Frames(1);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(Find("Two").ActiveInHierarchy());
    load.SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Find("Two").Get<Sample>()->starts, 1);

    // The braces are never closed, so the YAML cannot be parsed. The issue is there after the same
    // two frames, and allowing activation then ends the load with no object made.
    content.Write("rooms/torn.yaml", "- {name: Torn, Sample: {\n");
    SceneLoad torn = loader.Load("rooms/torn", LoadMode::Additive, false);
    AllowError("rooms/torn.yaml");
    Frames(2);
    ASSERT_EQ(torn.Issues().size(), 1u);
    EXPECT_EQ(torn.Issues()[0].file, "rooms/torn.yaml");
    torn.SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(torn.IsDone());
    EXPECT_EQ(SceneObject::Find("Torn"), nullptr);
}

TEST_F(Loading, ARoutineAwaitsALoad) {
    auto& waiter = Make("Waiter").Add<Waiter>();
    waiter.loader = &loader;
    StartRoutine(waiter, waiter.Go());
    // One frame is enough for the load to finish and for the waiting routine to go on.
    Frames(1);
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(waiter.startsSeen, 1);
}

TEST_F(Loading, MistakesAreLoggedAndTheRestIsLoaded) {
    content.Write("rooms/bad.yaml", "- {name: Bad, Sampel: {}}\n- {name: Good}\n");
    AllowError("rooms/bad.yaml:1: unknown class Sampel (nearest: Sample)");
    SceneLoad load = loader.Load("rooms/bad");
    Frames(1);
    EXPECT_EQ(load.Issues().size(), 1u);
    EXPECT_NO_THROW(Find("Good"));
}

struct Checking : Testing::WorldTest {};

TEST_F(Checking, ReportsEveryMistakeOfAFolderWithoutRunningHooks) {
    TempContent content;
    content.Write("rooms/a.yaml", "- {name: A, Sample: {count: x}}\n- {name: B, Marker: {}}\n");
    content.Write("rooms/b.yaml", "- {name: C, Sampel: {}}\n");
    // The $n is accepted in place of a whole number, so the misspelt lable is the only issue
    // expected from this file.
    content.Write("templates/t.yaml", "name: T\nMarker: {count: $n, lable: x}\n");
    content.Write("data/p.yaml", "Palette: {warm: blue}\n");
    const ContentReport report = CheckContent(content.Path());
    std::vector<std::string> texts;
    for (const ContentIssue& i : report.issues)
        texts.push_back(i.Text());
    // The issues come in order of file path, not in the order the files were written: data before
    // rooms before templates.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "data/p.yaml:1: Palette.warm: expected [r, g, b], [r, g, b, a] or \"#rrggbb\", got `blue`",
                         "rooms/a.yaml:1: Sample.count: expected a whole number, got `x`",
                         "rooms/b.yaml:1: unknown class Sampel (nearest: Sample)",
                         "templates/t.yaml:2: Marker has no field lable (nearest: label)"}));
    EXPECT_EQ(report.files, 4);
    // Still only the scene the test began with: checking adds none to the world.
    EXPECT_EQ(world.Scenes().size(), 1u);
    // Waiter and the plain component Note are named nowhere; Marker is, though only in a template.
    auto listed = [&](std::string_view name) {
        // The listed names are qualified, so the leading dot in the arguments below makes the
        // whole class name match and not just its ending.
        return std::any_of(report.unusedComponents.begin(), report.unusedComponents.end(),
                           [&](const std::string& n) { return n.ends_with(name); });
    };
    EXPECT_TRUE(listed(".Waiter"));
    EXPECT_TRUE(listed(".Note"));
    EXPECT_FALSE(listed(".Marker"));
}

} // namespace
} // namespace Mirrowen::Engine::SceneTesting
