// The sharing service over local files: what the child leaves is there again, and things pass between games.
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "saving/sharing_fixture.hpp"
#include "serialization/assets/asset_providers.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Core::Testing {

MW_COMPONENT(TestToy, Engine::Behaviour, colour);
MW_COMPONENT(TestDoll, Engine::Behaviour, hidden, addToMenu);

namespace {

TEST_F(SharingTest, PlayRestartAndTheStateIsTheSame) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    Find("Kitchen/Saved/Plate").GetTransform().SetPosition({5, 1, 0});
    Engine::DestroyImmediate(Find("Garden/Saved/Ball"));
    Find("Garden/Saved/houseDoll").Get<TestDoll>()->ForceAddToMenu(false, true, false);
    const std::string played = State();
    Quit();
    EXPECT_TRUE(Logged("Saved in "));

    Start("house");
    EXPECT_EQ(State(), played);
    Quit();
    const auto sizes = Sizes();
    for (int i = 0; i < 10; ++i) {
        Start("house");
        ASSERT_EQ(State(), played) << "restart " << i;
        Quit();
    }
    EXPECT_EQ(Sizes(), sizes);
    EXPECT_EQ(reloads, 0);
}

// Every storage call passes; the first one off the game's thread waits until `release` is set, `held` telling that
// it came.
void HoldTheFirstCallOffThisThread(FileInterface::Testing::FailurePlan& plan, std::atomic<bool>& held,
                                   std::atomic<bool>& release) {
    const std::thread::id game = std::this_thread::get_id();
    plan.kind = FileInterface::Testing::FailurePlan::Kind::Hook;
    plan.failAt = plan.calls + 1;
    plan.hook = [&plan, &held, &release, game] {
        ++plan.failAt;
        if (std::this_thread::get_id() == game || held)
            return;
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
}

// A save made while playing writes the scene at once and commits its files beside the frames: the frames go on while
// the commit is held up, nothing is said to be saved before it ends, and the next start waits for it and reads the new
// state.
TEST_F(SharingTest, ASaveWhilePlayingCommitsBesideTheFramesAndTheNextStartWaitsForIt) {
    SeedHouse();
    std::atomic<bool> release = false, held = false;
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    const std::string played = State();
    HoldTheFirstCallOffThisThread(*plan, held, release);
    const std::size_t logged = log.size();
    Sharing().SaveWhilePlaying();
    Frames(3);
    for (int i = 0; i < 2000 && !held; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(held) << "the commit made no storage call off the game's thread";
    EXPECT_TRUE(FileInterface::FileInterfaceSandbox::CommitInFlight());
    Frames(3);
    for (std::size_t i = logged; i < log.size(); ++i)
        EXPECT_EQ(log[i].find("Saved in "), std::string::npos) << "said saved before the commit ended";
    release = true;
    Quit(false);
    Start("house");
    EXPECT_FALSE(FileInterface::FileInterfaceSandbox::CommitInFlight());
    EXPECT_EQ(State(), played);
    EXPECT_TRUE(Logged("Saved in "));
    Quit(false);
}

// A save while playing that comes while the last one is still being written neither waits for it in its frame nor
// writes beside it: it is made once that commit has ended, and what the child did meanwhile is what the next start
// reads. Asked for twice meanwhile, it is made once. The pause's wait takes a save still waiting along.
TEST_F(SharingTest, ASaveThatComesWhileTheLastIsWrittenFollowsItWithoutHoldingUpTheFrame) {
    SeedHouse();
    std::atomic<bool> release = false, held = false;
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "ended by the pause's wait" : "ended by the frames");
        release = held = false;
        Start("house");
        HoldTheFirstCallOffThisThread(*plan, held, release);
        Toy("Kitchen/Saved/Cup").colour = 7;
        Sharing().SaveWhilePlaying();
        for (int i = 0; i < 2000 && !held; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(held);
        const std::uint64_t begun = Sharing().SavesBegun();
        // Were the frame to wait for the commit, only this would let it go.
        std::atomic<bool> overdue = false;
        std::thread watchdog([&] {
            for (int i = 0; i < 3000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            overdue = !release;
            release = true;
        });
        Toy("Kitchen/Saved/Cup").colour = 8;
        Sharing().SaveWhilePlaying();
        Toy("Kitchen/Saved/Cup").colour = 9;
        Sharing().SaveWhilePlaying();
        Frames(2);
        EXPECT_FALSE(overdue) << "the frame waited for the commit in flight";
        EXPECT_TRUE(Sharing().SavePending());
        EXPECT_EQ(Sharing().SavesBegun(), begun) << "a save began beside the commit";
        Toy("Kitchen/Saved/Cup").colour = 10;
        const std::string played = State();
        release = true;
        watchdog.join();
        if (pause) {
            Sharing().WaitForCommit();
        } else {
            for (int i = 0; i < 2000 && (Sharing().SavePending() || Sharing().SavesBegun() == begun); ++i) {
                Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_FALSE(Sharing().SavePending());
        EXPECT_EQ(Sharing().SavesBegun(), begun + 1) << "the two saves asked for meanwhile are made once";
        Sharing().WaitForCommit();
        plan->hook = nullptr;
        Quit(false);
        Start("house");
        EXPECT_EQ(State(), played);
        Quit(false);
    }
}

// A load frees what it replaces inside the call, before any frame, and the room is read whole into its place.
TEST_F(SharingTest, ALoadFreesTheThingsItReplacesAtOnce) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    Quit();
    Start("house");
    const std::string played = State();
    const Ref<Engine::SceneObject> cup(&Find("Kitchen/Saved/Cup"));
    Sharing().SetupSharing(); // so that the next load is a first one again, reading every room
    const std::size_t objects = world.ObjectCount();
    Sharing().Load();
    EXPECT_FALSE(cup.Resident());
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 7);
    Frames(1);
    EXPECT_EQ(State(), played);
}

// A save keeps no animator's controller; what comes back from it takes the one its room was authored with.
TEST_F(SharingTest, AnAnimatedThingComesBackFromASaveWithItsAnimations) {
    kitchenExtras =
        "        - name: Lamp\n"
        "          Animator: {controller: {name: Lamp, defaultState: off, states: [{name: off}, {name: on}]}}\n";
    Start("house");
    Quit();
    Start("house");
    Engine::Animator* lamp = Find("Kitchen/Saved/Lamp").Get<Engine::Animator>().Get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->Play("on"));
    EXPECT_EQ(lamp->StateName(), "on");
}

// Three animated things of one name, each with a controller of its own in a place of its own: the name gives none of
// them a controller, their places give each its own, and the load that notes them does not fail on the third.
TEST_F(SharingTest, ThreeAnimatedThingsOfOneNameComeBackEachWithItsOwnAnimations) {
    const auto lamp = [](const std::string& indent, const std::string& state) {
        return indent + "- name: Lamp\n" + indent + "  Animator: {controller: {name: Lamp, defaultState: " + state +
               ", states: [{name: " + state + "}]}}\n";
    };
    kitchenExtras = lamp("        ", "off") + "        - name: Shelf\n          children:\n" +
                    lamp("            ", "on") + "        - name: Desk\n          children:\n" +
                    lamp("            ", "dim");
    Start("house");
    Quit();
    Start("house");
    EXPECT_FALSE(Logged("could not be loaded"));
    for (const auto& [path, state] : {std::pair{"Kitchen/Saved/Lamp", "off"},
                                      {"Kitchen/Saved/Shelf/Lamp", "on"},
                                      {"Kitchen/Saved/Desk/Lamp", "dim"}}) {
        Engine::Animator* animator = Find(path).Get<Engine::Animator>().Get();
        ASSERT_NE(animator, nullptr) << path;
        EXPECT_EQ(animator->StateName(), state) << path;
    }
    Sharing().SetupSharing(); // the next load, a first one, notes the room's controllers again before it is replaced
    Sharing().Load();
    EXPECT_FALSE(Logged("could not be loaded"));
}

// Animated things of the lamp's name outside its room, one at the top of the scene and one in another room, each
// with a controller of its own: the lamp that comes back from the kitchen's save takes the kitchen's, and neither
// of the others lends it theirs, by its place or by its name.
TEST_F(SharingTest, AnAnimatedThingTakesOnlyItsOwnRoomsAnimations) {
    kitchenExtras = "        - name: Lamp\n"
                    "          Animator: {controller: {name: Lamp, defaultState: off, states: [{name: off}]}}\n"
                    "- name: Lamp\n"
                    "  Animator: {controller: {name: Street, defaultState: lit, states: [{name: lit}]}}\n"
                    "- name: Porch\n"
                    "  MWRoom: {RoomTag: {RoomName: Porch}, SaveHierarchy: ./Saved}\n"
                    "  children:\n"
                    "    - name: Saved\n"
                    "      children:\n"
                    "        - name: Lamp\n"
                    "          Animator: {controller: {name: Porch, defaultState: dim, states: [{name: dim}]}}\n";
    Start("house");
    Quit();
    Start("house");
    for (const auto& [path, state] :
         {std::pair{"Kitchen/Saved/Lamp", "off"}, {"Lamp", "lit"}, {"Porch/Saved/Lamp", "dim"}}) {
        Engine::Animator* animator = Find(path).Get<Engine::Animator>().Get();
        ASSERT_NE(animator, nullptr) << path;
        EXPECT_EQ(animator->StateName(), state) << path;
    }
}

// The house's doll is offered at the farm; the child takes it there, and from the farm's save on the farm holds it
// and the house does not.
TEST_F(SharingTest, ADollTakenInAnotherGameIsThereAndNoLongerHere) {
    SeedHouse();
    Start("farm", 100);
    ASSERT_NE(Object("houseDoll"), nullptr);
    EXPECT_EQ(Find("houseDoll").Get<TestDoll>()->inMenu, 1) << "it waits in the bottom menu";
    EXPECT_EQ(Holders("houseDoll"), 0) << "only offered";
    PlayFarm();
    Quit();
    const auto [house, farm] = BothStates();
    EXPECT_EQ(house.find("Garden/Saved/houseDoll"), std::string::npos) << house;
    EXPECT_NE(house.find("farmDoll @0,-10 colour 4 farm_103 in farm"), std::string::npos) << "offered: " << house;
    EXPECT_NE(farm.find("Kitchen/Saved/houseDoll @6,0 colour 4 house_4 in farm"), std::string::npos) << farm;
}

TEST_F(SharingTest, FailureAtEachCallOfASaveOverLocalFiles) {
    FailureSweep(
        {FileInterface::Testing::FailurePlan::Kind::Once, FileInterface::Testing::FailurePlan::Kind::FromThenOn});
}

// The frame of a save while playing only writes the scene into memory: the lock, the recovery, the other games'
// files it merges, the settings and the commit are all the commit's, and what it merged lands whole.
TEST_F(SharingTest, ASaveWhilePlayingMakesNoStorageCallInItsFrame) {
    ExpectNoStorageCallInTheFrameOfASaveWhilePlaying();
}

// A save while playing that names a photo for the first time makes no storage call in any frame either: the photo's
// entries are stored and counted on the commit's thread, and the save is made again, naming them, in a later frame;
// the next start shows it.
TEST_F(SharingTest, ASaveWhilePlayingThatNamesANewPhotoMakesNoStorageCallInItsFrames) {
    withPhoto = true;
    ExpectNoStorageCallInTheFrameOfASaveWhilePlaying();
}

// The save that names a new photo, cut at every call: the photo's entries, then the save made again.
TEST_F(SharingTest, FailureAtEachCallOfASaveWhilePlayingThatNamesANewPhotoOverLocalFiles) {
    withPhoto = true;
    FailureSweep(
        {FileInterface::Testing::FailurePlan::Kind::Once, FileInterface::Testing::FailurePlan::Kind::FromThenOn}, {},
        {}, true);
}

// A photo first named by a save while playing, whose commit the pause waits for, is there after a restart.
TEST_F(SharingTest, APhotoFirstSavedWhilePlayingComesBackAfterARestart) {
    Start("house");
    auto* texture = Engine::Texture::Create(2, 2);
    texture->SetPixel(1, 1, {200, 100, 50, 255});
    texture->Apply();
    auto* photo =
        Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture), Engine::Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 300);
    TaggedSerialization::SpriteProvider::KeepWithSaves(*photo);
    Engine::SceneObject& card = *Engine::SceneObject::Create("Photo", scene);
    card.GetTransform().SetParent(&Find("Kitchen/Saved").GetTransform(), false);
    card.Add<Engine::SpriteRenderer>().SetSprite(Engine::Ref<Engine::Sprite>(photo));
    Sharing().SaveWhilePlaying();
    Sharing().WaitForCommit();
    Quit(false);
    Start("house");
    Engine::SceneObject* shown = Object("Kitchen/Saved/Photo");
    ASSERT_NE(shown, nullptr);
    const Ref<Engine::SpriteRenderer> renderer = shown->Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->GetSprite()) << "the photo is gone after a restart";
    EXPECT_EQ(renderer->GetSprite()->PixelsPerUnit(), 300);
}

