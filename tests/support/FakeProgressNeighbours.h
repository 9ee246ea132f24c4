#pragma once

#include <memory>

#include "core/time/TimeMan.h"
#include "support/FakeProgressTables.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/DBType.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace testsupport {

// The records' test bed with the device clock at a fixed local time (zone offset 0), a Wednesday noon, and a detached player state (records made by their constructors and given start values).
class ProgressTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        clock->SetUtcNow(platform::DateTime(2024, 3, 6, 12, 0, 0, platform::DateTimeKind::Utc));
        TimeMan::In()->Init();
        recordTables = RecordTest::tables;
        recordRules = RecordTest::rules;
        tables = progressTables;
        rules = progressRules;
        User::Init();
        User::data()->DBConnect(UserData::DBType::None);
        User::data()->InitDatas();
        User::data()->SetStartData();
    }
    int64_t Now() const { return TimeMan::NowJs(); }
    // Moves the device clock by whole or fractional seconds (negative: back).
    void Pass(double seconds) { clock->Advance(platform::TimeSpan::FromMilliseconds(static_cast<int64_t>(seconds * 1000.0))); }
    void SetLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        clock->SetUtcNow(platform::DateTime(y, mo, d, h, mi, s, platform::DateTimeKind::Utc));
    }
    UserData::UserDataCore& core() { return *User::data(); }

    std::shared_ptr<FakeProgressTables> tables;
    std::shared_ptr<FakeProgressRules> rules;
    std::shared_ptr<FakeRecordTables> recordTables;
    std::shared_ptr<FakeRecordRules> recordRules;
};

}  // namespace testsupport
