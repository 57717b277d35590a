// The recycle bin under real drops: litter moves the gauge's needle a step and plays the step's sound, anything else
// swings it and back, the last piece brings a heart while a gift is hidden, and a bin saved busy opens at start.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.hpp"
#include "locations/beach/beach/recycle_bin.hpp"
#include "locations/beach/sea/heart.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string BinRoom(int pieces, bool giftHidden, bool openingOn = true) {
    std::string s = R"(
- name: Bin
  at: [0, -2.4]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.6], isTrigger: true, enabled: )" +
                    std::string(openingOn ? "true" : "false") + R"(}
  MWIdentifier: {ID: 920}
  MWSocket: {socketTag: {name: Test\Bin}, maxAcceptedItems: -1}
  MWCBeachRecycleBin: {indicator: {_target: ./Needle}, trashItems: )" +
                    std::to_string(pieces) + R"(, heart: templates/beach/sea_heart}
  children: [{name: Needle, at: [0, 1]}]
- {name: Bottle, use: toys/draggable, at: [-5, -2.9], with: {id: 921, picture: "emoji:🍾", size: [0.5, 0.8], tags: [{socketTag: {name: Test\Bin}}]}}
)";
    for (int i = 0; i < 4; ++i)
        s += "- {name: Can " + std::to_string(i) + ", use: toys/draggable, at: [" + std::to_string(-4 + i * 1.2) +
             ", -2.9], with: {id: " + std::to_string(922 + i) +
             ", picture: \"emoji:🥫\", size: [0.5, 0.7], tags: [{socketTag: {name: Test\\Bin}}]}, MWEDataHolder: "
             "{strings: garbage}}\n";
    if (giftHidden)
        s += "- {name: Gift, active: false, MWGiftItem: {type: Nothing}}\n";
    return s;
}

class RecycleBinTest : public SandTest {
protected:
    void Load(int pieces, bool giftHidden = true, bool openingOn = true) {
        Room(BinRoom(pieces, giftHidden, openingOn));
        bin = &Component<MWCBeachRecycleBin>("Bin");
        for (int i = 0; i < 4; ++i)
            bin->sounds.push_back(Clip(("step " + std::to_string(i)).c_str()));
        RunFor(1.1f);
    }
    void Drop(const std::string& thing) {
        Carry(Thing(thing).WorldPosition(), {0, -2.4f});
        RunFor(1.5f);
    }
    float Needle() {
        const float z = Named("Needle").GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    bool Open() { return Named("Bin").Get<Engine::Collider2D>()->Enabled(); }
    int Hearts() {
        int n = 0;
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* r : s->Roots())
                n += r->Get<MWCHeart>() && !r->IsDestroyPending() ? 1 : 0;
        return n;
    }
    MWCBeachRecycleBin* bin = nullptr;
};

TEST_F(RecycleBinTest, ThreePiecesShareTheSweepInStepsOfEighty) {
    Load(3);
    EXPECT_EQ(bin->ZValues(), (std::vector<int>{-120, -40, 40}));
    EXPECT_NEAR(Needle(), 120, 0.01f);
}

// Four cans turn the needle 120, 60, 0, -60, -120 with the sounds 3, 2, 1 and 0; a bottle after two swings it on
// and back and counts nothing; a second after the last can a heart rises half a unit above the bin, and the gauge
// starts again.
TEST_F(RecycleBinTest, LitterStepsTheNeedleABottleSwingsItAndTheLastPieceGivesAHeart) {
    Load(4);
    EXPECT_EQ(bin->ZValues(), (std::vector<int>{-120, -60, 0, 60}));
    Carry(Thing("Can 0").WorldPosition(), {0, -2.4f});
    EXPECT_FALSE(Open()) << "nothing more goes in while the needle moves";
    EXPECT_TRUE(Playing(bin->sounds[3]));
    RunFor(1.5f);
    EXPECT_TRUE(Open());
    EXPECT_NEAR(Needle(), 60, 0.01f);
    Carry(Thing("Can 1").WorldPosition(), {0, -2.4f});
    EXPECT_TRUE(Playing(bin->sounds[2]));
    RunFor(1.5f);
    EXPECT_NEAR(Needle(), 0, 0.01f);
    Carry(Thing("Bottle").WorldPosition(), {0, -2.4f});
    RunFor(0.5f);
    EXPECT_NEAR(Needle(), -60, 3) << "swung on";
    RunFor(1.2f);
    EXPECT_NEAR(Needle(), 0, 0.01f) << "and back";
    EXPECT_EQ(bin->Items(), 2);
    EXPECT_TRUE(Open());
    Drop("Can 2");
    EXPECT_NEAR(Needle(), -60, 0.01f);
    EXPECT_EQ(Hearts(), 0);
    Carry(Thing("Can 3").WorldPosition(), {0, -2.4f});
    EXPECT_TRUE(Playing(bin->sounds[0]));
    EXPECT_EQ(Hearts(), 0) << "not before a second has passed";
    RunFor(0.5f);
    EXPECT_NEAR(Needle(), -120, 0.1f);
    RunFor(1.6f);
    ASSERT_EQ(Hearts(), 1);
    EXPECT_EQ(bin->Items(), 4);
    EXPECT_NEAR(Needle(), 120, 0.01f) << "the gauge starts again";
    EXPECT_TRUE(Open());
    for (Engine::Scene* s : world.Scenes())
        for (Engine::SceneObject* r : s->Roots())
            if (Ref<MWCHeart> heart = r->Get<MWCHeart>()) {
                EXPECT_NEAR(r->GetTransform().Position().y, -1.9f, 0.01f);
                EXPECT_TRUE(heart->Tappable());
            }
}

TEST_F(RecycleBinTest, WithEveryGiftRevealedTheGaugeStartsAgainWithoutAHeart) {
    Load(1, false);
    Drop("Can 0");
    RunFor(1);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(bin->Items(), 1);
    EXPECT_NEAR(Needle(), 120, 0.01f);
}

// A room saved while the needle moved keeps the opening shut: the bin opens again when the room starts.
TEST_F(RecycleBinTest, ABinSavedBusyTakesLitterAgainAfterTheStart) {
    Load(4, true, false);
    EXPECT_TRUE(Open());
    Drop("Can 0");
    EXPECT_EQ(bin->Items(), 3);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
