#pragma once

#include "world/IJunkStatHandler.h"
#include "world/Stat.h"

// A junk's hit points. Every recomputation restores them to full; the junk writes its damage into Hp.
class StatJunk : public Stat {
public:
    explicit StatJunk(IJunkStatHandler& junk) : Stat(junk), _junk(junk) {}

protected:
    void NewStats() override;
    void CalcStats() override;

private:
    IJunkStatHandler& _junk;
};
