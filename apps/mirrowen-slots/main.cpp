// The family's cloud slot server: keeps each account's save slots and their data in one SQLite file and answers the
// game's slot requests on this machine's loopback address.
//
//   mirrowen-slots --db FILE [--port N]          serves; the first line on standard output is the address
//   mirrowen-slots --db FILE --add-user NAME     adds an account (or sets its password), read from standard input
//
// Every request is a POST with basic authentication. Passwords are stored only as salted, memory-hard hashes. Slot
// names and data keys are single plain file-name words, so that no client can reach outside what it names. An upload
// is one transaction: it is wholly there or not at all, whatever happens to the server meanwhile.
#include <httplib.h>
#include <sodium.h>
#include <sqlite3.h>

#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;

// A slot name or data key: letters, digits, '.', '-' and '_', not only dots, at most 128 characters.
bool IsPlainName(const std::string& s) {
    if (s.empty() || s.size() > 128 || s.find_first_not_of('.') == std::string::npos)
        return false;
    for (const unsigned char c : s)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_'))
            return false;
    return true;
}

// The binary date form of a UTC time: ticks of 100 ns since 0001-01-01, with the UTC kind in bit 62.
std::int64_t NowBinary() {
    constexpr std::int64_t unixEpochTicks = 621355968000000000;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks =
        unixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return ticks | (std::int64_t{1} << 62);
}

class Database {
public:
    explicit Database(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file + ": " + sqlite3_errmsg(db_));
        sqlite3_busy_timeout(db_, 5000);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA foreign_keys=ON");
        Exec("CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, hash TEXT NOT NULL)");
        Exec("CREATE TABLE IF NOT EXISTS slots (account TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
             " name TEXT NOT NULL, change_tag TEXT NOT NULL, modified INTEGER NOT NULL, PRIMARY KEY (account, name))");
        Exec("CREATE TABLE IF NOT EXISTS data (account TEXT NOT NULL, slot TEXT NOT NULL, key TEXT NOT NULL,"
             " bytes BLOB NOT NULL, PRIMARY KEY (account, slot, key),"
             " FOREIGN KEY (account, slot) REFERENCES slots(account, name) ON DELETE CASCADE)");
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;

    // A prepared statement, its parameters bound in order, freed at the end of its scope.
    class Statement {
    public:
        Statement(sqlite3* db, const char* sql) : db_(db) {
            if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
        }
        ~Statement() { sqlite3_finalize(s_); }
        Statement(const Statement&) = delete;
        Statement& Text(const std::string& v) {
            sqlite3_bind_text(s_, ++bound_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& Int(std::int64_t v) {
            sqlite3_bind_int64(s_, ++bound_, v);
            return *this;
        }
        Statement& Blob(const std::string& v) {
            sqlite3_bind_blob(s_, ++bound_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        // True while there is a row.
        bool Step() {
            const int rc = sqlite3_step(s_);
            if (rc == SQLITE_ROW)
                return true;
            if (rc != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db_));
            return false;
        }
        std::string ColumnText(int i) const {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
            return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i))) : std::string();
        }
        std::string ColumnBlob(int i) const {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(s_, i));
            return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i))) : std::string();
        }
        std::int64_t ColumnInt(int i) const { return sqlite3_column_int64(s_, i); }

    private:
        sqlite3* db_;
        sqlite3_stmt* s_ = nullptr;
        int bound_ = 0;
    };

    Statement Prepare(const char* sql) { return Statement(db_, sql); }
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error(why);
        }
    }

    // One connection serves every request, one at a time: a request never sees another's half-done transaction.
    std::recursive_mutex& Mutex() { return mutex_; }

    // Runs the work in one transaction: committed when it returns, rolled back when it throws.
    template <class F>
    void Transaction(F&& work) {
        const std::lock_guard lock(mutex_);
        Exec("BEGIN IMMEDIATE");
        try {
            work();
            Exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
};

// Checks basic credentials against the stored hashes. A pair that passed once is remembered by a keyed digest, so that
// the many requests of one listing do not each pay for the memory-hard hash.
class Accounts {
public:
    explicit Accounts(Database& db) : db_(db) { randombytes_buf(key_, sizeof key_); }

    std::optional<std::string> Check(const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        if (header.rfind("Basic ", 0) != 0)
            return std::nullopt;
        const std::string encoded = header.substr(6);
        std::string decoded(encoded.size(), '\0');
        std::size_t length = 0;
        if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), encoded.data(),
                              encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
            return std::nullopt;
        decoded.resize(length);
        const std::size_t colon = decoded.find(':');
        if (colon == std::string::npos)
            return std::nullopt;
        std::string name = decoded.substr(0, colon);
        const std::string password = decoded.substr(colon + 1);
        const std::string seen = Digest(decoded);
        {
            const std::lock_guard lock(mutex_);
            if (const auto it = passed_.find(name); it != passed_.end() && it->second == seen)
                return name;
        }
        std::string hash;
        {
            const std::lock_guard lock(db_.Mutex());
            auto find = db_.Prepare("SELECT hash FROM accounts WHERE name = ?");
            find.Text(name);
            if (!find.Step())
                return std::nullopt;
            hash = find.ColumnText(0);
        }
        if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0)
            return std::nullopt;
        const std::lock_guard lock(mutex_);
        passed_[name] = seen;
        return name;
    }

    void Forget(const std::string& name) {
        const std::lock_guard lock(mutex_);
        passed_.erase(name);
    }

