/*
 * Maps request paths to regular files below one root folder and streams their bytes in pieces.
 * ServeFiles installs two handlers: the first answers any method but GET and HEAD itself, the
 * second hands the rest to Serve. Serve lets FileInside decide whether the path names a file at
 * all, and then leaves behind a provider that reads the open stream once the handler has returned.
 */
#include "web_files.hpp"

#include <algorithm>
#include <fstream>
#include <memory>

namespace Mirrowen::Web {

namespace {

namespace fs = std::filesystem;

// The match is exact and case-sensitive: "a.png" is image/png, while "a.PNG" falls through to the
// plain byte type at the end.
const char* ContentType(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json")
        return "application/json";
    if (ext == ".png")
        return "image/png";
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    if (ext == ".webp")
        return "image/webp";
    if (ext == ".mp4")
        return "video/mp4";
    if (ext == ".webm")
        return "video/webm";
    if (ext == ".txt")
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

} // namespace

std::optional<fs::path> FileInside(const fs::path& root, const std::string& requestPath) {
    if (requestPath.empty() || requestPath.front() != '/' || requestPath.find('\0') != std::string::npos ||
        requestPath.find('\\') != std::string::npos)
        return std::nullopt;
    fs::path relative;
    std::size_t start = 1;
    // With <= a trailing slash still yields one last, empty part and is refused: "/a.png/" has
    // size 7, and start reaches 7 after "a.png". "/" is refused the same way, with start 1 and
    // size 1.
    while (start <= requestPath.size()) {
        std::size_t slash = requestPath.find('/', start);
        if (slash == std::string::npos)
            slash = requestPath.size();
        const std::string part = requestPath.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        relative /= part;
        start = slash + 1;
    }
    std::error_code ec;
    // Resolves every link and fails when nothing is there, so the check below compares real
    // locations.
    const fs::path file = fs::canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(file, ec))
        return std::nullopt;
    // Links are followed only as far as they stay inside.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // The comparison goes by whole path components, not characters: for root /srv/web the file
    // /srv/web2/a differs at "web2", though its text begins with the root's. A root that is not
    // canonical could fail to match its own files.
    if (rootEnd != root.end())
        return std::nullopt;
    return file;
}

namespace {

void Serve(const fs::path& root, const httplib::Request& request, httplib::Response& response) {
    const std::optional<fs::path> file = FileInside(root, request.path);
    if (!file) {
        response.status = 404;
        response.set_content("not found\n", "text/plain");
        return;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec) {
        response.status = 404;
        return;
    }
    // Shared, because the provider below holds the stream and is copied and called after this
    // function has returned; the last copy closes the file.
    auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
    if (!*in) {
        response.status = 403;
        return;
    }
    response.set_content_provider(static_cast<std::size_t>(size), ContentType(*file),
                                  [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // Each call sends at most 16 KiB and the server calls again
                                      // with a later offset: 40000 bytes go out as 16384, 16384
                                      // and 7232. The seek is needed because a range request may
                                      // begin anywhere.
                                      char buffer[16384];
                                      in->seekg(static_cast<std::streamoff>(offset));
                                      const std::size_t n = std::min(length, sizeof buffer);
                                      in->read(buffer, static_cast<std::streamsize>(n));
                                      const std::streamsize got = in->gcount();
                                      // The size was promised before the reading began; if the
                                      // file has shrunk since, returning false ends the transfer
                                      // instead of asking forever for bytes that are gone.
                                      if (got <= 0)
                                          return false;
                                      return sink.write(buffer, static_cast<std::size_t>(got));
                                  });
}

} // namespace

void ServeFiles(Servers::GuardedServer& server, fs::path root) {
    // A request of anything but GET or HEAD is refused before its body is read, and its connection then closes.
    server.set_payload_max_length(0);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
        response.set_content("only files are served here\n", "text/plain");
        Servers::GuardedServer::CloseAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
    });
    // HEAD requests are routed to the GET handlers too. The root is captured by value, since the
    // handler outlives this call.
    server.Get(R"(/.*)", [root](const httplib::Request& request, httplib::Response& response) {
        Serve(root, request, response);
    });
}

} // namespace Mirrowen::Web
