// A note of the stave: a tap sounds it and turns it red, and it fades to black over about a hundred frames before it
// takes another tap.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "locations/school/music_room/stave_note.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class StaveNoteTest : public SchoolTest {
protected:
    StaveNoteTest() {
        LoadRoom(R"(
- name: Note
  layer: 8
  BoxCollider2D: {size: [0.8, 1.0], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🎵", color: "#FF0000"}
  MWCSchoolPlayNote: {}
)");
        Note().sound = Clip("do");
        Frames(2);
    }
    MWCSchoolPlayNote& Note() { return Component<MWCSchoolPlayNote>("Note"); }
    Engine::Color Colour() { return Named("Note").Get<Engine::SpriteRenderer>()->GetColor(); }
};

TEST_F(StaveNoteTest, ItBlushesRedFadesToBlackAndOnlyThenSoundsAgain) {
    EXPECT_EQ(Colour(), (Engine::Color{0, 0, 0, 1})) << "a note left red is black again";
    TouchScript::Down(1, Pixel({0, 0}));
    Frames(1);
    EXPECT_EQ(Colour(), (Engine::Color{0.99f, 0, 0, 1})) << "red, and already on its way back";
    EXPECT_TRUE(Sounding(Note().sound));
    TouchScript::Up(1, Pixel({0, 0}));
    Frames(48);
    EXPECT_NEAR(Colour().r, 0.5f, 0.02f);
    EXPECT_TRUE(Note().IsFading());
    Tap({0, 0}); // not taken while it fades
    Frames(44);
    EXPECT_NEAR(Colour().r, 0.03f, 0.015f);
    EXPECT_TRUE(Note().IsFading());
    Frames(6);
    EXPECT_FALSE(Note().IsFading()) << "black after about a hundred frames";
    EXPECT_NEAR(Colour().r, 0, 0.011f);
    Tap({0, 0});
    EXPECT_TRUE(Note().IsFading());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
