// The family's cloud slot server: keeps each account's save slots and their data in one SQLite file and answers the
// game's slot requests (see slot_service.hpp).
#include "slot_service.hpp"

#include <httplib.h>
#include <sodium.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirrowen::Slots {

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

using Clock = std::chrono::steady_clock;

// Failed logins of one account name or one peer address. Past `free` failures, each further one holds the next
// attempts back for a window that doubles from a second up to a quarter of an hour; a quarter of an hour without a
// failure forgets them.
class Strikes {
public:
    explicit Strikes(int free) : free_(free) {}

    // The seconds a key is still held back for, or 0.
    std::int64_t HeldBack(const std::string& key, Clock::time_point now) const {
        const auto it = strikes_.find(key);
        if (it == strikes_.end() || it->second.until <= now)
            return 0;
        return std::chrono::ceil<std::chrono::seconds>(it->second.until - now).count();
    }

    // Counts a failure; the failures counted so far.
    int Fail(const std::string& key, Clock::time_point now) {
        if (strikes_.size() >= 4096)
            Forget(now);
        Record& r = strikes_[key];
        if (now - r.last > Memory)
            r.count = 0;
        r.last = now;
        r.told = false;
        if (++r.count >= free_)
            r.until = now + std::min<Clock::duration>(
                                std::chrono::seconds(std::int64_t{1} << std::min(r.count - free_, 10)), Memory);
        return r.count;
    }

    void Clear(const std::string& key) { strikes_.erase(key); }

    // True the first time it is asked during a hold: a held-back guesser is logged once for each hold.
    bool Tell(const std::string& key) {
        const auto it = strikes_.find(key);
        return it != strikes_.end() && !std::exchange(it->second.told, true);
    }

private:
    static constexpr std::chrono::minutes Memory{15};
    struct Record {
        int count = 0;
        Clock::time_point last{}, until{};
        bool told = false;
    };

    // Names made up by a stranger must not pile up: the forgotten go first, then those held back no longer.
    void Forget(Clock::time_point now) {
        std::erase_if(strikes_, [&](const auto& r) { return now - r.second.last > Memory; });
        if (strikes_.size() >= 4096)
            std::erase_if(strikes_, [&](const auto& r) { return r.second.until <= now; });
    }

    int free_;
    std::map<std::string, Record> strikes_;
};

// Checks basic credentials against the stored hashes. A name that is not known is checked against a hash of the same
// cost, so that the answer's time tells nothing. Every failure is logged (the name and the peer, never the password)
// and counted for the name and for the peer, and a name or peer that keeps failing is held back (`Strikes`) without
// any hash being computed. The pair that passed last for each account is remembered by a keyed digest together with
// the stored hash it passed against, so that the many requests of one listing do not each pay for the memory-hard
// hash; a new password changes the stored hash, and with it the old pair is refused at the next request. A pair
// remembered so is let in even while its name is held back: it is no guess.
class Accounts {
public:
    enum class Verdict { Passed, Refused, HeldBack };
    struct Result {
        Verdict verdict = Verdict::Refused;
        std::string name;
        std::int64_t retryAfter = 0;
    };

    Accounts(Database& db, PasswordCost cost) : db_(db), hashing_(2) {
        randombytes_buf(key_, sizeof key_);
        unsigned char random[32];
        randombytes_buf(random, sizeof random);
        if (crypto_pwhash_str(dummy_, reinterpret_cast<const char*>(random), sizeof random, cost.operations,
                              cost.memory) != 0)
            throw std::runtime_error("not enough memory to hash a password");
    }

    Result Check(const httplib::Request& request) {
        Result result;
        const std::string& peer = request.remote_addr;
        const std::string header = request.get_header_value("Authorization");
        std::string decoded;
        if (header.rfind("Basic ", 0) == 0) {
            const std::string encoded = header.substr(6);
            decoded.resize(encoded.size());
            std::size_t length = 0;
            if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), encoded.data(),
                                  encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
                length = 0;
            decoded.resize(length);
        }
        const std::size_t colon = decoded.find(':');
        result.name = colon == std::string::npos ? std::string() : decoded.substr(0, colon);
        const std::string password = colon == std::string::npos ? std::string() : decoded.substr(colon + 1);
        const std::string seen = Digest(decoded);

