// The family's two servers, each started on a free port, under what a stranger on the network can do: drip a request
// a byte at a time, open connections and say nothing, crowd in from one address, send a large upload without an
// account, guess passwords; and, for the slot server, a password changed while it runs and the modes of its files.
// Every attack comes from loopback addresses of its own (127.0.2.1 and up) and the real requests from 127.0.0.1. Each
// row prints what it measured: the slowest real request meanwhile, the connections the server held, its memory.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/loopback_program.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Base64(const std::string& text) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(text[i]) << 16 |
                           (i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) << 8 : 0) |
                           (i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0);
        out += digits[n >> 18];
        out += digits[(n >> 12) & 63];
        out += i + 1 < text.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < text.size() ? digits[n & 63] : '=';
    }
    return out;
}

std::string SlotRequest(const std::string& user, const std::string& password, std::size_t bodySize = 0) {
    return "POST /api/" + std::string(bodySize ? "UploadSlot" : "ListSlots") +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " + Base64(user + ":" + password) +
           "\r\nContent-Type: " + (bodySize ? "multipart/form-data; boundary=b" : "application/x-www-form-urlencoded") +
           "\r\nContent-Length: " + std::to_string(bodySize) + "\r\n\r\n";
}

// A connection from a loopback address of the attack's own, begun without waiting for it to be taken.
int Open(int port, const std::string& from) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &at.sin_addr);
    ::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    ::connect(s, reinterpret_cast<sockaddr*>(&at), sizeof at);
    return s;
}

bool Ready(int s, short events, int milliseconds) {
    pollfd p{s, events, 0};
    return ::poll(&p, 1, milliseconds) > 0 && !(p.revents & (POLLERR | POLLNVAL));
}

// True when the server closed the connection (or refused it).
bool Closed(int s) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char c;
    return (p.revents & (POLLERR | POLLHUP)) || ::recv(s, &c, 1, MSG_PEEK) <= 0;
}

