// Feeds arbitrary bytes to the MessagePack reader, as any record. The read must end in a SerializationError, or in a
// record whose own bytes read back the same.

#include <cstdlib>

#include "fuzz/fuzzer.h"
#include "serialization/message_pack.h"
#include "support/all_records.h"
#include "support/sample_record.h"

namespace ironwake {
namespace {

using Rewrite = Bytes (*)(ByteSpan);

std::vector<Rewrite> rewrites;

template <class T>
void AddTarget(const T& sample, Corpus& corpus) {
    corpus.Add(rewrites.size(), ToText(MessagePack::Serialize(sample)));
    rewrites.push_back([](ByteSpan bytes) { return MessagePack::Serialize(MessagePack::Deserialize<T>(bytes)); });
}

}  // namespace

void Seed(Corpus& corpus) {
    AddTarget(NilableList<UntypedValue>{true, 2, 1.5, std::string("text"), DateTime()}, corpus);
    ForEachRecordType([&]<class Record>() { AddTarget(SampleRecord<Record>(), corpus); });
}

void Check(size_t choice, ByteSpan input) {
    const Rewrite rewrite = rewrites[choice % rewrites.size()];

    Bytes written;
    try {
        written = rewrite(input);
    } catch (const SerializationError&) {
        return;
    }
    if (rewrite(written) != written) std::abort();
}

}  // namespace ironwake
