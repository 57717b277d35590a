// The family's web host: serves one folder over HTTP on this machine's loopback address. The first line on standard
// output is the address it listens on ("http://127.0.0.1:47180"), so that whoever started it can read the port it
// picked. Only GET and HEAD of files inside the folder are answered (anything else is refused before its body is
// read, and a slow or crowding peer is bounded as docs/services.md says); a path that climbs out of it, names an
// absolute path or reaches outside through a link is not found.
#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "guarded_server.hpp"

namespace {

namespace fs = std::filesystem;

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

// The file a request path names below the root, or nothing when it is not a regular file inside it.
std::optional<fs::path> FileInside(const fs::path& root, const std::string& requestPath) {
    if (requestPath.empty() || requestPath.front() != '/' || requestPath.find('\0') != std::string::npos ||
        requestPath.find('\\') != std::string::npos)
        return std::nullopt;
    fs::path relative;
    std::size_t start = 1;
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
    const fs::path file = fs::canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(file, ec))
        return std::nullopt;
    // Links are followed only as far as they stay inside.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end())
        return std::nullopt;
    return file;
}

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
    auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
    if (!*in) {
        response.status = 403;
        return;
    }
    response.set_content_provider(static_cast<std::size_t>(size), ContentType(*file),
                                  [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      char buffer[16384];
                                      in->seekg(static_cast<std::streamoff>(offset));
                                      const std::size_t n = std::min(length, sizeof buffer);
                                      in->read(buffer, static_cast<std::streamsize>(n));
                                      const std::streamsize got = in->gcount();
                                      if (got <= 0)
                                          return false;
                                      return sink.write(buffer, static_cast<std::size_t>(got));
                                  });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Serves the family's web files from one folder on the loopback address"};
    std::string rootText;
    int port = 47180;
    app.add_option("--root", rootText, "The folder whose files are served")->required()->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "The port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    const fs::path root = fs::canonical(rootText, ec);
    if (ec) {
        std::fprintf(stderr, "mirrowen-web: cannot use %s: %s\n", rootText.c_str(), ec.message().c_str());
        return 1;
    }

    // Termination is heard by a thread of its own, which stops the server; the server's threads never see it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1); // the server's own end, below
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    // A request of anything but GET or HEAD is refused before its body is read, and its connection then closes.
    Mirrowen::Servers::GuardedServer server("mirrowen-web");
    server.set_payload_max_length(0);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
        response.set_content("only files are served here\n", "text/plain");
        Mirrowen::Servers::GuardedServer::CloseAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Get(R"(/.*)", [&root](const httplib::Request& request, httplib::Response& response) {
        Serve(root, request, response);
    });

    const int bound = server.BindLoopback(port);
    if (bound <= 0) {
        std::fprintf(stderr, "mirrowen-web: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("http://127.0.0.1:%d\n", bound);
    std::printf("Serving %s\n", root.c_str());
    std::fflush(stdout);

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    const bool served = server.listen_after_bind();
    // The server ended by itself: wake the waiting thread so that it ends too.
    pthread_kill(stopper.native_handle(), SIGUSR1);
    stopper.join();
    return served ? 0 : 1;
}
