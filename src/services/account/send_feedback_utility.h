#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/core/di/injected.h"

namespace ironwake {

class Config;
class IPlayerIdProvider;
class ISignInService;
class ITimeProvider;

// Opens the player's mail program on a letter to support, which ends with what support needs to know.
class SendFeedbackUtility {
public:
    using Factory = std::function<std::unique_ptr<SendFeedbackUtility>()>;

    virtual ~SendFeedbackUtility() = default;

    static void SendFeedback();

    // Makes the run's one instance. Replace it before the first letter to write another kind.
    static Factory& OverrideFeedbackType();

protected:
    // As plain text.
    virtual std::string Body() const;

private:
    std::string Url() const;

    Injected<IPlayerIdProvider> _playerIdProvider;
    Injected<ITimeProvider> _sharedTime;
    Injected<Config> _config;
    Injected<ISignInService> _signIn;
};

}  // namespace ironwake
