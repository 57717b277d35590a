// The other-data file: records by saver number, read past unknown and damaged bodies.
#include <gtest/gtest.h>

#include "core/objects/mw_behaviour.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/sharing/sharing_serialization_helper.hpp"
#include "storage/storage_error.hpp"
#include "storage/stream.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Custom {
namespace {

// A fixed prop whose own fields are kept: a count and a colour are stored, the lamp it lights is a reference to an
// object of this run, and the glow is never stored.
struct CountingLamp : Core::MWBehaviour {
    int presses = 0;
    Engine::Color colour{1, 1, 1, 1};
    std::vector<int> tunes;
    Ref<Engine::SceneObject> lamp;
    float glow = 0;
};

} // namespace
MW_REGISTER(CountingLamp, Core::MWBehaviour) {
    MW_FIELDS(CountingLamp, presses, colour, tunes, lamp);
    type.Field<&CountingLamp::glow>("glow").NotStored();
}
namespace {

using Bytes = std::vector<std::uint8_t>;

class StaticSavers : public Testing::WorldTest {
protected:
    Bytes Save() {
        FileInterface::MemoryStream stream;
        SerializerOutput output(64, &stream);
        StaticSaverBase::SaveData(*serializer, output);
        output.Flush();
        return stream.Bytes();
    }
    void Load(const Bytes& bytes) {
        FileInterface::MemoryStream stream(bytes);
        SerializerInput input(16, &stream);
        StaticSaverBase::LoadData(*serializer, input);
    }
    std::unique_ptr<TaggedSerializer> serializer = Core::SharingSerializationHelper::CreateSerializer();
};

TEST_F(StaticSavers, AnEmptyRegistryWritesNothingAndNothingReadsAsNothing) {
    EXPECT_EQ(StaticSaverBase::RegisteredCount(), 0u);
    EXPECT_TRUE(Save().empty());
    Load({});
}

TEST_F(StaticSavers, RecordsAreFoundByNumberPastUnknownAndDamagedOnes) {
    AllowError("Static saver base does not have a MWIdentifier component");
    LoadScene(R"(
- {name: Box, MWIdentifier: {ID: 5}, TransformSaver: {}}
- name: Drawer
  MWIdentifier: {ID: 6}
  ChildrensActiveSaver: {}
  children:
    - {name: Sock, MWIdentifier: {ID: 7}}
    - {name: Spare, MWIdentifier: {ID: 7}}
- {name: Twin, MWIdentifier: {ID: 6}, TransformSaver: {}}
- {name: Nameless, TransformSaver: {}}
)");
    Frames();
    Find("Box").GetTransform().SetLocalPosition({1, 2, 0});
    EXPECT_EQ(StaticSaverBase::RegisteredCount(), 2u) << "one saver per number; none without an identifier";
    Find("Drawer/Sock").SetActive(false);
    const Bytes saved = Save();
    // Box: 05 00 00 00, size 00 00 00 00 ... (transform block); then the drawer's record.
    ASSERT_GE(saved.size(), 16u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), (Bytes{5, 0, 0, 0}));

    Find("Box").GetTransform().SetLocalPosition({9, 9, 0});
    Find("Drawer/Sock").SetActive(true);
    Find("Drawer/Spare").SetActive(false);
    Bytes file = {99, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC};      // a saver that is not in the scene
    file.insert(file.end(), {6, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0x7F}); // a body the drawer cannot read
    file.insert(file.end(), {5, 0, 0, 0, 0, 0, 0, 0});             // an empty body is not read
    file.insert(file.end(), {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}); // no body
    file.insert(file.end(), saved.begin(), saved.end());
    AllowError("Static saver failed to load");
    Load(file);
    EXPECT_EQ(Find("Box").GetTransform().LocalPosition(), (Engine::Vec3{1, 2, 0}));
    // Both saved entries of number 7 land on the first object with it, the later last; the second is never set.
    EXPECT_TRUE(Find("Drawer/Sock").ActiveSelf());
    EXPECT_FALSE(Find("Drawer/Spare").ActiveSelf());

    AllowError("The static state ends in a damaged record");
    Load({5, 0, 0, 0, 40, 0, 0, 0, 1}); // a size beyond the file ends the read
    EXPECT_EQ(Find("Box").GetTransform().LocalPosition(), (Engine::Vec3{1, 2, 0}));
    EXPECT_GE(Errors().size(), 1u);

    // A zeroed file reads as records of number 0 with nothing in them: it says so, and nothing is applied.
    AllowError("The static state is damaged");
    const std::size_t before = Errors().size();
    Bytes zeroed(saved.size(), 0);
    zeroed.insert(zeroed.end(), saved.begin(), saved.end());
    Find("Box").GetTransform().SetLocalPosition({9, 9, 0});
    Load(zeroed);
    EXPECT_EQ(Find("Box").GetTransform().LocalPosition(), (Engine::Vec3{9, 9, 0}));
    EXPECT_EQ(Errors().size(), before + 1);
}

