/*
 * Checks the panel that turns a room's pets into launch buttons. Each test loads the same room
 * with the panel switched off, lets one frame pass, switches the panel on and then reads the
 * buttons found in its row. The second test goes on to click one and follows that pet out of its
 * socket and down.
 */
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "diagnostics/pet_launcher.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/image.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

class PetLauncherTest : public DiagnosticsTest {
protected:
    // The panel starts inactive so that the pets have had a frame of their own before it wakes.
    // The camera stands at x 12, away from every pet and the basket, so a launch to the middle of
    // the screen cannot be mistaken for a pet that stayed put.
    void Room() {
        LoadScene(R"(
- {name: Camera, tag: MainCamera, at: [12, 3, -10], Camera: {}}
- name: Room
  children:
    - {name: Tweety, use: pets/pet, with: {name: Tweety, kind: Bird}, at: [1, 0]}
    - {name: Rex, use: pets/pet, with: {name: Rex, kind: Dog}, at: [3, 0]}
    - {name: Tom, use: pets/pet, with: {name: Tom, kind: Cat}, at: [5, 0], active: false}
    - {name: Ace, use: pets/pet, with: {name: Ace, kind: Dog}, at: [7, 0]}
    - {name: Basket, at: [9, 0], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWSocket: {socketTag: {name: "Pets\\PetSitArea"}}}
- name: Panel
  active: false
  AutoTest_Pets: {template: ./Pet button, parent: ./Row}
  children:
    - name: Pet button
      active: false
      Button: {}
      children:
        - {name: Photo, Image: {}}
        - {name: Name, Text: {}}
    - {name: Row}
)");
        Frames(1);
        Find("Panel").SetActive(true);
    }
    // Row order is kept, so the tests can check the sorting as well as the names.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (Engine::Transform* button : Find("Panel/Row").GetTransform().Children())
            names.push_back(button->Owner().Name() + "=" + button->Owner().GetInChildren<Engine::Text>(true)->text);
        return names;
    }
};

// One button per pet, switched-off ones too, by body type, each with the pet's name and a photograph of it, scaled
// by its kind; the photographed pets stand as they stood.
TEST_F(PetLauncherTest, EachPetHasAButtonWithItsPhotographByBodyType) {
    Room();
    std::vector<std::string> names = Buttons();
    ASSERT_EQ(names.size(), 4u);
    // Rex and Ace share a body type, so either order between them is accepted.
    EXPECT_TRUE((names[0] == "Rex=Rex" && names[1] == "Ace=Ace") || (names[0] == "Ace=Ace" && names[1] == "Rex=Rex"));
    EXPECT_EQ(names[2], "Tom=Tom");
    EXPECT_EQ(names[3], "Tweety=Tweety");
    Engine::Transform& bird = *Find("Panel/Row").GetTransform().Children()[3];
    Ref<Engine::Image> photo = bird.Children()[0]->Owner().Get<Engine::Image>();
    EXPECT_TRUE(photo->sprite);
    EXPECT_FLOAT_EQ(photo->GetTransform().LocalScale().x, 1.7f);
    // Tom was loaded switched off, so taking his picture must not leave him on or under another
    // parent.
    EXPECT_FALSE(Find("Room/Tom").ActiveSelf());
    EXPECT_EQ(Find("Room/Tom").GetTransform().Parent(), &Find("Room").GetTransform());
}

// A launched pet leaves the socket it sat in and falls from the middle of the screen.
TEST_F(PetLauncherTest, ALaunchedPetLeavesItsSocketAndFallsFromTheMiddle) {
    Room();
    auto& rex = *Find("Room/Rex").Get<Extensions::MWEPetController>();
    Ref<Core::MWDraggableObject> draggable = rex.DraggableObject();
    ASSERT_TRUE(draggable);
    auto& basket = *Find("Room/Basket").Get<Core::MWSocket>();
    ASSERT_TRUE(basket.Receive(*draggable));
    Frames(1);
    // Without this the empty socket after the click would prove nothing, as the pet might never
    // have been seated.
    ASSERT_EQ(draggable->CurrentSocketParent().Get(), &basket);
    Click("Panel/Row/Rex");
    EXPECT_FALSE(draggable->CurrentSocketParent());
    EXPECT_EQ(draggable->GetTransform().Parent(), nullptr);
    EXPECT_FLOAT_EQ(draggable->GetTransform().Position().x, 12);
    EXPECT_FLOAT_EQ(draggable->GetTransform().Position().y, 3);
    RunFor(0.5f);
    EXPECT_LT(draggable->GetTransform().Position().y, 3);
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
