// Feeds arbitrary bytes to the MessagePack reader. The first byte chooses the record to read the rest as.
// The read must end in a SerializationError, or in a record whose own bytes read back the same.

#include <cstdlib>
#include <fstream>

#include "serialization/message_pack.h"
#include "support/all_records.h"
#include "support/sample_record.h"

namespace ironwake {
namespace {

using Rewrite = Bytes (*)(ByteSpan);

std::vector<Rewrite> rewrites;

template <class T>
void AddTarget(const T& sample, const std::string& corpusFolder) {
    std::ofstream seed(corpusFolder + "/sample-" + std::to_string(rewrites.size()), std::ios::binary);
    seed << static_cast<char>(rewrites.size()) << ToText(MessagePack::Serialize(sample));
    rewrites.push_back([](ByteSpan bytes) { return MessagePack::Serialize(MessagePack::Deserialize<T>(bytes)); });
}

void AddTargets(const std::string& corpusFolder) {
    AddTarget(NilableList<UntypedValue>{true, 2, 1.5, std::string("text"), DateTime()}, corpusFolder);
    ForEachRecordType([&]<class Record>() { AddTarget(SampleRecord<Record>(), corpusFolder); });
}

void Check(ByteSpan input) {
    if (input.empty()) return;
    const Rewrite rewrite = rewrites[input[0] % rewrites.size()];

    Bytes written;
    try {
        written = rewrite(input.subspan(1));
    } catch (const SerializationError&) {
        return;
    }
    if (rewrite(written) != written) std::abort();
}

}  // namespace
}  // namespace ironwake

// The last argument is the corpus folder, which is seeded with a sample of every record.
extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    ironwake::AddTargets((*arguments)[*argumentCount - 1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ironwake::Check({data, size});
    return 0;
}
