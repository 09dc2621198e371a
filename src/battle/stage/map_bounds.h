#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

// How far one corner of the play area is from some point. The nearest sorts first.
struct DistanceToBound {
    int Index = 0;
    float Distance = 0;

    bool operator<(const DistanceToBound& other) const { return Distance < other.Distance; }
};

// The square of sea around this object that no ship leaves, and the zone to port of the player's ship in which
// enemies take their places. Heights never count.
class MapBounds final : public SingletonBehaviour<MapBounds> {
public:
    static constexpr int kCornerCount = 4;
    static constexpr float SECTOR_SIZE = 42;

    // Clockwise, from the one ahead and to the right.
    using Corners = std::array<Vec3, kCornerCount>;
    using Corners2d = std::array<Vec2, kCornerCount>;

    static void Fields(auto& self, auto&& field) {
        field("offsets", self.Offsets);
        field("mapBorderOffsets", self.MapBorderOffsets);
        field("borderTexScale", self.BorderTexScale);
        field("playerOffsetRight", self.PlayerOffsetRight);
        field("playerOffsetLeft", self.PlayerOffsetLeft);
        field("playerOffsetForward", self.PlayerOffsetForward);
    }

    // Half the square's side, and the width of the band that is drawn outside it.
    float Offsets = 100;
    float MapBorderOffsets = 10;
    float BorderTexScale = 15;

    // The player's zone runs from x = -Right to x = Left of the ship, and Forward ahead and astern.
    float PlayerOffsetRight = 50;
    float PlayerOffsetLeft = -20;
    float PlayerOffsetForward = 50;

    // The square stays where it was when it was first asked for.
    const Corners& Bounds() const { return Area().InWorld; }
    const Corners2d& Bounds2d() const { return Area().OnSea; }
    Corners GetBounds(float offset) const;
    bool CheckPositionInBounds(Vec2 position) const;
    bool CheckPositionInBounds(Vec3 position) const { return CheckPositionInBounds(ToXZ(position)); }

    // These need the player's ship.
    Corners PlayerBounds() const;
    Corners2d GetPlayerBounds2d() const;
    bool CheckPositionInBoundsPlayer(Vec3 position) const;

    // As on a chart: "A0" is the corner with the least x and z. Columns end at "Z".
    std::string GetSectorName(Vec3 position) const;

private:
    struct Square {
        Corners InWorld;
        Corners2d OnSea;
    };

    void Start() override;
    const Square& Area() const;

    mutable std::optional<Square> _area;
};

// The band on the water that shows where the play area ends. It fades outwards.
class MapBorder final : public Component {
private:
    void Wake() override;
};

}  // namespace ironwake
