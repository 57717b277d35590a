// The cloud as the save slots see it: a cloud slot (a snapshot of one slot on the slot server, with changes staged
// until its upload) and a cloud slot controller (lists, creates and fetches them), whatever server stands behind.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/task.hpp"
#include "features/slots/slot_date.hpp"

namespace Mirrowen::Features {

// A slot's data: key to the bytes stored under it.
using SlotData = std::map<std::string, std::string>;

// The server could not be reached (no connection, no answer in time).
class NetworkException : public std::runtime_error {
public:
    explicit NetworkException(const std::string& why) : std::runtime_error(why) {}
};

// The server refused the account or its password.
class AuthenticationException : public std::runtime_error {
public:
    explicit AuthenticationException(const std::string& why) : std::runtime_error(why) {}
};

class ICloudSaveSlot {
public:
    virtual ~ICloudSaveSlot() = default;
    virtual const std::string& SlotName() const = 0;
    virtual SlotDate ModificationDate() const = 0;
    virtual const SlotData& Data() const = 0;
    virtual const std::string& ChangeTag() const = 0;
    // Uploads the staged data; true when done.
    virtual Engine::Task<bool> SaveDataAsync() = 0;
    virtual void Set(const std::string& key, std::string bytes) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual Engine::Task<> DeleteSelfAsync() = 0;
};

using CloudSlots = std::vector<std::shared_ptr<ICloudSaveSlot>>;

class ICloudSlotController {
public:
    virtual ~ICloudSlotController() = default;
    // Every slot of the account, each with its data loaded, in the server's order.
    virtual Engine::Task<CloudSlots> GetSlotsAsync(Engine::CancellationToken cancel) = 0;
    // A new, empty slot that exists only here until its first upload.
    virtual Engine::Task<std::shared_ptr<ICloudSaveSlot>> CreateSlotAsync(std::string name,
                                                                          Engine::CancellationToken cancel) = 0;
    // The slot with its data loaded, or null when the server has no slot of that name.
    virtual Engine::Task<std::shared_ptr<ICloudSaveSlot>> GetSlotAsync(std::string name,
                                                                       Engine::CancellationToken cancel) = 0;
};

} // namespace Mirrowen::Features
