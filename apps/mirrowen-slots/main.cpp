// The family's cloud slot server: keeps each account's save slots and their data in one SQLite file and answers the
// game's slot requests on this machine's loopback address (see slot_service.hpp).
//
//   mirrowen-slots --db FILE [--port N]          serves; the first line on standard output is the address
//   mirrowen-slots --db FILE --add-user NAME     adds an account (or sets its password), read from standard input
#include <sodium.h>

#include <pthread.h>
#include <signal.h>

#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "guarded_server.hpp"
#include "slot_service.hpp"

namespace {

namespace Servers = Mirrowen::Servers;
using Mirrowen::Slots::SlotService;

int AddUser(SlotService& service, const std::string& name) {
    if (name.empty() || name.size() > 128 || name.find_first_of(": \t\r\n") != std::string::npos) {
        std::fprintf(stderr, "mirrowen-slots: an account name has no colon, space or line break\n");
        return 2;
    }
    std::string password;
    if (!std::getline(std::cin, password) || password.empty()) {
        std::fprintf(stderr, "mirrowen-slots: give the password on standard input\n");
        return 2;
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    service.AddUser(name, password);
    sodium_memzero(password.data(), password.size());
    std::printf("account %s is ready\n", name.c_str());
    return 0;
}

// The database holds every password's hash and every child's saves: it and the files beside it (SQLite's journal)
// are the account holder's alone, 0600, and a folder made for them is 0700. A folder that was there already is left
// as it is, with a word in the log when others may look into it.
void KeepPrivate(const std::string& dbFile) {
    namespace fs = std::filesystem;
    ::umask(077);
    const fs::path folder = fs::absolute(dbFile).parent_path();
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        fs::permissions(folder, fs::perms::owner_all, ec);
    } else if ((fs::status(folder, ec).permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
               fs::perms::none) {
        std::fprintf(stderr, "mirrowen-slots: %s can be read by others; the database's folder is best kept 0700\n",
                     folder.c_str());
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(dbFile + suffix, ec))
            fs::permissions(dbFile + suffix, fs::perms::owner_read | fs::perms::owner_write, ec);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Keeps the family's save slots for their accounts and serves them on the loopback address"};
    std::string dbFile, addUser;
    int port = 47181;
    app.add_option("--db", dbFile, "The SQLite file that holds accounts, slots and their data")->required();
    app.add_option("--port", port, "The port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--add-user", addUser, "Adds this account, or gives it a new password, read from standard input");
    std::int64_t quotaMiB = 128;
    app.add_option("--quota-mib", quotaMiB, "The bytes that one account's slots may hold, in MiB")
        ->capture_default_str()
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 30));
    CLI11_PARSE(app, argc, argv);
    try {
        KeepPrivate(dbFile);
        SlotService service(dbFile, quotaMiB << 20);
        if (!addUser.empty())
            return AddUser(service, addUser);

        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        signal(SIGPIPE, SIG_IGN);

        Servers::GuardedServer http("mirrowen-slots");
        service.Route(http);

        const int bound = http.BindLoopback(port);
        if (bound <= 0) {
            std::fprintf(stderr, "mirrowen-slots: cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        std::printf("http://127.0.0.1:%d\n", bound);
        std::fflush(stdout);

        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            http.stop();
        });
        http.listen_after_bind();
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirrowen-slots: %s\n", e.what());
        return 1;
    }
    return 0;
}