TEST_F(SharingTest, FailureAtEachCallOfASaveWhilePlayingOverLocalFiles) {
    FailureSweep(
        {FileInterface::Testing::FailurePlan::Kind::Once, FileInterface::Testing::FailurePlan::Kind::FromThenOn}, {},
        {}, true);
}

// The lines of a state outside what one damaged file may change: its room when it is a room file (a character that
// lived there comes back through the bottom menu), the offered characters when it is a shared-characters file.
std::string Outside(const std::string& state, const std::string& game, const std::string& file) {
    const fs::path path(file);
    std::string kept;
    std::istringstream lines(state);
    for (std::string line; std::getline(lines, line);) {
        const std::string object = line.substr(0, line.find(' '));
        const bool offered = object.find('/') == std::string::npos;
        if (path.extension() == ".roominfo" && path.parent_path().filename() == game &&
            object.starts_with(path.stem().string() + "/"))
            continue;
        if ((file.ends_with(".objects") || file.ends_with(".objects.meta") || path.extension() == ".roominfo") &&
            offered)
            continue;
        kept += line + "\n";
    }
    return kept;
}

// Each save file in turn is deleted, emptied, cut short, zeroed, has bytes flipped or gives way to a folder of its
// name, and each folder a file of its name: both games start, and what the damage does not touch keeps its state. A
// damaged room file of either game is set aside and logged, and so is damage that costs no room. A damaged asset store,
// on which every tree depends, resets the saves.
TEST_F(SharingTest, DamagedFilesCostOnlyWhatTheyHeld) {
    SeedHouse();
    Start("house");
    Toy("Garden/Saved/Ball").colour = 6;
    Quit();
    Start("farm", 100);
    PlayFarm();
    Toy("Garden/Saved/Ball").colour = 8;
    Quit();
    const auto [house, farm] = BothStates();
    const fs::path backup = Persistent() / "backup";
    fs::copy(realRoot, backup, fs::copy_options::recursive);
    std::vector<std::string> files, folders;
    for (const auto& entry : fs::recursive_directory_iterator(backup)) {
        const std::string relative = entry.path().lexically_relative(backup).string();
        if (entry.is_regular_file() && entry.path().extension() != ".lock")
            files.push_back(relative);
        else if (entry.is_directory() && relative != "v5")
            folders.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 12u);

    enum class Damage { CutShort, FlipStart, FlipMiddle, Deleted, Emptied, Zeroed, Folder, FileForFolder };
    const auto damaged = [&](const std::string& file, Damage damage) {
        SCOPED_TRACE(file + " damage " + std::to_string(int(damage)));
        ClearStore();
        fs::copy(backup, realRoot, fs::copy_options::recursive);
        log.clear();
        const fs::path at = realRoot / file;
        std::string bytes;
        if (fs::is_regular_file(at)) {
            std::ifstream in(at, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (damage == Damage::FileForFolder) {
            fs::remove_all(at);
            std::ofstream(at) << "not a folder";
        } else if (damage == Damage::Deleted || damage == Damage::Folder) {
            fs::remove(at);
            if (damage == Damage::Folder)
                fs::create_directories(at);
        } else {
            if (bytes.empty() && damage != Damage::Emptied)
                return;
            if (damage == Damage::CutShort)
                bytes.resize(bytes.size() / 2);
            else if (damage == Damage::Emptied)
                bytes.clear();
            else if (damage == Damage::Zeroed)
                bytes.assign(bytes.size(), '\0');
            const std::size_t from = damage == Damage::FlipStart ? 0 : bytes.size() / 2;
            if (damage == Damage::FlipStart || damage == Damage::FlipMiddle)
                for (std::size_t i = from; i < std::min(bytes.size(), from + 4); ++i)
                    bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
            std::ofstream(at, std::ios::binary | std::ios::trunc) << bytes;
        }

        for (int i = 0; i < 100; ++i)
            AllowError(""); // damage is reported; what counts is what survives it
        const std::size_t errors = Errors().size();
        // A damaged file may hold the doll itself, so only what lies outside it is compared.
        const auto [houseAfter, farmAfter] = BothStates(false);
        // Damage that costs no room (the settings, the fixed things' state, the characters' file, the store) is
        // said all the same.
        const std::string name = fs::path(file).filename().string();
        const bool store = name == "assetsData.assets";
        // A store of no entry, zeroed, is still one (nothing is lost).
        const bool emptyStore = store && bytes.size() <= 4 && damage == Damage::Zeroed;
        if ((name == "Save.json" || name == "Other.data" || name.ends_with(".objects") || store) && !emptyStore &&
            (damage == Damage::CutShort || damage == Damage::Zeroed || (store && damage == Damage::Deleted))) {
            EXPECT_GT(Errors().size(), errors) << "the damage is said in the log";
        }
        if (store)
            return;
        // A file in place of a game's folder costs that game all it held, and one in place of the shared characters'
        // folder costs what they held: the other game keeps everything.
        const std::string held = file == "v5/SharedObjects" ? "v5/SharedObjects/all.objects" : file;
        if (file != "v5/house") {
            EXPECT_EQ(Outside(houseAfter, "house", held), Outside(house, "house", held));
        }
        if (file != "v5/farm") {
            EXPECT_EQ(Outside(farmAfter, "farm", held), Outside(farm, "farm", held));
        }
        if (damage == Damage::FileForFolder) {
            EXPECT_TRUE(fs::is_regular_file(realRoot / (file + ".bad")) && fs::is_directory(at)) << "set aside";
        }
        const bool roomOfAGame = file.ends_with(".roominfo") && fs::path(file).parent_path() != "v5";
        // Flipped bytes may still read as a room (a colour changed); the other damage never does.
        if (roomOfAGame && (damage == Damage::CutShort || damage == Damage::Emptied || damage == Damage::Zeroed ||
                            damage == Damage::Folder)) {
            EXPECT_TRUE(fs::exists(realRoot / (file + ".bad"))) << "the damaged room file is set aside";
            EXPECT_TRUE(Logged(fs::path(file).filename().string())) << "and the log names it";
        }
    };
    for (const std::string& file : files)
        for (const Damage damage : {Damage::CutShort, Damage::FlipStart, Damage::FlipMiddle, Damage::Deleted,
                                    Damage::Emptied, Damage::Zeroed, Damage::Folder})
            damaged(file, damage);
    for (const std::string& folder : folders)
        damaged(folder, Damage::FileForFolder);
}

// A cup carried from the kitchen into the garden, whose file is then found damaged: the garden starts as made, and the
// cup, which no room holds any more, goes back to the kitchen, once.
TEST_F(SharingTest, AThingInADamagedRoomGoesBackToItsHomeRoom) {
    Start("house");
    Engine::SceneObject& cup = Find("Kitchen/Saved/Cup");
    cup.GetTransform().SetParent(&Find("Garden/Saved").GetTransform(), false);
    cup.GetTransform().SetLocalPosition({7, 0, 0});
    Toy("Garden/Saved/Cup").colour = 5;
    Toy("Kitchen/Saved/Plate").colour = 6;
    Quit();
    const fs::path garden = realRoot / "v5/house/Garden.roominfo";
    fs::resize_file(garden, fs::file_size(garden) / 2);
    AllowError("Garden.roominfo");

    Start("house");
    EXPECT_TRUE(fs::exists(realRoot / "v5/house/Garden.roominfo.bad"));
    EXPECT_EQ(Holders("Cup"), 1);
    ASSERT_NE(Object("Kitchen/Saved/Cup"), nullptr) << State();
    EXPECT_EQ(Find("Kitchen/Saved/Cup").GetTransform().LocalPosition().x, 1) << "where the kitchen was made to hold it";
    EXPECT_EQ(Toy("Kitchen/Saved/Plate").colour, 6) << "the kitchen keeps what the child did";
    Quit();
    Start("house");
    EXPECT_EQ(Holders("Cup"), 1) << "and it is saved there";
    EXPECT_NE(Object("Kitchen/Saved/Cup"), nullptr);
}

// Plays rounds of one game: each start must show what the last round saved, then the child paints and it saves.
// Answers the rounds that found something else.
int PlayRounds(SharingTest& t, const std::string& game, int firstId, int rounds, const std::function<void(int)>& paint,
               const std::function<std::string()>& state, std::string& last, bool savesWhilePlaying) {
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        t.StartGame(game, firstId);
        if (state() != last) {
            ++lost;
            std::fprintf(stderr, "%s round %d lost its state:\n%s\nexpected:\n%s\n", game.c_str(), round,
                         state().c_str(), last.c_str());
        }
        paint(round);
        last = state();
        if (savesWhilePlaying)
            t.QuitGameAfterASaveWhilePlaying();
        else
            t.QuitGame();
    }
    return lost;
}

// Two game processes play at once over one shared folder: neither loses what it saved, and the doll stays where it
// went, whether each save waits for its commit in the frame or is made while playing, its lock and merge taken on the
// commit's thread.
class TwoProcesses : public SharingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoProcesses, PlayingAtOnceLoseNothing) {
    const bool whilePlaying = GetParam();
    SeedHouse();
    Start("farm", 100);
    PlayFarm();
    Quit();
    Start("house");
    std::string house = State();
    Quit(false);
    Start("farm", 100);
    std::string farm = State();
    Quit(false);
    const auto paint = [this](int round) {
        Toy("Kitchen/Saved/Plate").colour = 10 + round;
        Find("Garden/Saved/Ball").GetTransform().SetPosition({static_cast<float>(round), 1, 0});
    };
    const auto state = [this] { return State(); };
    constexpr int Rounds = 15;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int lost = PlayRounds(*this, "farm", 100, Rounds, paint, state, farm, whilePlaying);
        std::ofstream(Persistent() / "farm-last.txt") << farm;
        std::_Exit(lost == 0 ? 0 : 1);
    }
    EXPECT_EQ(PlayRounds(*this, "house", 1, Rounds, paint, state, house, whilePlaying), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the farm lost its state";
    {
        std::ifstream in(Persistent() / "farm-last.txt");
        farm.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto [houseAfter, farmAfter] = BothStates();
    EXPECT_EQ(houseAfter, house);
    EXPECT_EQ(farmAfter, farm);
}
INSTANTIATE_TEST_SUITE_P(SharingTest, TwoProcesses, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SavingWhilePlaying" : "SavingInTheFrame";
});

