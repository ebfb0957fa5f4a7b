/*
 * Drives bundle, asset and web requests to their end, and checks that the work queue loses no task
 * when it is shut down. A pending request turns done when WorkQueue::Deliver runs, so the tests
 * call that by hand: once a frame for a routine, and in a polling loop for a download. The web
 * tests ask a server on this machine, or files that a TestApp wrote, and then compare the bytes or
 * the reason for the failure. The scene and the queue are reached through static calls.
 */
#include "platform/assets/AppPaths.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ByteAsset.h"
#include "platform/assets/requests/LoadRequest.h"
#include "platform/assets/requests/WebRequest.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {
namespace {

using namespace std::chrono_literals;

struct BundleReader : Component {
    // The zip is taken by value, so the coroutine's own frame holds it and no wait can outlast the
    // caller's temporary.
    Routine Read(std::string zip) {
        const auto opening = RequestBundle(std::move(zip), "pack");
        co_await opening->Done();
        const auto loading = RequestAsset(opening->Result(), "X", typeid(ByteAsset));
        co_await loading->Done();
        asset = loading->Result();
    }

    std::shared_ptr<Asset> asset;
};

VESK_COMPONENT(BundleReader, Component);

// Counts the tasks that have been let go of, whether they ran or were dropped.
struct Ticket {
    explicit Ticket(std::atomic<int>& released) : released(released) {}
    // Deleting the move also rules out copies, so each ticket is destroyed, and counted, exactly
    // once.
    Ticket(Ticket&&) = delete;
    ~Ticket() { ++released; }

    std::atomic<int>& released;
};

std::shared_ptr<WebRequest> Fetch(std::string_view url, const DownloadLimits& limits = {}) {
    const auto request = WebRequest::Get(url, limits);
    // Ends only when the request does. Deliver has to be called in the loop, as this thread is the
    // one that hands finished work over.
    while (!request->IsDone()) {
        std::this_thread::sleep_for(1ms);
        WorkQueue::Deliver();
    }
    return request;
}

TEST(LoadRequestTest, RoutinesWaitForRequests) {
    auto& reader = SceneObject::Create("Reader").Add<BundleReader>();
    reader.StartRoutine(reader.Read(MakeZip({{"X.txt", "x"}})));
    // One frame for each co_await in Read: the first pass opens the bundle and asks for the asset,
    // the second stores it. Deliver comes before RunRoutines, so that a routine sees in the same
    // frame that its request is done.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(reader.asset);
        Clock::Advance();
        WorkQueue::Deliver();
        SceneGraph::RunRoutines();
    }
    ASSERT_TRUE(reader.asset);
    EXPECT_EQ(reader.asset->Name(), "X");
    SceneGraph::Clear();
}

TEST(LoadRequestTest, ReadingAPendingRequestLoadsAtOnce) {
    const TestApp app;
    app.Write("BuiltIn/X.txt", "x");
    const auto request = RequestAsset("X");
    // Result loads on the spot instead of waiting, yet the request still turns done only at the
    // next Deliver, as it would for a routine that waits on it.
    EXPECT_TRUE(request->Result());
    EXPECT_FALSE(request->IsDone());
    WorkQueue::Deliver();
    EXPECT_TRUE(request->IsDone());
}

TEST(WebRequestTest, FetchesWebAndLocalAddresses) {
    const TestApp app;
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "by".
    const std::string body("by\0tes", 6);
    app.Write("Resources/a b", body);
    app.Write("Resources/a+b", body);
    const std::string package = AppPaths::Package();
    const LoopbackServer server(
        {{"/a", LoopbackServer::Ok(body)}, {"/moved", LoopbackServer::Redirect("/a")}});

    // A space and a plus must work both as they are and as percent escapes. In the jar form, what
    // follows "!/assets/" is looked up in the package folder, as the file addresses do directly.
    for (const std::string& url :
         {server.Url("/a"), server.Url("/moved"), "file://" + package + "/Resources/a b",
          "file://" + package + "/Resources/a%20b", "file://" + package + "/Resources/a+b",
          "file://" + package + "/Resources/a%2Bb",
          "jar:file://" + package + "!/assets/Resources/a b"}) {
        const auto request = Fetch(url);
        EXPECT_EQ(request->Failure(), "") << url;
        EXPECT_EQ(request->Bytes(), body) << url;
    }
}

