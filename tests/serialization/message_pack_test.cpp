/*
 * The wire format is pinned down from both sides: each value has one exact written form, and each
 * type accepts only certain forms on reading. Two small records serve the tests, one with gaps
 * between its keys and one that converts itself before writing and after reading. Most checks go
 * through hex text, comparing the bytes written with the value read back. Bad input of every sort
 * must end in a SerializationError, even when it claims huge lengths or nests deeply.
 */
#include "serialization/message_pack.h"

#include <gmock/gmock.h>

#include "base/decimal.h"
#include "base/guid.h"
#include "support/wire_bytes.h"

namespace ironwake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Its keys are 1 and 3, so indexes 0 and 2 are gaps that are written as nil and skipped on
// reading.
struct Sounding {
    int32_t Depth = 7;
    NilableList<std::string> Notes;
    int NotStored = 5;

    static void Fields(auto& self, auto&& field) {
        field(1, "Depth", self.Depth);
        // A member listed without a number has no place in the binary array. It is neither written
        // nor reset on reading.
        field("NotStored", self.NotStored);
        field(3, "Notes", self.Notes);
    }
};

// Level is not listed in Fields. It travels only inside Stored, filled just before writing and
// taken apart just after reading.
struct Settings {
    NilableList<UntypedValue> Stored = kNil;
    int32_t Level = 2;

    void OnBeforeSerialize() { Stored = {true, Level}; }
    // The index and type must match what OnBeforeSerialize puts there: Level is second, after the
    // bool, and std::get throws if it is not an int32_t.
    void OnAfterDeserialize() { Level = std::get<int32_t>(Stored.at(1)); }
    static void Fields(auto& self, auto&& field) { field(0, "Stored", self.Stored); }
};

// Only a SerializationError counts as a refusal; another exception escapes and fails the test.
template <class T>
bool IsRefused(std::string_view hex) {
    try {
        ReadHex<T>(hex);
        return false;
    } catch (const SerializationError&) {
        return true;
    }
}

TEST(MessagePack, IntegersTakeTheirShortestForm) {
    // The values lie on both sides of each change of form: 127 fits the single byte but 128 needs
    // cc, and -32 fits but -33 needs d0. Non-negative values use the unsigned forms even though
    // the type is signed.
    const std::pair<int64_t, std::string_view> cases[] = {{0, "00"},
                                                          {127, "7f"},
                                                          {128, "cc80"},
                                                          {256, "cd0100"},
                                                          {65535, "cdffff"},
                                                          {65536, "ce00010000"},
                                                          {4294967295, "ceffffffff"},
                                                          {4294967296, "cf0000000100000000"},
                                                          {-1, "ff"},
                                                          {-32, "e0"},
                                                          {-33, "d0df"},
                                                          {-128, "d080"},
                                                          {-129, "d1ff7f"},
                                                          {-32769, "d2ffff7fff"},
                                                          {-2147483649, "d3ffffffff7fffffff"}};
    for (auto [value, hex] : cases) {
        EXPECT_EQ(HexOf(value), hex);
        EXPECT_EQ(ReadHex<int64_t>(hex), value);
    }
}

TEST(MessagePack, ValuesHaveOneFormEach) {
    const auto second = [](int64_t seconds) { return DateTime::FromUnixSeconds(seconds); };
    EXPECT_TRUE(HasForm(1.0f, "ca3f800000"));
    EXPECT_TRUE(HasForm(1.0, "cb3ff0000000000000"));
    EXPECT_TRUE(HasForm(second(1), "d6ff00000001"));
    // The 8-byte form packs nanoseconds above 34 bits of seconds: 500,000,000 shifted left by two
    // is 77359400.
    EXPECT_TRUE(HasForm(second(1) + TimeSpan::FromSeconds(0.5), "d7ff7735940000000001"));
    // One second past the 32-bit range moves to the 8-byte form, and 2^34 below moves to the
    // 12-byte one.
    EXPECT_TRUE(HasForm(second(1LL << 32), "d7ff0000000100000000"));
    EXPECT_TRUE(HasForm(second(1LL << 34), "c70cff000000000000000400000000"));
    // One tick before 1970 is second -1 plus 999,999,900 nanoseconds, 3b9ac99c; the nanosecond
    // part is never negative.
    EXPECT_TRUE(HasForm(second(0) - TimeSpan{1}, "c70cff3b9ac99cffffffffffffffff"));
    EXPECT_TRUE(HasForm(Decimal::Parse("1.50"), "a4312e3530"));
    // 255 needs the extra 00, because ff alone would read as -1.
    EXPECT_TRUE(HasForm(BigInteger(255), "c402ff00"));
    EXPECT_TRUE(HasForm(Guid(), "d924" + ToHex(ToBytes("00000000-0000-0000-0000-000000000000"))));
    // The repeated key keeps its first place and takes the last value: "b" stays in front, with 3.
    EXPECT_TRUE(HasForm(NilableMap<std::string, int32_t>{{"b", 1}, {"a", 2}, {"b", 3}}, "82a16203a16102"));
}

