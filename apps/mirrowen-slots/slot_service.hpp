// The slot server's work: each account's save slots and their data in one SQLite file, and the answers to the game's
// slot requests.
//
// Every request is a POST with basic authentication. Passwords are stored only as salted, memory-hard hashes. Slot
// names and data keys are single plain file-name words, so that no client can reach outside what it names. An upload
// is one transaction: it is wholly there or not at all, whatever happens to the server meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "guarded_server.hpp"

namespace Mirrowen::Slots {

// The work and memory that hashing a password takes, and checking it against a hash made so.
struct PasswordCost {
    unsigned long long operations = 0;
    std::size_t memory = 0;
    // What the server stores: a tenth of a second and 64 MiB a check.
    static PasswordCost Interactive();
};

class SlotService {
public:
    // Opens (or makes) the database; an account's slots hold at most quotaBytes. Throws when it cannot.
    SlotService(const std::string& dbFile, std::int64_t quotaBytes, PasswordCost cost = PasswordCost::Interactive());
    ~SlotService();
    SlotService(const SlotService&) = delete;
    SlotService& operator=(const SlotService&) = delete;

    // Answers the slot requests that reach the server.
    void Route(Servers::GuardedServer& http);
    // Adds an account, or gives it a new password. Throws when it cannot.
    void AddUser(const std::string& name, const std::string& password);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace Mirrowen::Slots
