/*
 * Talks to the slot server by POST requests and presents its answers as cloud slots. Every request
 * goes through SendFrom, which turns failures into typed exceptions, so its callers handle only
 * good answers. Records are checked by ParseSlot, and names and keys by IsPlainSlotWord before
 * they are sent. The public asynchronous methods are thin: they pass shared_from_this() or copies
 * to coroutines, which keeps what a pending request needs alive, so both classes must be held by
 * shared_ptr. A WebSlot gathers changes in memory, and the server learns of them only when the
 * slot is saved.
 */
#include "features/slots/web_slots.hpp"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/reflect/json_depth.hpp"
#include "features/slots/save_slot.hpp"

namespace Mirrowen::Features {

namespace {

using Json = nlohmann::json;

// Takes everything by value, because the coroutine goes on after the caller's arguments are gone.
// The exception type matters to the synchronisation: NetworkException ends there as NoInternet,
// AuthenticationException as NotAuthenticated.
Engine::Task<WebResponse> SendFrom(std::shared_ptr<WebSlotController> controller, std::string path,
                                   std::string contentType, std::string body, Engine::CancellationToken cancel) {
    WebRequest request;
    request.url = controller->URL + path;
    request.method = "POST";
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.body = std::move(body);
    request.connectTimeout = controller->connectTimeout;
    request.stallTimeout = controller->stallTimeout;
    request.totalTimeout = controller->totalTimeout;
    // Redirects are not followed, so the slot's data and whatever the authorizer added go to the
    // configured URL alone.
    request.maxRedirects = 0;
    if (controller->Authorizer)
        controller->Authorizer->AddHeaderInfo(request);
    Engine::Task<WebResponse> sending = SendWebRequest(std::move(request), cancel);
    WebResponse response = co_await sending;
    // Tested before the answer, so that a request ended by its own cancellation is not taken for a
    // network failure.
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    if (!response.Answered())
        throw NetworkException(path + ": " + response.error);
    if (response.status == 401)
        throw AuthenticationException(path + ": the slot server refused the account");
    if (!response.Ok())
        throw WebException(response.status, path + ": the slot server answered " + std::to_string(response.status));
    co_return response;
}

Engine::Task<WebSlotController::SlotData> GetSlotFrom(std::shared_ptr<WebSlotController> controller, std::string name,
                                                      Engine::CancellationToken cancel) {
    if (!IsPlainSlotWord(name))
        throw BadSlotKey(name);
    MultipartForm form;
    form.Field("slot", name);
    Engine::Task<WebResponse> sending = SendFrom(controller, "/api/GetSlot", form.ContentType(), form.Body(), cancel);
    WebResponse response = co_await sending;
    WebSlotController::SlotData data = WebSlotController::ParseSlot(response.body);
    // Another slot's record accepted here would put a wrong tag and wrong keys under this name.
    if (data.SlotName != name)
        throw WebException(response.status, "/api/GetSlot: the slot server answered with the slot \"" + data.SlotName +
                                                "\" for the slot \"" + name + "\"");
    co_return data;
}

// Slots are loaded one after another, and each load asks for the record again and then for every
// key. Two slots of three keys cost 1 + 2 * (1 + 3) = 9 requests. One failure fails the whole
// list.
Engine::Task<CloudSlots> ListFrom(std::shared_ptr<WebSlotController> controller, Engine::CancellationToken cancel) {
    Engine::Task<WebResponse> sending =
        SendFrom(controller, "/api/ListSlots", "application/x-www-form-urlencoded", "", cancel);
    WebResponse response = co_await sending;
    std::vector<WebSlotController::SlotData> listed;
    try {
        // Nesting is bounded before anything reads or writes the answer again (writing recurses).
        if (Engine::JsonNesting(response.body) > Engine::MaxJsonDepth)
            throw std::runtime_error(std::string(Engine::JsonTooDeepText()));
        const Json j = Json::parse(response.body);
        if (!j.is_object() || !j.contains("Slots") || !j["Slots"].is_array())
            throw std::runtime_error("no list of slots");
        // Each entry is turned back into text so that it passes the same checks as a single
        // record.
        for (const Json& slot : j["Slots"])
            listed.push_back(WebSlotController::ParseSlot(slot.dump()));
    } catch (const BadSlotKey&) {
        throw;
    } catch (const std::exception& e) {
        throw WebException(response.status, std::string("/api/ListSlots: the answer is not a slot list: ") + e.what());
    }
    CloudSlots slots;
    // Loading stays outside the block above, so a network or account failure keeps its type and is
    // not reworded as a bad list.
    for (const auto& data : listed) {
        auto slot = std::make_shared<WebSlot>(controller, data);
        Engine::Task<> loading = slot->LoadDataAsync(cancel);
        co_await loading;
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        slots.push_back(std::move(slot));
    }
    co_return slots;
}

Engine::Task<std::shared_ptr<ICloudSaveSlot>> FindFrom(std::shared_ptr<WebSlotController> controller, std::string name,
                                                       Engine::CancellationToken cancel) {
    std::optional<WebSlotController::SlotData> data;
    try {
        Engine::Task<WebSlotController::SlotData> getting = GetSlotFrom(controller, name, cancel);
        data = co_await getting;
    } catch (const WebException& e) {
        // Only 404 means that the slot does not exist; it gives null, and the synchronisation then
        // creates the slot again. Any other status must not read as absence, or a passing server
        // error would lead to an upload over a slot that is still there.
        if (e.ResponseCode != 404) {
            Engine::LogWarning("{}", e.what());
            throw;
        }
    }
    if (!data)
        co_return nullptr;
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    auto slot = std::make_shared<WebSlot>(controller, *data);
    Engine::Task<> loading = slot->LoadDataAsync(cancel);
    co_await loading;
    co_return slot;
}

Engine::Task<std::shared_ptr<ICloudSaveSlot>> Ready(std::shared_ptr<ICloudSaveSlot> slot) {
    co_return slot;
}

// The answer's body is not read: SendFrom throws for a refusal, so a normal end means that the
// server accepted the deletion.
Engine::Task<> DeleteFrom(std::shared_ptr<WebSlotController> controller, std::string name) {
    if (!IsPlainSlotWord(name))
        throw BadSlotKey(name);
    MultipartForm form;
    form.Field("slot", name);
    Engine::Task<WebResponse> sending = SendFrom(controller, "/api/DeleteSlot", form.ContentType(), form.Body(), {});
    co_await sending;
}

} // namespace

// The boundary must not occur inside the data, so it is made of two random 64-bit numbers. It has
// at most 9 + 20 + 20 = 49 characters, within the 70 that multipart allows. The generator is
// seeded once for each thread.
MultipartForm::MultipartForm() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    boundary_ = "mirrowen-" + std::to_string(random()) + std::to_string(random());
}

