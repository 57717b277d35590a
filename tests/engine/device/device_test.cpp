/*
 * Checks file streams, folders, locks, preferences, dates, ids and the platform's answers against
 * the real file system and clock. File tests work in a TempFolder that goes with the test. Much of
 * the state is static and outlives a test, such as the data folder, the clock's override and
 * shift, the time zone and the current platform, so the tests undo what they set. Flushing
 * Preferences opens no file on the main thread, yet a second Preferences on the same file, or a
 * pause of the world, must find the last flush written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/uuid.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/main_thread.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

namespace fs = std::filesystem;

// The process id and a new Uuid in the name keep test runs, and folders within one run, apart.
// Declare it before the streams and locks that use it: locals are destroyed in reverse order, so
// those close before the folder is removed.
struct TempFolder {
    fs::path path =
        fs::temp_directory_path() / ("mw-device-" + std::to_string(::getpid()) + "-" + Uuid::New().ToString());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// Looks at the characters in place, so the text must outlive the span. The literals passed here
// last as long as the program.
std::span<const std::byte> Bytes(std::string_view s) {
    return std::as_bytes(std::span(s));
}

TEST(FilesTest, StreamsSeekResizeRenameListAndLock) {
    TempFolder dir;
    const fs::path file = dir.path / "a.bin";
    {
        FileStream f(file, FileMode::Create);
        f.Write(Bytes("hello"));
        // The braces make the shift a 64-bit one: 5 << 30 is 5,368,709,120, too large for a 32-bit
        // int.
        const std::int64_t far = std::int64_t{5} << 30; // past 4 GB: offsets are 64-bit (the file stays sparse)
        EXPECT_EQ(f.Seek(far), far);
        f.Write(Bytes("!"));
        EXPECT_EQ(f.Length(), far + 1);
        // Shortening leaves "hel", so the read into eight bytes below returns 3, the count it got
        // and not the size of the buffer.
        f.SetLength(3);
        EXPECT_EQ(f.Length(), 3);
        f.Sync();
        f.Seek(0);
        std::byte buf[8];
        EXPECT_EQ(f.Read(buf), 3u);
    }
    fs::create_directories(dir.path / "sub" / "deeper");
    RenameFile(file, dir.path / "sub" / "deeper" / "b.bin");
    WriteFileAtomically(dir.path / "c.txt", Bytes("whole"));
    EXPECT_EQ(ReadWholeFile(dir.path / "c.txt").size(), 5u);
    // Without recursion neither the folder sub nor b.bin inside it is listed; with it the two
    // files count, but not the folders. The exact list also shows that the atomic write left
    // nothing else beside c.txt.
    EXPECT_EQ(ListFiles(dir.path, false), (std::vector<fs::path>{dir.path / "c.txt"}));
    EXPECT_EQ(ListFiles(dir.path, true).size(), 2u);
    EXPECT_THROW(FileStream(dir.path / "missing", FileMode::Read), IoError);

    auto lock = FileLock::TryLock(dir.path / "lock");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FileLock::TryLock(dir.path / "lock")); // held: refused at once, not waited for
    // The returned object holds the lock, and letting it go frees the lock for the next try.
    lock.reset();
    EXPECT_TRUE(FileLock::TryLock(dir.path / "lock"));
}

TEST(FilesTest, FoldersLieUnderTheDataFolder) {
    TempFolder dir;
    Folders::SetDataFolder(dir.path);
    EXPECT_EQ(Folders::Persistent(), dir.path / "persistent");
    EXPECT_EQ(Folders::Cache(), dir.path / "cache");
    EXPECT_TRUE(fs::is_directory(Folders::Files()));
    // The data folder is static and would otherwise go on naming the temporary folder after its
    // removal.
    Folders::SetDataFolder({});
}

TEST(PreferencesTest, IntegersAndTextsSurviveAFlush) {
    TempFolder dir;
    const fs::path file = dir.path / "prefs.json";
    {
        Preferences p(file);
        p.SetInt("volume", 7);
        p.SetString("name", "Pip \"the\" cat");
        p.SetInt("gone", 1);
        p.DeleteKey("gone");
        EXPECT_TRUE(p.HasKey("volume"));
        EXPECT_EQ(p.GetString("volume", "x"), "x"); // a number is not a text
        p.Flush();
        // Set after the last flush: p is destroyed at the end of this block and must not write it,
        // as the second Preferences expects no such key.
        p.SetInt("unflushed", 1);
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("volume"), 7);
    EXPECT_EQ(again.GetString("name"), "Pip \"the\" cat");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.HasKey("unflushed"));
    EXPECT_EQ(again.GetInt("missing", -3), -3);
}

TEST(PreferencesTest, FlushesOpenNoFileOnTheMainThreadAndTheLastOneStands) {
    TempFolder dir;
    // The parent folder does not exist either, so the write has to make it.
    const fs::path file = dir.path / "not made yet" / "prefs.json";
    MarkMainThread();
    Preferences p(file);
    // Counted from here, after the constructor, so that only opens made by the flushes can raise
    // the number.
    const std::uint64_t opened = MainThreadFileOpens();
    // Flushed faster than they are written: later texts overtake or follow the one being written.
    for (int i = 1; i <= 40; ++i) {
        p.SetInt("volume", i);
        // Each text is longer than the one before, so an older text written last would show in its
        // size. The final one is 40 * 997 = 39,880 characters.
        p.SetString("padding", std::string(static_cast<std::size_t>(i) * 997, 'x'));
        p.Flush();
    }
    EXPECT_EQ(MainThreadFileOpens(), opened);
    // p is still alive, so the last flush must be readable without waiting for p's destructor.
    Preferences again(file);
    EXPECT_EQ(again.GetInt("volume"), 40);
    EXPECT_EQ(again.GetString("padding").size(), 40u * 997u);
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".new")));
}

TEST(DateTimeTest, TicksCalendarBinaryFormAndPatterns) {
    // Ticks are 100 ns long and count from the start of year 1: 719,162 days of 864,000,000,000
    // ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const DateTime d(2024, 2, 29, 13, 5, 9, 250, DateKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    // 31 days of January and 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), 4); // a Thursday
    EXPECT_EQ(d.Format("MM/dd/yyyy HH:mm:ss"), "02/29/2024 13:05:09");
    // Single letters give numbers without a leading zero, and quoted text is copied as it stands.
    EXPECT_EQ(d.Format("d.M.yy h:mm tt 'at' fff"), "29.2.24 1:05 PM at 250");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()).Ticks(), d.Ticks());
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()).Kind(), DateKind::Utc);

    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // Berlin keeps winter time on this date, one hour ahead of UTC, so 13:05 becomes 14:05.
    const DateTime local = d.ToLocal();
    EXPECT_EQ(local.Hour(), 14);
    EXPECT_EQ(LocalOffsetSeconds(d), 3600);
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()) >> 62, 2u); // the local mark over the UTC instant
    // The kind sits in the top two bits and the ticks in the 62 below, so clearing the top two
    // leaves the UTC ticks.
    EXPECT_EQ(local.ToBinary() & ~(std::int64_t{3} << 62), d.Ticks());
    EXPECT_EQ(local.ToUniversal().Ticks(), d.Ticks());
    ::unsetenv("TZ");
    ::tzset();

    DateTime::SetClockOverride(d.Ticks());
    EXPECT_EQ(DateTime::UtcNow(), d);
    // A moved clock moves a fixed one and the real one alike.
    DateTime::SetClockShift(-DateTime::TicksPerDay);
    EXPECT_EQ(DateTime::UtcNow(), d.AddDays(-1));
    DateTime::SetClockOverride(std::nullopt);
    const DateTime back = DateTime::UtcNow();
    DateTime::SetClockShift(0);
    // back was read from the real clock set one day behind. With the shift gone the difference is
    // a day, 86,400 s, and the 60 s allow for the time the test itself takes.
    EXPECT_NEAR(DateTime::UtcNow().SecondsSince(back), 86'400, 60);
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
    EXPECT_LE(DateTime::BuildDate(), DateTime::Now());
}

TEST(UuidTest, NewOnesDifferAndReadBack) {
    const Uuid a = Uuid::New(), b = Uuid::New();
    EXPECT_NE(a, b);
    const std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    // After eight digits, a hyphen, four digits and a hyphen, index 14 starts the third group. It
    // holds the version, and 4 means a random id.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(a.ToString(false).size(), 32u);
    EXPECT_EQ(Uuid::Parse(text), a);
    EXPECT_EQ(Uuid::Parse(a.ToString(false)), a);
    EXPECT_FALSE(Uuid::Parse("not-a-uuid"));
}

using PlatformTest = Testing::WorldTest;

class PauseSeer : public Behaviour {
public:
    bool paused = false;

private:
    void WhenPaused(bool p) override { paused = p; }
};
MW_COMPONENT(PauseSeer, Behaviour);

TEST_F(PlatformTest, DesktopAnswersTruthfullyAndQuittingPausesFirst) {
    Device::SetMemoryMB(1549);
    Device::SetFreeSpaceMB(99);
    EXPECT_EQ(Device::MemoryMB(), 1549);
    EXPECT_EQ(Device::FreeSpaceMB(), 99);
    // nullopt takes the set figure away, so the reads below answer for the machine itself.
    Device::SetMemoryMB(std::nullopt);
    Device::SetFreeSpaceMB(std::nullopt);
    EXPECT_GT(Device::MemoryMB(), 0);
    EXPECT_GE(Device::SystemLevel(), 23);
    App::SetPlatform(PlatformKind::Android);
    EXPECT_EQ(App::Platform(), PlatformKind::Android);
    App::SetPlatform(std::nullopt);
    EXPECT_EQ(App::Platform(), PlatformKind::Desktop);

    auto desktop = std::make_unique<DesktopPlatform>();
    // Platform::Set takes ownership of the object. This reference still reaches the desktop's own
    // SetInstalledApps and Opened, and must not be used once another platform is set.
    DesktopPlatform& d = *desktop;
    Platform::Set(std::move(desktop));
    EXPECT_TRUE(Platform::Current().InstalledApps().empty());
    EXPECT_FALSE(Platform::Current().LaunchApp("com.other.app"));
    d.SetInstalledApps({"com.other.app"});
    EXPECT_TRUE(Platform::Current().LaunchApp("com.other.app"));
    // The spaces and shell characters must arrive unchanged, as one address.
    Platform::Current().OpenAddress("https://example.org/a b; rm -rf ~");
    EXPECT_EQ(d.Opened().back(), "https://example.org/a b; rm -rf ~");
    bool granted = false;
    Platform::Current().RequestPermission("storage", [&](bool g) { granted = g; });
    EXPECT_TRUE(granted);

    auto& seer = Make("Seer").Add<PauseSeer>();
    // No frame runs between this call and the checks, so behaviours must hear of the pause inside
    // Quit itself.
    Platform::Current().Quit();
    EXPECT_TRUE(seer.paused);
    EXPECT_TRUE(Platform::Current().QuitRequested());
    Platform::Set(nullptr);
}

TEST_F(PlatformTest, APauseLeavesTheLastFlushOnDisk) {
    TempFolder dir;
    const fs::path file = dir.path / "prefs.json";
    Preferences p(file);
    // A text of a megabyte makes the first write slow, so that the second flush can come while it
    // is still under way.
    p.SetString("name", std::string(1 << 20, 'p'));
    p.Flush();
    p.SetString("name", "Pip");
    p.Flush();
    // The file is read straight after this, so the pause must not return before the last flush is
    // on disk. The whole text is compared, which also fixes the layout and the empty "ints" group.
    World::Current().SetPaused(true);
    const std::vector<std::byte> bytes = ReadWholeFile(file);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
              "{\n \"ints\": {},\n \"texts\": {\n  \"name\": \"Pip\"\n }\n}");
    World::Current().SetPaused(false);
}

} // namespace
} // namespace Mirrowen::Engine
