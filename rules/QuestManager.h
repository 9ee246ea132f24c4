#pragma once

#include <string>

#include "core/SingletonMono.h"

// The quests of the world being played. The quest rules come later; the world states set the current world.
class QuestManager : public SingletonMono<QuestManager> {
public:
    std::string curWorld;
};
