// The cloud slot server as the game's slots reach it: every route, its accounts, keys that would leave a slot, many
// clients at once, and a database that outlives the server being killed in the middle of an upload.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/services/web_request.hpp"
#include "testing/loopback_program.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Adds an account the way a grown-up does, the password on standard input.
void AddAccount(const fs::path& db, const std::string& name, const std::string& password) {
    // The link /proc/self/exe leads to the running test program. The slot server is looked for
    // beside it, so both must be built into the same folder.
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "mirrowen-slots";
    const std::string command = program.string() + " --db '" + db.string() + "' --add-user '" + name + "' >/dev/null";
    FILE* in = ::popen(command.c_str(), "w");
    ASSERT_NE(in, nullptr);
    std::fputs((password + "\n").c_str(), in);
    // Waits for the program to end, so the account is in the database once this returns. A failed
    // ASSERT leaves only this helper: its caller goes on, with the failure recorded.
    ASSERT_EQ(::pclose(in), 0);
}

// A multipart form body, its parts in the order given: a part with a file name is a file part.
struct Form {
    // An empty fileName makes the part a plain field. File with an empty key therefore sends a
    // field called datas with no file name at all.
    struct Part {
        std::string name, fileName, content;
    };
    std::vector<Part> parts;
    // Must not occur inside the content of a part, where it would end that part early; Body does
    // not look for it.
    static constexpr const char* Boundary = "mirrowen-form-boundary";

    Form& Field(std::string name, std::string value) {
        parts.push_back({std::move(name), {}, std::move(value)});
        return *this;
    }
    Form& File(std::string key, std::string bytes) {
        parts.push_back({"datas", std::move(key), std::move(bytes)});
        return *this;
    }
    // Each part is a boundary line, its headers, an empty line and the content, all with CRLF
    // ends; the last boundary has two more dashes, which tell the reader that the form is
    // complete. Names and keys go in unescaped, so a quote or line break in a key reaches the
    // server as it is.
    std::string Body() const {
        std::string body;
        for (const Part& p : parts) {
            body += std::string("--") + Boundary + "\r\nContent-Disposition: form-data; name=\"" + p.name + "\"";
            if (!p.fileName.empty())
                body += "; filename=\"" + p.fileName + "\"\r\nContent-Type: application/octet-stream";
            body += "\r\n\r\n" + p.content + "\r\n";
        }
        return body + "--" + Boundary + "--\r\n";
    }
};

// The order of the members matters: the server is given the path of db, which lies in scratch.
// They are destroyed the other way round, so the server goes before the folder it works in.
struct SlotServer : ::testing::Test {
    Mirrowen::Testing::ScratchFolder scratch;
    fs::path db = scratch / "slots.db";
    Mirrowen::Testing::LoopbackProgram server{"mirrowen-slots", {"--db", db.string()}};

    SlotServer() {
        // The accounts are written by a separate run of the program before the server starts, so
        // it finds them from its first request on.
        AddAccount(db, "anna", "tulip 7");
        AddAccount(db, "ben", "blue kite");
        server.Start();
    }

    WebResponse Post(const std::string& path, const Form& form, const std::string& user = "anna",
                     const std::string& password = "tulip 7") {
        WebRequest r;
        r.url = server.Address() + path;
        r.method = "POST";
        // A form without fields goes as an empty plain form, as the slots send a listing.
        r.headers = {{"Content-Type", form.parts.empty()
                                          ? std::string("application/x-www-form-urlencoded")
                                          : std::string("multipart/form-data; boundary=") + Form::Boundary}};
        r.body = form.parts.empty() ? std::string() : form.Body();
        r.basicAuth = WebCredentials{user, password};
        return SendWebRequestNow(r);
    }
    Json PostJson(const std::string& path, const Form& form, const std::string& user = "anna",
                  const std::string& password = "tulip 7") {
        // A bad status is recorded as a failure and gives a null Json instead of being parsed, so
        // an error page does not end the test with a parse exception.
        const WebResponse r = Post(path, form, user, password);
        EXPECT_EQ(r.status, 200) << path << ": " << r.error << r.body;
        return r.Ok() ? Json::parse(r.body) : Json();
    }
};