// Sends as much of `bytes` as goes before the time; the bytes sent.
std::size_t SendUntil(int s, const char* bytes, std::size_t size, Clock::time_point end) {
    std::size_t sent = 0;
    while (sent < size && Clock::now() < end) {
        pollfd p{s, POLLOUT, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::send(s, bytes + sent, std::min<std::size_t>(size - sent, 1 << 20), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    return sent;
}

// The status of the answer, or 0 when none came before the time or the connection was cut.
int StatusBefore(int s, Clock::time_point end) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n") == std::string::npos && Clock::now() < end) {
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head.starts_with("HTTP/1.1 ") ? std::atoi(head.c_str() + 9) : 0;
}

struct Answer {
    int status = 0;
    double seconds = 0;
};

// One whole request from `from`, its answer awaited for at most ten seconds.
Answer Ask(int port, const std::string& request, const std::string& from = "127.0.0.1") {
    const Clock::time_point start = Clock::now(), end = start + std::chrono::seconds(10);
    const int s = Open(port, from);
    Answer a;
    if (SendUntil(s, request.data(), request.size(), end) == request.size())
        a.status = StatusBefore(s, end);
    a.seconds = SecondsSince(start);
    ::close(s);
    return a;
}

long MiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::atol(line.c_str() + field.size()) / 1024;
    return 0;
}

// The sockets the server holds, its listening one left out.
int Held(pid_t pid) {
    int n = 0;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
        if (fs::read_symlink(fd.path(), ec).string().starts_with("socket:"))
            ++n;
    return std::max(0, n - 1);
}

// The server of a row, started on a free port, its log in the scratch folder.
struct Target {
    Mirrowen::Testing::ScratchFolder scratch{"mw-attack"};
    fs::path db = scratch / "slots.db";
    fs::path log = scratch / "server.log";
    std::unique_ptr<Mirrowen::Testing::LoopbackProgram> server;
    bool slots;

    explicit Target(bool slotServer, std::vector<std::string> options = {}) : slots(slotServer) {
        if (slots) {
            AddAccount("anna", "tulip 7");
            AddAccount("ben", "blue kite");
            options.insert(options.begin(), {"--db", db.string()});
            server = std::make_unique<Mirrowen::Testing::LoopbackProgram>("mirrowen-slots", options);
        } else {
            fs::create_directories(scratch / "web");
            std::ofstream(scratch / "web" / "hello.txt") << "hello\n";
            server = std::make_unique<Mirrowen::Testing::LoopbackProgram>(
                "mirrowen-web", std::vector<std::string>{"--root", (scratch / "web").string()});
        }
        server->LogTo(log);
        server->Start();
    }

    void AddAccount(const std::string& name, const std::string& password) { AddAccountTo(db, name, password); }
    static void AddAccountTo(const fs::path& db, const std::string& name, const std::string& password) {
        const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "mirrowen-slots";
        const std::string command =
            program.string() + " --db '" + db.string() + "' --add-user '" + name + "' >/dev/null 2>&1";
        FILE* in = ::popen(command.c_str(), "w");
        ASSERT_NE(in, nullptr);
        std::fputs((password + "\n").c_str(), in);
        ASSERT_EQ(::pclose(in), 0);
    }

    int Port() const { return server->Port(); }
    pid_t Pid() const { return server->Pid(); }
    std::string Log() const {
        std::ifstream in(log);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A real request of a child's device: ben's listing, or a file of the web host.
    Answer Real() const {
        return Ask(Port(),
                   slots ? SlotRequest("ben", "blue kite") : "GET /hello.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
};

struct Measured {
    double worst = 0;   // the slowest real request, in seconds
    int unanswered = 0; // real requests not answered 200
    int held = 0;       // the most connections the server held
    int typical = 0;    // the connections it held at the median of the samples
    long memory = 0;    // the most memory it used meanwhile, MiB
    long peak = 0;      // the most it ever used, MiB
};

// Runs the attack on a thread of its own for `seconds`, and meanwhile a real request every half second from the
// first second on, and the server's connections and memory every tenth of a second.
Measured UnderAttack(Target& target, double seconds, const std::function<void(const std::atomic<bool>& stop)>& attack) {
    Measured m;
    EXPECT_EQ(target.Real().status, 200) << "before the attack";
    std::atomic<bool> stop = false, sampling = true;
    std::thread attacker([&] { attack(stop); });
    std::vector<int> held;
    std::thread sampler([&] {
        while (sampling) {
            held.push_back(Held(target.Pid()));
            m.memory = std::max(m.memory, MiB(target.Pid(), "VmRSS:"));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    while (SecondsSince(start) < seconds) {
        const Answer a = target.Real();
        m.worst = std::max(m.worst, a.seconds);
        m.unanswered += a.status != 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    stop = true;
    attacker.join();
    sampling = false;
    sampler.join();
    std::sort(held.begin(), held.end());
    m.held = held.back();
    m.typical = held[held.size() / 2];
    m.peak = MiB(target.Pid(), "VmHWM:");
    return m;
}

void Report(const Target& target, const std::string& row, const Measured& m, const std::string& more = "") {
    std::printf("[figures] %s, %s: real request %.3f s at worst (%d unanswered), %d connections held at most and %d "
                "typically, %ld MiB at most (peak %ld MiB)%s\n",
                target.slots ? "mirrowen-slots" : "mirrowen-web", row.c_str(), m.worst, m.unanswered, m.held, m.typical,
                m.memory, m.peak, more.c_str());
}

// A request dripped a byte every five seconds on each of `count` connections from three addresses; a connection the
// server ends is opened again.
void SlowSenders(const Target& target, int count, const std::atomic<bool>& stop) {
    const std::string request = target.slots ? SlotRequest("ben", "blue kite") : "GET /hello.txt HTTP/1.1\r\n\r\n";
    struct Drip {
        int socket;
        std::size_t sent = 0;
        Clock::time_point next;
    };
    std::vector<Drip> drips;
    const auto from = [](std::size_t i) { return "127.0.2." + std::to_string(1 + i % 3); };
    for (int i = 0; i < count; ++i)
        drips.push_back({Open(target.Port(), from(drips.size())), 0, Clock::now()});
    while (!stop) {
        for (std::size_t i = 0; i < drips.size(); ++i) {
            Drip& d = drips[i];
            if (Closed(d.socket)) {
                ::close(d.socket);
                d = {Open(target.Port(), from(i)), 0, Clock::now()};
            }
            if (Clock::now() >= d.next && Ready(d.socket, POLLOUT, 0) &&
                ::send(d.socket, request.data() + d.sent % request.size(), 1, MSG_NOSIGNAL) == 1) {
                ++d.sent;
                d.next = Clock::now() + std::chrono::seconds(5);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const Drip& d : drips)
        ::close(d.socket);
}

// `count` connections that say nothing, from `addresses` loopback addresses; one the server ends is opened again,
// at most once a second.
void IdleConnections(const Target& target, int count, int addresses, const std::atomic<bool>& stop) {
    const auto from = [addresses](int i) { return "127.0.3." + std::to_string(1 + i % addresses); };
    std::vector<int> sockets;
    for (int i = 0; i < count; ++i)
        sockets.push_back(Open(target.Port(), from(i)));
    while (!stop) {
        for (int i = 0; i < count; ++i)
            if (Closed(sockets[i])) {
                ::close(sockets[i]);
                sockets[i] = Open(target.Port(), from(i));
            }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (int s : sockets)
        ::close(s);
}

// 30 uploads of 63 MiB at once, each from an address of its own, with the credentials of nobody.
struct Uploads {
    std::vector<int> statuses = std::vector<int>(30); // 0: cut off before an answer
    std::atomic<std::size_t> sent = 0;                // the bytes the server let them send
};
void StrangersUploads(const Target& target, Uploads& uploads) {
    // A whole form, as the game would send it, holding one key of 63 MiB.
    static const std::string body =
        "--b\r\nContent-Disposition: form-data; name=\"datas\"; filename=\"save\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        std::string(std::size_t{63} << 20, 'x') +
        "\r\n--b\r\nContent-Disposition: form-data; name=\"slot\"\r\n\r\nSlot1\r\n--b--\r\n";
    const std::size_t size = body.size();
    std::vector<std::thread> strangers;
    for (int i = 0; i < 30; ++i)
        strangers.emplace_back([&, i] {
            const std::string head = target.slots ? SlotRequest("guest" + std::to_string(i), "guess", size)
                                                  : "POST /hello.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                                        std::to_string(size) + "\r\n\r\n";
            const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
            const int s = Open(target.Port(), "127.0.4." + std::to_string(i + 1));
            SendUntil(s, head.data(), head.size(), end);
            uploads.sent += SendUntil(s, body.data(), body.size(), end);
            uploads.statuses[i] = StatusBefore(s, end);
            ::close(s);
        });
    for (std::thread& t : strangers)
        t.join();
}

struct Row {
    const char* name;
    bool slots;
    std::function<void(Target&)> run;
    std::vector<std::string> options = {};
};

// An upload of one slot with one key, as the game sends it.
std::string Upload(const std::string& user, const std::string& password, const std::string& slot,
                   const std::string& bytes) {
    const std::string form = "--b\r\nContent-Disposition: form-data; name=\"datas\"; filename=\"save\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n" +
                             bytes + "\r\n--b\r\nContent-Disposition: form-data; name=\"slot\"\r\n\r\n" + slot +
                             "\r\n--b--\r\n";
    return SlotRequest(user, password, form.size()) + form;
}

// 14 slow senders held every worker of the old servers: a real request waited until one gave up, which never came.
void SlowSenderRow(Target& target) {
    const int count = std::max(14, static_cast<int>(std::thread::hardware_concurrency()) + 2);
    const Measured m = UnderAttack(target, 8, [&](const std::atomic<bool>& stop) { SlowSenders(target, count, stop); });
    Report(target, std::to_string(count) + " slow senders", m);
    EXPECT_EQ(m.unanswered, 0);
    EXPECT_LT(m.worst, 2.0);
    EXPECT_NE(target.Log().find("not whole within"), std::string::npos) << "a dropped connection is logged";
}

// 300 silent connections from 20 addresses: each gets its time and no more.
void IdleRow(Target& target) {
    const Measured m =
        UnderAttack(target, 8, [&](const std::atomic<bool>& stop) { IdleConnections(target, 300, 20, stop); });
    Report(target, "300 idle connections from 20 addresses", m);
    EXPECT_EQ(m.unanswered, 0);
    EXPECT_LT(m.worst, 2.0);
}

// 300 silent connections from one address: it holds a handful, the rest are turned away at once.
void CrowdingPeerRow(Target& target) {
    const Measured m =
        UnderAttack(target, 6, [&](const std::atomic<bool>& stop) { IdleConnections(target, 300, 1, stop); });
    Report(target, "300 idle connections from one address", m);
    EXPECT_EQ(m.unanswered, 0);
    EXPECT_LT(m.worst, 2.0);
    EXPECT_LE(m.typical, 24) << "one address holds a capped number of connections";
    EXPECT_NE(target.Log().find("refused connections from 127.0.3.1"), std::string::npos);
}

// A stranger's upload is refused before its body is read: the server's memory stays small.
void StrangersUploadRow(Target& target) {
    Uploads uploads;
    const Measured m = UnderAttack(target, 6, [&](const std::atomic<bool>&) { StrangersUploads(target, uploads); });
    const long after = MiB(target.Pid(), "VmRSS:");
    const auto answered = [&](int status) {
        return std::count(uploads.statuses.begin(), uploads.statuses.end(), status);
    };
    char more[200];
    std::snprintf(more, sizeof more,
                  ", %ld MiB of the 1890 sent before the server closed, %ld answered %d, %ld cut off, "
                  "%ld MiB held afterwards",
                  static_cast<long>(uploads.sent >> 20), static_cast<long>(answered(target.slots ? 401 : 405)),
                  target.slots ? 401 : 405, static_cast<long>(answered(0)), after);
    Report(target, "30 strangers' uploads of 63 MiB", m, more);
    EXPECT_EQ(m.unanswered, 0);
    EXPECT_LT(m.worst, 2.0);
    EXPECT_LT(m.peak, 400) << "no stranger's body is read into memory";
    EXPECT_LT(uploads.sent, std::size_t{512} << 20) << "the server does not take their bodies in";
    EXPECT_EQ(answered(200), 0);
}

// Guesses at anna's password as fast as they are answered: each failure is logged, and after a few the name and the
// address are held back; ben meanwhile is served at once. A name that is not known takes as long as a known one.
void GuessingRow(Target& target) {
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 7")).status, 200) << "anna's own device, before";
    // Turn about, so that a busy moment of the machine falls on both.
    double known = 0, unknown = 0;
    for (const char* name : {"zed", "yan", "xia", "wim"}) {
        known += Ask(target.Port(), SlotRequest("anna", "not it"), "127.0.5.1").seconds / 4;
        unknown += Ask(target.Port(), SlotRequest(name, "not it"), "127.0.5.1").seconds / 4;
    }
    int checked = 0, heldBack = 0;
    const Measured m = UnderAttack(target, 8, [&](const std::atomic<bool>& stop) {
        for (int guess = 0; !stop; ++guess) {
            const int status =
                Ask(target.Port(), SlotRequest("anna", "guess " + std::to_string(guess)), "127.0.5.2").status;
            checked += status == 401;
            heldBack += status == 429;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    char more[160];
    std::snprintf(more, sizeof more,
                  ", %d guesses checked and %d held back; a wrong password %.3f s for anna, %.3f s "
                  "for a name not known",
                  checked, heldBack, known, unknown);
    Report(target, "guessing anna's password", m, more);
    EXPECT_EQ(m.unanswered, 0);
    EXPECT_LT(m.worst, 2.0);
    EXPECT_LE(checked, 12) << "a guesser is held back";
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 7")).status, 200) << "anna's own device is no guesser";
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "guess again")).status, 429);
    EXPECT_GT(unknown, known / 4) << "no timing tells which names are accounts";
    EXPECT_LT(unknown, known * 4);
    const std::string log = target.Log();
    EXPECT_NE(log.find("failed login for \"anna\" from 127.0.5.2"), std::string::npos);
    EXPECT_NE(log.find("failed login for \"zed\" from 127.0.5.1"), std::string::npos);
    EXPECT_EQ(log.find("guess 1"), std::string::npos) << "no password is logged";
    EXPECT_EQ(log.find("not it"), std::string::npos);
}

// A new password given while the server runs holds from the next request on: the old one is refused at once.
void ChangedPasswordRow(Target& target) {
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 7")).status, 200);
    target.AddAccount("anna", "tulip 8");
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 7")).status, 401) << "the old password";
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 8")).status, 200);
    EXPECT_EQ(Ask(target.Port(), SlotRequest("anna", "tulip 7")).status, 401);
}

// A database made in a folder that is not there yet: the folder, the database and SQLite's files beside it are the
// owner's alone, whatever the umask.
void FileModesRow(Target& target) {
    const fs::path db = target.scratch / "kept" / "slots.db";
    const mode_t umask = ::umask(022);
    Target::AddAccountTo(db, "carl", "red hat");
    Mirrowen::Testing::LoopbackProgram server{"mirrowen-slots", {"--db", db.string()}};
    server.Start();
    ::umask(umask);
    EXPECT_EQ(Ask(server.Port(), Upload("carl", "red hat", "Slot1", "hearts")).status, 200);
    const auto mode = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(db.parent_path()), 0700);
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(mode(db.string() + suffix), 0600) << suffix;
}

// One account fills its quota (here 1 MiB) and no more; a body larger than any upload may be is refused from its
// announced size alone.
void QuotaRow(Target& target) {
    const std::string kilobytes700(700 << 10, 'h');
    EXPECT_EQ(Ask(target.Port(), Upload("ben", "blue kite", "Slot1", kilobytes700)).status, 200);
    EXPECT_EQ(Ask(target.Port(), Upload("ben", "blue kite", "Slot2", kilobytes700)).status, 507) << "past the quota";
    EXPECT_EQ(Ask(target.Port(), Upload("ben", "blue kite", "Slot1", kilobytes700 + "more")).status, 200)
        << "a key replaced counts once";
    EXPECT_EQ(Ask(target.Port(), Upload("anna", "tulip 7", "Slot2", kilobytes700)).status, 200)
        << "a quota per account";
    EXPECT_NE(target.Log().find("quota"), std::string::npos);
    const Answer huge = Ask(target.Port(), SlotRequest("ben", "blue kite", std::size_t{65} << 20));
    EXPECT_EQ(huge.status, 413);
    EXPECT_LT(huge.seconds, 1.0) << "answered without waiting for the body";
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"SlotsSlowSenders", true, SlowSenderRow},    {"SlotsIdleConnections", true, IdleRow},
        {"SlotsCrowdingPeer", true, CrowdingPeerRow}, {"SlotsStrangersUploads", true, StrangersUploadRow},
        {"SlotsGuessing", true, GuessingRow},         {"SlotsChangedPassword", true, ChangedPasswordRow},
        {"SlotsFileModes", true, FileModesRow},       {"SlotsQuota", true, QuotaRow, {"--quota-mib", "1"}},
        {"WebSlowSenders", false, SlowSenderRow},     {"WebIdleConnections", false, IdleRow},
        {"WebCrowdingPeer", false, CrowdingPeerRow},  {"WebStrangersUploads", false, StrangersUploadRow},
    };
    return rows;
}

struct ServersUnderAttack : ::testing::TestWithParam<std::size_t> {};

TEST_P(ServersUnderAttack, HoldAndServeTheRealRequests) {
    const Row& row = Rows()[GetParam()];
    Target target(row.slots, row.options);
    row.run(target);
}

INSTANTIATE_TEST_SUITE_P(Rows, ServersUnderAttack, ::testing::Range<std::size_t>(0, Rows().size()),
                         [](const auto& info) { return std::string(Rows()[info.param].name); });

} // namespace
} // namespace Mirrowen::Features
