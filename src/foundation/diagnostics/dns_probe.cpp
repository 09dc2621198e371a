/*
 * Runs the blocking system lookup on a worker and polls its future from `Update`, so the callback
 * runs on the thread that updates the scene. A failed lookup travels through the future as an
 * exception, and is logged and reported as false.
 */
#include "foundation/diagnostics/dns_probe.h"

#include <netdb.h>

#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scenes.h"

namespace ironwake {
namespace {

void ResolveHost(const std::string& hostName) {
    addrinfo* addresses = nullptr;
    if (const int error = getaddrinfo(hostName.c_str(), nullptr, nullptr, &addresses)) {
        throw std::runtime_error(fmt::format("Cannot resolve {}: {}", hostName, gai_strerror(error)));
    }
    // Only success matters, so the address list is released unread.
    freeaddrinfo(addresses);
}

bool Succeeded(std::future<void> resolution) {
    try {
        resolution.get();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

}  // namespace

void DnsResolverTest::TestHost(std::string hostName, std::function<void(bool)> onResult) {
    const Ref<DnsResolverTest> probe = SceneObject::Create("DnsResolverTest")->AddComponent<DnsResolverTest>();
    Scenes::KeepAcrossLoads(probe->Object());
    probe->_uri = std::move(hostName);
    probe->_onResult = std::move(onResult);
}

void DnsResolverTest::Start() {
    _resolution = std::async(std::launch::async, ResolveHost, _uri);
}

void DnsResolverTest::Update() {
    // A zero wait merely polls, without holding up the frame.
    if (!_resolution.valid() || _resolution.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Object().Destroy();
    // Moving the future out leaves the member invalid, so a later `Update` or `OnDisable` passes
    // it by.
    _onResult(Succeeded(std::move(_resolution)));
}

void DnsResolverTest::OnDisable() {
    // Blocks until a lookup still under way has ended.
    if (_resolution.valid()) _resolution.wait();
}

}  // namespace ironwake
