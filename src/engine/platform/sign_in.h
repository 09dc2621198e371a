#pragma once

#include <functional>
#include <string>

namespace ironwake {

// The player's account with the platform's game services.
class ISignInService {
public:
    using Callback = std::function<void(bool success, const std::string& message)>;

    virtual ~ISignInService() = default;

    // Starts the client with its default configuration and makes it the active one.
    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(Callback onResponse) = 0;
    virtual void SignOut() = 0;

    virtual bool IsAuthenticated() const = 0;
    // Empty while nobody is signed in.
    virtual std::string LocalUserId() const = 0;
};

// The desktop's stand-in: there is nothing to sign in to, and it says so.
class UnavailableSignIn final : public ISignInService {
public:
    void Activate(bool) override {}
    void Authenticate(Callback onResponse) override { onResponse(false, "No sign-in service is available"); }
    void SignOut() override {}

    bool IsAuthenticated() const override { return false; }
    std::string LocalUserId() const override { return {}; }
};

}  // namespace ironwake
