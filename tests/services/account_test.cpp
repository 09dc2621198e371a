/*
 * Tests signing in through a social platform and the link that opens a support mail. The fixture
 * is itself the request channel: it records what the login sends and holds back the completion, so
 * the test decides when the server answers and with what. The mail test needs no server; it
 * catches the opened URL and examines its escaping.
 */
#include "foundation/config/config.h"
#include "serialization/message_pack.h"
#include "server/link/player_id_provider.h"
#include "services/account/send_feedback_utility.h"
#include "services/account/social_platform_login.h"
#include "support/fake_platform.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Account : public GameTest, public IRequestChannel {
protected:
    void Prepare(Container& container) override { container.RegisterInstance<ISignInService>(Platform); }

    // Replaces the request channel only for a test that asks for it; the other tests keep the one
    // the game registered.
    void InterceptRequests() { ContainerHolder::Container().RegisterInstance<IRequestChannel>(*this); }

    FakeSignIn Platform;
    std::vector<std::string> Methods;
    Request LastRequest;
    // The completion of the latest request. Each new request overwrites it.
    Completion Reply;

private:
    std::shared_ptr<QueuedRequest> SendRequest(std::string method, Request header, Completion onComplete, NilableBytes,
                                               NilableBytes, bool) override {
        Methods.push_back(method);
        LastRequest = std::move(header);
        Reply = std::move(onComplete);
        return nullptr;
    }
    void CancelRequest(const QueuedRequest&) override {}
    bool IsFrozen() const override { return false; }
};

TEST_F(Account, SigningInTellsTheServerAndLearnsWhoseAccountItIs) {
    InterceptRequests();
    GooglePlayLogin& login = Get<GooglePlayLogin>();
    int changes = 0;
    const Subscription counting = login.OnStateChanged.Subscribe([&] { ++changes; });

    login.Login();
    Platform.Refuse();
    login.Login();
    Platform.Accept("sailor");
    // The player is already signed in, so this call leaves nothing pending at the platform.
    login.Login();
    EXPECT_FALSE(Platform.Pending);
    EXPECT_EQ(LastRequest.SetFacebookIdRequest.value().FacebookId, "sailor");

    const Guid owner = Guid::NewGuid();
    DataCollection body;
    body.Data = MessagePack::Serialize(SetFacebookIdResponse{.NewPlayerId = owner.ToBytes()});
    // Reply is emptied before the completion runs, because the completion sends
    // GetProfileByFacebookId, and SendRequest then assigns Reply. Calling Reply directly would
    // overwrite the function while it is running.
    std::exchange(Reply, nullptr)({}, body);
    EXPECT_EQ(login.NewSocialPlatformPlayerId, owner);
    EXPECT_THAT(Methods, ElementsAre("SetFacebookId", "GetProfileByFacebookId"));

    login.Logout();
    EXPECT_FALSE(login.LoggedIn());
    // Two changes in all, across the refusal, the acceptance, the repeated login, the reply and
    // the logout.
    EXPECT_EQ(changes, 2);
}

TEST_F(Account, NoValueBreaksOutOfTheSupportLink) {
    Get<Config>().SupportEmail = "help@example.org";
    // Unescaped, the ampersand would end the body field and start another, and the line break
    // would split the link.
    Global<Device>().Model = "Tug & Co\n?cc=é";
    std::string url;
    const Subscription opening = Global<Device>().OnUrlOpened.Subscribe([&](const std::string& link) { url = link; });

    SendFeedbackUtility::SendFeedback();
    EXPECT_THAT(url, testing::StartsWith("mailto:help@example.org?subject=support%20request%20for%20Ironwake&body="));
    // Escaping works on UTF-8 bytes, so é becomes the two escapes %C3%A9. A space becomes %20, not
    // a plus sign.
    EXPECT_THAT(url, HasSubstr("Tug%20%26%20Co%0A%3Fcc%3D%C3%A9%0D%0A"));
    const std::string playerId = Get<IPlayerIdProvider>().PlayerId().ToString();
    EXPECT_THAT(url, HasSubstr("%0D%0APlayer%20id%3A%20" + playerId + "%0D%0A%0ADevice%3A%20"));
    EXPECT_EQ(url.find_first_of(" \r\n"), std::string::npos);
}

}  // namespace
}  // namespace ironwake
