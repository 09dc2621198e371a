// Reads arbitrary bytes as a server's reply, or as the response within it, and uses what the game would take from
// it: the definitions and the player's state.

#include "fuzz/fuzzer.h"
#include "fuzz/voyage.h"
#include "serialization/layouts/envelopes.h"
#include "serialization/message_pack.h"
#include "shared_logic/definitions/definitions_updater.h"
#include "support/sample_record.h"

namespace ironwake {
namespace {

enum Choice { kWholeReply, kResponse, kChoices };

void Use(const Response& response, ByteSpan state) {
    std::optional<Definitions> updated;
    if (response.DefsData) DefinitionsUtils::UpdateDefinitions(*response.DefsData, updated.emplace(Voyage::BuiltIn()));
    const auto profile = MessagePack::Deserialize<UserProfile>(state);
    // Only the reading may fail.
    [&]() noexcept { Voyage::Try(profile, updated ? *updated : Voyage::BuiltIn()); }();
}

}  // namespace

void Seed(Corpus& corpus) {
    const Bytes state = MessagePack::Serialize(Voyage::PlayedState());
    const Response withPages{.DefsData = DefsData{{"MapLevels"}, {R"([{"Id": "1", "Level": "2"}])"}, 7},
                             .ActualUserProfile = state};
    for (const Response& response : {Response{.ActualUserProfile = state}, withPages, SampleRecord<Response>()}) {
        const DataCollection reply{.Response = MessagePack::Serialize(response), .Data = state};
        corpus.Add(kWholeReply, ToText(MessagePack::Serialize(reply)));
        corpus.Add(kResponse, ToText(reply.Response));
    }
}

void Check(size_t choice, ByteSpan input) {
    try {
        if (choice % kChoices == kWholeReply) {
            const auto reply = MessagePack::Deserialize<DataCollection>(input);
            Use(MessagePack::Deserialize<Response>(reply.Response), reply.Data);
        } else {
            const auto response = MessagePack::Deserialize<Response>(input);
            Use(response, response.ActualUserProfile);
        }
    } catch (const std::exception&) {
    }
}

}  // namespace ironwake
