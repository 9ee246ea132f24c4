#pragma once

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"

namespace Tessary {

// The game's entry to the social network's SDK; started at the title, nothing waits for it.
class FacebookManager : public MonoSingletonWithCreateDontDestory<FacebookManager> {
public:
    void Initialize();

private:
    bool initialized_ = false;
    bool activated_ = false;
};

}  // namespace Tessary
