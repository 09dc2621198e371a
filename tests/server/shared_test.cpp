/*
 * Checks four small server helpers: the split into experiment groups, reading a stream to its end,
 * joining the messages of nested exceptions, and assertions that let everything pass. The stream
 * tests go through a scripted buffer that logs the size of each bulk read and can fail part-way.
 * The exception tests take a three-level chain built by a helper, then add nestings made by hand
 * for the odd cases. No test shares state with another.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <streambuf>
#include <vector>

#include "server/shared/ab_testing.h"
#include "server/shared/exception_extensions.h"
#include "server/shared/stream_extensions.h"
#include "server/shared/universal_assert.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

// An even first byte puts an id in the group: 0x02 ends in a 0 bit and is in, 0x03 ends in a 1 bit
// and is out. The bytes after it change nothing, and an empty id throws because it has no first
// byte.
TEST(AbTesting, OnlyTheLowestBitOfTheFirstByteCounts) {
    const std::pair<Bytes, bool> cases[] = {
        {{0x02, 0x03}, true}, {{0x03, 0x02}, false}, {{0x00}, true}, {{0xff, 0x00, 0x00}, false}};
    for (const auto& [id, inGroup] : cases) EXPECT_EQ(AbTesting::IsInExperimentGroup(id), inGroup) << ToHex(id);
    EXPECT_THROW(AbTesting::IsInExperimentGroup(Bytes{}), std::invalid_argument);

    // A player id's first byte is the last two digits of its first group.
    EXPECT_TRUE(AbTesting::IsInExperimentGroup(Guid::Parse("03ffff02-0000-0000-0000-000000000001")));
    // The first group is stored lowest byte first, so 02000003 begins with byte 0x03 and is out,
    // although its text begins with 02.
    EXPECT_FALSE(AbTesting::IsInExperimentGroup(Guid::Parse("02000003-0000-0000-0000-000000000000")));
}

// Hands out a run of counting bytes and notes how much each read asked for. It can break after some bytes.
class CountingStream : public std::streambuf {
public:
    CountingStream(size_t size, size_t breakAt) : _size(size), _breakAt(breakAt) {}

    std::vector<std::streamsize> Reads;

protected:
    // std::istream::read ends up here. The request is noted before the break is tested, so a read
    // that fails is counted too. A count shorter than asked makes the stream set its eof and fail
    // bits.
    std::streamsize xsgetn(char* target, std::streamsize count) override {
        Reads.push_back(count);
        // The break is tested only at the start of a read. With breakAt 2048 and reads of 1024,
        // two reads succeed in full and the third throws.
        if (_given >= _breakAt) throw std::runtime_error("The pipe broke");
        count = std::min<std::streamsize>(count, static_cast<std::streamsize>(_size - _given));
        // The cast keeps the low eight bits, so byte 256 is 0 again. The test's comparison with
        // static_cast<uint8_t>(i) relies on this.
        for (std::streamsize i = 0; i < count; ++i) target[i] = static_cast<char>(_given++);
        return count;
    }
    // Reading single characters finds the end at once; the bytes come only through bulk reads.
    int_type underflow() override { return traits_type::eof(); }

private:
    size_t _size;
    size_t _breakAt;
    size_t _given = 0;
};

TEST(StreamExtensions, ReadAllTakesAKilobyteAtATime) {
    CountingStream source(2500, SIZE_MAX);
    std::istream stream(&source);
    const Bytes data = StreamExtensions::ReadAll(stream);
    // The reads yield 1024, 1024 and 452 bytes. The short third one ends the loop, so no fourth
    // request is made.
    EXPECT_THAT(source.Reads, ElementsAre(1024, 1024, 1024));
    ASSERT_EQ(data.size(), 2500u);
    for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(data[i], static_cast<uint8_t>(i)) << i;

    std::istringstream empty;
    EXPECT_TRUE(StreamExtensions::ReadAll(empty).empty());
}

TEST(StreamExtensions, ReadAllFailsWhenTheStreamBreaks) {
    // std::istream::read swallows an exception from its buffer and sets badbit, so ReadAll has to
    // look at that bit to tell a broken stream from a finished one.
    CountingStream source(4096, 2048);
    std::istream stream(&source);
    EXPECT_THROW(StreamExtensions::ReadAll(stream), std::ios_base::failure);

    // A stream that is told to throw throws its own error.
    CountingStream throwing(4096, 1024);
    std::istream loud(&throwing);
    // With badbit in the mask, read rethrows the buffer's own exception.
    loud.exceptions(std::ios_base::badbit);
    EXPECT_THROW(StreamExtensions::ReadAll(loud), std::runtime_error);
}

// Builds three levels from the inside out: each std::throw_with_nested captures the exception
// being handled at that point. The returned pointer keeps the whole chain alive after the handlers
// end.
std::exception_ptr Chain() {
    try {
        try {
            throw std::runtime_error("Hull breached. ");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Ship lost. "));
        }
    } catch (...) {
        try {
            std::throw_with_nested(std::logic_error("Battle ended."));
        } catch (...) {
            return std::current_exception();
        }
    }
    return {};
}

TEST(ExceptionExtensions, FlattenJoinsEachNestedMessage) {
    EXPECT_EQ(ExceptionExtensions::Flatten(std::runtime_error("Hull breached.")), "Hull breached.");
    // The outermost message comes first and no separator is added; the spaces belong to the
    // messages themselves.
    EXPECT_EQ(ExceptionExtensions::Flatten(Chain()), "Battle ended.Ship lost. Hull breached. ");
    EXPECT_EQ(ExceptionExtensions::Flatten(std::exception_ptr()), "");

    // Nesting marked outside a handler holds nothing; a nested value that is no error has no message.
    try {
        // No exception is being handled here, so the nested pointer is null. Calling
        // rethrow_nested on it would terminate the program, so Flatten must test for that.
        std::throw_with_nested(std::runtime_error("Alone."));
    } catch (const std::exception& error) {
        EXPECT_EQ(ExceptionExtensions::Flatten(error), "Alone.");
    }
    try {
        try {
            // An int is no std::exception, so there is no what() to read and only the outer
            // message remains.
            throw 7;
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Odd cause."));
        }
    } catch (const std::exception& error) {
        EXPECT_EQ(ExceptionExtensions::Flatten(error), "Odd cause.");
    }
}

TEST(UniversalAssert, ChecksNothingInTheGame) {
    EXPECT_NO_THROW({
        UniversalAssert::IsTrue(false);
        UniversalAssert::IsTrue(false, "never");
        UniversalAssert::IsNotNull(nullptr);
        UniversalAssert::IsNotNull(std::shared_ptr<int>(), "never");
    });
}

}  // namespace
}  // namespace ironwake
