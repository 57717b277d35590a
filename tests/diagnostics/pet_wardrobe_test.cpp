/*
 * Checks the pet version of the wardrobe browser over a small room of pets, a mannequin and
 * wearables. The room is loaded and the browser switched on before each test body. The tests then
 * open categories, work the controls and look at the test copy the browser makes, letting frames
 * pass where the outcome takes time.
 */
#include <gtest/gtest.h>

#include "diagnostics/pet_wardrobe.hpp"
#include "diagnostics/wardrobe_fixture.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_clothes.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

// These lines are spliced in below the "children:" of the room object, so their four-space indent
// must stay.
constexpr const char* Room = R"(
    - {name: Rex, use: pets/pet, with: {name: Rex, kind: Dog}, at: [1, 0]}
    - {name: Tom, use: pets/pet, with: {name: Tom, kind: Cat}, at: [2, 0]}
    - {name: Dog mannequin, at: [3, 0], MWEPetMannequin: {bodyType: Dog}}
    - {name: Collar, use: pets/wearables/collar, at: [6, 0]}
    - {name: Coat, use: pets/wearables/coat, at: [6, 1]}
    - {name: Booties, use: pets/wearables/wearable, with: {name: Booties, tag: Pets\PetWearFeetFront, folded: art/pets/wearables/party_hat, stand: art/pets/wearables/party_hat, sit: art/pets/wearables/party_hat}, at: [7, 0]}
    - {name: Bow, use: pets/wearables/wearable, with: {name: Bow, tag: "", folded: art/pets/wearables/party_hat, stand: art/pets/wearables/party_hat, sit: art/pets/wearables/party_hat}, at: [7, 1]}
)";

class PetWardrobeTest : public WardrobeTest {
protected:
    PetWardrobeTest() { Wardrobe(Room, "AutoTest_Wearables2"); }
    // The cast is unchecked; it holds because the constructor names this class as the browser's
    // component.
    AutoTest_Wearables2& Pets() { return static_cast<AutoTest_Wearables2&>(Browser()); }
    // Needs a test copy that carries a pet controller; ask again after a change of copy rather
    // than keeping the reference.
    const Extensions::MWEPetController::PetSocketData& Sockets() {
        return Copy().Get<Extensions::MWEPetController>()->socketData;
    }
};

// Each category lists the wearables of its socket tag, "HUMAN" those of the empty tag; the pets are filtered by kind.
TEST_F(PetWardrobeTest, EachCategoryListsTheWearablesOfItsTag) {
    const struct {
        const char* category;
        std::vector<std::string> listed;
    } cases[] = {
        {"COLLARS", {"Collar"}}, {"OUTFITS", {"Coat"}}, {"FEET", {"Booties"}}, {"HUMAN", {"Bow"}}, {"GLASSES", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Open(c.category);
        EXPECT_EQ(Listed(), c.listed);
    }
    EXPECT_EQ(PersonsListed(), (std::vector<std::string>{"Rex", "Tom"}));
    // Switching filter 1 off takes Tom the cat out and leaves Rex the dog.
    Switch(1, false);
    EXPECT_EQ(PersonsListed(), std::vector<std::string>{"Rex"});
}

// A collar goes on the test pet's neck, feet into the front feet with the back ones emptied; a mannequin stays bare.
TEST_F(PetWardrobeTest, ATestPetTakesItsWearablesAndAMannequinNone) {
    Open("COLLARS");
    EXPECT_TRUE(Copy().Get<Extensions::MWEPetController>());
    Pets().SelectItem(0);
    Frames(2);
    EXPECT_EQ(Held(Sockets().neck), std::vector<std::string>{AutoTestBrowser::itemName});
    // No item is selected here: opening the category is itself expected to dress the copy.
    Open("FEET");
    Frames(2);
    EXPECT_EQ(Held(Sockets().shoesFront), std::vector<std::string>{AutoTestBrowser::itemName});
    EXPECT_TRUE(Held(Sockets().shoesBack).empty());

    Kind(1);
    EXPECT_EQ(PersonsListed(), std::vector<std::string>{"Dog mannequin"});
    Frames(2);
    EXPECT_TRUE(Copy().Get<Extensions::MWEPetMannequin>());
    Pets().SelectItem(0);
    Frames(3);
    EXPECT_EQ(Engine::SceneObject::Find(AutoTestBrowser::itemName), nullptr);
}

// The slideshow blinks its light and changes nothing until stopped.
TEST_F(PetWardrobeTest, TheSlideshowBlinksAndChangesNothing) {
    Open("COLLARS");
    // Kept to compare addresses later: a copy made anew would show that the slideshow had moved
    // on.
    Engine::SceneObject* copy = &Copy();
    Click("Browser/Play");
    EXPECT_TRUE(Find("Browser/Stop").ActiveSelf());
    EXPECT_FALSE(Find("Browser/Play").ActiveSelf());
    Frames(2);
    EXPECT_TRUE(Find("Browser/Playing").ActiveSelf());
    RunFor(0.55f);
    // The light was on after two frames and is off about half a second later, so both halves of
    // the blink are seen.
    EXPECT_FALSE(Find("Browser/Playing").ActiveSelf());
    RunFor(3);
    EXPECT_EQ(&Copy(), copy);
    EXPECT_EQ(Pets().person, 0);
    EXPECT_EQ(Pets().item, 0);
    Click("Browser/Stop");
    EXPECT_TRUE(Find("Browser/Play").ActiveSelf());
    RunFor(1);
    EXPECT_FALSE(Find("Browser/Playing").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
