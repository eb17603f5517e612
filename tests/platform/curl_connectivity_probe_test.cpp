/*
 * Runs the probe against a real socket on the loopback address, with the test playing the server
 * by hand. The probe answers at once from what it knows, while its request goes on in the
 * background, so the tests ask repeatedly until the answer changes. Accepting a caller without
 * replying keeps a request open for as long as a test needs.
 */
#include "platform/network/curl_connectivity_probe.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/log.hpp"
#include "support/eventually.hpp"

namespace lw {
namespace {

/// A loopback server that serves only when the test tells it to.
struct ConnectivityProbeTest : testing::Test {
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at zero, so the system picks a free one, which is then read back for
        // the endpoint.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        ASSERT_EQ(::bind(server, generic, size) | ::listen(server, 8) | ::getsockname(server, generic, &size), 0);
        endpoint = fmt::format("http://127.0.0.1:{}/ping", ntohs(address.sin_port));
    }

    ~ConnectivityProbeTest() override { ::close(server); }

    bool HasCaller() const {
        // A timeout of zero makes this a look at the queue that never blocks.
        pollfd waiting{server, POLLIN};
        return ::poll(&waiting, 1, 0) > 0;
    }

    void ServeWith(std::string_view reply) {
        if (!HasCaller()) return;
        const int caller = ::accept(server, nullptr, nullptr);
        lastRequest.assign(1024, '\0');
        // The request is read before the socket is closed, because closing with unread data can
        // reset the connection and lose the reply.
        EXPECT_GT(::recv(caller, lastRequest.data(), lastRequest.size(), 0), 0);
        ::send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(caller);
    }

    int server = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string endpoint;
    std::string lastRequest;
    Log log;
    std::string logged;
    Subscription logging = log.written.Subscribe([this](LogLevel, std::string_view line) { logged = line; });
};

TEST_F(ConnectivityProbeTest, FollowsTheLastFinishedRequest) {
    CurlConnectivityProbe probe(endpoint, log);
    // Serves whoever is waiting and asks again, since it may take several rounds until a finished
    // request changes the answer.
    const auto comesToAnswer = [&](bool expected, std::string_view reply) {
        return Eventually([&] {
            ServeWith(reply);
            return probe.HasInternetConnection() == expected;
        });
    };
    // An empty reply closes the connection without a response, which counts as a failed request.
    EXPECT_TRUE(comesToAnswer(false, ""));
    EXPECT_EQ(logged, "No internet connection");
    EXPECT_TRUE(comesToAnswer(true, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
    EXPECT_THAT(lastRequest, testing::StartsWith("GET /ping "));
}

TEST_F(ConnectivityProbeTest, ASilentServerHoldsUpNoAnswerAndIsAskedOnce) {
    CurlConnectivityProbe probe(endpoint, log);
    // Until a first request has finished, the probe assumes that there is a connection.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(probe.HasInternetConnection());
    ASSERT_TRUE(Eventually([&] { return HasCaller(); }));
    const int caller = ::accept(server, nullptr, nullptr);
    EXPECT_TRUE(probe.HasInternetConnection());
    // The accepted request is still open, so asking again must not start a second one.
    EXPECT_FALSE(HasCaller());
    ::close(caller);
}

TEST_F(ConnectivityProbeTest, WithoutAnEndpointItNeverFindsFault) {
    CurlConnectivityProbe probe("", log);
    // The short pauses give a request in the background time to fail, if there were one.
    for (int i = 0; i < 20; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        EXPECT_TRUE(probe.HasInternetConnection());
}

}  // namespace
}  // namespace lw
