/*
 * Signs the player in on the platform, then asks the server to bind that account to the current
 * player. If the server declines, its answer names another player, whose id is kept and whose
 * profile is requested. Listeners learn of a sign-in through events, which do not wait for the
 * server.
 */
#include "services/account/social_platform_login.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/platform/sign_in.h"
#include "serialization/layouts/service_records.h"
#include "serialization/message_pack.h"

namespace ironwake {

REGISTER_COMPONENT(GooglePlayLogin);

// Read from the platform at each request, so the requests below make sense only once the player
// has signed in.
std::string SocialPlatformLogin::SocialPlatformId() const {
    return _platform->LocalUserId();
}

void SocialPlatformLogin::RequestSocialPlatformId(bool overwrite, IRequestChannel::Completion onResponse) {
    Request request;
    // The field is named for Facebook, but it carries the account id of whichever platform this
    // is.
    request.SetFacebookIdRequest = SetFacebookIdRequest{.FacebookId = SocialPlatformId(), .Forced = overwrite};
    _requestQueue->SendRequest("SetFacebookId", std::move(request), std::move(onResponse), kNil, kNil, false);
}

void SocialPlatformLogin::RequestProfile(IRequestChannel::Completion onResponse) {
    Request request;
    request.GetProfileByFacebookIdRequest = GetProfileByFacebookIdRequest{.FacebookId = SocialPlatformId()};
    _requestQueue->SendRequest("GetProfileByFacebookId", std::move(request), std::move(onResponse), kNil, kNil, false);
}

bool GooglePlayLogin::LoggedIn() const {
    return _platform->IsAuthenticated();
}

void GooglePlayLogin::Login() {
    // Already signed in: no event is raised and nothing is sent to the server.
    if (LoggedIn()) return;
    _platform->Activate(/*debugLog=*/true);
    _platform->Authenticate(Callback(&GooglePlayLogin::OnAuthenticateResponse));
}

void GooglePlayLogin::Logout() {
    _platform->SignOut();
    OnStateChanged.Raise();
}

void GooglePlayLogin::OnAuthenticateResponse(bool success, const std::string&) {
    if (!success) return OnLoginFailed.Raise();
    // Without overwriting, so an account that belongs to another player stays with that player.
    RequestSocialPlatformId(false, Callback(&GooglePlayLogin::OnSocialPlatformIdResponse));
    OnStateChanged.Raise();
}

void GooglePlayLogin::OnSocialPlatformIdResponse(const Response&, const DataCollection& dataCollection) {
    const auto answer = MessagePack::Deserialize<SetFacebookIdResponse>(dataCollection.Data);
    // Leaves NewSocialPlatformPlayerId as it was; only a refusal sets it.
    if (answer.Success) return Log::Info("SetSocialPlatformId done");

    NewSocialPlatformPlayerId = Guid::FromBytes(answer.NewPlayerId);
    // The game offers no way to switch to that profile, so the reply goes unread.
    RequestProfile([](const Response&, const DataCollection&) {});
}

}  // namespace ironwake
