#pragma once

#include <functional>
#include <string>

#include "base/event.h"

namespace ironwake {

class Preferences;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The machine that the game runs on, as Global<Device>(). A test overwrites the facts that matter to it.
struct Device {
    Device();

    // Drawn at random on first use and then kept, so that it tells nothing about the machine or its owner.
    static std::string UniqueId(Preferences& preferences);

    // Hands an http, https or mailto link to the desktop. Without a real window it is only announced.
    void OpenUrl(const std::string& url) const;

    std::string Model;
    // The distribution and the kernel.
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    // The user's language as a lower-case ISO 639 code, such as "ru"; "en" when none is set.
    std::string SystemLanguage;
    // Whether there is a network to try. It does not promise that any server answers.
    std::function<NetworkReachability()> Reachability;

    Event<std::string> OnUrlOpened;
};

}  // namespace ironwake
