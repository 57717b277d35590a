// Requests to the family's web hosts.
//
// A request runs on a worker through libcurl and its task finishes on the main thread. Only http and https are
// fetched, redirects included, and each redirect is checked again. Credentials go only over https or to the loopback
// address, are never carried over a redirect and never logged. Every request has a connect time-out, a stall
// time-out (no byte for that long) and a total time-out (however the bytes trickle in); each ends it as a failure, as
// a refused connection does, so neither a silent server nor one that drips its answer holds a caller for long. When
// the program closes (Engine::BeginClosing) every transfer in flight is aborted, so that no exit waits on a host.
//
//   WebResponse r = co_await SendWebRequest({.url = base + "/FileConfig.json"}, cancel);
//   if (!r.Ok()) { ... r.error says why ... }
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/task.hpp"

namespace Mirrowen::Features {

struct WebCredentials {
    std::string user;
    std::string password;
};

struct WebRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // sent as it stands with POST and PUT
    // Basic authentication; refused (the request fails unsent) unless the address is https or loopback.
    std::optional<WebCredentials> basicAuth;
    std::chrono::milliseconds connectTimeout{4000};
    std::chrono::milliseconds stallTimeout{8000};
    std::chrono::milliseconds totalTimeout{30000}; // from the start to the last byte, connecting and redirects included
    std::size_t maxBytes = std::size_t{256} << 20; // a longer answer fails, kept or received
    // When set, the body of a 2xx answer goes here as it arrives, on the worker, instead of into the response;
    // returning false or throwing ends the request as a failure.
    std::function<bool(std::string_view chunk)> receive;
    int maxRedirects = 5;
};

struct WebResponse {
    int status = 0; // 0 when no answer came
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string url;                                          // where the answer came from, after redirects
    std::string error;                                        // why no answer came; empty when one did

    bool Answered() const { return error.empty(); }
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    std::optional<std::string_view> Header(std::string_view lowerCaseName) const;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(std::string_view url);
// True when the address names this machine (localhost, 127.0.0.0/8, ::1).
bool IsLoopbackAddress(std::string_view url);

// Sends on a worker; the task finishes on the main thread. Cancelling drops the answer (the worker ends by its own
// time-outs, or at once when the program closes).
Engine::Task<WebResponse> SendWebRequest(WebRequest request, Engine::CancellationToken cancel = {});
// Sends on the calling thread and blocks until an answer or a time-out: for workers and tools.
WebResponse SendWebRequestNow(const WebRequest& request);

} // namespace Mirrowen::Features
