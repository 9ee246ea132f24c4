#pragma once

#include <string>

namespace UI {

// One manager as the screens show it. Only the key is held: level, cards and what the next level needs are read
// from the player's records and the tables at every read, so a refresh after a level-up shows the new values.
struct UIManagerData {
    std::string key;

    static UIManagerData New(const std::string& key) { return UIManagerData{key}; }
    void Init(const std::string& value) { key = value; }

    // The record's level; for a manager not owned, the start level of its grade.
    int curLv() const;
    int curCount() const;
    bool isHave() const;
    int grade() const;
    int reqCount() const;
    bool hasEnoughCard() const;
    int reqAssetCount() const;
    // Cards held over cards needed; above 1 with a surplus, and full when the next level asks for none.
    float cardProgressValue() const;
};

}  // namespace UI