// One player's saves set aside while another plays: the swap puts them back whole, a swap with none starts the rooms
// as authored, and saves that are damaged, name a path that is no save's, or name assets the store no longer holds
// are refused, logged, and leave the rooms as authored.
TEST_F(SharingTest, APlayersSavesSetAsideComeBackWholeOrNotAtAll) {
    Start("house");
    const int authored = Toy("Kitchen/Saved/Cup").colour;
    Toy("Kitchen/Saved/Cup").colour = 7;
    Quit();
    Start("house");
    const std::string played = State();
    const MWSharing::PlayerSaves kept = Sharing().ReadPlayerSaves();
    ASSERT_FALSE(kept.files.empty());
    for (const auto& [path, bytes] : kept.files)
        EXPECT_FALSE(path.ends_with("Save.json") || path.ends_with(".assets") || path.ends_with(".lock")) << path;
    const MWSharing::PlayerSaves again = MWSharing::PlayerSaves::Parse(kept.Serialize());
    EXPECT_EQ(again.files, kept.files);
    EXPECT_EQ(again.assets, kept.assets);

    EXPECT_TRUE(Sharing().RestoredRooms()) << "this start read the saved rooms";
    EXPECT_FALSE(Sharing().SwapPlayerSaves(nullptr));
    Quit(false);
    Start("house");
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, authored) << "another player's rooms start as authored";
    EXPECT_FALSE(Sharing().RestoredRooms());
    EXPECT_TRUE(Sharing().SwapPlayerSaves(&kept));
    Quit(false);
    Start("house");
    EXPECT_EQ(State(), played) << "and the first player's come back as they were";

    const std::string bytes = kept.Serialize();
    EXPECT_THROW(MWSharing::PlayerSaves::Parse(bytes.substr(0, bytes.size() / 2)), std::runtime_error);
    EXPECT_THROW(MWSharing::PlayerSaves::Parse(bytes + "x"), std::runtime_error);
    MWSharing::PlayerSaves climbing = kept;
    climbing.files.emplace_back("../outside.roominfo", "x");
    MWSharing::PlayerSaves settings = kept;
    settings.files.emplace_back("house/Save.json", "{}");
    MWSharing::PlayerSaves otherStore = kept;
    otherStore.assets.push_back(12345);
    for (const MWSharing::PlayerSaves* wrong : {&climbing, &settings, &otherStore}) {
        AllowError("start afresh");
        EXPECT_FALSE(Sharing().SwapPlayerSaves(wrong));
        Quit(false);
        Start("house");
        EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, authored);
    }
    EXPECT_FALSE(fs::exists(realRoot / "outside.roominfo"));
    EXPECT_FALSE(fs::exists(realRoot.parent_path() / "outside.roominfo"));
}