TEST(MessagePack, HeadersGrowWithTheirLength) {
    // Each length sits at the edge of a form: 15 is the last that fits in the first byte of a list
    // or map, 31 the last for text. Byte strings have no such short form.
    const struct {
        size_t Length;
        std::string_view Text, Bytes, List, Map;
    } cases[] = {{0, "a0", "c400", "90", "80"},
                 {15, "af", "c40f", "9f", "8f"},
                 {16, "b0", "c410", "dc0010", "de0010"},
                 {31, "bf", "c41f", "dc001f", "de001f"},
                 {32, "d920", "c420", "dc0020", "de0020"},
                 {256, "da0100", "c50100", "dc0100", "de0100"},
                 {65536, "db00010000", "c600010000", "dd00010000", "df00010000"}};
    // Only the header is compared with a literal; the contents are checked by reading the whole
    // value back.
    const auto expectHeader = []<class T>(const T& value, std::string_view header) {
        const std::string hex = HexOf(value);
        EXPECT_EQ(hex.substr(0, header.size()), header);
        EXPECT_TRUE(ReadHex<T>(hex) == value) << header;
    };
    for (const auto& headers : cases) {
        OrderedMap<int32_t, bool> map;
        while (map.size() < headers.Length) map.Append(static_cast<int32_t>(map.size()), true);
        expectHeader(std::string(headers.Length, 'x'), headers.Text);
        expectHeader(Bytes(headers.Length), headers.Bytes);
        expectHeader(std::vector<int32_t>(headers.Length), headers.List);
        expectHeader(map, headers.Map);
    }
}

TEST(MessagePack, UntypedValuesKeepTheirType) {
    // An untyped integer is written at the full width of its own type, so int32_t 1 is d200000001
    // and not 01. That is how the reader recovers the type.
    const std::pair<UntypedValue, std::string_view> cases[] = {{{}, "c0"},
                                                               {false, "c2"},
                                                               {1, "d200000001"},
                                                               {uint8_t{1}, "cc01"},
                                                               {int16_t{-1}, "d1ffff"},
                                                               {UINT64_MAX, "cfffffffffffffffff"},
                                                               {1.0f, "ca3f800000"},
                                                               {std::string("a"), "a161"},
                                                               {Bytes{1}, "c40101"}};
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(HexOf(value), hex);
        EXPECT_TRUE(ReadHex<UntypedValue>(hex) == value) << hex;
    }
    // A single-byte number carries no width, and an untyped read takes it as uint8_t.
    EXPECT_EQ(std::get<uint8_t>(ReadHex<UntypedValue>("05")), 5);
}

