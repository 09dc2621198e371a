#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "base/bytes.h"

// The entry points of libFuzzer, for the one source file of each fuzzer, which defines Seed and Check.

namespace ironwake {

// Takes the sound inputs that a fuzzer starts from. The first byte of an input chooses what the rest is read as.
class Corpus {
public:
    explicit Corpus(std::string folder) : _folder(std::move(folder)) {}

    void Add(size_t choice, std::string_view contents) {
        std::ofstream(_folder + "/sample-" + std::to_string(_count++), std::ios::binary)
            << static_cast<char>(choice) << contents;
    }

private:
    std::string _folder;
    int _count = 0;
};

void Seed(Corpus& corpus);
void Check(size_t choice, ByteSpan input);

}  // namespace ironwake

// The last argument is the corpus folder.
extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    ironwake::Corpus corpus((*arguments)[*argumentCount - 1]);
    ironwake::Seed(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) ironwake::Check(data[0], {data + 1, size - 1});
    return 0;
}