        std::optional<std::string> hash;
        {
            const std::lock_guard lock(db_.Mutex());
            auto find = db_.Prepare("SELECT hash FROM accounts WHERE name = ?");
            find.Text(result.name);
            if (find.Step())
                hash = find.ColumnText(0);
        }
        {
            const std::lock_guard lock(mutex_);
            if (const auto it = passed_.find(result.name);
                hash && it != passed_.end() && it->second.hash == *hash && it->second.digest == seen) {
                result.verdict = Verdict::Passed;
                return result;
            }
            const Clock::time_point now = Clock::now();
            result.retryAfter = std::max(names_.HeldBack(result.name, now), peers_.HeldBack(peer, now));
            if (result.retryAfter > 0) {
                const bool tellName = names_.Tell(result.name), tellPeer = peers_.Tell(peer);
                if (tellName || tellPeer)
                    std::fprintf(stderr,
                                 "mirrowen-slots: failed login for %s from %s: held back for %lld s (and not logged "
                                 "again meanwhile)\n",
                                 Servers::GuardedServer::ForLog(result.name).c_str(), peer.c_str(),
                                 static_cast<long long>(result.retryAfter));
                result.verdict = Verdict::HeldBack;
                return result;
            }
        }
        bool passed = false;
        if (colon != std::string::npos) {
            // Each check holds 64 MiB for a tenth of a second: a crowd of them waits its turn.
            hashing_.acquire();
            passed = crypto_pwhash_str_verify(hash ? hash->c_str() : dummy_, password.data(), password.size()) == 0;
            hashing_.release();
        }
        const std::lock_guard lock(mutex_);
        if (passed && hash) {
            passed_[result.name] = {*hash, seen};
            names_.Clear(result.name);
            result.verdict = Verdict::Passed;
            return result;
        }
        const Clock::time_point now = Clock::now();
        const int byName = names_.Fail(result.name, now), byPeer = peers_.Fail(peer, now);
        std::fprintf(stderr, "mirrowen-slots: failed login for %s from %s (%d failed for the name, %d from the peer)\n",
                     Servers::GuardedServer::ForLog(result.name).c_str(), peer.c_str(), byName, byPeer);
        return result;
    }

private:
    struct Passed {
        std::string hash, digest;
    };

    std::string Digest(const std::string& credentials) const {
        unsigned char out[32];
        crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(credentials.data()),
                           credentials.size(), key_, sizeof key_);
        return std::string(reinterpret_cast<const char*>(out), sizeof out);
    }

    Database& db_;
    unsigned char key_[32];
    char dummy_[crypto_pwhash_STRBYTES];
    std::counting_semaphore<> hashing_;
    std::mutex mutex_;
    std::map<std::string, Passed> passed_;
    Strikes names_{5}, peers_{20};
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

// An upload that would take the account past its quota.
struct OverQuota : std::runtime_error {
    OverQuota(std::int64_t held, std::int64_t quota)
        : std::runtime_error("the account's slots would hold " + std::to_string(held) +
                             " bytes, more than its quota of " + std::to_string(quota) + " bytes") {}
};

// The account that the request a thread answers was let in for.
struct Admitted {
    std::uint64_t request = 0;
    std::string account;
};
thread_local Admitted admitted_;

class Server {
public:
    Server(Database& db, Accounts& accounts, std::int64_t quota) : db_(db), accounts_(accounts), quota_(quota) {}

    static constexpr std::size_t MaxBody = std::size_t{64} << 20;

