/*
 * Checks how card albums are written to JSON files and read back, how sticker identities are taken
 * apart, and which album is picked for the hand and for a pack. The saving tests set flags on the
 * cards, let a CardSaver write one file per album, clear the albums and load them again, comparing
 * the state as a short string. Save returns before its files are written, so a test waits for the
 * commit before it reads them directly. The storage and the saver's instance are static, so tests
 * that swap the storage must put it back or replace it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "features/album/album_fixture.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using CardsTest = AlbumTest;

TEST_F(CardsTest, AnAlbumIsSavedAsOneCompactLineOfItsGotCardsAndComesBackAsItWas) {
    CardDatabase& album = Album(1, "ccrrv");
    CardDatabase& second = Album(2, "ccrrv");
    CardSaver& saver = Saver({&album, &second});
    // Flags gives one character per card: `-` for not got, `B` for got and `P` for placed, with
    // `complete:` in front once the album is complete.
    EXPECT_EQ(Flags(album), "-----") << "no file: nothing got";
    EXPECT_EQ(CardSaver::Instance, &saver);

    album.cards[0].isBought = true;
    album.cards[0].SetPlaced(true);
    album.cards[3].isBought = true;
    saver.Save();
    // The files are written outside the call to Save, so reading them without this wait could find
    // an old file or none.
    FileInterface::FileInterfaceSandbox::WaitForCommit();
    EXPECT_EQ(
        Read(Local() / "cards_album1.json"),
        R"({"isComplete":false,"cards":[{"cardId":"A1P1S1","isPlaced":true},{"cardId":"A1P1S4","isPlaced":false}]})");
    EXPECT_EQ(Read(Local() / "cards_album2.json"), R"({"isComplete":false,"cards":[]})");

    // A card the album no longer has is ignored, and gone from the next save.
    Put(Local() / "cards_album2.json",
        R"({"isComplete":true,"cards":[{"cardId":"A2P1S2","isPlaced":false},{"cardId":"A9P9S9","isPlaced":true}]})");
    // Clearing first makes sure the flags checked below come from the file and not from memory.
    album.ClearHistory();
    saver.Load();
    EXPECT_EQ(Flags(album), "P--B-");
    EXPECT_EQ(Flags(second), "complete:-B---");
    saver.Save();
    FileInterface::FileInterfaceSandbox::WaitForCommit();
    // The unknown A9P9S9 was dropped at loading, so it cannot reach this text, while the complete
    // flag from the file is kept.
    EXPECT_EQ(Read(Local() / "cards_album2.json"),
              R"({"isComplete":true,"cards":[{"cardId":"A2P1S2","isPlaced":false}]})");
}

TEST_F(CardsTest, AnUnreadableFileCountsAsMissingAndTheOtherAlbumsStillLoad) {
    CardDatabase& album = Album(1, "ccrrv");
    CardDatabase& second = Album(2, "ccrrv");
    // A text cut short, a root that is not an object, fields of the wrong types and an empty file:
    // each has to count as no file.
    for (const char* bytes : {"{\"isComplete\":fal", "[1,2]", "{\"isComplete\":3,\"cards\":{}}", ""}) {
        SCOPED_TRACE(bytes);
        Put(Local() / "cards_album1.json", bytes);
        Put(Local() / "cards_album2.json", R"({"isComplete":false,"cards":[{"cardId":"A2P1S5","isPlaced":true}]})");
        // A mark set in memory before the load. It must be gone afterwards, which shows that an
        // unreadable file resets the album instead of leaving it untouched.
        album.cards[2].isBought = true;
        CardSaver& saver = Saver({&album, &second});
        EXPECT_EQ(Flags(album), "-----");
        EXPECT_EQ(Flags(second), "----P");
        EXPECT_EQ(CardSaver::Instance, &saver);
        // The saver goes before the next round makes its own, so the Instance check there concerns
        // the new one.
        Engine::DestroyImmediate(saver.Owner());
    }
}

TEST_F(CardsTest, PlacingACardTellsTheProgressAndClearingItDoesNot) {
    CardDatabase& album = Album(1, "ccrrv");
    int told = 0;
    CardDatabase::CardInfo::OnPlaced.Add(nullptr, [&] { ++told; });
    album.cards[1].SetPlaced(true);
    album.cards[1].SetPlaced(false);
    EXPECT_EQ(told, 1);
    // The event is static and the handler holds a reference to the local `told`, so it must be
    // removed before the test returns.
    CardDatabase::CardInfo::OnPlaced.RemoveAll();
}

TEST_F(CardsTest, AStickerIdentityGivesItsThreeNumbersOrNothing) {
    struct Case {
        const char* id;
        bool parsed;
        int book, page, sticker;
    };
    for (const Case c : {Case{"A2P5S11", true, 2, 5, 11}, Case{"A2P5", false, 7, 7, 7}, Case{"A1PxS3", true, 1, 0, 3},
                         Case{"", false, 7, 7, 7}}) {
        // The numbers start at 7 to show what SetCardInfo leaves alone. `A2P5` lacks its third
        // part, so the sevens stay. `A1PxS3` has the three parts, so it is taken, with 0 for the
        // page that is not a number.
        CardDatabase::CardInfo card{.stickerID = c.id, .bookNum = 7, .pageNum = 7, .stickerNum = 7};
        card.SetCardInfo();
        EXPECT_EQ(card.bookNum, c.book) << c.id;
        EXPECT_EQ(card.pageNum, c.page) << c.id;
        EXPECT_EQ(card.stickerNum, c.sticker) << c.id;
    }
}

TEST_F(CardsTest, TheHandShowsTheFirstOpenAlbumAndAPackNeverTheLastWhileThereIsAnother) {
    CardDatabase& a = Album(1, "ccrrv");
    CardDatabase& b = Album(2, "ccrrv");
    CardDatabase& c = Album(3, "ccrrv");
    const std::vector<Ref<CardDatabase>> three{Ref(&a), Ref(&b), Ref(&c)};
    struct Case {
        const char* complete; // which of a, b, c are complete
        CardDatabase *hand, *pack;
    };
    // The hand takes the first album not complete and, with all complete, the fallback passed in,
    // here b. The pack does the same but stops before the last: for `xx-` the hand gets c and the
    // pack b, though b is complete.
    for (const Case k : {Case{"---", &a, &a}, Case{"x--", &b, &b}, Case{"xx-", &c, &b}, Case{"xxx", &b, &b}}) {
        a.isCompleated = k.complete[0] == 'x';
        b.isCompleated = k.complete[1] == 'x';
        c.isCompleated = k.complete[2] == 'x';
        EXPECT_EQ(CurrentAlbum(three, Ref(&b)).Get(), k.hand) << k.complete;
        EXPECT_EQ(AlbumForPack(three).Get(), k.pack) << k.complete;
    }
    a.isCompleated = true;
    EXPECT_EQ(AlbumForPack({Ref(&a)}).Get(), &a) << "a single album, complete or not, is the one";
    EXPECT_EQ(AlbumForPack({}).Get(), nullptr);
}

// A save while playing takes the albums' texts in its frame and writes them beside it, in turn: the frame makes no
// storage call, the last of two saves in a row is what stays, and a load after them reads it.
TEST_F(CardsTest, ASaveWritesBesideTheFrameAndTheLastTextStays) {
    CardDatabase& album = Album(1, "ccrrv");
    auto local = std::make_shared<FileInterface::SimpleFileInterface>(Local().generic_string());
    std::filesystem::create_directories(Local());
    auto plan = std::make_shared<FileInterface::Testing::FailurePlan>();
    CardSaver::SetStorage(std::make_shared<FileInterface::Testing::FailingFileInterface>(local, plan));
    CardSaver& saver = Saver({&album});
    int inTheFrame = 0;
    const std::thread::id game = std::this_thread::get_id();
    // Called at the storage calls, it counts those made on the test's own thread; writes from
    // another thread add nothing.
    plan->watch = [&](const std::string&) { inTheFrame += std::this_thread::get_id() == game ? 1 : 0; };
    album.cards[0].isBought = true;
    saver.Save();
    album.cards[1].isBought = true;
    saver.Save();
    // Checked before the load, which may use the storage from this thread itself.
    EXPECT_EQ(inTheFrame, 0);
    album.ClearHistory();
    // There is no wait before this load, so it must see to it that both pending writes are
    // finished first. Reading the first text would give `B----`.
    saver.Load();
    plan->watch = nullptr;
    EXPECT_EQ(Flags(album), "BB---");
    // The storage is static and would outlast the test, along with the local folder it points to.
    CardSaver::SetStorage(nullptr);
}

// A save cut short at any call of the storage, once or for good, leaves each album's file as it was or as it is
// now, never torn; the save returns and says so in the log.
TEST_F(CardsTest, FailureAtEachCallOfASaveLeavesEveryAlbumOldOrNew) {
    using FileInterface::Testing::FailurePlan;
    CardDatabase& album = Album(1, "ccrrv");
    CardDatabase& second = Album(2, "ccrrv");
    auto local = std::make_shared<FileInterface::SimpleFileInterface>(Local().generic_string());
    std::filesystem::create_directories(Local());
    for (const FailurePlan::Kind kind : {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn}) {
        // The failing call moves one further each round until a save finishes without reaching it,
        // so the number of storage calls need not be known here.
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
            CardSaver::SetStorage(local);
            album.ClearHistory();
            second.ClearHistory();
            album.cards[0].isBought = true;
            CardSaver& saver = Saver({&album, &second});
            saver.Save();
            const std::string old1 = Flags(album), old2 = Flags(second);

            album.cards[0].SetPlaced(true);
            album.cards[4].isBought = true;
            second.cards[1].isBought = true;
            second.isCompleated = true;
            const std::string new1 = Flags(album), new2 = Flags(second);
            auto plan = std::make_shared<FailurePlan>();
            plan->kind = kind;
            plan->failAt = failAt;
            CardSaver::SetStorage(std::make_shared<FileInterface::Testing::FailingFileInterface>(local, plan));
            AllowError("were not saved");
            AllowError("were not saved");
            EXPECT_NO_THROW(saver.Save());
            FileInterface::FileInterfaceSandbox::WaitForCommit();
            // Read after the wait, since the writes make their calls on another thread. Too early
            // a look could find too few calls and end the loop before the later ones were tried.
            const bool reached = plan->calls >= failAt;
            Engine::DestroyImmediate(saver.Owner());

            CardSaver::SetStorage(local);
            album.ClearHistory();
            second.ClearHistory();
            // Making a saver loads the albums, so a short-lived one on the working storage is
            // enough to read back what the failed save left.
            Engine::DestroyImmediate(Saver({&album, &second}).Owner());
            // Old is `B----` and new `P---B`; a mixture such as `P----` fails. The albums are
            // judged separately, so one may be new while the other is still old.
            EXPECT_TRUE(Flags(album) == old1 || Flags(album) == new1) << Flags(album);
            EXPECT_TRUE(Flags(second) == old2 || Flags(second) == new2) << Flags(second);
            if (!reached)
                break;
        }
    }
}

} // namespace
} // namespace Mirrowen::Features::Testing
