#pragma once

#include <string>
#include <string_view>

#include "base/guid.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/host/request_channel.h"

namespace ironwake {

class ISignInService;

// Connects the game to the player's account on a platform, and tells the game server which account that is.
class SocialPlatformLogin : public Component {
public:
    // The player may have signed in or out.
    Event<> OnStateChanged;
    Event<> OnLoginFailed;

    virtual std::string_view AutoLoginEnabledKey() const = 0;
    virtual bool LoggedIn() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;

    std::string SocialPlatformId() const;

protected:
    // Binds the account to this player; with `overwrite`, even if it is another's.
    void RequestSocialPlatformId(bool overwrite, IRequestChannel::Completion onResponse);
    // Asks for the profile of whoever the account is bound to.
    void RequestProfile(IRequestChannel::Completion onResponse);

    Injected<ISignInService> _platform;

private:
    Injected<IRequestChannel> _requestQueue;
};

// The sign-in behind the settings screen's profile button. Nothing signs in by itself.
class GooglePlayLogin final : public SocialPlatformLogin {
public:
    // The player whom the server already knows by this account, if it is not this one.
    Guid NewSocialPlatformPlayerId;

    std::string_view AutoLoginEnabledKey() const override { return "AutoLoginGooglePlayEnabled"; }
    bool LoggedIn() const override;
    void Login() override;
    void Logout() override;

private:
    void OnAuthenticateResponse(bool success, const std::string& message);
    void OnSocialPlatformIdResponse(const Response& response, const DataCollection& dataCollection);
};

}  // namespace ironwake
