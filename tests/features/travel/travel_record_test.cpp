/*
 * Checks how the travel record is saved to and loaded from GPSState.json in a scratch folder.
 * Saving is compared byte for byte with the expected text, and loading is also fed hand-written
 * text, so the two directions are tested apart as well as together. A load gives an empty optional
 * both for a missing file and for a malformed one, but the malformed one may log an error as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "features/travel/travel_record.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

class TravelRecordTest : public Testing::WorldTest {
protected:
    // Comes before files, whose initializer reads its path.
    Testing::ScratchFolder folder{"mw-travel"};
    FileInterface::SimpleFileInterface files{folder.Path().string()};
    std::string Folder() const { return folder.Path().string(); }
    // The stream is a temporary, so the file is closed and complete when the call returns. Earlier
    // text is cut off, which lets the loop over the cases reuse one file.
    void Write(const std::string& text) { std::ofstream(folder / "GPSState.json", std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(folder / "GPSState.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TravelRecordTest, AMissingRecordIsNoRecordWithoutAWord) {
    EXPECT_FALSE(GPSStateData::TryLoadStateData(files, Folder()));
}

// Written as one plain JSON object in the members' order, and read back whole.
TEST_F(TravelRecordTest, WritesOneObjectInOrderAndReadsItBack) {
    const GPSStateData record{10, "org.mirrowen.triptown", "Travel car", "kept"};
    ASSERT_TRUE(GPSStateData::SaveStateData(files, Folder(), record));
    EXPECT_EQ(Read(),
              R"({"Version":10,"CarAppIdentifier":"org.mirrowen.triptown","Car":"Travel car","FileName":"kept"})");
    EXPECT_EQ(GPSStateData::TryLoadStateData(files, Folder()), record);
    // Replaced as a whole: nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(TravelRecordTest, ReadsWhatItKnowsAndRefusesWhatIsMalformed) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<GPSStateData> record;
    };
    // A null string reads as empty, and unknown members are skipped. 4294967296 is 2^32, which
    // would become 0 if cut to 32 bits, so it must be refused and not taken as version 0.
    const std::vector<Case> cases = {
        {"members missing", R"({"Car":"Van"})", GPSStateData{0, "", "Van", ""}},
        {"unknown members", R"({"Version":3,"Colour":"red","FileName":"f"})", GPSStateData{3, "", "", "f"}},
        {"a null string", R"({"Car":null})", GPSStateData{}},
        {"not JSON", "{Version: 10", std::nullopt},
        {"not an object", "[10]", std::nullopt},
        {"a version of text", R"({"Version":"10"})", std::nullopt},
        {"a version past 32 bits", R"({"Version":4294967296})", std::nullopt},
        {"a fractional version", R"({"Version":1.5})", std::nullopt},
        {"a car of numbers", R"({"Car":7})", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        if (!c.record)
            AllowError("travel record");
        EXPECT_EQ(GPSStateData::TryLoadStateData(files, Folder()), c.record);
    }
}

TEST_F(TravelRecordTest, AFailedWriteIsLoggedAndFalse) {
    AllowError("cannot be written");
    EXPECT_FALSE(GPSStateData::SaveStateData(files, "/elsewhere", GPSStateData{}));
}

} // namespace
} // namespace Mirrowen::Features
