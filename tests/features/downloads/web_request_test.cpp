// Requests as the game sends them, against loopback servers of the test's own and the real web host.
#include <gtest/gtest.h>

#include <filesystem>

#include "features/downloads/web_host_fixture.hpp"
#include "features/services/web_host.hpp"
#include "features/services/web_request.hpp"

namespace Mirrowen::Features {
namespace {

using Testing::LoopbackServer;
using Testing::Reply;

// Most tests here put loopback servers on ports of their own, send a request with
// SendWebRequestNow and check the response, its error text and, for credentials, the requests the
// servers recorded. Always gives a server one fixed reply whatever it is asked. A redirect needs
// two servers, and the target is built first because its port goes into the other's Location
// header. The servers run on their own threads, so the sending call can wait on the test's thread.
// The last two tests cover the kept host address and the real host program over a scratch folder.
LoopbackServer::Answer Always(std::string reply) {
    return [reply](const std::string&) { return reply; };
}

TEST(WebRequest, RedirectsAreFollowedOnlyToHttpAndHttps) {
    LoopbackServer target(Always(Reply(200, "here")), false);
    LoopbackServer toHttp(Always(Reply(302, "", "Location: " + target.Address() + "/x\r\n")), false);
    const WebResponse followed = SendWebRequestNow({.url = toHttp.Address() + "/start"});
    EXPECT_TRUE(followed.Ok()) << followed.error;
    EXPECT_EQ(followed.body, "here");
    // The response carries the address the answer finally came from, not the one first asked.
    EXPECT_EQ(followed.url, target.Address() + "/x");

    for (const std::string location : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        LoopbackServer away(Always(Reply(301, "", "Location: " + location + "\r\n")), false);
        const WebResponse refused = SendWebRequestNow({.url = away.Address() + "/start"});
        EXPECT_FALSE(refused.Ok()) << location;
        EXPECT_EQ(refused.error, "a redirect pointed to an address that is not http or https");
    }
    // These fail on the address alone: two other schemes, no scheme at all, and an http address
    // with an empty host.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/", "127.0.0.1/x", "http:///x"})
        EXPECT_EQ(SendWebRequestNow({.url = url}).error, "only http and https addresses are fetched") << url;
}

TEST(WebRequest, CredentialsGoOnlyToHttpsOrThisMachineAndNeverOverARedirect) {
    const WebCredentials secret{"family", "s3cret"};
    // Names ending in .invalid are reserved and do not resolve, so the exact error text shows that
    // plain http was refused before any lookup could fail.
    const WebResponse plain = SendWebRequestNow({.url = "http://host.invalid/x", .basicAuth = secret});
    EXPECT_EQ(plain.error, "credentials go only over https or to this machine");

    LoopbackServer next(Always(Reply(200, "ok")), false);
    LoopbackServer first(Always(Reply(302, "", "Location: " + next.Address() + "/y\r\n")), false);
    const WebResponse r = SendWebRequestNow({.url = first.Address() + "/x", .basicAuth = secret});
    EXPECT_TRUE(r.Ok()) << r.error;
    // The server records a request before it replies, so both lists are filled once the response
    // is here. The exact size also keeps the [0] below in range.
    ASSERT_EQ(first.Requests().size(), 1u);
    ASSERT_EQ(next.Requests().size(), 1u);
    EXPECT_NE(first.Requests()[0].find("Authorization: Basic"), std::string::npos);
    // The second server is on this machine too, where credentials are allowed, so it is the
    // redirect that dropped them.
    EXPECT_EQ(next.Requests()[0].find("Authorization"), std::string::npos);
}

TEST(WebRequest, AStallEndsAsAFailureAfterTheStallTime) {
    // An empty reply is not sent at all and the connection is held open: the host takes the
    // request and stays silent.
    LoopbackServer silent(Always(""), true);
    // Content-Length announces 5000 bytes, but only the first 2000 characters of head and body
    // together go out, so the rest is waited for in vain.
    LoopbackServer halfWay(Always(Reply(200, std::string(5000, 'x')).substr(0, 2000)), true);
    for (LoopbackServer* server : {&silent, &halfWay}) {
        const auto started = std::chrono::steady_clock::now();
        const WebResponse r =
            SendWebRequestNow({.url = server->Address(), .stallTimeout = std::chrono::milliseconds(500)});
        const auto took = std::chrono::steady_clock::now() - started;
        // This holds for the half reply too: a status line and part of a body do not make an
        // answer.
        EXPECT_FALSE(r.Answered());
        EXPECT_EQ(r.error, "no answer in time (the host stalled)");
        EXPECT_LT(took, std::chrono::milliseconds(2500));
    }
}

// However its bytes come, an answer has limits in all: a host that drips a byte at a time (never silent for the stall
// time) ends at the total time, and a body that never ends, or announces more than the request allows, ends at the
// length limit, whether it is kept or handed to a receiver.
TEST(WebRequest, ADrippingOrEndlessAnswerEndsAtItsTotalTimeOrItsLength) {
    using namespace std::chrono_literals;
    // At one byte each 200 ms the announced 1000 bytes would take 200 seconds. Each gap stays
    // below the stall time of 1000 ms, so it is the total time of 1500 ms that ends the request.
    Testing::StreamingServer drips("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "x", 200ms);
    const auto started = std::chrono::steady_clock::now();
    const WebResponse dripped =
        SendWebRequestNow({.url = drips.Address(), .stallTimeout = 1000ms, .totalTimeout = 1500ms});
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(dripped.error, "no answer in time (the request took too long in all)");
    EXPECT_GT(took, 1400ms);
    EXPECT_LT(took, 3000ms);

    // Without a Content-Length only counting can find the excess: 16 chunks of 65536 bytes make
    // exactly the 1 MiB allowed, and the next goes over.
    Testing::StreamingServer endless("HTTP/1.1 200 OK\r\n\r\n", std::string(64 << 10, 'x'), 0ms);
    // The whole reply is passed as the head, so its Content-Length already states three times the
    // limit.
    Testing::StreamingServer announced(Reply(200, std::string(3 << 20, 'x')), "", 1000ms);
    for (const Testing::StreamingServer* server : {&endless, &announced}) {
        for (const bool streamed : {false, true}) {
            std::size_t got = 0;
            WebRequest request{.url = server->Address(), .maxBytes = std::size_t{1} << 20};
            if (streamed)
                request.receive = [&got](std::string_view chunk) {
                    got += chunk.size();
                    return true;
                };
            const WebResponse r = SendWebRequestNow(request);
            EXPECT_EQ(r.error, "the answer is longer than the request allows") << streamed;
            // A kept body leaves this at 0; a receiver must not be handed a byte past the limit.
            EXPECT_LE(got, std::size_t{1} << 20);
        }
    }
}

TEST(WebRequest, AReceiverTakesOnlyTheBodyOfASuccessAndCanRefuseIt) {
    LoopbackServer moved(Always(Reply(302, "moved body", "Location: /there\r\n")), false);
    LoopbackServer ok(Always(Reply(200, "whole body")), false);
    std::string got;
    WebRequest request{.url = ok.Address()};
    request.receive = [&got](std::string_view chunk) {
        got += chunk;
        return true;
    };
    EXPECT_TRUE(SendWebRequestNow(request).Ok());
    EXPECT_EQ(got, "whole body");

    LoopbackServer missing(Always(Reply(404, "not here")), false);
    got.clear();
    request.url = missing.Address();
    // The request still carries the receiver, so the empty text below shows that an error's body
    // goes into the response instead.
    const WebResponse notFound = SendWebRequestNow(request);
    EXPECT_EQ(notFound.status, 404);
    EXPECT_EQ(notFound.body, "not here");
    EXPECT_EQ(got, "");

    request.url = ok.Address();
    // An exception in the receiver does not reach the caller; it comes back as the response's
    // error.
    request.receive = [](std::string_view) -> bool { throw std::runtime_error("disk full"); };
    EXPECT_EQ(SendWebRequestNow(request).error, "the answer could not be kept");
}

TEST(WebHostAddress, OnlyAnHttpOrHttpsAddressIsTaken) {
    // The address is shared by the whole program, so the old one is put back at the end.
    const std::string before = WebHostAddress();
    SetWebHostAddress("https://files.example/family/");
    EXPECT_EQ(WebHostAddress(), "https://files.example/family");
    SetWebHostAddress("file:///etc");
    // A refused address leaves the last accepted one standing.
    EXPECT_EQ(WebHostAddress(), "https://files.example/family");
    SetWebHostAddress(before);
}

// The family's web host, as a program.
TEST(WebHost, ServesItsFolderAndNothingOutsideIt) {
    Mirrowen::Testing::ScratchFolder scratch("mw-web-host");
    Testing::WriteFile(scratch / "site/sub/a.json", "{\"a\": 1}");
    Testing::WriteFile(scratch / "secret.txt", "secret");
    // A relative link is resolved from the folder it lies in: this one leads out of site, the next
    // stays within it.
    std::filesystem::create_symlink("../secret.txt", scratch / "site/out");
    std::filesystem::create_symlink("sub/a.json", scratch / "site/in");
    Testing::WebHostProcess host(scratch / "site");
    host.Start();
    ASSERT_FALSE(host.Address().empty());

    const WebResponse a = SendWebRequestNow({.url = host.Address() + "/sub/a.json"});
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "{\"a\": 1}");
    EXPECT_EQ(a.Header("content-type"), "application/json");
    EXPECT_EQ(SendWebRequestNow({.url = host.Address() + "/in"}).status, 200); // a link that stays inside
    EXPECT_EQ(SendWebRequestNow({.url = host.Address() + "/sub/a.json", .method = "HEAD"}).status, 200);

    // The list mixes a link outwards, plain and percent-encoded dots (%2e is a dot), doubled
    // slashes, folders and a missing file. All get the same 404, so the status does not tell them
    // apart.
    for (const std::string path :
         {"/out", "/sub/../../secret.txt", "/%2e%2e/secret.txt", "/sub/%2e%2e/%2e%2e/secret.txt", "//etc/hostname",
          "/sub", "/", "/missing.json", "/sub//a.json"}) {
        const WebResponse r = SendWebRequestNow({.url = host.Address() + path});
        EXPECT_EQ(r.status, 404) << path;
        EXPECT_EQ(r.body.find("secret"), std::string::npos) << path;
    }
}

} // namespace
} // namespace Mirrowen::Features