// A quote would end the quoted name early and a line break would end the header line. The name a"b
// becomes a%22b; other characters pass unchanged.
std::string MultipartForm::Escape(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

// The value goes in as it is, held apart from the next part only by the boundary. Content type and
// body must therefore come from the same form.
MultipartForm& MultipartForm::Field(const std::string& name, const std::string& value) {
    body_ +=
        "--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + Escape(name) + "\"\r\n\r\n" + value + "\r\n";
    return *this;
}

MultipartForm& MultipartForm::File(const std::string& name, const std::string& fileName, const std::string& bytes) {
    body_ += "--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + Escape(name) + "\"; filename=\"" +
             Escape(fileName) + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n";
    return *this;
}

WebSlotController::SlotData WebSlotController::ParseSlot(const std::string& json) {
    SlotData data;
    // The status 200 records that the server did answer, so FindFrom does not mistake a malformed
    // record for a missing slot.
    if (Engine::JsonNesting(json) > Engine::MaxJsonDepth)
        throw WebException(200, std::string("the slot server's answer is refused: ") +
                                    std::string(Engine::JsonTooDeepText()));
    Json j;
    try {
        j = Json::parse(json);
    } catch (const std::exception& e) {
        throw WebException(200, std::string("the slot server's answer is not JSON: ") + e.what());
    }
    if (!j.is_object())
        throw WebException(200, "the slot server's answer is not a slot");
    // Every member is needed: a record without its tag or its keys would read as a changed slot that holds
    // nothing, and copying it would empty the slot.
    const auto member = [&j](const char* name, bool (Json::*is)() const noexcept) {
        const auto it = j.find(name);
        if (it == j.end() || !((*it).*is)())
            throw WebException(200,
                               std::string("the slot server's answer is not a whole slot: it has no \"") + name + "\"");
        return it;
    };
    data.SlotName = member("SlotName", &Json::is_string)->get<std::string>();
    data.ChangeTag = member("ChangeTag", &Json::is_string)->get<std::string>();
    data.ModificationDateBinary = member("ModificationDateBinary", &Json::is_number_integer)->get<std::int64_t>();
    {
        const auto it = member("Keys", &Json::is_array);
        for (const Json& key : *it) {
            // A key that is not a string is reported by its JSON text, because get<std::string>()
            // would throw on it.
            if (!key.is_string() || !IsPlainSlotWord(key.get<std::string>()))
                throw BadSlotKey(key.is_string() ? key.get<std::string>() : key.dump());
            data.Keys.push_back(key.get<std::string>());
        }
    }
    if (!IsPlainSlotWord(data.SlotName))
        throw BadSlotKey(data.SlotName);
    return data;
}

Engine::Task<WebResponse> WebSlotController::Send(std::string path, std::string contentType, std::string body,
                                                  Engine::CancellationToken cancel) {
    return SendFrom(shared_from_this(), std::move(path), std::move(contentType), std::move(body), cancel);
}

Engine::Task<CloudSlots> WebSlotController::GetSlotsAsync(Engine::CancellationToken cancel) {
    return ListFrom(shared_from_this(), cancel);
}

Engine::Task<std::shared_ptr<ICloudSaveSlot>> WebSlotController::CreateSlotAsync(std::string name,
                                                                                 Engine::CancellationToken) {
    // No request is made: the server first hears of the slot when SaveDataAsync uploads it, so a
    // creation that is never saved leaves nothing there.
    return Ready(std::make_shared<WebSlot>(shared_from_this(), std::move(name)));
}

Engine::Task<std::shared_ptr<ICloudSaveSlot>> WebSlotController::GetSlotAsync(std::string name,
                                                                              Engine::CancellationToken cancel) {
    return FindFrom(shared_from_this(), std::move(name), cancel);
}

Engine::Task<WebSlotController::SlotData> WebSlotController::GetSlot(std::string name,
                                                                     Engine::CancellationToken cancel) {
    return GetSlotFrom(shared_from_this(), std::move(name), cancel);
}

// Takes over the record only. The listed keys are not kept, and the data stays empty until
// LoadDataAsync fetches it.
WebSlot::WebSlot(std::shared_ptr<WebSlotController> controller, const WebSlotController::SlotData& data)
    : controller_(std::move(controller)),
      name_(data.SlotName),
      changeTag_(data.ChangeTag),
      modified_(SlotDate::FromBinary(data.ModificationDateBinary)) {}

WebSlot::WebSlot(std::shared_ptr<WebSlotController> controller, std::string name)
    : controller_(std::move(controller)), name_(std::move(name)), modified_(SlotDate::NowUtc()) {}

// Set and Delete keep a key in at most one of the two collections, so the last call wins and an
// upload never both sends and deletes it.
void WebSlot::Set(const std::string& key, std::string bytes) {
    data_[key] = std::move(bytes);
    deletions_.erase(key);
}

void WebSlot::Delete(const std::string& key) {
    data_.erase(key);
    // Noted even when the key was not held here, since the server may still have it.
    deletions_.insert(key);
}

Engine::Task<> WebSlot::LoadDataAsync(Engine::CancellationToken cancel) {
    return Load(shared_from_this(), cancel);
}

Engine::Task<> WebSlot::Load(std::shared_ptr<WebSlot> self, Engine::CancellationToken cancel) {
    Engine::Task<WebSlotController::SlotData> getting = GetSlotFrom(self->controller_, self->name_, cancel);
    const WebSlotController::SlotData data = co_await getting;
    // Cleared only once the record has arrived, so a failed first request leaves the data as it
    // was. A later failure leaves just the keys fetched so far; FindFrom and ListFrom then let the
    // exception through and hand out no slot.
    self->data_.clear();
    self->changeTag_ = data.ChangeTag;
    self->modified_ = SlotDate::FromBinary(data.ModificationDateBinary);
    for (const std::string& key : data.Keys) {
        MultipartForm form;
        form.Field("slot", self->name_).Field("key", key);
        Engine::Task<WebResponse> sending =
            SendFrom(self->controller_, "/api/GetSlotData", form.ContentType(), form.Body(), cancel);
        WebResponse bytes = co_await sending;
        self->data_[key] = std::move(bytes.body);
    }
}

Engine::Task<bool> WebSlot::SaveDataAsync() {
    return Save(shared_from_this());
}

// Sends every key held, not just the changed ones. With data under a and b and a deletion of c,
// the form has four parts: two files, the slot's name and one delete field. A bad key throws
// before anything is sent.
Engine::Task<bool> WebSlot::Save(std::shared_ptr<WebSlot> self) {
    if (!IsPlainSlotWord(self->name_))
        throw BadSlotKey(self->name_);
    MultipartForm form;
    for (const auto& [key, bytes] : self->data_) {
        if (!IsPlainSlotWord(key))
            throw BadSlotKey(key);
        form.File("datas", key, bytes);
    }
    form.Field("slot", self->name_);
    for (const std::string& key : self->deletions_) {
        if (!IsPlainSlotWord(key))
            throw BadSlotKey(key);
        form.Field("delete", key);
    }
    Engine::Task<WebResponse> sending =
        SendFrom(self->controller_, "/api/UploadSlot", form.ContentType(), form.Body(), {});
    WebResponse response = co_await sending;
    const WebSlotController::SlotData after = WebSlotController::ParseSlot(response.body);
    // The answer carries the record as it stands after the upload. With the old tag kept, the next
    // comparison would take this device's own upload for a change made elsewhere.
    self->changeTag_ = after.ChangeTag;
    self->modified_ = SlotDate::FromBinary(after.ModificationDateBinary);
    co_return true;
}

// Passes the controller and the name, not the slot itself, so the slot may go away while the
// request runs.
Engine::Task<> WebSlot::DeleteSelfAsync() {
    return DeleteFrom(controller_, name_);
}

} // namespace Mirrowen::Features
