#pragma once

#include "userdata/IUserData.h"

namespace UserData {

// The base of most records: Import copies a given record or starts over as a new player's.
class UserData : public IUserData {
public:
    void Print() override {}
    void Import(const IUserData* data) override {
        if (data) {
            Copy(data);
        } else {
            Init();
            SetStartData();
        }
    }
    void OnLoaded() override {}
};

}  // namespace UserData