// A change of player cut short at any storage call (a crash, a lost service): the next start finds one player's rooms
// whole, the leaving one's or the incoming one's, never some of each.
TEST_F(SharingTest, APlayerSwapCutShortLeavesOnePlayersRoomsWhole) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    Toy("Garden/Saved/Ball").colour = 8;
    Quit();
    Start("house");
    const std::string incoming = State();
    const MWSharing::PlayerSaves kept = Sharing().ReadPlayerSaves();
    EXPECT_FALSE(Sharing().SwapPlayerSaves(nullptr));
    Quit(false);
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 5;
    Toy("Garden/Saved/Ball").colour = 4;
    Quit();
    Start("house");
    const std::string leaving = State();
    ASSERT_NE(leaving, incoming);
    Quit(false);
    const fs::path backup = Persistent() / "leaving";
    fs::copy(realRoot, backup, fs::copy_options::recursive);
    const FamilyPlayer player{std::string(32, 'C'), R"({"Name":"Bo"})"};
    using FileInterface::Testing::FailurePlan;
    int failAt = 1;
    for (;; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "cut at call " << failAt);
        ClearStore();
        fs::copy(backup, realRoot, fs::copy_options::recursive);
        Start("house");
        auto plan = std::make_shared<FailurePlan>(FailurePlan{.kind = FailurePlan::Kind::FromThenOn, .failAt = failAt});
        UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
        for (int i = 0; i < 20; ++i)
            AllowError("Injected failure");
        bool cut = false;
        try {
            Sharing().SwapPlayerSaves(&kept, &player);
        } catch (const std::exception&) {
            cut = true;
        }
        Quit(false);
        UseStore(base());
        Start("house");
        const std::string now = State();
        EXPECT_TRUE(now == incoming || (cut && now == leaving)) << now;
        const std::optional<FamilyPlayer> family = Sharing().ReadFamilyPlayer();
        EXPECT_EQ(family && family->id == player.id, now == incoming) << "the family's player is the rooms' player";
        if (!cut)
            break;
        ASSERT_LT(failAt, 400);
    }
    EXPECT_GT(failAt, 10);
}

