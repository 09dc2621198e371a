#pragma once

namespace ironwake {

// Whoever flies from station to station.
class IPatroller {
public:
    virtual bool IsDroneInPosition() const = 0;
    virtual float GetPatrolWaitTime() const = 0;
    virtual void ChooseStation() = 0;

protected:
    ~IPatroller() = default;
};

// Keeps a drone on the move: it flies to a station, lingers there, and chooses the next.
class Patrol {
public:
    // One frame. It chooses at most one station, however short the wait.
    void Step(IPatroller& drone);

private:
    // It begins as at the end of a wait.
    bool _isLingering = true;
    float _secondsLeft = 0;
};

}  // namespace ironwake
