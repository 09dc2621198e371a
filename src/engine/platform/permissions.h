#pragma once

#include <string_view>

namespace ironwake {

// What the system lets the game do. The player's answer to a request shows later, in IsGranted.
class IPermissionService {
public:
    virtual ~IPermissionService() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    virtual void Request(std::string_view permission) = 0;
    // True when the player has refused but may be asked again.
    virtual bool ShouldExplain(std::string_view permission) const = 0;
    virtual void OpenApplicationSettings() = 0;
};

// The desktop's stand-in: a program may write to its own data folder without asking.
class GrantedPermissions final : public IPermissionService {
public:
    bool IsGranted(std::string_view) const override { return true; }
    void Request(std::string_view) override {}
    bool ShouldExplain(std::string_view) const override { return false; }
    void OpenApplicationSettings() override {}
};

}  // namespace ironwake
