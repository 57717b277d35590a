// A doll travels between two locations of the family, each its own game over one shared store: left in the house,
// it is offered on the farm's shelf, and once the child takes it there, the farm holds it and the house no longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "extensions/characters/doll.hpp"
#include "extensions/characters/shelf_double.hpp"
#include "saving/sharing_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWShareItem;
namespace fs = std::filesystem;

class DollTravel : public Core::Testing::SharingTest {
protected:
    // The games read their scenes from a content folder of their own: the dolls' templates, pictures and sounds go
    // there too.
    DollTravel() {
        const char* shipped = std::getenv("MW_CONTENT");
        const fs::path from = shipped ? shipped : "content";
        for (const char* folder : {"templates/characters", "art/characters", "sounds"}) {
            fs::create_directories((Content() / folder).parent_path());
            fs::copy(from / folder, Content() / folder, fs::copy_options::recursive);
        }
    }
    // A game with a kitchen and a garden; the house's garden holds its girl.
    static std::string Location(const std::string& game) {
        std::string text = "- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: " + game +
                           "}}\n"
                           "- {name: Shelf, ShelfDouble: {}}\n"
                           "- name: Kitchen\n"
                           "  MWRoom: {RoomTag: {RoomName: Kitchen}, SaveHierarchy: ./Saved}\n"
                           "  children: [{name: Saved}]\n"
                           "- name: Garden\n"
                           "  MWRoom: {RoomTag: {RoomName: Garden}, SaveHierarchy: ./Saved}\n"
                           "  children:\n"
                           "    - name: Saved\n";
        if (game == "house")
            text +=
                "      children:\n"
                "        - name: houseGirl\n"
                "          use: characters/girl\n"
                "          at: [4, 0]\n"
                "          MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 7}}\n";
        else
            text += "      children: []\n";
        return text;
    }
    void Play(const std::string& game) {
        Quit(false);
        MWECharacterController::characters.clear();
        Core::MWRoom::rooms.clear();
        scene = &LoadScene(Location(game), game + ".yaml");
        settings = new Core::MWSaveManager();
        settings->HandleAwake();
        Sharing().SetupSharing();
        Sharing().Load();
        Frames(2);
    }
    MWECharacterController* Girl() {
        for (const Ref<MWECharacterController>& c : MWECharacterController::characters)
            if (c && c->Owner().Name() == "houseGirl")
                return c.Get();
        return nullptr;
    }
    ShelfDouble& Shelf() { return *Find("Shelf").Get<ShelfDouble>(); }
};

TEST_F(DollTravel, ADollLeftInTheHouseIsOfferedOnTheFarmsShelfAndStaysWhereTheChildTakesIt) {
    ClearStore();
    Play("house");
    ASSERT_NE(Girl(), nullptr);
    EXPECT_NE(Core::ISharedCharacter::Of(Girl()->Owner()), nullptr) << "the controller is the travelling figure";
    Quit();

    Play("farm");
    MWECharacterController* girl = Girl();
    ASSERT_NE(girl, nullptr) << "offered";
    EXPECT_TRUE(girl->IsInMenu()) << "it waits on the shelf";
    EXPECT_EQ(Shelf().GroupOf(girl->Owner()), "ChildFemale") << "with the figures of its kind";
    EXPECT_EQ(girl->charState(), CharState::Standing);
    EXPECT_TRUE(girl->visualData.bodyRenderer && girl->visualData.headRenderer) << "a whole doll";
    EXPECT_EQ(girl->Get<MWShareItem>()->shareInformations.originGame, "house");

    // Taken off the shelf into the farm's kitchen, it is the farm's from now on.
    Shelf().RemoveIfInMenu({}, girl->Owner());
    girl->Get<MWShareItem>()->shareInformations.currentGame = "farm";
    girl->GetTransform().SetParent(&Find("Kitchen/Saved").GetTransform(), false);
    girl->GetTransform().SetLocalPosition({6, 0, 0});
    Quit();

    Play("farm");
    ASSERT_NE(Girl(), nullptr);
    EXPECT_EQ(Girl()->GetTransform().Parent(), &Find("Kitchen/Saved").GetTransform()) << "where the child left it";
    EXPECT_FALSE(Girl()->IsInMenu());
    Quit(false);
    Play("house");
    EXPECT_EQ(Holders("houseGirl"), 0) << "the house holds it no longer";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
