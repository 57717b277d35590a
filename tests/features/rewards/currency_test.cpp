/*
 * Checks how a currency keeps its amount in two files, one in the local and one in the shared
 * storage, and how it tells others about changes. The files are written first, then the asset is
 * loaded, since loading is what reads them; after that the tests change the amount and compare the
 * files, the events or both. Replacing the shared storage makes a loaded currency read again. The
 * last test leaves the files aside and follows a payer's event through the analytics sender into
 * the pipe.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "features/rewards/rewards_fixture.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Names the currency's file in both storages, so the asset and the paths the tests write to must
// use the same value.
constexpr const char* Guid = "0123456789abcdef0123456789abcdef";

} // namespace

// Something that pays out, as a heart or a shop does.
class TestPayer : public MWBehaviour, public IChangeCurrency {
public:
    Engine::Event<Ref<CurrencyType>, int> changed;
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return changed; }
};
MW_COMPONENT(TestPayer, MWBehaviour);

namespace {

class CurrencyTest : public RewardsTest {
protected:
    // Loads the asset, and with it whatever the files hold. The amount given here counts only when
    // no file supplies a usable one.
    CurrencyType& Hearts(bool shared, int amount = 0) {
        return Asset<CurrencyType>("hearts", std::string("CurrencyType: {_GUID: ") + Guid +
                                                 ", _isShared: " + (shared ? "true" : "false") +
                                                 ", _amount: " + std::to_string(amount) + "}");
    }
    std::string LocalFile() const { return Read(Local() / "Currencies" / Guid); }
    std::string SharedFile() const { return Read(Shared() / "Currencies" / Guid); }
};

// What the files hold when a currency loads decides its amount, and the amount is written back where it differs. A
// file that holds no amount, or a folder in its place, is damage: kept aside as "<file>.bad" and logged, and the good
// copy written in its place.
TEST_F(CurrencyTest, LoadTakesTheSharedFileFirstAndWritesTheAmountBack) {
    constexpr const char* Folder = "<folder>";
    struct Case {
        const char* name;
        bool shared;
        const char* sharedFile; // nullptr: none
        const char* localFile;
        int amount;
        std::string sharedAfter, localAfter;
        bool sharedAside = false, localAside = false;
    };
    // In the case with "5#", the shared file is moved aside, the local 5 is taken and written to
    // the shared place. Where no file gives an amount, the asset's own 4 is used but not written,
    // so both files stay absent.
    const std::vector<Case> cases = {
        {"shared wins over local", true, "12", "5", 12, "12", "12"},
        {"local fills a missing shared file", true, nullptr, "5", 5, "5", "5"},
        {"a local currency leaves the shared file alone", false, "12", "5", 5, "12", "5"},
        {"white space and a sign parse", true, " +7\n", nullptr, 7, "7", "7"},
        {"a negative amount reads back", false, nullptr, "-3", -3, "<none>", "-3"},
        {"letters are no amount", false, nullptr, "lots", 4, "<none>", "<none>", false, true},
        {"beyond 32 bits is no amount", false, nullptr, "99999999999", 4, "<none>", "<none>", false, true},
        {"a damaged shared file gives way to the local one", true, "5#", "5", 5, "5", "5", true, false},
        {"an empty shared file too", true, "", "6", 6, "6", "6", true, false},
        {"a folder in place of the shared file too", true, Folder, "5", 5, "5", "5", true, false},
        {"a damaged local file is kept aside and the shared amount written", true, "8", "\x01\x01", 8, "8", "8", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty folders, or files and ".bad" copies of the case before would
        // decide its result.
        std::filesystem::remove_all(Local());
        std::filesystem::remove_all(Shared());
        InstallShared();
        const auto put = [](const std::filesystem::path& path, const char* text) {
            // Compares addresses, not letters, which works because the cases hold the Folder
            // pointer itself. The directory inside makes the folder one that is not empty.
            if (text == Folder)
                std::filesystem::create_directories(path / "inside");
            else
                Put(path, text);
        };
        if (c.sharedFile)
            put(Shared() / "Currencies" / Guid, c.sharedFile);
        if (c.localFile)
            put(Local() / "Currencies" / Guid, c.localFile);
        if (c.sharedAside)
            AllowError(std::string("Currencies/") + Guid);
        if (c.localAside)
            AllowError(std::string("Currencies/") + Guid);
        // No file in the table holds 4, so an amount of 4 can only mean that none of them was
        // accepted.
        CurrencyType& hearts = Hearts(c.shared, 4);
        EXPECT_EQ(hearts.Amount(), c.amount);
        EXPECT_EQ(SharedFile(), c.sharedAfter);
        EXPECT_EQ(LocalFile(), c.localAfter);
        EXPECT_EQ(std::filesystem::exists(Shared() / "Currencies" / (std::string(Guid) + ".bad")), c.sharedAside);
        EXPECT_EQ(std::filesystem::exists(Local() / "Currencies" / (std::string(Guid) + ".bad")), c.localAside);
        // The asset has the same name in every case; unless it is unloaded, the next one would get
        // the currency already in memory, and its files would not be read.
        Engine::Assets::UnloadAll();
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
    }
}

TEST_F(CurrencyTest, EveryChangeIsToldOnceAndWrittenAtOnce) {
    InstallShared();
    CurrencyType& hearts = Hearts(true);
    std::vector<int> told;
    hearts.OnAmountChanged.Add(nullptr, [&](int amount) { told.push_back(amount); });

    hearts.SetAmount(0); // the amount it has: nothing
    hearts.ResetAmount();
    EXPECT_EQ(LocalFile(), "<none>");
    hearts.GiveOneCurrency();
    hearts.GiveOneHundredCurrency();
    // 1 + 100 = 101, and 101 - 200 = -99: an amount may fall below zero and is stored that way.
    hearts.SetAmount(hearts.Amount() - 200);
    EXPECT_EQ(LocalFile(), "-99");
    EXPECT_EQ(SharedFile(), "-99");
    hearts.ResetAmount();
    // The amount is already 0, so the second reset is silent and the list below ends with a single
    // 0.
    hearts.ResetAmount();
    EXPECT_EQ(told, (std::vector<int>{1, 101, -99, 0}));
    EXPECT_EQ(LocalFile(), "0");
}

TEST_F(CurrencyTest, ALetteredFileIsOverwrittenAtTheNextChange) {
    Put(Local() / "Currencies" / Guid, "abc");
    AllowError("holds no amount");
    // The letters are rejected and the asset's 2 stands; adding one then writes 3 where the
    // damaged file was.
    CurrencyType& hearts = Hearts(false, 2);
    EXPECT_EQ(hearts.Amount(), 2);
    hearts.GiveOneCurrency();
    EXPECT_EQ(LocalFile(), "3");
}

// A new storage reads the currencies again; the save's sandbox and the same storage once more read nothing.
TEST_F(CurrencyTest, OnlyANewStorageReadsTheCurrenciesAgain) {
    auto first = InstallShared();
    CurrencyType& hearts = Hearts(true);
    hearts.SetAmount(3);
    // Changes the file behind the currency's back. From here on an amount of 40 would show that
    // the file was read again when it should not have been.
    Put(Shared() / "Currencies" / Guid, "40");

    FileInterface::AppFileInterface::SetFileInterface(
        std::make_shared<FileInterface::FileInterfaceSandbox>(first, (scratch / "staging").generic_string()));
    EXPECT_EQ(hearts.Amount(), 3);
    FileInterface::AppFileInterface::SetFileInterface(first);
    EXPECT_EQ(hearts.Amount(), 3);

    std::filesystem::create_directories(scratch / "other" / "Currencies");
    // The file has to be there before the new storage is installed, because installing it is what
    // makes the currency read. The 9 is then written to the local file as well.
    Put(scratch / "other" / "Currencies" / Guid, "9");
    InstallShared("other");
    EXPECT_EQ(hearts.Amount(), 9);
    EXPECT_EQ(LocalFile(), "9");
}

TEST_F(CurrencyTest, TheAnalyticsSenderNamesEarnedAndSpentChanges) {
    CurrencyType& hearts = Hearts(false);
    auto& pipe = Asset<Core::AnalyticEventPipe>("pipe", "AnalyticEventPipe: {}");
    std::vector<std::pair<std::string, std::string>> sent;
    pipe.OnInvokedCustomEvent.Add(nullptr, [&](const std::string& name, const Core::AnalyticEventPipe::Parameters& p) {
        // Guards the three accesses below: with fewer parameters they would read past the end.
        ASSERT_EQ(p.size(), 3u);
        sent.emplace_back(name, *p[0].stringValue + " " + std::to_string(*p[1].longValue) + " " + *p[2].stringValue);
    });
    auto& object = Make("Heart");
    auto& changer = object.Add<TestPayer>();
    // The sender is handed no payer. It finds the one on its own object, and the frame below lets
    // it start listening before the first event is raised.
    auto& sender = object.Add<CurrencyChangedEventSender>();
    sender.eventPipe = &pipe;
    sender.eventName = "heart";
    Frames(1);
    changer.changed.Raise(Ref<CurrencyType>(&hearts), 1);
    // Only a change above zero counts as earned, so 0 is reported as spent. The event merely
    // announces a change and leaves the amount of the currency alone.
    changer.changed.Raise(Ref<CurrencyType>(&hearts), 0);
    changer.changed.Raise(Ref<CurrencyType>(&hearts), -7);
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{{"currency_earned", "hearts 1 heart"},
                                                                      {"currency_spent", "hearts 0 heart"},
                                                                      {"currency_spent", "hearts -7 heart"}}));
}

} // namespace
} // namespace Mirrowen::Features::Testing
