/*
 * Gathers facts about the Linux machine and hands links to its desktop. The constructor reads the
 * model, system and language once and keeps them as plain fields, while the network is looked at
 * anew on every call of Reachability. UniqueId lives in the preferences, so it lasts only if they
 * are flushed after its first use.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "base/log.h"
#include "engine/platform/preferences.h"

namespace ironwake {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

// What follows `prefix` on the first line that has it, without quotes.
std::string ReadSystemValue(const char* path, std::string_view prefix, std::string_view fallback) {
    // A file that cannot be opened yields no lines and ends at the fallback. An empty prefix
    // matches the first line, whatever it holds.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(prefix)) continue;
        std::erase(line, '"');
        return line.substr(prefix.size());
    }
    return std::string(fallback);
}

std::string ReadSystemLanguage() {
    // The order is POSIX's own precedence, and an empty variable counts as unset. "ru_RU.UTF-8" is
    // cut at the underscore to "ru"; "C.UTF-8" becomes "C" and so "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

bool LeadsOutside(const ifaddrs& link) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

NetworkReachability ReadReachability() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return NetworkReachability::NotReachable;
    const ifaddrs* link = links;
    while (link && !LeadsOutside(*link)) link = link->ifa_next;
    // `link` points into the list, so the answer is taken before the list is freed.
    const bool isConnected = link != nullptr;
    freeifaddrs(links);
    return isConnected ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool HasDesktop() {
    // SDL returns null while its video is not initialised, which counts as no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

// Reachability gets the function itself, not its result.
Device::Device() : SystemLanguage(ReadSystemLanguage()), Reachability(ReadReachability) {
    utsname kernel{};
    uname(&kernel);
    Model = ReadSystemValue("/sys/class/dmi/id/product_name", "", "PC");
    OperatingSystemFamily = kernel.sysname;
    OperatingSystem = fmt::format("{} ({} {})", ReadSystemValue("/etc/os-release", "PRETTY_NAME=", kernel.sysname),
                                  kernel.release, kernel.machine);
}

std::string Device::UniqueId(Preferences& preferences) {
    std::string id = preferences.GetString(kDeviceIdKey);
    if (id.empty()) {
        std::random_device entropy;
        // Four 32-bit draws, each padded to eight digits, always make 32 hexadecimal digits.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        preferences.SetString(kDeviceIdKey, id);
    }
    return id;
}

void Device::OpenUrl(const std::string& url) const {
    // The desktop would just as gladly run a file, and links come from settings and from the server.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("\"{}\" is not a link that can be opened", url);
        return;
    }
    // Raised before the desktop is tried, so subscribers hear of an accepted link even without a
    // window or when opening it fails.
    OnUrlOpened.Raise(url);
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("A link cannot be opened: {}", SDL_GetError());
}

}  // namespace ironwake