    // Every request is checked before its body is read: the path, the credentials, then the body's announced size. A
    // refused request's body is never read, and its connection closes after the answer.
    void Route(Servers::GuardedServer& http) {
        Add(http, "/api/ListSlots", &Server::ListSlots);
        Add(http, "/api/GetSlot", &Server::GetSlot);
        Add(http, "/api/GetSlotData", &Server::GetSlotData);
        Add(http, "/api/UploadSlot", &Server::UploadSlot);
        Add(http, "/api/DeleteSlot", &Server::DeleteSlot);
        http.set_payload_max_length(MaxBody);
        http.set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
            return Admit(request, response) ? 100 : response.status;
        });
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            return Admit(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                            : httplib::Server::HandlerResponse::Handled;
        });
    }

private:
    using Handler = void (Server::*)(const std::string&, const httplib::Request&, httplib::Response&);

    bool Admit(const httplib::Request& request, httplib::Response& response) {
        if (admitted_.request == Servers::GuardedServer::RequestNumber())
            return true;
        const auto refuse = [&](int status, const std::string& why) {
            Fail(response, status, why);
            Servers::GuardedServer::CloseAfterAnswer();
            return false;
        };
        if (request.method != "POST" || !handlers_.contains(request.path))
            return refuse(404, "there is no such request");
        const Accounts::Result checked = accounts_.Check(request);
        if (checked.verdict == Accounts::Verdict::HeldBack) {
            response.set_header("Retry-After", std::to_string(checked.retryAfter));
            return refuse(429, "too many failed logins: try again in " + std::to_string(checked.retryAfter) + " s");
        }
        if (checked.verdict == Accounts::Verdict::Refused) {
            response.set_header("WWW-Authenticate", "Basic realm=\"slots\"");
            return refuse(401, "the account or its password is not known");
        }
        if (std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) > MaxBody)
            return refuse(413, "a request's body holds at most " + std::to_string(MaxBody >> 20) + " MiB");
        admitted_ = {Servers::GuardedServer::RequestNumber(), checked.name};
        return true;
    }

    void Add(httplib::Server& http, const char* path, Handler handler) {
        handlers_.insert(path);
        http.Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            if (admitted_.request != Servers::GuardedServer::RequestNumber())
                return Fail(response, 401, "the account or its password is not known");
            const std::string account = std::exchange(admitted_, Admitted{}).account;
            try {
                const std::lock_guard lock(db_.Mutex());
                (this->*handler)(account, request, response);
            } catch (const OverQuota& e) {
                std::fprintf(stderr, "mirrowen-slots: refused an upload of %s: %s\n",
                             Servers::GuardedServer::ForLog(account).c_str(), e.what());
                Fail(response, 507, e.what());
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
            auto held = db_.Prepare("SELECT COALESCE(SUM(LENGTH(bytes)), 0) FROM data WHERE account = ?");
            held.Text(account);
            held.Step();
            if (held.ColumnInt(0) > quota_)
                throw OverQuota(held.ColumnInt(0), quota_);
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
    std::int64_t quota_;
    std::set<std::string> handlers_;
};

} // namespace

PasswordCost PasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

struct SlotService::Parts {
    Parts(const std::string& file, std::int64_t quota, PasswordCost cost)
        : db(file), accounts(db, cost), server(db, accounts, quota), cost(cost) {}
    Database db;
    Accounts accounts;
    Server server;
    PasswordCost cost;
};

SlotService::SlotService(const std::string& dbFile, std::int64_t quotaBytes, PasswordCost cost) {
    if (sodium_init() < 0)
        throw std::runtime_error("the hashing library could not start");
    parts_ = std::make_unique<Parts>(dbFile, quotaBytes, cost);
}

SlotService::~SlotService() = default;

void SlotService::Route(Servers::GuardedServer& http) {
    parts_->server.Route(http);
}

void SlotService::AddUser(const std::string& name, const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), parts_->cost.operations, parts_->cost.memory) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    parts_->db.Transaction([&] {
        auto put = parts_->db.Prepare("INSERT INTO accounts (name, hash) VALUES (?, ?)"
                                      " ON CONFLICT (name) DO UPDATE SET hash = excluded.hash");
        put.Text(name).Text(hash);
        put.Step();
    });
}

} // namespace Mirrowen::Slots