// A change of player: from its beginning the scene saves nothing (its rooms are the leaving player's), the saves are
// read and swapped off the game's thread under the lock, and a change that ends with the rooms left as they were lets
// the scene save again.
TEST_F(SharingTest, AChangeOfPlayerHoldsOffTheScenesSavesAndSwapsOffTheGamesThread) {
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    UseStore(std::make_shared<FileInterface::Testing::FailingFileInterface>(base(), plan));
    std::vector<std::string> inFrame;
    const std::thread::id game = std::this_thread::get_id();
    const auto watchTheFrame = [&] {
        plan->watch = [&](const std::string& call) {
            if (std::this_thread::get_id() == game)
                inFrame.push_back(call);
        };
    };
    Start("house");
    const int authored = Toy("Kitchen/Saved/Cup").colour;
    Toy("Kitchen/Saved/Cup").colour = 7;
    Quit();
    Start("house");
    const std::string leaving = State();

    Sharing().BeginPlayerChange();
    Sharing().EndPlayerChange(false);
    Toy("Kitchen/Saved/Cup").colour = 9;
    Sharing().SaveWhilePlaying();
    Sharing().WaitForCommit();
    Quit(false);
    Start("house");
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 9) << "a change that left the rooms saves them again";
    Toy("Kitchen/Saved/Cup").colour = 7;
    Quit();
    Start("house");

    const auto resetBefore = settings->commonData.lastReset;
    watchTheFrame();
    Sharing().BeginPlayerChange();
    Toy("Kitchen/Saved/Cup").colour = 5;
    Sharing().SaveWhilePlaying();
    Frames(1);
    MWSharing::PlayerSaves kept;
    bool putBack = true;
    std::thread beside([&] {
        kept = Sharing().ReadPlayerSaves();
        putBack = Sharing().SwapPlayerSaves(nullptr);
    });
    beside.join();
    Sharing().EndPlayerChange(true);
    plan->watch = nullptr;
    EXPECT_EQ(inFrame, std::vector<std::string>{}) << "the change's frames touch no storage";
    Sharing().WaitForCommit();
    EXPECT_FALSE(putBack);
    ASSERT_FALSE(kept.files.empty());
    Sharing().SaveWhilePlaying();
    Sharing().WaitForCommit();
    Quit();
    Start("house");
    EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, authored)
        << "the incoming player starts as authored: no save of the leaving player's scene came after the swap";
    EXPECT_EQ(settings->commonData.lastReset, resetBefore + 1) << "the other games are told to reload";
    EXPECT_EQ(settings->versioning.lastReset, settings->commonData.lastReset) << "and this one knows it did so";
    EXPECT_TRUE(Sharing().SwapPlayerSaves(&kept));
    Quit(false);
    Start("house");
    EXPECT_EQ(State(), leaving) << "the rooms kept are the leaving player's as they were saved, not as they were after";
}

