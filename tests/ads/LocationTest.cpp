// The location check against a loopback HTTP server, and consent in every combination of setting,
// saved answer and location.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "AdsScene.h"
#include "ads/LocationCheck.h"

namespace {

using namespace AdsTests;
using namespace std::chrono_literals;
using Engine::Log;
using ZedovIrod::LocationCheck;
using ZedovIrod::UserLocation;
using Setting = MobileAdsSettings::ConsentSetting;

// Answers GET /eea with the status and body set per test. GET /slow holds its answer until the test
// releases it (or ten seconds pass), so that a test can tell whether a caller waited for the answer
// without measuring how long it took.
class LoopbackServer {
public:
    // The port is bound before the listening thread starts and the loop then waits for is_running,
    // so once the constructor returns Url() names a live port and a request cannot be refused for
    // coming too early.
    LoopbackServer() {
        server.Get("/eea", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // The mutex is held through the whole handler except while wait_for sleeps, which is
            // when Release and SlowAnswered can get in from the test's thread.
            std::unique_lock lock(mutex);
            ++slowArrived;
            changed.notify_all();
            // The predicate also covers a release that came before the request: released is then
            // already true and the answer goes out without waiting.
            changed.wait_for(lock, 10s, [this] { return released; });
            ++slowAnswered;
            res.set_content("{}", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // A handler still held in /slow would keep the listening thread from finishing, and the
        // join would last for the rest of its ten seconds.
        Release();
        server.stop();  // the listening thread, declared last, is joined next
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Whether a request of /slow has come (waiting for it up to ten seconds).
    bool WaitForSlowRequest() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [this] { return slowArrived > 0; });
    }
    int SlowAnswered() {
        std::lock_guard lock(mutex);
        return slowAnswered;
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    // The handler of /eea reads status and body without the mutex, so a test sets them before it
    // sends the request, not while one is under way.
    int status = 200;
    std::string body;

private:
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int slowArrived = 0, slowAnswered = 0;
    bool released = false;
    // Members are destroyed in reverse order, so being last means the thread is joined while the
    // server, mutex and condition variable its handlers use still exist.
    std::jthread thread;
};

TEST(LocationCheck, ReportsAnswersErrorsAndTimeouts) {
    LoopbackServer server;
    server.body = R"({"is_request_in_eea_or_unknown":true})";
    auto ok = LocationCheck::Get(server.Url("/eea"), 3000ms);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, server.body);

    server.status = 500;
    auto failed = LocationCheck::Get(server.Url("/eea"), 3000ms);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "HTTP/500");

    // The answer is held for up to ten seconds and the timeout is 300 ms, so Get can return before
    // the answer only by giving up.
    auto slow = LocationCheck::Get(server.Url("/slow"), 300ms);
    EXPECT_FALSE(slow.ok);
    EXPECT_FALSE(slow.error.empty());
    EXPECT_EQ(server.SlowAnswered(), 0) << "the timeout ends the wait, not the answer";
    server.Release();

    // A port with no listener stands for a failure to connect: there is no HTTP status to report,
    // yet the error text must not be empty.
    auto refused = LocationCheck::Get("http://127.0.0.1:1/eea", 3000ms);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());

    auto notWeb = LocationCheck::Get("file:///etc/passwd", 3000ms);
    EXPECT_FALSE(notWeb.ok) << "only http and https";
}

TEST(LocationCheck, RunsOnAWorkerThread) {
    LoopbackServer server;
    server.body = "{}";
    LocationCheck check(server.Url("/slow"), 3000ms);
    // Without waiting for the request, Done() could be false merely because the worker had not
    // started yet.
    ASSERT_TRUE(server.WaitForSlowRequest());
    EXPECT_FALSE(check.Done()) << "the caller is not held up";
    server.Release();
    // The poll is bounded to five seconds, so a check that never finishes fails the test instead
    // of hanging it.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!check.Done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(check.GetResult().ok);
}

TEST(LocationCheck, GoingAwayDoesNotWaitForTheAnswer) {
    LoopbackServer server;
    {
        // The inner block ends the check's life while its request is held. The timeout of 30
        // seconds is longer than the server's ten, so a destructor that waited for the request
        // would see the answer go out and SlowAnswered() would be 1.
        LocationCheck check(server.Url("/slow"), 30000ms);
        ASSERT_TRUE(server.WaitForSlowRequest());
        EXPECT_FALSE(check.Done());
    }
    EXPECT_EQ(server.SlowAnswered(), 0) << "abandoned, not waited for";
}

