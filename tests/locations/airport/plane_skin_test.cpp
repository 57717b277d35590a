// The aeroplane's paint and sticker: what the paint gun sets is what a new run of the game finds.
#include <gtest/gtest.h>

#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/control_room/plane_skin.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/sharing/sharing_serialization_helper.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the plane's paint and sticker to memory, destroys the object that holds them, builds it
// again and reads the bytes back. Destroying and rebuilding stands for a restart, so a value can
// return only by way of the saved bytes. Instance leads to the current holder and is empty while
// there is none.
class PlaneSkin : public AirportTest {
protected:
    void Holder() {
        Room(
            R"(- {name: Plane skin, MWIdentifier: {ID: 21090}, MWCAirportPlaneSkinSaver: {}, MWComponentSaver: {component: .}})");
    }
    Bytes Save() {
        FileInterface::MemoryStream stream;
        TaggedSerialization::SerializerOutput output(64, &stream);
        Custom::StaticSaverBase::SaveData(*serializer, output);
        // Flush has to come before Bytes, or data still held by the output would not be in the
        // stream.
        output.Flush();
        return stream.Bytes();
    }
    void Load(const Bytes& bytes) {
        FileInterface::MemoryStream stream(bytes);
        TaggedSerialization::SerializerInput input(16, &stream);
        Custom::StaticSaverBase::LoadData(*serializer, input);
    }
    std::unique_ptr<TaggedSerialization::TaggedSerializer> serializer =
        Core::SharingSerializationHelper::CreateSerializer();
};

TEST_F(PlaneSkin, ThePaintAndTheStickerOutliveARestart) {
    MWCAirportPlaneSkinSaver::SetColor({1, 0, 0, 1}); // no holder yet: nothing to keep it, and nothing breaks
    Holder();
    auto* skin = MWCAirportPlaneSkinSaver::Instance.Get();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->paintColor, (Color{1, 1, 1, 1})) << "an unpainted plane is white";
    EXPECT_EQ(skin->stickerIndex, 0);

    MWCAirportPlaneSkinSaver::SetColor({0.2f, 0.6f, 1, 1});
    skin->stickerIndex = 3;
    const Bytes saved = Save();

    Engine::DestroyImmediate(Find("Plane skin"));
    // Holder does not name this floor, so it comes with the room; it goes too, before Room runs a
    // second time.
    Engine::DestroyImmediate(Find("Floor"));
    Frames(1);
    EXPECT_FALSE(MWCAirportPlaneSkinSaver::Instance);
    Holder();
    // Fetched anew, because the earlier pointer refers to the destroyed holder.
    skin = MWCAirportPlaneSkinSaver::Instance.Get();
    ASSERT_NE(skin, nullptr);
    Load(saved);
    // Green gives the proof: 0.6 differs from the 1 of an unpainted plane, while blue is 1 in
    // both.
    EXPECT_FLOAT_EQ(skin->paintColor.g, 0.6f);
    EXPECT_FLOAT_EQ(skin->paintColor.b, 1.f);
    EXPECT_EQ(skin->stickerIndex, 3);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
