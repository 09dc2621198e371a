/*
 * Every record type is put through the serializer, once with sample values and once freshly
 * constructed. Types are first turned into a table of names, bytes and a conversion function, and
 * the tests then loop over that table. They check that binary and text forms lead back to the same
 * bytes, that cut input is refused, and that an independent MessagePack decoder agrees.
 */
#include "support/all_records.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/type_name.h"
#include "serialization/serializer.h"
#include "support/sample_record.h"

namespace ironwake {
namespace {

// One record type behind plain functions, so that the checks below are compiled once.
struct Layout {
    std::string_view Name;
    Bytes Sample;
    Bytes Fresh;
    // Reads the bytes with one serializer and writes the record with the other, so equal modes
    // make a plain round trip.
    Bytes (*Convert)(ByteSpan bytes, RecordSerializer from, RecordSerializer to);
};

template <class Record>
Bytes Convert(ByteSpan bytes, RecordSerializer from, RecordSerializer to) {
    return to.Serialize(from.Deserialize<Record>(bytes));
}

constexpr RecordSerializer kBinary{SerializerMode::Binary};
constexpr RecordSerializer kText{SerializerMode::Text};

std::vector<Layout> AllLayouts() {
    std::vector<Layout> layouts;
    // A type is covered as soon as ForEachRecordType visits it; nothing has to be added here.
    ForEachRecordType([&]<class Record>() {
        layouts.push_back({FullTypeName<Record>(), MessagePack::Serialize(SampleRecord<Record>()),
                           MessagePack::Serialize(Record()), &Convert<Record>});
    });
    return layouts;
}

TEST(AllRecords, SurviveBothFormsFilledAndFresh) {
    for (const Layout& layout : AllLayouts()) {
        for (const Bytes& bytes : {layout.Sample, layout.Fresh}) {
            EXPECT_EQ(layout.Convert(bytes, kBinary, kBinary), bytes) << layout.Name;
            const Bytes text = layout.Convert(bytes, kBinary, kText);
            // Text is compared only by way of the binary form it reads back to.
            EXPECT_EQ(layout.Convert(text, kText, kBinary), bytes) << layout.Name << ToText(text);
        }
    }
}

TEST(AllRecords, EveryTruncationIsAFormatError) {
    for (const Layout& layout : AllLayouts()) {
        // Starts with empty input and stops one byte short of the whole, which would be valid.
        for (size_t length = 0; length < layout.Sample.size(); ++length) {
            // A buffer of its own, so that the address sanitizer sees a read past the end.
            const Bytes cut(layout.Sample.begin(), layout.Sample.begin() + length);
            EXPECT_THROW(layout.Convert(cut, kBinary, kBinary), SerializationError) << layout.Name << ' ' << length;
        }
    }
}

TEST(AllRecords, AStockDecoderReadsThemAndWritesTheSameBytes) {
    // Debian's own interpreter, for which python3-msgpack is installed.
    constexpr const char* kCommand = R"(/usr/bin/python3 -c '
import msgpack, sys
for line in sys.stdin.readlines():
    name, digits = line.split()
    ours = bytes.fromhex(digits)
    value = msgpack.unpackb(ours, use_list=False, strict_map_key=False)
    assert ours in [msgpack.packb(value, use_single_float=single) for single in (True, False)], name
')";
    std::string lines;
    // The script splits each line at white space into exactly two parts, so a type name must not
    // contain a space.
    for (const Layout& layout : AllLayouts()) lines += std::string(layout.Name) + ' ' + ToHex(layout.Sample) + '\n';

    FILE* decoder = popen(kCommand, "w");
    ASSERT_NE(decoder, nullptr);
    std::fputs(lines.c_str(), decoder);
    // pclose waits for the script and returns its status, which is not 0 once an assert fails. The
    // script repacks with all floats single or all double, so a sample with both widths would
    // match neither.
    EXPECT_EQ(pclose(decoder), 0);
}

}  // namespace
}  // namespace ironwake
