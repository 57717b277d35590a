#include "features/services/web_request.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>

#include "engine/time/closing.hpp"

namespace Mirrowen::Features {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct Parts {
    std::string scheme;
    std::string host;
};

// Splits "scheme://[user@]host[:port]/..." far enough to judge it; empty parts when it is not of that form.
Parts SplitAddress(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    Parts p{Lower(url.substr(0, colon)), {}};
    std::string_view rest = url.substr(colon + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        p.host = close == std::string_view::npos ? std::string() : Lower(rest.substr(1, close - 1));
    } else {
        p.host = Lower(rest.substr(0, rest.find(':')));
    }
    return p;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Collected {
    CURL* curl = nullptr;
    const std::function<bool(std::string_view)>* receive = nullptr;
    bool refused = false; // the receiver said no, or threw
    // The stall watch: when a byte last came, and how many had come by then.
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
    curl_off_t received = 0;
    std::chrono::milliseconds stallTimeout{0};
    bool stalled = false;
    std::chrono::steady_clock::time_point deadline;
    bool overTime = false;
    bool closing = false;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t limit = 0;
    std::size_t bodyBytes = 0; // kept or received
    bool tooLong = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& c = *static_cast<Collected*>(user);
    const std::size_t n = size * count;
    if (c.bodyBytes + n > c.limit) {
        c.tooLong = true;
        return 0; // ends the transfer with a write error
    }
    c.bodyBytes += n;
    if (c.receive && *c.receive) {
        long status = 0;
        curl_easy_getinfo(c.curl, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200 && status < 300) {
            try {
                if ((*c.receive)(std::string_view(data, n)))
                    return n;
            } catch (...) {}
            c.refused = true;
            return 0;
        }
    }
    c.body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& c = *static_cast<Collected*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        c.headers.clear(); // a new answer (after a redirect or a 100 Continue)
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
            value.remove_prefix(1);
        }
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
            value.remove_suffix(1);
        }
        c.headers.emplace_back(Lower(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

// Ends the transfer once no byte came for the stall time, whatever came before (an average over a window, as the
// library's own low-speed limit keeps, would let a stall after a burst run on for seconds).
int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto& c = *static_cast<Collected*>(user);
    const auto now = std::chrono::steady_clock::now();
    // The library calls this at least about once a second, however silent the host, so a closing program and the
    // total time are both noticed within a second.
    if (Engine::IsClosing()) {
        c.closing = true;
        return 1;
    }
    if (now >= c.deadline) {
        c.overTime = true;
        return 1;
    }
    if (downloaded + uploaded != c.received) {
        c.received = downloaded + uploaded;
        c.lastByte = now;
        return 0;
    }
    if (now - c.lastByte >= c.stallTimeout) {
        c.stalled = true;
        return 1;
    }
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// One hop, no redirect followed: the caller checks where a redirect points before it goes there.
WebResponse SendOne(const WebRequest& request, const std::string& url, bool withCredentials,
                    std::chrono::steady_clock::time_point deadline) {
    WebResponse response;
    response.url = url;
    if (Engine::IsClosing()) {
        response.error = "the game is closing";
        return response;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        response.error = "no answer in time (the request took too long in all)";
        return response;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the web library could not start a request";
        return response;
    }
    CURL* h = curl.get();
    Collected collected{.curl = h, .receive = &request.receive, .deadline = deadline, .limit = request.maxBytes};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    // The library's own total limit behind the watch below: it also bounds the steps that call no progress.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()) + 2000);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    collected.stallTimeout = request.stallTimeout;
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &collected);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &collected);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Mirrowen");

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        if (name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
            response.error = "a request header holds a line break or a colon in its name";
            return response;
        }
        const std::string line = name + ": " + value;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    if (headers) {
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    }
    if (request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method == "PUT") {
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "PUT");
        }
    } else if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (withCredentials && request.basicAuth) {
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(h, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
    }

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OPERATION_TIMEDOUT && std::chrono::steady_clock::now() >= deadline)
        collected.overTime = true;
    if (code != CURLE_OK) {
        response.error =
            collected.closing    ? "the game is closing"
            : collected.stalled  ? "no answer in time (the host stalled)"
            : collected.overTime ? "no answer in time (the request took too long in all)"
            : collected.refused  ? "the answer could not be kept"
            : collected.tooLong || code == CURLE_FILESIZE_EXCEEDED ? "the answer is longer than the request allows"
            : code == CURLE_OPERATION_TIMEDOUT ? std::string("no answer in time (") + curl_easy_strerror(code) + ")"
                                               : curl_easy_strerror(code);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(collected.body);
    response.headers = std::move(collected.headers);
    return response;
}