class Consent : public AdsScene {
protected:
    LoopbackServer server;
};

// Each case runs a new manager in its own scene against the same server. Where the location is
// expected to be Unknown and adverts start, the reason is a saved answer or a setting that asks
// for none, not the server's reply.
TEST_F(Consent, EverySettingSavedAnswerAndLocation) {
    struct Case {
        const char* name;
        Setting setting;
        int savedConsent;  // -1: no save
        int status;
        std::string body;  // empty with status 200: the endpoint is not set
        UserLocation location;
        bool adsStart;
    };
    const std::string inEea = R"({"is_request_in_eea_or_unknown":true})";
    const std::string outside = R"({"is_request_in_eea_or_unknown":false})";
    // Only a JSON object with a real boolean counts as an answer. The string "false", an array or
    // trailing bytes leave the location Unknown, and adverts then wait for consent just as they do
    // inside the EEA.
    const Case cases[] = {
        {"outside the EEA", Setting::RequireOnlyInEEA, -1, 200, outside, UserLocation::NotInEEA, true},
        {"in the EEA", Setting::RequireOnlyInEEA, -1, 200, inEea, UserLocation::InEEA, false},
        {"a string answer", Setting::RequireOnlyInEEA, -1, 200, R"({"is_request_in_eea_or_unknown":"false"})",
         UserLocation::Unknown, false},
        {"a server error", Setting::RequireOnlyInEEA, -1, 500, outside, UserLocation::Unknown, false},
        {"not JSON", Setting::RequireOnlyInEEA, -1, 200, "<html>", UserLocation::Unknown, false},
        {"a JSON array", Setting::RequireOnlyInEEA, -1, 200, "[false]", UserLocation::Unknown, false},
        {"a NUL and garbage after the object", Setting::RequireOnlyInEEA, -1, 200,
         outside + std::string(1, '\0') + "garbage", UserLocation::Unknown, false},
        {"no endpoint", Setting::RequireOnlyInEEA, -1, 200, "", UserLocation::Unknown, false},
        {"consent given before", Setting::RequireOnlyInEEA, 1, 200, inEea, UserLocation::Unknown, true},
        {"not required", Setting::NotRequired, -1, 200, inEea, UserLocation::Unknown, true},
        {"required of all", Setting::RequireAll, -1, 200, outside, UserLocation::Unknown, false},
        {"required of all, given", Setting::RequireAll, 2, 200, outside, UserLocation::Unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene fresh;
        NewRun(fresh);
        log.Clear();
        // An earlier case may have left a save behind, and its consent would decide this one.
        std::filesystem::remove(folder.File("save.json"));
        if (c.savedConsent >= 0)
            folder.Write("save.json", R"({"mobile_ads_manager":{"ads_removed":false,"consent_status":)" +
                                          std::to_string(c.savedConsent) + "}}");
        server.status = c.status;
        server.body = c.body;
        settings.consentSetting = c.setting;
        settings.locationEndpoint = c.body.empty() ? "" : server.Url("/eea");
        Build();
        // The location matters only when the setting depends on it and nobody has answered yet.
        // For "consent given before" savedConsent is 1, so checks is false and the log must hold
        // no line about checking; "no endpoint" still counts as a check that ends in Unknown.
        const bool checks = c.setting == Setting::RequireOnlyInEEA && c.savedConsent < 0;
        if (checks)
            EXPECT_TRUE(FramesUntil([&] { return log.Count(Log::Type::Info, "User location: ") > 0; }))
                << [&] {
                       std::string all;
                       for (auto& l : log.lines) all += l.second + "\n";
                       return all;
                   }();
        else
            Frames(2);
        EXPECT_EQ(manager->GetUserLocation(), c.location);
        EXPECT_EQ(manager->IsInitialized(), c.adsStart);
        EXPECT_EQ(log.Count(Log::Type::Info, "checking is user is in EEA now"), checks ? 1 : 0);
        if (!c.adsStart) {
            EXPECT_EQ(log.Count(Log::Type::Info, "Consent is required and has not been given"), 1);
        }
        // The scene of this case dies at the end of the pass, so the runner and target go back to
        // the fixture's own scene first.
        runner.SetScene(&scene);
        target = &scene;
    }
}

}  // namespace