TEST(MessagePack, EachMemberTypeAcceptsOnlyItsOwnForms) {
    // The first bytes that each type takes; every other one must be refused, whatever follows it.
    using Ranges = std::vector<std::pair<int, int>>;
    // A float takes any integer form but not a double (cb), while a double also takes a float
    // (ca). DateTime has no valid first byte here, because the zeros that follow give an extension
    // type of 0 instead of ff.
    const std::pair<bool (*)(std::string_view), Ranges> cases[] = {
        {IsRefused<bool>, {{0xc2, 0xc3}}},
        {IsRefused<int16_t>, {{0, 0x7f}, {0xcc, 0xcd}, {0xd0, 0xd1}, {0xe0, 0xff}}},
        {IsRefused<int32_t>, {{0, 0x7f}, {0xcc, 0xce}, {0xd0, 0xd2}, {0xe0, 0xff}}},
        {IsRefused<uint32_t>, {{0, 0x7f}, {0xcc, 0xce}, {0xd0, 0xd2}}},
        {IsRefused<int64_t>, {{0, 0x7f}, {0xcc, 0xd3}, {0xe0, 0xff}}},
        {IsRefused<float>, {{0, 0x7f}, {0xca, 0xca}, {0xcc, 0xd3}, {0xe0, 0xff}}},
        {IsRefused<double>, {{0, 0x7f}, {0xca, 0xd3}, {0xe0, 0xff}}},
        {IsRefused<NilableString>, {{0xa0, 0xc0}, {0xd9, 0xdb}}},
        {IsRefused<NilableBytes>, {{0xc0, 0xc0}, {0xc4, 0xc6}}},
        {IsRefused<BigInteger>, {{0xc4, 0xc6}}},
        {IsRefused<NilableList<int32_t>>, {{0x90, 0x9f}, {0xc0, 0xc0}, {0xdc, 0xdd}}},
        {IsRefused<NilableMap<int32_t, int32_t>>,
         {{0x80, 0x81}, {0xc0, 0xc0}, {0xde, 0xdf}}},  // More zeros repeat a key.
        {IsRefused<DateTime>, {}},
    };
    for (const auto& row : cases) {
        for (int format = 0; format <= 0xff; ++format) {
            // Forty bytes cover the longest short text, 31 characters. The zeros then serve as
            // lengths, elements or payload.
            Bytes bytes(40);
            bytes[0] = static_cast<uint8_t>(format);
            const auto holdsFormat = [&](auto range) { return format >= range.first && format <= range.second; };
            // The two sides must differ: a format is either refused or listed in the ranges.
            EXPECT_NE(row.first(ToHex(bytes)), std::ranges::any_of(row.second, holdsFormat))
                << "row " << &row - cases << ", format " << format;
        }
    }
    EXPECT_THAT([] { ReadHex<int32_t>("c0"); }, ThrowsMessage<SerializationError>("unexpected format byte 192 (nil)"));
}

TEST(MessagePack, AnIntegerFormNoWiderThanTheMemberIsReadWhenItsValueFits) {
    EXPECT_EQ(ReadHex<uint32_t>("d005"), 5u);
    EXPECT_EQ(ReadHex<uint32_t>("d1007f"), 127u);
    EXPECT_EQ(ReadHex<uint32_t>("d27fffffff"), 2147483647u);
    EXPECT_EQ(ReadHex<uint8_t>("d07f"), 127);
    EXPECT_EQ(ReadHex<int16_t>("cd7fff"), 32767);
    // The widths would do, but the values are negative and the member is unsigned.
    for (std::string_view hex : {"ff", "d0ff", "d1ff7f", "d2ffffffff"}) EXPECT_TRUE(IsRefused<uint32_t>(hex)) << hex;
    // The value 5 would fit, but the form is two bytes wide and the member one. Width is judged
    // before the value.
    EXPECT_TRUE(IsRefused<uint8_t>("cd0005"));
    EXPECT_TRUE(IsRefused<uint8_t>("d10005"));
    EXPECT_TRUE(IsRefused<int32_t>("cf0000000000000005"));
}

TEST(MessagePack, ValuesOutOfRangeAreRefused) {
    // 8000 is 32768, one above the largest int16_t; the next two lines do the same for the wider
    // types.
    EXPECT_TRUE(IsRefused<int16_t>("cd8000"));
    EXPECT_TRUE(IsRefused<int32_t>("ce80000000"));
    EXPECT_TRUE(IsRefused<int64_t>("cf8000000000000000"));
    EXPECT_TRUE(IsRefused<DateTime>("c70cff000000007fffffffffffffff"));
    EXPECT_TRUE(IsRefused<DateTime>("c70cff000000008000000000000000"));
    // The upper 30 bits give 1,073,741,823 nanoseconds, more than a second holds.
    EXPECT_TRUE(IsRefused<DateTime>("d7fffffffffc00000000"));
    EXPECT_TRUE(IsRefused<Decimal>("a178"));
    // The keys 01 and cc01 are two forms of the same number, so this is a repeated key.
    EXPECT_TRUE((IsRefused<NilableMap<int32_t, int32_t>>("820100cc0100")));
    EXPECT_THAT([] { ReadHex<Guid>("a130"); }, ThrowsMessage<SerializationError>("malformed GUID text"));
}