// Resolves a Location header against the address it came from.
std::string Resolve(const std::string& base, std::string_view location) {
    if (location.find("://") != std::string_view::npos) {
        return std::string(location);
    }
    const std::size_t schemeEnd = base.find("://");
    const std::size_t hostEnd = base.find_first_of("/?#", schemeEnd + 3);
    const std::string origin = base.substr(0, hostEnd);
    if (location.starts_with("//")) {
        return base.substr(0, schemeEnd + 1) + std::string(location);
    }
    if (location.starts_with('/')) {
        return origin + std::string(location);
    }
    std::string path = hostEnd == std::string::npos ? "/" : base.substr(hostEnd);
    path = path.substr(0, path.find_first_of("?#"));
    path = path.substr(0, path.rfind('/') + 1);
    return origin + path + std::string(location);
}

} // namespace

std::optional<std::string_view> WebResponse::Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view url) {
    const Parts p = SplitAddress(url);
    return (p.scheme == "http" || p.scheme == "https") && !p.host.empty() &&
           url.find_first_of(" \r\n\t") == std::string_view::npos;
}

bool IsLoopbackAddress(std::string_view url) {
    const std::string host = SplitAddress(url).host;
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

WebResponse SendWebRequestNow(const WebRequest& request) {
    InitialiseCurlOnce();
    const auto deadline = std::chrono::steady_clock::now() + request.totalTimeout;
    std::string url = request.url;
    for (int hop = 0;; ++hop) {
        if (!IsWebAddress(url)) {
            WebResponse refused;
            refused.url = url;
            refused.error = hop == 0 ? "only http and https addresses are fetched"
                                     : "a redirect pointed to an address that is not http or https";
            return refused;
        }
        const bool credentials = hop == 0 && request.basicAuth.has_value();
        if (credentials && SplitAddress(url).scheme != "https" && !IsLoopbackAddress(url)) {
            WebResponse refused;
            refused.url = url;
            refused.error = "credentials go only over https or to this machine";
            return refused;
        }
        WebResponse response = SendOne(request, url, credentials, deadline);
        const bool redirect = response.Answered() && response.status >= 300 && response.status < 400 &&
                              response.status != 304 && response.Header("location");
        if (!redirect) {
            return response;
        }
        if (hop >= request.maxRedirects) {
            response.error = "too many redirects";
            return response;
        }
        url = Resolve(url, *response.Header("location"));
    }
}

Engine::Task<WebResponse> SendWebRequest(WebRequest request, Engine::CancellationToken cancel) {
    // The library starts on the main thread: the state it leaves on the starting thread then goes with the program,
    // not with a worker that outlives the leak check.
    InitialiseCurlOnce();
    if (cancel.IsCancelled()) {
        throw Engine::TaskCancelled();
    }
    // Made apart from the wait: gcc 12 destroys a closure made inside an awaiting expression once too often, and
    // copies one made there bitwise into the frame.
    auto work = [request = std::move(request)] { return SendWebRequestNow(request); };
    Engine::Task<WebResponse> job = Engine::RunOnWorker(std::move(work));
    WebResponse response = co_await job;
    if (cancel.IsCancelled()) {
        throw Engine::TaskCancelled();
    }
    co_return response;
}

} // namespace Mirrowen::Features
