#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

// Ways to ask whether the internet is there. No scene of the game holds one, since it must open no socket
// when it plays alone.

namespace ironwake {

class Config;
class IHttpClient;
struct HttpTransfer;

class IInternetReachability {
public:
    virtual ~IInternetReachability() = default;

    virtual bool HasInternet() const = 0;

    // Blocks a worker thread until there is internet, for at most so many milliseconds.
    virtual bool WaitInternet(int timeout) = 0;
};

class InternetReachabilityStub final : public IInternetReachability {
public:
    bool HasInternet() const override { return true; }
    bool WaitInternet(int) override { return true; }
};

// Fetches a page every ten seconds, and keeps the verdict where any thread can wait for it.
class FetchingReachability : public Component, public IInternetReachability {
public:
    bool HasInternet() const override;
    bool WaitInternet(int timeout) override;

protected:
    void Start() override;

    virtual std::string PingUri() const = 0;
    // Asked when the fetch has ended, or has run out of time without an answer.
    virtual bool ProvesInternet(const HttpTransfer& answer) const = 0;

    Injected<Config> _config;

private:
    Routine CheckForEver();

    Injected<IHttpClient> _http;
    const std::thread::id _mainThread = std::this_thread::get_id();
    mutable std::mutex _lock;
    std::condition_variable _changed;
    bool _internetState = false;
};

// Takes any answer from the game server's host as proof, and so does a fetch that has no answer yet.
class InternetReachabilityBackendTcpPing final : public FetchingReachability {
private:
    std::string PingUri() const override;
    bool ProvesInternet(const HttpTransfer& answer) const override;
};

// Verifies access: only success from the game server itself counts, so a hotel's sign-in page does not.
// It registers itself.
class InternetReachabilityDI final : public FetchingReachability {
private:
    void Start() override;
    std::string PingUri() const override;
    bool ProvesInternet(const HttpTransfer& answer) const override;
};

// Registers the probe of the game server's host, or the stub.
class InternetReachabilityInit final : public Component {
public:
    bool UseStub = false;

    static void Fields(auto& self, auto&& field) { field("useStub", self.UseStub); }

private:
    void Start() override;
};

}  // namespace ironwake
