/*
 * Loads scenes written as YAML and checks the objects, components and references they turn into,
 * then gives broken text and checks the exact messages. The SceneReading tests load through the
 * fixture and look objects up by path with Find; those with files of their own write them to a
 * TempContent folder and call UseContent before the load. The SceneMistakes tests drive a
 * SceneReader on a World of their own, as they compare the issues it collects.
 */
#include <gtest/gtest.h>

#include "content_fixture.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_reader.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine::SceneTesting {
namespace {

struct SceneReading : Testing::WorldTest {
    // Runs after each test and before the WorldTest base is torn down. Assets loaded from one
    // test's folder must not be found by the next, which may write other content.
    ~SceneReading() override { Assets::UnloadAll(); }
};

TEST_F(SceneReading, FieldsOfEveryKind) {
    TempContent content;
    content.Write("data/palette.yaml", "Palette: {warm: \"#ff8000\", colours: [[1, 0, 0], [0, 0, 1, 0.5]]}\n");
    UseContent(content.Path().string());
    LoadScene(R"(
- name: Toy
  at: [1.5, 2]
  rotation: 90
  scale: [2, 3]
  layer: 5
  tag: Toy
  Sample:
    flag: true
    small: -128
    medium: 65535
    count: 0x10
    big: -9007199254740993
    huge: 18446744073709551615
    speed: .inf
    precise: 0.1
    label: "emoji:🍎"
    offset: [1, -2]
    point: [1, 2]
    turn: [0, 0, 45]
    tint: "#ff000080"
    tint32: [10, 20, 30]
    mask: [0, 3]
    area: [0, 0, 2, 1]
    mood: Sleepy
    marks: [Round, Shiny]
    numbers: [3, 1, 2]
    maybe: 2.5
    shade: {colour: [0, 1, 0], weight: 3}
    shades: [{weight: 1}, {weight: 2}]
    palette: data/palette
)");
    SceneObject& toy = Find("Toy");
    const Sample& s = *toy.Get<Sample>();
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.small, -128);
    EXPECT_EQ(s.medium, 65535);
    EXPECT_EQ(s.count, 16);
    // This is -(2^53 + 1), which a double cannot hold. Read through a double it would come out as
    // -9007199254740992 and fail here.
    EXPECT_EQ(s.big, -9007199254740993);
    EXPECT_EQ(s.huge, 18446744073709551615u);
    EXPECT_TRUE(std::isinf(s.speed));
    EXPECT_EQ(s.precise, 0.1);
    EXPECT_EQ(s.label, "emoji:🍎");
    EXPECT_EQ(s.offset, Vec2(1, -2));
    EXPECT_EQ(s.point, Vec3(1, 2, 0));
    EXPECT_EQ(s.turn, Quat::Euler(0, 0, 45));
    // The last two hex digits are alpha: 0x80 is 128. A colour without alpha is opaque, as tint32
    // shows.
    EXPECT_EQ(s.tint, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(s.tint32, (Color32{10, 20, 30, 255}));
    // The list names bit numbers, not a value: bits 0 and 3 give 1 + 8 = 9.
    EXPECT_EQ(s.mask.value, 9u);
    EXPECT_EQ(s.area, (Rect{0, 0, 2, 1}));
    EXPECT_EQ(s.mood, Mood::Sleepy);
    // Both names go into one value: 5 has bits 0 and 2 set.
    EXPECT_EQ(static_cast<int>(s.marks), 5);
    EXPECT_EQ(s.numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s.maybe, 2.5f);
    EXPECT_EQ(s.shade, (Shade{{0, 1, 0, 1}, 3}));
    ASSERT_EQ(s.shades.size(), 2u);
    EXPECT_EQ(s.shades[1].weight, 2);
    ASSERT_TRUE(s.palette);
    EXPECT_EQ(s.palette->warm, (Color{1, 128 / 255.f, 0, 1}));
    EXPECT_EQ(s.palette->colours.size(), 2u);
    EXPECT_EQ(s.palette->Path(), "data/palette");
    EXPECT_EQ(s.palette->enables, 1);

    const Transform& t = toy.GetTransform();
    // Missing numbers take the value that changes nothing: z is 0 for the position but 1 for the
    // scale. A lone rotation number turns about z.
    EXPECT_EQ(t.LocalPosition(), Vec3(1.5f, 2, 0));
    EXPECT_EQ(t.LocalEulerAngles(), Vec3(0, 0, 90));
    EXPECT_EQ(t.LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(toy.Layer(), 5);
    EXPECT_EQ(toy.Tag(), "Toy");
}

TEST_F(SceneReading, HooksRunOnceTheFieldsStandAndStartsComeWithTheFrame) {
    LoadScene(R"(
- {name: Shelf, active: false, Sample: {count: 2}}
- name: Lamp
  Sample: {count: 1}
  Marker: [{count: 1}, {count: 2, enabled: false}]
)");
    EXPECT_FALSE(Find("Shelf").ActiveSelf());
    const auto markers = Find("Lamp").GetAll<Marker>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1]->count, 2);
    EXPECT_FALSE(markers[1]->Enabled());
    // Loading alone starts nothing. The first frame starts Lamp's Sample, while Shelf's stays at 0
    // because its object is inactive.
    EXPECT_EQ(Find("Lamp").Get<Sample>()->starts, 0);
    Frames(1);
    EXPECT_EQ(Find("Lamp").Get<Sample>()->starts, 1);
    EXPECT_EQ(Find("Shelf").Get<Sample>()->starts, 0);
}

