#pragma once

#include <functional>
#include <future>
#include <string>

#include "engine/scene/component.h"

namespace ironwake {

// Finds out on a worker thread whether a host name resolves, reports once, and destroys its object.
class DnsResolverTest final : public Component {
public:
    static void TestHost(std::string hostName, std::function<void(bool)> onResult);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::string _uri;
    std::function<void(bool)> _onResult;
    std::future<void> _resolution;
};

}  // namespace ironwake
