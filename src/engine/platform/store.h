#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ironwake {

// The platform's store, which sells products for real money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    // The price as the store would show it; nothing for a product that it does not sell.
    virtual std::optional<std::string> PriceText(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, std::function<void(bool isBought)> onFinished) = 0;
};

// The desktop's stand-in: nothing is for sale.
class UnavailableStore final : public IStoreService {
public:
    std::optional<std::string> PriceText(const std::string&) const override { return std::nullopt; }
    void Purchase(const std::string&, std::function<void(bool)> onFinished) override { onFinished(false); }
};

}  // namespace ironwake
