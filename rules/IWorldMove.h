#pragma once

// The world rules as a coupon reaches them: the player's main world becomes the world table's idx-th row
// (counted from 1), once the lobby has reloaded.
class IWorldMove {
public:
    virtual ~IWorldMove() = default;
    virtual void MoveWorldToIdx(int idx) = 0;
};
