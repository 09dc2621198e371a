#include "server/probes/internet_reachability.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "foundation/di/container_extensions.h"

namespace ironwake {

REGISTER_COMPONENT(InternetReachabilityDI);
REGISTER_COMPONENT(InternetReachabilityInit);

namespace {

constexpr float CheckPeriod = 10;
constexpr float Timeout = 3;

std::string_view HostOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    url.remove_prefix(url.rfind('@') + 1);
    return url.substr(0, url.starts_with('[') ? url.find(']') + 1 : url.find(':'));
}

}  // namespace

bool FetchingReachability::HasInternet() const {
    const std::scoped_lock lock(_lock);
    return _internetState;
}

bool FetchingReachability::WaitInternet(int timeout) {
    if (std::this_thread::get_id() == _mainThread) {
        Log::Error("Can't wait on main thread");
        return false;
    }
    std::unique_lock lock(_lock);
    return _changed.wait_for(lock, std::chrono::milliseconds(timeout), [this] { return _internetState; });
}

void FetchingReachability::Start() {
    StartRoutine(CheckForEver());
}

Routine FetchingReachability::CheckForEver() {
    const HttpRequest request{PingUri()};
    while (true) {
        std::shared_ptr<const HttpTransfer> fetch = _http->Send(request);
        for (const double start = Time::Real(); !fetch->IsDone && Time::Real() - start < Timeout;) co_await NextFrame();
        {
            const std::scoped_lock lock(_lock);
            _internetState = ProvesInternet(*fetch);
        }
        _changed.notify_all();
        fetch.reset();
        co_await RealSeconds(CheckPeriod);
    }
}

std::string InternetReachabilityBackendTcpPing::PingUri() const {
    return "https://" + std::string(HostOf(_config->DynamicURL));
}

// A host that is slow to answer is not taken for a lost connection.
bool InternetReachabilityBackendTcpPing::ProvesInternet(const HttpTransfer& answer) const {
    return !answer.IsDone || !answer.Error;
}

void InternetReachabilityDI::Start() {
    ContainerHolder::Container().RegisterCustom<IInternetReachability>([self = Ref(this)] { return self.Get(); });
    FetchingReachability::Start();
}

std::string InternetReachabilityDI::PingUri() const {
    return _config->DynamicURL;
}

bool InternetReachabilityDI::ProvesInternet(const HttpTransfer& answer) const {
    return answer.IsDone && !answer.Error && answer.Status / 100 == 2;
}

void InternetReachabilityInit::Start() {
    Container& container = ContainerHolder::Container();
    if (UseStub) {
        container.RegisterSingleton<InternetReachabilityStub>();
        container.RegisterAlias<IInternetReachability, InternetReachabilityStub>();
    } else {
        RegisterEngineSingleton<InternetReachabilityBackendTcpPing>(container);
        container.RegisterAlias<IInternetReachability, InternetReachabilityBackendTcpPing>();
    }
}

}  // namespace ironwake
