// The cloud slots of the family's slot server, reached by POST requests with basic authentication:
//
//   /api/ListSlots    (no fields)                          -> {"Slots": [slot, ...]}
//   /api/GetSlot      slot                                 -> slot: {"SlotName", "ChangeTag",
//                                                              "ModificationDateBinary", "Keys"}, 404 when unknown
//   /api/GetSlotData  slot, key                            -> the bytes
//   /api/UploadSlot   "datas" files (name = key), slot, "delete" keys -> the slot after the upload
//   /api/DeleteSlot   slot
//
// A request that no answer comes to (refused, or silent past its time-outs) fails as a NetworkException, a refused
// account as an AuthenticationException, and every other failure, an answer that is not what was asked for
// included, as a WebException with the status. Keys that are not plain words are refused in both directions.
#pragma once

#include <chrono>
#include <set>

#include "features/services/web_request.hpp"
#include "features/slots/cloud_slot.hpp"

namespace Mirrowen::Features {

class IWWWAuthorizer {
public:
    virtual ~IWWWAuthorizer() = default;
    virtual void AddHeaderInfo(WebRequest& request) const = 0;
};

// Basic authentication. The request machinery sends it only over https or to this machine, never over a redirect
// and never into a log line.
class BasicAuthorizer : public IWWWAuthorizer {
public:
    BasicAuthorizer(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {}
    void AddHeaderInfo(WebRequest& request) const override { request.basicAuth = WebCredentials{user_, password_}; }

private:
    std::string user_, password_;
};

class WebException : public std::runtime_error {
public:
    WebException(std::int64_t code, const std::string& why) : std::runtime_error(why), ResponseCode(code) {}
    std::int64_t ResponseCode;
};

// A multipart form body; names are escaped so that no quote or line break reaches a part's header.
class MultipartForm {
public:
    MultipartForm();
    MultipartForm& Field(const std::string& name, const std::string& value);
    MultipartForm& File(const std::string& name, const std::string& fileName, const std::string& bytes);
    std::string ContentType() const { return "multipart/form-data; boundary=" + boundary_; }
    std::string Body() const { return body_ + "--" + boundary_ + "--\r\n"; }
    static std::string Escape(const std::string& name);

private:
    std::string boundary_, body_;
};

class WebSlotController : public ICloudSlotController, public std::enable_shared_from_this<WebSlotController> {
public:
    struct SlotData {
        std::string SlotName;
        std::string ChangeTag;
        std::int64_t ModificationDateBinary = 0;
        std::vector<std::string> Keys;
    };

    WebSlotController(std::string url, std::shared_ptr<IWWWAuthorizer> authorizer)
        : URL(std::move(url)), Authorizer(std::move(authorizer)) {}

    std::string URL;
    std::shared_ptr<IWWWAuthorizer> Authorizer;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds stallTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000}; // however the answer trickles in

    Engine::Task<CloudSlots> GetSlotsAsync(Engine::CancellationToken cancel) override;
    Engine::Task<std::shared_ptr<ICloudSaveSlot>> CreateSlotAsync(std::string name,
                                                                  Engine::CancellationToken cancel) override;
    Engine::Task<std::shared_ptr<ICloudSaveSlot>> GetSlotAsync(std::string name,
                                                               Engine::CancellationToken cancel) override;
    Engine::Task<SlotData> GetSlot(std::string name, Engine::CancellationToken cancel);

    // One POST to URL + path; fails as the header says.
    Engine::Task<WebResponse> Send(std::string path, std::string contentType, std::string body,
                                   Engine::CancellationToken cancel);
    // The slot record of an answer; a record that is not one, or that names a key that is not a plain word, throws.
    static SlotData ParseSlot(const std::string& json);
};

class WebSlot : public ICloudSaveSlot, public std::enable_shared_from_this<WebSlot> {
public:
    WebSlot(std::shared_ptr<WebSlotController> controller, const WebSlotController::SlotData& data);
    WebSlot(std::shared_ptr<WebSlotController> controller, std::string name);

    const std::string& SlotName() const override { return name_; }
    SlotDate ModificationDate() const override { return modified_; }
    const Features::SlotData& Data() const override { return data_; }
    const std::string& ChangeTag() const override { return changeTag_; }
    Engine::Task<bool> SaveDataAsync() override;
    void Set(const std::string& key, std::string bytes) override;
    void Delete(const std::string& key) override;
    Engine::Task<> DeleteSelfAsync() override;

    Engine::Task<> LoadDataAsync(Engine::CancellationToken cancel);
    const std::set<std::string>& PendingDeletions() const { return deletions_; }

private:
    static Engine::Task<> Load(std::shared_ptr<WebSlot> self, Engine::CancellationToken cancel);
    static Engine::Task<bool> Save(std::shared_ptr<WebSlot> self);

    std::shared_ptr<WebSlotController> controller_;
    std::string name_, changeTag_;
    SlotDate modified_;
    Features::SlotData data_;
    std::set<std::string> deletions_;
};

} // namespace Mirrowen::Features
