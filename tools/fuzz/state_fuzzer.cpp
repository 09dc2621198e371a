// Puts arbitrary bytes into a save, in place of one module's state or of the whole, and plays on from it.

#include "fuzz/fuzzer.h"
#include "fuzz/voyage.h"

namespace ironwake {

void Seed(Corpus& corpus) {
    size_t choice = 0;
    for (const auto& [name, state] : Voyage::PlayedState().ModulesDict) corpus.Add(choice++, ToText(state));
    corpus.Add(choice, ToText(Serializer::Serialize(Voyage::PlayedState())));
}

void Check(size_t choice, ByteSpan input) {
    UserProfile state = Voyage::PlayedState();
    if (choice < state.ModulesDict.size()) {
        std::next(state.ModulesDict.begin(), choice)->second = Bytes(input.begin(), input.end());
    } else {
        try {
            state = Serializer::Deserialize<UserProfile>(input);
        } catch (const SerializationError&) {
            return;
        }
    }
    Voyage::Try(state, Voyage::BuiltIn());
}

}  // namespace ironwake