// A stream whose reads fail from a given offset on, as a lost service or a failing disk.
class BreakingStream final : public FileInterface::Stream {
public:
    BreakingStream(const Bytes& bytes, std::int64_t breakAt) : inner_(bytes), breakAt_(breakAt) {}
    std::size_t Read(std::span<std::uint8_t> into) override {
        if (inner_.Position() >= breakAt_)
            throw FileInterface::StorageError("the storage went away");
        const auto most = static_cast<std::size_t>(breakAt_ - inner_.Position());
        return inner_.Read(into.first(std::min(into.size(), most)));
    }
    void Write(std::span<const std::uint8_t>) override {}
    std::int64_t Seek(std::int64_t offset, FileInterface::SeekOrigin origin) override {
        return inner_.Seek(offset, origin);
    }
    std::int64_t Position() const override { return inner_.Position(); }
    std::int64_t Length() const override { return inner_.Length(); }
    void SetLength(std::int64_t) override {}
    void Flush() override {}

private:
    FileInterface::MemoryStream inner_;
    std::int64_t breakAt_;
};

// Damage costs one record, but a storage that fails while the file is read fails the read: a load that went on would
// count the file as applied and the next save would write the scene's state over it.
TEST_F(StaticSavers, AFailingStorageIsNoDamagedRecord) {
    LoadScene(R"(
- {name: Box, MWIdentifier: {ID: 5}, TransformSaver: {}}
- {name: Shelf, MWIdentifier: {ID: 6}, TransformSaver: {}}
)");
    Frames();
    const Bytes saved = Save();
    ASSERT_GT(saved.size(), 40u);
    for (const std::int64_t breakAt :
         {std::int64_t{0}, std::int64_t{6}, std::int64_t{20}, static_cast<std::int64_t>(saved.size()) - 3}) {
        SCOPED_TRACE(breakAt);
        BreakingStream stream(saved, breakAt);
        SerializerInput input(16, &stream);
        EXPECT_THROW(StaticSaverBase::LoadData(*serializer, input), FileInterface::StorageError);
    }
}

// The machine's state and the chosen kinds of variables come back by name; a variable or state that is gone, or a
// kind that was not chosen, is left as it is.
TEST_F(StaticSavers, AMachineKeepsItsStateAndChosenVariables) {
    LoadScene(R"(
- name: Lamp
  MWIdentifier: {ID: 9}
  StateMachine:
    startState: Off
    states: [{name: Off}, {name: On}]
    variables:
      - {name: clicks, kind: Integer, integer: 0, set: true}
      - {name: bright, kind: Float, number: 0.5, set: true}
      - {name: label, kind: Text, text: plain}
      - {name: tint, kind: Colour, colour: [1, 1, 1, 1], set: true}
  StatewrightSaver: {saveFloat: false}
)");
    Frames();
    auto fsm = Engine::StateMachine::Find(Find("Lamp"));
    fsm->SetState("On");
    fsm->FindVariable("clicks")->SetInteger(4);
    fsm->FindVariable("bright")->SetNumber(0.9f);
    fsm->FindVariable("label")->text = "shiny";
    fsm->FindVariable("tint")->SetColour({1, 0, 0, 1});
    const Bytes saved = Save();

    fsm->SetState("Off");
    fsm->FindVariable("clicks")->SetInteger(0);
    fsm->FindVariable("bright")->SetNumber(0.1f);
    fsm->FindVariable("label")->text = "plain";
    fsm->FindVariable("tint")->SetColour({1, 1, 1, 1});
    fsm->FindVariable("tint")->name = "renamed";
    Load(saved);
    EXPECT_EQ(fsm->ActiveStateName(), "On");
    EXPECT_EQ(fsm->FindVariable("clicks")->integer, 4);
    EXPECT_FLOAT_EQ(fsm->FindVariable("bright")->number, 0.1f) << "numbers were not chosen";
    EXPECT_EQ(fsm->FindVariable("label")->text, "shiny");
    EXPECT_EQ(fsm->FindVariable("renamed")->colour.g, 1.f) << "no variable of that name is left";
}

TEST_F(StaticSavers, AComponentSaverKeepsTheStoredFieldsOfItsBehaviourOnly) {
    LoadScene(R"(
- {name: Hall light, MWIdentifier: {ID: 3}}
- {name: Switch, MWIdentifier: {ID: 4}, CountingLamp: {}, MWComponentSaver: {component: .}}
- {name: Spare switch, MWIdentifier: {ID: 5}, MWComponentSaver: {}}
)");
    Frames();
    auto& lamp = *Find("Switch").Get<CountingLamp>();
    lamp.presses = 3;
    lamp.colour = {1, 0.5f, 0, 1};
    lamp.tunes = {2, 7};
    lamp.lamp = &Find("Hall light");
    lamp.glow = 0.8f;
    const Bytes saved = Save();

    lamp.presses = 0;
    lamp.colour = {0, 0, 0, 1};
    lamp.tunes.clear();
    lamp.lamp = {};
    lamp.glow = 0.1f;
    Load(saved);
    EXPECT_EQ(lamp.presses, 3);
    EXPECT_FLOAT_EQ(lamp.colour.g, 0.5f);
    EXPECT_EQ(lamp.tunes, (std::vector<int>{2, 7}));
    EXPECT_FALSE(lamp.lamp) << "a reference to an object of another run is not kept";
    EXPECT_FLOAT_EQ(lamp.glow, 0.1f) << "a field that is never stored keeps its value";

    // A saver without a behaviour writes an empty body, which reads as nothing; a record cut inside the
    // behaviour's block changes nothing else.
    Bytes cut(saved.begin(), saved.begin() + 12);
    cut[4] = 4;
    cut[5] = cut[6] = cut[7] = 0;
    lamp.presses = 9;
    AllowError("Static saver failed to load");
    Load(cut);
    EXPECT_EQ(lamp.tunes, (std::vector<int>{2, 7}));
}

} // namespace
} // namespace Mirrowen::Custom
