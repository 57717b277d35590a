// The suitcase's carousel of clothes: the arrows step round its pieces, a piece taken out shows the one before it and
// folds up, a piece put in is the one shown, and only things to wear go in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/wearables/outfit.hpp"
#include "locations/hotel/guest_room/suitcase.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClothing;

constexpr const char* Suitcase = R"(
- name: Suitcase
  at: [0, -2]
  MWCSuitcase: {changeClothes: sounds/paper_whoosh, leftBtn: ./Back, rightBtn: ./On}
  children:
    - {name: Back, use: toys/tappable, at: [-3, 1], with: {picture: "emoji:⬅️", size: [1, 1]}}
    - {name: On, use: toys/tappable, at: [3, 1], with: {picture: "emoji:➡️", size: [1, 1]}}
    - name: Clothes
      use: toys/socket
      with: {id: 74520, tag: Hotel\Suitcase, size: [2.2, 1.4], capacity: -1}
      children:
        - {name: Red Dress, use: wearables/dress, MWIdentifier: {ID: 74521}, MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Suitcase}}]}}
        - {name: Sneakers, use: wearables/sneakers, MWIdentifier: {ID: 74522}, MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Suitcase}}]}}
        - {name: Sun hat, use: wearables/sun_hat, MWIdentifier: {ID: 74523}, MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Suitcase}}]}}
- {name: Dress, use: wearables/dress, at: [4, -3], MWIdentifier: {ID: 74524}, MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Suitcase}}]}}
- name: Romper
  use: wearables/outfit
  at: [5, -3]
  with: {name: Romper, baby: true, standing: art/wearables/dress_stand, sitting: art/wearables/dress_sit, folded: art/wearables/dress_folded}
  MWIdentifier: {ID: 74525}
  MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Suitcase}}]}
- {name: Ball, use: toys/draggable, at: [-4, -3], with: {id: 74526, picture: "emoji:⚽", tags: [{socketTag: {name: Hotel\Suitcase}}]}}
)";

class SuitcaseTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Suitcase);
        RunFor(0.3f);
    }
    MWCSuitcase& Case() { return Component<MWCSuitcase>("Suitcase"); }
    MWSocket& Socket() { return Component<MWSocket>("Clothes"); }
    // The names of the pieces that show, in the suitcase's order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const Ref<MWDraggableObject>& d : Socket().DraggablesList())
            if (d->Owner().ActiveSelf())
                shown.push_back(d->Owner().Name());
        return shown;
    }
    void Press(const char* arrow) {
        Tap(Named(arrow).Get<MWBehaviour>()->WorldPosition());
        Frames(1);
    }
};

TEST_F(SuitcaseTest, TheArrowsStepRoundThePiecesOneShownAtATime) {
    EXPECT_EQ(Shown(), std::vector<std::string>{"Red Dress"});
    struct Step {
        const char* arrow;
        const char* shown;
    };
    // Back from the first shows the last; on from the last shows the first.
    for (const Step& s : {Step{"Back", "Sun hat"}, Step{"Back", "Sneakers"}, Step{"On", "Sun hat"},
                          Step{"On", "Red Dress"}, Step{"On", "Sneakers"}}) {
        SCOPED_TRACE(std::string(s.arrow) + " -> " + s.shown);
        Press(s.arrow);
        EXPECT_EQ(Shown(), std::vector<std::string>{s.shown});
    }
    // A shown outfit stands upright on the suitcase.
    Press("Back");
    EXPECT_EQ(Component<MWEClothing>("Red Dress").ClothState(), MWEClothing::ClothStateType::Standing);
    EXPECT_NEAR(Named("Red Dress").GetTransform().LocalPosition().y, 0.5f, 1e-4f);
}

TEST_F(SuitcaseTest, APieceTakenOutShowsTheOneBeforeItAndAnOutfitFoldsUp) {
    Socket().Remove(Thing("Red Dress"));
    Frames(1);
    // It was the first: the last one shows.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sun hat"});
    EXPECT_EQ(Component<MWEClothing>("Red Dress").ClothState(), MWEClothing::ClothStateType::Folded);
    Socket().Remove(Thing("Sun hat"));
    Frames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sneakers"});
    // The last piece taken, the arrows only sound.
    Socket().Remove(Thing("Sneakers"));
    Frames(1);
    Press("On");
    EXPECT_TRUE(Socket().DraggablesList().empty());
    EXPECT_EQ(Case().curNum(), 0);
}

TEST_F(SuitcaseTest, APiecePutInIsTheOneShownWhateverTheOthersAreCalled) {
    // "Red Dress" holds the new piece's name "Dress": the new piece itself shows, not the earlier one.
    ASSERT_TRUE(Socket().Receive(Thing("Dress")));
    RunFor(0.6f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dress"});
    EXPECT_EQ(Case().curNum(), 3);
    // A baby's outfit shows at its own height.
    ASSERT_TRUE(Socket().Receive(Thing("Romper")));
    RunFor(0.6f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Romper"});
    EXPECT_NE(Named("Romper").GetTransform().LocalPosition().y, 0.5f);
}

// As a save leaves it: the piece that was shown stands, the others are hidden.
class RestoredSuitcaseTest : public SuitcaseTest {
protected:
    void SetUp() override {
        std::string scene = Suitcase;
        for (const char* hidden : {"{name: Red Dress,", "{name: Sneakers,"})
            scene.replace(scene.find(hidden), 1, "{active: false, ");
        Room(scene);
        RunFor(0.3f);
    }
};

TEST_F(RestoredSuitcaseTest, PiecesBroughtBackHiddenAreInTheCarouselAndTheFirstShows) {
    ASSERT_EQ(Socket().Count(), 3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Red Dress"});
    Press("On");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sneakers"});
}

TEST_F(SuitcaseTest, OnlyThingsToWearGoIn) {
    auto& veto = Socket().draggableIgnoreInterogations;
    EXPECT_TRUE(veto.Invoke(Ref<MWDraggableObject>(&Thing("Ball")), {}));
    EXPECT_FALSE(veto.Invoke(Ref<MWDraggableObject>(&Thing("Dress")), {}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