TEST_F(SlotServer, EveryRouteAnswersAsTheSlotsExpect) {
    EXPECT_EQ(PostJson("/api/ListSlots", {})["Slots"].size(), 0u);
    EXPECT_EQ(Post("/api/GetSlot", Form().Field("slot", "Slot1")).status, 404);

    // The length is given because the bytes hold a zero: five letters, the zero, three letters and
    // one last byte make 10. Without it the text would end after rooms.
    const Json first = PostJson(
        "/api/UploadSlot",
        Form().File("house.save", std::string("rooms\0and\xff", 10)).File("hearts", "12").Field("slot", "Slot1"));
    EXPECT_EQ(first["SlotName"], "Slot1");
    // The keys come back sorted, hearts before house.save, though they were sent the other way
    // round.
    EXPECT_EQ(first["Keys"], Json::array({"hearts", "house.save"}));
    EXPECT_TRUE(first["ModificationDateBinary"].get<std::int64_t>() & (std::int64_t{1} << 62)) << "a UTC date";
    const Json got = PostJson("/api/GetSlot", Form().Field("slot", "Slot1"));
    // The whole answer is compared, so reading a slot must not give it a new tag or date.
    EXPECT_EQ(got, first);
    const WebResponse bytes = Post("/api/GetSlotData", Form().Field("slot", "Slot1").Field("key", "house.save"));
    EXPECT_EQ(bytes.body, std::string("rooms\0and\xff", 10));

    // Another upload stores, replaces and removes, and always gives a new tag and date.
    const Json second =
        PostJson("/api/UploadSlot", Form().File("hearts", "13").Field("slot", "Slot1").Field("delete", "house.save"));
    EXPECT_EQ(second["Keys"], Json::array({"hearts"}));
    EXPECT_NE(second["ChangeTag"], first["ChangeTag"]);
    // Two uploads may fall on the same tick of the clock, so the date may stay equal; it is the
    // tag that must differ.
    EXPECT_GE(second["ModificationDateBinary"], first["ModificationDateBinary"]);
    EXPECT_EQ(Post("/api/GetSlotData", Form().Field("slot", "Slot1").Field("key", "hearts")).body, "13");
    EXPECT_EQ(Post("/api/GetSlotData", Form().Field("slot", "Slot1").Field("key", "house.save")).status, 404);

    // An upload without any file still makes a slot, which the listing then counts.
    PostJson("/api/UploadSlot", Form().Field("slot", "Slot2"));
    EXPECT_EQ(PostJson("/api/ListSlots", {})["Slots"].size(), 2u);
    EXPECT_EQ(PostJson("/api/ListSlots", {}, "ben", "blue kite")["Slots"].size(), 0u) << "slots are the account's";
    EXPECT_EQ(Post("/api/DeleteSlot", Form().Field("slot", "Slot1")).status, 200);
    EXPECT_EQ(Post("/api/GetSlot", Form().Field("slot", "Slot1")).status, 404);
    EXPECT_EQ(PostJson("/api/ListSlots", {})["Slots"][0]["SlotName"], "Slot2");
}

TEST_F(SlotServer, OnlyAKnownAccountWithItsPasswordIsServed) {
    EXPECT_EQ(Post("/api/ListSlots", {}, "anna", "tulip 8").status, 401);
    EXPECT_EQ(Post("/api/ListSlots", {}, "carl", "tulip 7").status, 401);
    EXPECT_EQ(Post("/api/ListSlots", {}, "ben", "tulip 7").status, 401);
    WebRequest bare{.url = server.Address() + "/api/ListSlots", .method = "POST"};
    EXPECT_EQ(SendWebRequestNow(bare).status, 401);
    // The right password still works after a wrong one for the same account, so a failed try does
    // not lock it.
    EXPECT_EQ(Post("/api/ListSlots", {}).status, 200);

    // The password is kept only as a hash.
    server.Stop();
    // The server is stopped before this, so nothing writes to the file while it is read. The raw
    // bytes are searched, which finds the password in whatever table it might stand.
    std::ifstream file(db, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored.find("tulip 7"), std::string::npos);
    // Gives the check above its weight: an empty or wrong file would hold no password either.
    EXPECT_NE(stored.find("$argon2"), std::string::npos);
}