private:
    std::string Digest(const std::string& credentials) const {
        unsigned char out[32];
        crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(credentials.data()),
                           credentials.size(), key_, sizeof key_);
        return std::string(reinterpret_cast<const char*>(out), sizeof out);
    }

    Database& db_;
    unsigned char key_[32];
    std::mutex mutex_;
    std::map<std::string, std::string> passed_;
};

Json SlotJson(Database& db, const std::string& account, const std::string& slot) {
    auto s = db.Prepare("SELECT change_tag, modified FROM slots WHERE account = ? AND name = ?");
    s.Text(account).Text(slot);
    if (!s.Step())
        return nullptr;
    Json keys = Json::array();
    auto k = db.Prepare("SELECT key FROM data WHERE account = ? AND slot = ? ORDER BY key");
    k.Text(account).Text(slot);
    while (k.Step())
        keys.push_back(k.ColumnText(0));
    return Json{
        {"SlotName", slot}, {"ChangeTag", s.ColumnText(0)}, {"ModificationDateBinary", s.ColumnInt(1)}, {"Keys", keys}};
}

std::string NewChangeTag() {
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// The text of a plain form field, from the multipart body or the url-encoded one.
std::optional<std::string> Field(const httplib::Request& request, const char* name) {
    if (request.has_file(name))
        return request.get_file_value(name).content;
    if (request.has_param(name))
        return request.get_param_value(name);
    return std::nullopt;
}

void Fail(httplib::Response& response, int status, const std::string& why) {
    response.status = status;
    response.set_content(why + "\n", "text/plain");
}

class Server {
public:
    Server(Database& db, Accounts& accounts) : db_(db), accounts_(accounts) {}

    void Route(httplib::Server& http) {
        Add(http, "/api/ListSlots", &Server::ListSlots);
        Add(http, "/api/GetSlot", &Server::GetSlot);
        Add(http, "/api/GetSlotData", &Server::GetSlotData);
        Add(http, "/api/UploadSlot", &Server::UploadSlot);
        Add(http, "/api/DeleteSlot", &Server::DeleteSlot);
    }

private:
    using Handler = void (Server::*)(const std::string&, const httplib::Request&, httplib::Response&);

    void Add(httplib::Server& http, const char* path, Handler handler) {
        http.Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            const std::optional<std::string> account = accounts_.Check(request);
            if (!account) {
                response.set_header("WWW-Authenticate", "Basic realm=\"slots\"");
                return Fail(response, 401, "the account or its password is not known");
            }
            try {
                const std::lock_guard lock(db_.Mutex());
                (this->*handler)(*account, request, response);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "mirrowen-slots: %s: %s\n", request.path.c_str(), e.what());
                Fail(response, 500, "the server could not do that");
            }
        });
    }

    // The named slot, or an answer of 400 when the name is missing or not plain.
    static std::optional<std::string> SlotName(const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> slot = Field(request, "slot");
        if (!slot || !IsPlainName(*slot)) {
            Fail(response, 400, "a slot is named by one plain word");
            return std::nullopt;
        }
        return slot;
    }

    void ListSlots(const std::string& account, const httplib::Request&, httplib::Response& response) {
        Json slots = Json::array();
        std::vector<std::string> names;
        auto s = db_.Prepare("SELECT name FROM slots WHERE account = ? ORDER BY name");
        s.Text(account);
        while (s.Step())
            names.push_back(s.ColumnText(0));
        for (const std::string& name : names)
            if (Json slot = SlotJson(db_, account, name); !slot.is_null())
                slots.push_back(std::move(slot));
        response.set_content(Json{{"Slots", slots}}.dump(), "application/json");
    }

    void GetSlot(const std::string& account, const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> slot = SlotName(request, response);
        if (!slot)
            return;
        const Json found = SlotJson(db_, account, *slot);
        if (found.is_null())
            return Fail(response, 404, "no such slot");
        response.set_content(found.dump(), "application/json");
    }

    void GetSlotData(const std::string& account, const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> slot = SlotName(request, response);
        if (!slot)
            return;
        const std::optional<std::string> key = Field(request, "key");
        if (!key || !IsPlainName(*key))
            return Fail(response, 400, "a key is one plain word");
        auto s = db_.Prepare("SELECT bytes FROM data WHERE account = ? AND slot = ? AND key = ?");
        s.Text(account).Text(*slot).Text(*key);
        if (!s.Step())
            return Fail(response, 404, "no such key");
        response.set_content(s.ColumnBlob(0), "application/octet-stream");
    }

    void UploadSlot(const std::string& account, const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> slot = SlotName(request, response);
        if (!slot)
            return;
        // Every key is checked before anything is written.
        std::vector<const httplib::MultipartFormData*> datas;
        for (auto [it, end] = request.files.equal_range("datas"); it != end; ++it) {
            if (!IsPlainName(it->second.filename))
                return Fail(response, 400, "a key is one plain word");
            datas.push_back(&it->second);
        }
        std::vector<std::string> deletions;
        for (auto [it, end] = request.files.equal_range("delete"); it != end; ++it)
            deletions.push_back(it->second.content);
        for (const std::string& key : deletions)
            if (!IsPlainName(key))
                return Fail(response, 400, "a key is one plain word");
        db_.Transaction([&] {
            auto upsert = db_.Prepare("INSERT INTO slots (account, name, change_tag, modified) VALUES (?, ?, ?, ?)"
                                      " ON CONFLICT (account, name) DO UPDATE SET change_tag = excluded.change_tag,"
                                      " modified = excluded.modified");
            upsert.Text(account).Text(*slot).Text(NewChangeTag()).Int(NowBinary());
            upsert.Step();
            for (const httplib::MultipartFormData* part : datas) {
                auto put = db_.Prepare("INSERT INTO data (account, slot, key, bytes) VALUES (?, ?, ?, ?)"
                                       " ON CONFLICT (account, slot, key) DO UPDATE SET bytes = excluded.bytes");
                put.Text(account).Text(*slot).Text(part->filename).Blob(part->content);
                put.Step();
            }
            for (const std::string& key : deletions) {
                auto gone = db_.Prepare("DELETE FROM data WHERE account = ? AND slot = ? AND key = ?");
                gone.Text(account).Text(*slot).Text(key);
                gone.Step();
            }
        });
        response.set_content(SlotJson(db_, account, *slot).dump(), "application/json");
    }

    void DeleteSlot(const std::string& account, const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> slot = SlotName(request, response);
        if (!slot)
            return;
        db_.Transaction([&] {
            auto gone = db_.Prepare("DELETE FROM slots WHERE account = ? AND name = ?");
            gone.Text(account).Text(*slot);
            gone.Step();
        });
        response.set_content("", "text/plain");
    }

    Database& db_;
    Accounts& accounts_;
};

