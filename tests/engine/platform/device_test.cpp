/*
 * Asks a device to open several addresses and records those it announces: web and mail links come
 * through in order and unchanged, while an empty text, a file address and text without a scheme
 * are dropped.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

namespace ironwake {
namespace {

TEST(Device, OpensOnlyWebAndMailLinks) {
    Device device;
    std::vector<std::string> opened;
    device.OnUrlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///bin/sh", "--help", "mailto:?subject=a b", "https://example.com"}) {
        device.OpenUrl(url);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:?subject=a b", "https://example.com"}));
}

}  // namespace
}  // namespace ironwake