TEST(WebRequestTest, FailuresGiveAReasonAndNoBytes) {
    const TestApp app;
    const std::string secret = app.Write("secret", "secret");
    const std::string package = AppPaths::Package();
    const std::string whole = LoopbackServer::Ok("whole");
    // One byte over the limit of 100 that the fetches below set.
    const LoopbackServer server({{"/large", LoopbackServer::Ok(std::string(101, 'x'))},
                                 {"/torn", whole.substr(0, whole.size() - 1)},
                                 {"/loop", LoopbackServer::Redirect("/loop")},
                                 {"/prying", LoopbackServer::Redirect("file://" + secret)},
                                 {"/silent", ""}});

    // Each address is paired with a part of the reason it must give. The last one names a file
    // that exists up to its %00: decoded to a zero byte, that would end a C string there, so the
    // reason must still show the address's tail.
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "404"},
        {server.Url("/large"), "larger than 100"},
        {server.Url("/torn"), "partial"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/prying"), "protocol"},
        {server.Url("/silent"), "Timeout"},
        {"ftp://127.0.0.1/a", "not an address"},
        {"jar:file://" + package + "!/assets/../app/secret", "not an address"},
        {"file:///dev/zero", "/dev/zero"},
        {"file://" + secret + "%00.png", "%00.png"},
    };
    for (const auto& [url, reason] : cases) {
        // The time limit is what ends the request to /silent, which gets no answer.
        const auto request = Fetch(url, {.size = 100, .time = 2s});
        EXPECT_THAT(request->Failure(), testing::HasSubstr(reason)) << url;
        EXPECT_EQ(request->Bytes(), "");
    }
}

TEST(WebRequestTest, AServerWhoseCertificateNobodySignedIsRefused) {
    const UnsignedTlsServer server;
    const auto request = Fetch(server.Url(), {.time = 5s});
    EXPECT_THAT(request->Failure(), testing::HasSubstr("certificate"));
    EXPECT_EQ(request->Bytes(), "");
}

TEST(WebRequestTest, QuittingDoesNotWaitForAStalledServer) {
    const LoopbackServer server(LoopbackServer::Responses{{"/silent", ""}});
    // Kept in a variable so that the request is still held when the queue shuts down. The fetch
    // after it runs a whole other request to its end first.
    const auto stalled = WebRequest::Get(server.Url("/silent"));
    EXPECT_TRUE(Fetch(server.Url("/other"))->HasFailed());

    const auto start = std::chrono::steady_clock::now();
    WorkQueue::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
}

TEST(WorkQueueTest, ShuttingDownWhileAnotherThreadPostsLosesNoTask) {
    constexpr int kShutdowns = 200;
    std::atomic<int> posted = 0;
    std::atomic<int> released = 0;
    {
        // Posts without a pause while the other thread shuts the queue down, so posts land before,
        // during and after a shutdown. The shared pointer lets the task be copied while its ticket
        // is counted once, when the last copy goes.
        const std::jthread poster([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                WorkQueue::Post([ticket = std::make_shared<Ticket>(released)] {});
                ++posted;
            }
        });
        for (int round = 0; round < kShutdowns; ++round) {
            const int before = posted;
            // Waits for at least one new post, so that no round shuts down a queue that nobody has
            // used since the last.
            while (posted == before) {
                std::this_thread::yield();
            }
            WorkQueue::Deliver();
            WorkQueue::Shutdown();
        }
    }
    // The poster was stopped and joined as its block ended, so this releases what it posted after
    // the last round. Only now can the counts be compared: while it runs, a task may be released
    // before its post is counted.
    WorkQueue::Shutdown();
    EXPECT_EQ(released, posted);
}

} // namespace
} // namespace Vesk::Testing