TEST_F(SceneReading, ReferencesInsideFromTheRootAndForward) {
    // In a path, . is the object that holds the component, .. its parent, ./ leads to its children
    // and / starts at the roots of the scene. Spark and Switch are named before they appear in the
    // text, so references can be resolved only once the objects exist.
    LoadScene(R"(
- name: Lamp
  Sample: {target: ./Glow/Spark, spot: ., other: /Switch}
  children:
    - name: Glow
      Sample: {target: .., other: /Lamp}
      children: [{name: Spark}]
- {name: Switch, Sample: {}}
)");
    const Sample& lamp = *Find("Lamp").Get<Sample>();
    // The field's type decides what the path yields: target gets the object itself, spot its
    // transform and other the Sample on it.
    EXPECT_EQ(lamp.target.Get(), &Find("Lamp/Glow/Spark"));
    EXPECT_EQ(lamp.spot.Get(), &Find("Lamp").GetTransform());
    EXPECT_EQ(lamp.other.Get(), Find("Switch").Get<Sample>().Get());
    const Sample& glow = *Find("Lamp/Glow").Get<Sample>();
    EXPECT_EQ(glow.target.Get(), &Find("Lamp"));
    EXPECT_EQ(glow.other.Get(), &lamp);
}

TEST_F(SceneReading, OneComponentOfSeveralIsNamedByItsPlaceAmongItsClass) {
    // The part after # picks a component by class and by its place in that class, counted from 0.
    // The Marker ahead of Lamp's Samples does not shift the count, and #Sample without a number
    // means the first.
    LoadScene(R"(
- name: Lamp
  Marker: {}
  Sample:
    - {count: 0, other: "/Switch#Sample[2]"}
    - {count: 1, other: ".#Sample"}
    - {count: 2}
  children:
    - {name: Glow, Sample: {other: "..#Sample[1]"}}
- name: Switch
  Sample: [{count: 10}, {count: 11}, {count: 12, other: "/Lamp#Sample[2]"}]
)");
    const auto lamp = Find("Lamp").GetAll<Sample>();
    const auto button = Find("Switch").GetAll<Sample>();
    ASSERT_EQ(lamp.size(), 3u);
    ASSERT_EQ(button.size(), 3u);
    struct Case {
        const Sample& from;
        const Sample* to;
    };
    const Case cases[] = {
        {*lamp[0], button[2].Get()},
        {*lamp[1], lamp[0].Get()},
        {*Find("Lamp/Glow").Get<Sample>(), lamp[1].Get()},
        {*button[2], lamp[2].Get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.other.Get(), c.to) << c.from.count;
}

TEST_F(SceneReading, TemplatesTakeParametersNestAndAreOverridden) {
    TempContent content;
    content.Write("templates/toys/ball.yaml", R"(
name: Ball
parameters: {size: 1}
Marker: {count: $size, label: ball}
children:
  - {name: Shine, Marker: {label: shine}}
)");
    // Passes size on to ball but sets no default, so whoever uses red_ball has to supply one.
    content.Write("templates/toys/red_ball.yaml", R"(
use: toys/ball
with: {size: $size}
Sample: {tint: [1, 0, 0], target: ./Shine}
)");
    // The top of this template is a list, so its two balls become children of the object that uses
    // it.
    content.Write("templates/toys/pair.yaml", "- {use: toys/ball, name: Left}\n- {use: toys/ball, name: Right}\n");
    UseContent(content.Path().string());
    LoadScene(R"(
- {name: Big, use: toys/red_ball, with: {size: 5}, at: [1, 0], Marker: {label: big}}
- name: Small
  use: toys/ball
  children: [{name: Shine, Marker: {count: 7}}, {name: Extra}]
- {name: Both, use: toys/pair}
)");
    const Marker& big = *Find("Big").Get<Marker>();
    // Big's 5 goes to red_ball as size, from there to ball, and lands in count. The scene's label
    // replaces ball's, yet count stays: an override changes the fields it names and leaves the
    // rest.
    EXPECT_EQ(big.count, 5);
    EXPECT_EQ(big.label, "big");
    EXPECT_EQ(Find("Big").Get<Sample>()->target.Get(), &Find("Big/Shine"));
    EXPECT_EQ(Find("Small").Get<Marker>()->count, 1);
    const Marker& shine = *Find("Small/Shine").Get<Marker>();
    // Shine in the scene matches the template's child by name and is merged into it, keeping the
    // label. Extra matches none and is added, hence 2 children below.
    EXPECT_EQ(shine.count, 7);
    EXPECT_EQ(shine.label, "shine");
    EXPECT_EQ(Find("Small").GetTransform().ChildCount(), 2);
    EXPECT_EQ(Find("Both").GetTransform().ChildCount(), 2);
    EXPECT_NO_THROW(Find("Both/Right"));
}

TEST_F(SceneReading, ShippedTemplate) {
    LoadScene("- {use: layout/spot, with: {name: Door}, at: [2, 0]}\n- {use: layout/spot}\n");
    EXPECT_EQ(Find("Door").Tag(), "Spot");
    EXPECT_EQ(Find("Spot").Tag(), "Spot");
}

// Every mistake gives its file, its line and what is wrong.
TEST(SceneMistakes, EachGivesItsPlace) {
    TempContent content;
    // The loop takes two files: a uses b, and b brings a back as a child on its third line. That
    // line closes the circle, so the error points there.
    content.Write("templates/loop/a.yaml", "name: A\nuse: loop/b\n");
    content.Write("templates/loop/b.yaml", "name: B\nchildren:\n  - {use: loop/a}\n");
    content.Write("templates/self.yaml", "name: Self\nuse: self\n");
    content.Write("templates/needs.yaml", "name: Needs\nMarker: {count: $count}\n");
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"- name: A\n  Sample: {count: [1\n", "scene.yaml:3: malformed YAML: while parsing a flow sequence: did not "
                                              "find expected ',' or ']'"},
        {"- name: A\n  Sampel: {}\n", "scene.yaml:2: unknown class Sampel (nearest: Sample)"},
        {"- name: A\n  Sample: {cont: 1}\n", "scene.yaml:2: Sample has no field cont (nearest: count)"},
        {"- name: A\n  Sample:\n    mood: Sleepey\n", "scene.yaml:3: Mood has no value Sleepey (nearest: Sleepy)"},
        {"- name: A\n  Sample: {other: ./Glow}\n  children: [{name: Glowy}]\n",
         "scene.yaml:2: no object ./Glow (nearest: ./Glowy)"},
        {"- name: A\n  Sample: {other: /Lamb/Glow}\n- name: Lamp\n", "scene.yaml:2: no object /Lamb/Glow (nearest: "
                                                                     "/Lamp/Glow)"},
        {"- name: A\n  Sample: {target: ./B}\n  children: [{name: B}]\n- {name: C, Sample: {other: /A/B}}\n",
         "scene.yaml:4: Sample.other: /A/B has no Sample"},
        {"- name: A\n  Sample: {other: \".#Sample[1]\"}\n", "scene.yaml:2: Sample.other: . has 1 Sample, not [1]"},
        {"- name: A\n  Sample: {other: \".#Sample[x]\"}\n",
         "scene.yaml:2: Sample.other: .#Sample[x]: expected #Class or #Class[n] after the path"},
        {"- name: A\n  Sample: {other: .#Sampel}\n",
         "scene.yaml:2: Sample.other: unknown class Sampel (nearest: Sample)"},
        {"- name: A\n  Marker: {}\n  Sample: {other: .#Marker}\n",
         "scene.yaml:3: Sample.other: Marker is not a Sample"},
        {"- name: A\n  Sample: {other: \"./B#Sample\"}\n", "scene.yaml:2: no object ./B"},
        {"- name: A\n  Sample: {speed: fast}\n", "scene.yaml:2: Sample.speed: expected a number, got `fast`"},
        {"- name: A\n  Sample: {small: 300}\n",
         "scene.yaml:2: Sample.small: expected a whole number from -128 to 127, got `300`"},
        {"- name: A\n  Sample:\n    shades: [{weight: x}]\n",
         "scene.yaml:3: Sample.shades[0].weight: expected a number, got `x`"},
        {"- name: A\n  at: [1]\n", "scene.yaml:2: at: expected [x, y] or [x, y, z], got a list"},
        {"- name: A\n  colour: red\n", "scene.yaml:2: unknown key colour"},
        {"- name: A\n  scael: 2\n", "scene.yaml:2: unknown key scael (nearest: scale)"},
        {"- {name: A, use: self}\n", "templates/self.yaml:2: template self includes itself (self → self)"},
        {"- {name: A, use: loop/a}\n", "templates/loop/b.yaml:3: template loop/a includes itself (loop/a → loop/b → "
                                       "loop/a)"},
        {"- {name: A, use: ../outside}\n", "scene.yaml:1: path leaves the content folder: ../outside"},
        {"- name: A\n  Sample: {palette: data/../../palette}\n",
         "scene.yaml:2: Sample.palette: path leaves the content folder: data/../../palette"},
        {"- name: A\n  Sample: {other: ../B}\n", "scene.yaml:2: no object ../B"},
        {"- {name: A, use: slef}\n", "scene.yaml:1: no template slef (nearest: self)"},
        {"- {name: A, use: needs}\n", "scene.yaml:1: template needs needs the parameter count"},
        {"- {name: A, use: needs, with: {count: 1, cuont: 2}}\n",
         "scene.yaml:1: template needs takes no parameter cuont (nearest: count)"},
        {"- name: A\n  Sample: {palette: data/none}\n", "scene.yaml:2: Sample.palette: no data asset data/none"},
        {"- name: A\n  Transform: {}\n", "scene.yaml:2: the transform is set by at, rotation and scale"},
        {"- {Sample: {}}\n", "scene.yaml:1: an object needs a name"},
        {"name: A\n", "scene.yaml:1: a scene is a list of objects"},
    };
    for (const Case& c : cases) {
        // Each case gets a new world and reader: a reader gathers issues, and those of one text
        // must not count towards the next.
        World world;
        SceneReader reader(content.Path());
        Scene& scene = world.CreateScene("scene");
        SceneReader::Built built = reader.ReadText(c.text, "scene.yaml", &scene);
        // One mistake must give exactly one issue, with no others set off by it. If there are
        // more, the second is printed. The ASSERT also keeps the [0] below from reading an empty
        // list.
        ASSERT_EQ(reader.Issues().size(), 1u)
            << c.text << (reader.Issues().size() > 1 ? reader.Issues()[1].Text() : "");
        EXPECT_EQ(reader.Issues()[0].Text(), c.message) << c.text;
        world.UnloadScene(scene);
    }
}

TEST(SceneMistakes, AllAreCollectedInOnePass) {
    World world;
    SceneReader reader(".");
    reader.ReadText("- name: A\n  Sampel: {}\n  Sample: {speed: x, cont: 1}\n  children:\n    - {name: B, at: 1}\n",
                    "many.yaml", &world.CreateScene("many"));
    std::vector<std::string> texts;
    for (const ContentIssue& i : reader.Issues())
        texts.push_back(i.Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"many.yaml:2: unknown class Sampel (nearest: Sample)",
                                               "many.yaml:3: Sample.speed: expected a number, got `x`",
                                               "many.yaml:3: Sample has no field cont (nearest: count)",
                                               "many.yaml:5: at: expected [x, y] or [x, y, z], got `1`"}));
}

} // namespace
} // namespace Mirrowen::Engine::SceneTesting