int AddUser(Database& db, const std::string& name) {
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
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        std::fprintf(stderr, "mirrowen-slots: not enough memory to hash the password\n");
        return 1;
    }
    sodium_memzero(password.data(), password.size());
    db.Transaction([&] {
        auto put = db.Prepare("INSERT INTO accounts (name, hash) VALUES (?, ?)"
                              " ON CONFLICT (name) DO UPDATE SET hash = excluded.hash");
        put.Text(name).Text(hash);
        put.Step();
    });
    std::printf("account %s is ready\n", name.c_str());
    return 0;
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
    CLI11_PARSE(app, argc, argv);
    if (sodium_init() < 0) {
        std::fprintf(stderr, "mirrowen-slots: the hashing library could not start\n");
        return 1;
    }
    try {
        Database db(dbFile);
        if (!addUser.empty())
            return AddUser(db, addUser);

        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        signal(SIGPIPE, SIG_IGN);

        Accounts accounts(db);
        Server server(db, accounts);
        httplib::Server http;
        http.set_read_timeout(10, 0);
        http.set_write_timeout(10, 0);
        http.set_payload_max_length(std::size_t{64} << 20);
        server.Route(http);

        int bound = -1;
        if (port == 0)
            bound = http.bind_to_any_port("127.0.0.1");
        else if (http.bind_to_port("127.0.0.1", port))
            bound = port;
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
