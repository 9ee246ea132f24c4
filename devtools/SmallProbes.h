#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextTypewriter.h"

// The player's money, gems and level, with buttons that save, load and change them in the records.
class UserDataTest : public platform::Component {
public:
    platform::WeakRef<platform::Label> txtMoney;
    platform::WeakRef<platform::Label> txtDiamond;
    platform::WeakRef<platform::Label> txtUserLv;

    // Opens the player's record, then shows it.
    void Start() override;
    void OnBtnSave();
    void OnBtnLoad();
    // Money + 10, Gem + 1 and level + 1, straight into the records.
    void OnBtnChangeData();
    void Refresh();
};

// The typewriter on a text: A plays it, S skips it, D sets the message again through it.
class TextAnimatorTest : public platform::Component {
public:
    platform::WeakRef<platform::Label> uiText;
    platform::WeakRef<platform::TextTypewriter> typewriter;
    std::string msg = "안녕하세요. 오늘은 <shake>정말</shake> 좋은 날이에요.";

    void Start() override;
    void Update() override;
};

// Hides the system pointer while active and follows it every frame.
class FollowMouse : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// Remembers the last one woken; nothing reads it.
class PackageLoadUpDurtation : public platform::Component {
public:
    static PackageLoadUpDurtation* In;
    int packageSpawnTerm = 5;
    float dropSpeedRatio = 0.5f;
    float DropOffset = 2.0f;

    void Awake() override { In = this; }
    void OnDestroy() override {
        if (In == this) In = nullptr;
    }
};

// Placeholders of their scenes: no behaviour.
class StoryTest : public platform::Component {};
class TableAccessTest : public platform::Component {};
