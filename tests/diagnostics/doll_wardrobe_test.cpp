#include <gtest/gtest.h>

#include "diagnostics/doll_wardrobe.hpp"
#include "diagnostics/wardrobe_fixture.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

constexpr const char* Room = R"(
    - {name: Cal, use: characters/boy, at: [1, 0]}
    - {name: Ann, use: characters/girl, at: [2, 0]}
    - {name: Bea, use: characters/doll, with: {name: Bea, body: Baby, gender: Female}, at: [3, 0]}
    - {name: Ben, use: characters/baby, at: [4, 0]}
    - {name: Dress, use: wearables/dress, at: [6, 0]}
    - {name: Romper, use: wearables/outfit, with: {name: Romper, baby: true, standing: art/wearables/dress_stand, sitting: art/wearables/dress_sit, folded: art/wearables/dress_folded}, at: [6, 1]}
    - {name: Red mittens, use: wearables/red_mittens, at: [7, 0]}
    - {name: Green mitten, use: wearables/green_mitten, at: [7, 1]}
    - {name: Sun hat, use: wearables/sun_hat, at: [8, 0], active: false}
)";

class DollWardrobeTest : public WardrobeTest {
protected:
    DollWardrobeTest() { Wardrobe(Room, "AutoTest_Equipment2"); }
    AutoTest_Equipment2& Dolls() { return static_cast<AutoTest_Equipment2&>(Browser()); }
    const Extensions::MWECharacterController::CharacterSocketData& Sockets() {
        return Copy().Get<Extensions::MWECharacterController>()->socketData;
    }
};

// The outfits keep adult and baby sizes apart, each with the body types that wear it; the filters choose the dolls
// by gender and body type, and the test copy is never among them.
TEST_F(DollWardrobeTest, TheFiltersChooseTheDollsAndTheOutfitsTheirSize) {
    Open("OUTFITS");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Dress"});
    EXPECT_FALSE(Usable(3));
    EXPECT_TRUE(Usable(0));
    EXPECT_EQ(PersonsListed(), (std::vector<std::string>{"Ann", "Cal"})); // no baby: its switch is off
    Open("OUTFITS2");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Romper"});
    EXPECT_TRUE(Usable(3));
    EXPECT_FALSE(Usable(0));
    EXPECT_EQ(PersonsListed(), (std::vector<std::string>{"Bea", "Ben"}));
    Kind(2); // girls only
    EXPECT_EQ(PersonsListed(), std::vector<std::string>{"Bea"});
    Open("HATS");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Sun hat"}); // switched off, still listed
    for (int t : {0, 1, 2})
        Switch(t, false);
    EXPECT_EQ(PersonsListed(), std::vector<std::string>{"Bea"});
    Kind(1); // boys only
    EXPECT_EQ(PersonsListed(), std::vector<std::string>{"Ben"});
}

// The chosen doll is copied to the middle of the screen, standing, once; the arrows wrap around both lists.
TEST_F(DollWardrobeTest, TheArrowsWrapAndAPersonIsCopiedOnce) {
    Open("GLOVES");
    ASSERT_EQ(PersonsListed(), (std::vector<std::string>{"Ann", "Bea", "Ben", "Cal"}));
    EXPECT_EQ(Dolls().person, 0);
    EXPECT_EQ(Engine::SceneObject::Find(AutoTestBrowser::personName), &Copy());
    EXPECT_FLOAT_EQ(Copy().GetTransform().Position().x, 5);
    EXPECT_FLOAT_EQ(Copy().GetTransform().Position().y, 3);
    EXPECT_FALSE(Copy().Get<Extensions::MWECharacterController>()->addToMenu);
    Engine::SceneObject* first = &Copy();
    Dolls().SelectPerson(0);
    Frames(2);
    EXPECT_EQ(&Copy(), first);
    Click("Browser/Previous person");
    Frames(2);
    EXPECT_EQ(Dolls().person, 3);
    Click("Browser/Next person");
    Frames(2);
    EXPECT_EQ(Dolls().person, 0);
    EXPECT_NE(&Copy(), first);
    Click("Browser/Previous item");
    Frames(2);
    EXPECT_EQ(Dolls().item, 1);
    Click("Browser/Next item");
    Frames(2);
    EXPECT_EQ(Dolls().item, 0);
}

// Gloves go on the left hand with the right one emptied first; a wearable the copy wears is not listed.
TEST_F(DollWardrobeTest, AGloveGoesOnTheLeftHandWithBothHandsEmptied) {
    Open("GLOVES");
    ASSERT_EQ(Listed(), (std::vector<std::string>{"Green mitten", "Red mittens"}));
    Dolls().SelectItem(1);
    Frames(2);
    Dolls().SelectItem(0);
    Frames(2);
    EXPECT_TRUE(Held(Sockets().gloveRight).empty());
    EXPECT_EQ(Held(Sockets().gloveLeft), std::vector<std::string>{AutoTestBrowser::itemName});
    EXPECT_EQ(Engine::SceneObject::Find(AutoTestBrowser::itemName), &Sockets().gloveLeft->DraggablesList()[0]->Owner());

    Engine::SceneObject& hat = Find("Room/Sun hat");
    hat.SetActive(true);
    ASSERT_TRUE(Sockets().hat->Receive(*hat.Get<MWDraggableObject>()));
    Frames(1);
    Open("HATS");
    EXPECT_TRUE(Listed().empty());
}

// The stand and sit buttons pose the copy; switching the browser off takes the copy away.
TEST_F(DollWardrobeTest, TheCopyPosesAndGoesWithTheBrowser) {
    Open("HATS");
    auto& doll = *Copy().Get<Extensions::MWECharacterController>();
    Click("Browser/Sit");
    Frames(2);
    EXPECT_EQ(doll.charState(), Extensions::CharState::Sitting);
    Click("Browser/Stand");
    Frames(2);
    EXPECT_EQ(doll.charState(), Extensions::CharState::Standing);
    Find("Browser").SetActive(false);
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find(AutoTestBrowser::personName), nullptr);
}

// A slideshow step, a second apart without a slider, follows the mode chosen for dolls. A category opened while a
// new copy is being made leaves one copy, the current one.
TEST_F(DollWardrobeTest, TheSlideshowStepsByItsMode) {
    const struct {
        int mode;
        int person, item;
        Extensions::CharState pose;
    } cases[] = {
        {0, 0, 0, Extensions::CharState::Sitting},  // the pose first, the next doll at the next step
        {3, 1, 0, Extensions::CharState::Standing}, // the next doll
        {4, 0, 1, Extensions::CharState::Standing}, // the next item only
        {5, 0, 0, Extensions::CharState::Sitting},  // the pose only
        {6, 0, 0, Extensions::CharState::Standing}, // nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Dolls().SelectPerson(0);
        Open("GLOVES");
        Dolls().SelectItem(0);
        Frames(3);
        Click("Browser/Stand");
        Find("Browser/Figure show").Get<AutoTestChoice>()->SetValueWithoutNotify(c.mode);
        Click("Browser/Play");
        RunFor(1.1f);
        Click("Browser/Stop");
        Frames(3);
        EXPECT_EQ(Dolls().person, c.person);
        EXPECT_EQ(Dolls().item, c.item);
        EXPECT_EQ(Copy().Get<Extensions::MWECharacterController>()->charState(), c.pose);
        EXPECT_EQ(Copies(), 1);
    }
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
