/*
 * Builds a mailto link to support and has the device open it. The first request makes the writer
 * through a replaceable factory, and later ones reuse it, but the link and its text are built anew
 * each time. Since Body is virtual, another kind of writer can change the text while the address,
 * subject and encoding stay the same.
 */
#include "services/account/send_feedback_utility.h"

#include <fmt/core.h>

#include "base/version.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/sign_in.h"
#include "foundation/config/config.h"
#include "server/link/player_id_provider.h"
#include "shared_logic/host/time_provider.h"

namespace ironwake {

namespace {

// Shared through Global, so a factory set through OverrideFeedbackType is the one that
// SendFeedback uses.
struct FeedbackWriter {
    SendFeedbackUtility::Factory Make = std::make_unique<SendFeedbackUtility>;
    std::unique_ptr<SendFeedbackUtility> Instance;
};

// Nothing in the text can then end its field of the link, or begin another.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-._~@";
    std::string encoded;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || kPlainMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Works byte by byte: a space becomes %20, a line break %0D%0A, and a UTF-8 "é"
            // %C3%A9. The cast keeps bytes above 127 from being taken as negative.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace

void SendFeedbackUtility::SendFeedback() {
    FeedbackWriter& writer = Global<FeedbackWriter>();
    if (!writer.Instance) writer.Instance = writer.Make();
    Global<Device>().OpenUrl(writer.Instance->Url());
}

SendFeedbackUtility::Factory& SendFeedbackUtility::OverrideFeedbackType() {
    return Global<FeedbackWriter>().Make;
}

std::string SendFeedbackUtility::Url() const {
    const std::string subject = fmt::format("support request for {}", kGameName);
    // The parts are encoded one by one, so that the link's own "?", "&" and "=" keep their
    // meaning.
    return fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(_config->SupportEmail), PercentEncoded(subject),
                       PercentEncoded(Body()));
}

std::string SendFeedbackUtility::Body() const {
    const Device& device = Global<Device>();
    // The empty lines leave the player room to write above the marker.
    std::string body = "\r\n\r\n\r\n\r\n\r\n------DO NOT DELETE------\r\n";
    const auto addLine = [&body](std::string_view label, std::string_view value) {
        body += fmt::format("{}: {}\r\n", label, value);
    };
    addLine("UTC Time", _sharedTime->Now().ToString());
    addLine("Product", kGameName);
    addLine("Version", kGameVersion);
    // Without a provider the letter still goes out, just with no player id.
    if (_playerIdProvider) {
        addLine("Player id", _playerIdProvider->PlayerId().ToString());
        body += '\n';
    }
    addLine("Device", device.Model);
    addLine("OS", device.OperatingSystem + " " + device.OperatingSystemFamily);
    addLine("DeviceID", Device::UniqueId(Prefs()));
    addLine("Signed in", _signIn->IsAuthenticated() ? "True" : "False");
    return body;
}

}  // namespace ironwake