TEST_F(SlotServer, AStrangersLargeUploadIsRefusedBeforeItsBodyIsSent) {
    // The game's client asks whether to go on before a large body: the server says no, and its memory never holds
    // the body.
    const auto peakMiB = [&] {
        // VmHWM is the most memory the process has ever held, in kB, so a body that was read and
        // freed again would still show. The number starts after the six characters of the label:
        // 20480 kB gives 20. Without such a line the result is 0.
        std::ifstream status("/proc/" + std::to_string(server.Pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                return std::atol(line.c_str() + 6) / 1024;
        return 0L;
    };
    const long before = peakMiB();
    // The body is 32 MiB, twice the growth allowed below: ordinary work fits under the limit, a
    // body held whole does not.
    const WebResponse refused =
        Post("/api/UploadSlot", Form().File("save", std::string(32 << 20, 'x')).Field("slot", "Slot1"), "zed", "x");
    EXPECT_EQ(refused.status, 401) << refused.error;
    EXPECT_LT(peakMiB() - before, 16) << "the body was read";
    EXPECT_EQ(Post("/api/GetSlot", Form().Field("slot", "Slot1")).status, 404) << "nothing was stored";
}

TEST_F(SlotServer, AKeyOrSlotThatIsNoPlainWordIsRefusedAndNothingIsWritten) {
    PostJson("/api/UploadSlot", Form().File("kept", "1").Field("slot", "Slot1"));
    // The last word is given its length to keep the zero byte; without it, it would be nul, a
    // plain word that is accepted.
    const std::vector<std::string> refused = {
        "../x", "a/b", "..", "quo\"te", "line\r\nbreak", "", std::string("nul\0", 4)};
    for (const std::string& bad : refused) {
        // A line break inside a part's header leaves no key for the form's reader to see; every other bad key is
        // seen and refused with the whole upload.
        if (bad.find('\n') == std::string::npos) {
            EXPECT_EQ(Post("/api/UploadSlot", Form().File("fine", "2").File(bad, "3").Field("slot", "Slot1")).status,
                      400)
                << bad;
        }
        // Here the bad word is the content of a part and not in its header, so even the line break
        // reaches the server whole and is refused.
        EXPECT_EQ(Post("/api/UploadSlot", Form().Field("slot", "Slot1").Field("delete", bad)).status, 400) << bad;
        EXPECT_EQ(Post("/api/GetSlot", Form().Field("slot", bad)).status, 400) << bad;
    }
    const Json keys = PostJson("/api/GetSlot", Form().Field("slot", "Slot1"))["Keys"];
    // Keys are listed in sorted order and fine comes before kept, so kept in front means that no
    // refused upload left its good part behind.
    EXPECT_EQ(keys.front(), "kept");
    for (const Json& key : keys)
        EXPECT_TRUE(key == "kept" || key == "fine") << key << ": only plain words are ever stored";
}

TEST_F(SlotServer, ManyClientsAtOnceEachSeeWholeUploads) {
    std::vector<std::thread> clients;
    // The threads only count, and the checks are made once all have been joined.
    std::atomic<int> torn = 0, failed = 0;
    for (int c = 0; c < 4; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < 10; ++i) {
                const std::string n = std::to_string(i);
                // Each client writes a slot of its own, but all use the same account, so each
                // listing runs across the uploads of the others. The 40 uploads end in four slots,
                // as each replaces the one before.
                if (!Post("/api/UploadSlot", Form().File("a", n).File("b", n).Field("slot", "Slot" + std::to_string(c)))
                         .Ok())
                    ++failed;
                // A listing meanwhile sees every slot with both of its keys or not at all.
                const WebResponse list = Post("/api/ListSlots", {});
                if (!list.Ok())
                    ++failed;
                else {
                    const Json listed = Json::parse(list.body);
                    for (const Json& s : listed["Slots"])
                        if (s["Keys"].size() != 2)
                            ++torn;
                }
            }
        });
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(PostJson("/api/ListSlots", {})["Slots"].size(), 4u);
}

TEST_F(SlotServer, AServerKilledInTheMiddleOfAnUploadLeavesTheSlotsAsTheyWere) {
    PostJson("/api/UploadSlot", Form().File("save", "old").Field("slot", "Slot1"));
    // A large upload, and the server killed while it takes it in.
    std::thread big(
        [&] { Post("/api/UploadSlot", Form().File("save", std::string(48 << 20, 'n')).Field("slot", "Slot1")); });
    // The wait only aims at the middle of the upload. On a quick machine it may already be
    // complete, which is why the last check takes either the old bytes or all 48 MiB of the new
    // ones.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // SIGKILL cannot be caught, so the server has no chance to finish or tidy up.
    server.Stop(SIGKILL);
    big.join();

    Mirrowen::Testing::LoopbackProgram again{"mirrowen-slots", {"--db", db.string()}};
    again.Start();
    // Built by hand, as Post sends to the address of the server that was killed.
    WebRequest r{.url = again.Address() + "/api/GetSlotData", .method = "POST"};
    r.headers = {{"Content-Type", std::string("multipart/form-data; boundary=") + Form::Boundary}};
    r.body = Form().Field("slot", "Slot1").Field("key", "save").Body();
    r.basicAuth = WebCredentials{"anna", "tulip 7"};
    const WebResponse saved = SendWebRequestNow(r);
    ASSERT_TRUE(saved.Ok()) << saved.error;
    EXPECT_TRUE(saved.body == "old" || saved.body == std::string(48 << 20, 'n')) << "never a torn slot";
}

} // namespace
} // namespace Mirrowen::Features