TEST(MessagePack, MissingMembersReadAsZeroAndUnknownOnesAreSkipped) {
    EXPECT_TRUE(HasForm(Sounding(), "94c007c090"));

    const auto empty = ReadHex<Sounding>("90");
    // Reading resets a stored member that the bytes lack: Depth is 0 and not its initial 7.
    EXPECT_EQ(empty.Depth, 0);
    EXPECT_TRUE(empty.Notes.IsNil());
    EXPECT_EQ(empty.NotStored, 5);

    // The gaps hold a map of an array and an extension; two more elements follow, and then another value.
    const Bytes newer = FromHex(
        "96"
        "81a16192c0cb0000000000000000"
        "09"
        "d40500"
        "91a161"
        "c7020700ff"
        "dc0001c3"
        "2a");
    MessagePack::Reader reader(newer);
    Sounding sounding;
    MessagePack::ReadValue(reader, sounding);
    // Depth 9 and the note "a" are found behind the gaps. What stood in the gaps is dropped and
    // written as nil.
    EXPECT_EQ(HexOf(sounding), "94c009c091a161");
    // The byte left is the 2a of the next value, so the two extra elements were skipped to their
    // exact end.
    EXPECT_EQ(reader.BytesLeft(), 1u);
}

TEST(MessagePack, NilIsARecordOnlyWhereItMayBeAbsent) {
    EXPECT_TRUE(HasForm(std::optional<Sounding>(), "c0"));
    EXPECT_THAT([] { ReadHex<Sounding>("c0"); }, ThrowsMessage<SerializationError>(HasSubstr("nil cannot be read")));
}

TEST(MessagePack, NilEntriesReadAsZeroAndStayNilUntilChanged) {
    auto list = ReadHex<NilableList<Sounding>>("92c090");
    EXPECT_EQ(list[0].Depth, 0);
    // Looking at a nil entry shows zeros but must not turn it into a record: it is still written
    // as c0.
    EXPECT_EQ(HexOf(list), "92c094c000c0c0");
    // The change makes the entry a real record, written in full with its other members at zero or
    // nil.
    list[0].Depth = 1;
    EXPECT_EQ(HexOf(list), "9294c001c0c094c000c0c0");
    EXPECT_EQ(HexOf(ReadHex<NilableList<std::string>>("92a0c0")), "92a0c0");
}

TEST(MessagePack, HostileLengthsAndNestingCostNothing) {
    for (std::string_view claim : {"ddffffffff", "dfffffffff", "dbffffffff", "c6ffffffff", "c9ffffffff01", "c1"}) {
        // The claim is tried as the record itself, then in the unused index 0 where it has to be
        // skipped, and then as the value of Notes. c1 is the one byte that MessagePack never
        // assigns.
        EXPECT_TRUE(IsRefused<Sounding>(claim)) << claim;
        EXPECT_TRUE(IsRefused<Sounding>("91" + std::string(claim))) << claim;
        EXPECT_TRUE(IsRefused<Sounding>("94c000c0" + std::string(claim))) << claim;
    }

    // A million arrays, each inside the one before, all in the unused index 0. Skipping them must
    // not recurse once per level, or the stack would run out.
    Bytes deep(1'000'000, 0x91);
    EXPECT_THROW(MessagePack::Deserialize<Sounding>(deep), SerializationError);
    // The nil completes the innermost array, so the same depth is now valid input.
    deep.push_back(0xc0);
    EXPECT_NO_THROW(MessagePack::Deserialize<Sounding>(deep));
}

TEST(MessagePack, ARecordMayPrepareAndFinishItself) {
    // Stored is nil until the hook fills it, and Level appears at full width because it is an
    // untyped value.
    EXPECT_EQ(HexOf(Settings()), "9192c3d200000002");
    // Level must come from the bytes: without the second hook the copy would keep the initial 2.
    EXPECT_EQ(MessagePack::Clone(Settings{.Level = 1}).Level, 1);
}

TEST(Nilable, OnlyNilIsNil) {
    // A list that has been changed is no longer nil, even when it is empty again.
    NilableList<int32_t> list = kNil;
    EXPECT_TRUE(HasForm(list, "c0"));
    list.push_back(1);
    list.pop_back();
    EXPECT_TRUE(HasForm(list, "90"));
    list = kNil;
    // Assigning empty braces must give an empty list and not a nil one.
    list = {};
    EXPECT_FALSE(list.IsNil());
    list = kNil;
    list = std::vector<int32_t>();
    EXPECT_FALSE(list.IsNil());

    const NilableString nil = kNil;
    // Against plain text nil counts as empty, but two nilable strings are equal only if both or
    // neither are nil. The match records rely on this to keep their keys apart.
    EXPECT_TRUE(nil == "" && nil == std::string() && nil == NilableString(kNil));
    EXPECT_FALSE(nil == NilableString(""));
}

}  // namespace
}  // namespace ironwake
