// Props that flip frames: their runs, their taps, and a tap animation that keeps its frame across a save.
#include <gtest/gtest.h>

#include "extensions/animation/frame_animation.hpp"
#include "extensions/extensions_fixture.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/sharing/sharing_serialization_helper.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class FrameAnimation : public ExtensionsTest {
protected:
    // A prop with three frames; `settings` go to its animation component.
    void Prop(const std::string& component, const std::string& settings, int id = 40) {
        Room(R"(
- name: Fan
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWIdentifier: {ID: )" +
             std::to_string(id) + R"(}
  MWClickableObject: {actAsBackground: false}
  )" + component +
             ": {objects: [./F0, ./F1, ./F2], " + settings + R"(}
  children:
    - {name: F0, SpriteRenderer: {sprite: "emoji:🌑"}}
    - {name: F1, active: false, SpriteRenderer: {sprite: "emoji:🌓"}}
    - {name: F2, active: false, SpriteRenderer: {sprite: "emoji:🌕"}}
)");
    }
    // The frame on show, -1 when none or several show.
    int Shown() {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (Find("Fan/F" + std::to_string(i)).ActiveSelf()) {
                if (shown >= 0)
                    return -1;
                shown = i;
            }
        return shown;
    }
    // The frames shown over the next n steps of 0.1 s.
    std::vector<int> Watch(int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            seen.push_back(Shown());
            RunFor(0.1f);
        }
        return seen;
    }
    void Tap() {
        TouchScript::Down(1, Pixel({0, 0}));
        Frames(1);
        TouchScript::Up(1, Pixel({0, 0}));
        Frames(1);
    }
};

TEST_F(FrameAnimation, RunsPingPongAndCircular) {
    struct Case {
        const char* settings;
        std::vector<int> frames;
        int ends, starts;
    };
    const Case cases[] = {
        // Each end frame shows twice on the way back.
        {"loop: true", {0, 1, 2, 2, 1, 0, 0, 1, 2}, 2, 1},
        {"loop: true, circularPlay: true", {0, 1, 2, 0, 1, 2, 0}, 2, 0},
        // Without loop a run stops on its last frame, ready to come back.
        {"", {0, 1, 2, 2, 2}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Prop("MWEObjectAnimation", c.settings);
        auto& fan = *Find("Fan").Get<MWEObjectAnimation>();
        int ends = 0, starts = 0;
        fan.onEndAnimReached.Add(nullptr, [&](Ref<MWBehaviour>) { ++ends; });
        fan.onStartAnimReached.Add(nullptr, [&](Ref<MWBehaviour>) { ++starts; });
        fan.PlayTheAnimation();
        EXPECT_EQ(Watch(static_cast<int>(c.frames.size())), c.frames);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(starts, c.starts);
        if (std::string(c.settings).empty()) {
            fan.PlayTheAnimation();
            EXPECT_EQ(Watch(4), (std::vector<int>{2, 1, 0, 0})) << "the next start comes back";
        }
        Engine::DestroyImmediate(Find("Fan"));
        Engine::DestroyImmediate(Find("Floor"));
    }
}

TEST_F(FrameAnimation, ATapPlaysItAndASecondTapStopsItWhereItIs) {
    Prop("MWEClickObjectAnimation", "loop: true, stopIfLooping: true");
    auto& fan = *Find("Fan").Get<MWEClickObjectAnimation>();
    EXPECT_TRUE(fan.isInOriginalState());
    Tap();
    EXPECT_TRUE(fan.isPlaying);
    EXPECT_FALSE(fan.isInOriginalState());
    RunFor(0.15f);
    const int at = Shown();
    Tap();
    EXPECT_FALSE(fan.isPlaying);
    RunFor(1);
    EXPECT_EQ(Shown(), at) << "stopped on the frame it showed";
}

// The sharing service writes each tap animation's record through its saver; a load puts it back.
TEST_F(FrameAnimation, KeepsItsFrameAndGoesOnAcrossASave) {
    using Bytes = std::vector<std::uint8_t>;
    auto serializer = Core::SharingSerializationHelper::CreateSerializer();
    Prop("MWEClickObjectAnimation", "loop: true, circularPlay: true}\n  ClickObjectAnimationSaver: {");
    auto* fan = Find("Fan").Get<MWEClickObjectAnimation>().Get();
    Tap();
    RunFor(0.15f);
    ASSERT_TRUE(fan->isPlaying);
    const int index = fan->index;
    FileInterface::MemoryStream stream;
    TaggedSerialization::SerializerOutput output(64, &stream);
    Custom::StaticSaverBase::SaveData(*serializer, output);
    output.Flush();
    const Bytes saved = stream.Bytes();

    // A new run of the game: the prop starts anew at frame 0 and stopped, then the load restores it.
    Engine::DestroyImmediate(Find("Fan"));
    Engine::DestroyImmediate(Find("Floor"));
    Frames(1);
    Prop("MWEClickObjectAnimation", "loop: false}\n  ClickObjectAnimationSaver: {");
    fan = Find("Fan").Get<MWEClickObjectAnimation>().Get();
    FileInterface::MemoryStream in(saved);
    TaggedSerialization::SerializerInput input(16, &in);
    Custom::StaticSaverBase::LoadData(*serializer, input);
    EXPECT_TRUE(fan->loop);
    EXPECT_TRUE(fan->circularPlay);
    EXPECT_EQ(fan->index, index);
    EXPECT_EQ(Shown(), index) << "the frame it was left on";
    // A restored run goes on with one pending step, which shows the restored frame once more.
    const std::vector<int> next = Watch(4);
    EXPECT_EQ(next, (std::vector<int>{index, index, (index + 1) % 3, (index + 2) % 3}));
    Tap();
    EXPECT_TRUE(fan->isPlaying) << "without stopIfLooping a tap leaves a running prop alone";
}

// A record whose frame the prop does not have, or whose speed never steps, leaves those values as they were.
TEST_F(FrameAnimation, ASavedFrameItDoesNotHaveIsIgnored) {
    auto serializer = Core::SharingSerializationHelper::CreateSerializer();
    Prop("MWEClickObjectAnimation", "loop: true}\n  ClickObjectAnimationSaver: {");
    auto* fan = Find("Fan").Get<MWEClickObjectAnimation>().Get();
    fan->index = 7;
    fan->frameSpeed = -1;
    FileInterface::MemoryStream stream;
    TaggedSerialization::SerializerOutput output(64, &stream);
    Custom::StaticSaverBase::SaveData(*serializer, output);
    output.Flush();

    fan->index = 1;
    fan->frameSpeed = 0.2f;
    fan->loop = false;
    AllowError("Ignored the saved frame 7");
    AllowError("Ignored the saved frame speed");
    FileInterface::MemoryStream in(stream.Bytes());
    TaggedSerialization::SerializerInput input(16, &in);
    Custom::StaticSaverBase::LoadData(*serializer, input);
    EXPECT_EQ(fan->index, 1);
    EXPECT_FLOAT_EQ(fan->frameSpeed, 0.2f);
    EXPECT_TRUE(fan->loop) << "the values it can show are restored";
    EXPECT_EQ(Shown(), 1);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