// The family's player, whom every app of the family plays as: written whole, kept by the reset and out of the player's
// saves, and a record that does not read is logged and counts as none.
TEST_F(SharingTest, TheFamilysPlayerIsKeptApartFromTheRoomsAndReadWholeOrNotAtAll) {
    Start("house");
    EXPECT_FALSE(Sharing().ReadFamilyPlayer());
    const FamilyPlayer ada{std::string(32, 'A'), R"({"Name":"Ada"})"};
    Sharing().RecordFamilyPlayer(ada);
    ASSERT_TRUE(Sharing().ReadFamilyPlayer());
    EXPECT_EQ(Sharing().ReadFamilyPlayer()->profile, ada.profile);
    for (const auto& [path, bytes] : Sharing().ReadPlayerSaves().files)
        EXPECT_NE(path, MWSharing::FamilyPlayerName) << "no player's saves carry the family's player";
    Sharing().DeleteAllSavesOfGames();
    ASSERT_TRUE(Sharing().ReadFamilyPlayer()) << "nor does the reset delete it";
    EXPECT_EQ(Sharing().ReadFamilyPlayer()->id, ada.id);

    const std::string text = MWSharing::FamilyPlayerText(ada);
    const fs::path file = realRoot / "v5" / MWSharing::FamilyPlayerName;
    for (const std::string& damaged : {text.substr(0, 20), std::string(text.size(), '\0'),
                                       std::string("mirrowen family player 1\n../../outside\n"), std::string()}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        AllowError("does not read");
        EXPECT_FALSE(Sharing().ReadFamilyPlayer());
    }
}

} // namespace
} // namespace Mirrowen::Core::Testing
