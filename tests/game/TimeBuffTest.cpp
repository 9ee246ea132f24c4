/*
 * Checks a booster that stores its start in milliseconds and its length in seconds. Charging
 * restarts it at the current time with the rest added, and asking for the time left also clears it
 * once it has ended.
 */
#include <gtest/gtest.h>

#include "support/FakeRecordNeighbours.h"
#include "userdata/TimeBuff.h"

using UserData::TimeBuff;

namespace {

class TimeBuffTest : public testsupport::RecordTest {};

constexpr int64_t NOW = 1772366400000;

TimeBuff Running(int64_t ts, int32_t chargeTime) {
    TimeBuff buff;
    buff.ts = ts;
    buff.chargeTime = chargeTime;
    return buff;
}

}  // namespace

TEST_F(TimeBuffTest, AChargeAddsToWhatIsLeftFromNowUpToTheCap) {
    struct Case {
        const char* name;
        TimeBuff before;
        int32_t charge, max, expected;
    };
    // With 1800 s left, a charge of 3600 makes 5400 and is cut to 4000, while 600 makes 2400. A
    // booster that ended earlier counts as 0 left, not as a negative rest.
    const Case cases[] = {
        {"1800 s left, capped", Running(NOW - 1800 * 1000, 3600), 3600, 4000, 4000},
        {"1800 s left, under the cap", Running(NOW - 1800 * 1000, 3600), 600, 4000, 2400},
        {"run out", Running(NOW - 7200 * 1000, 3600), 600, 4000, 600},
        {"none", TimeBuff(), 3600, 1000, 1000},
    };
    for (const Case& c : cases) {
        TimeBuff buff = c.before;
        buff.Charge(NOW, c.charge, c.max);
        EXPECT_EQ(buff.ts, NOW) << c.name;
        EXPECT_EQ(buff.chargeTime, c.expected) << c.name;
    }
}

TEST_F(TimeBuffTest, TheCallThatFindsTheEndClearsTheBooster) {
    TimeBuff none;
    EXPECT_EQ(none.GetLeftSec(NOW), 0);

    TimeBuff buff = Running(NOW, 60);
    // One millisecond left still shows as 1 second. At 61,000 the call returns -1 and clears the
    // fields, so the next call gives 0.
    EXPECT_EQ(buff.GetLeftSec(NOW + 59'999), 1);
    EXPECT_EQ(buff.GetLeftSec(NOW + 61'000), -1);
    EXPECT_EQ(buff.ts, 0);
    EXPECT_EQ(buff.chargeTime, 0);
    EXPECT_EQ(buff.GetLeftSec(NOW + 62'000), 0);

    TimeBuff exact = Running(NOW, 60);
    EXPECT_EQ(exact.GetLeftSec(NOW + 60'000), 0);
    EXPECT_EQ(exact.ts, 0);

    // A clock set back three days shows the whole charge, never more.
    TimeBuff back = Running(NOW, 60);
    EXPECT_EQ(back.GetLeftSec(NOW - 3 * 86'400'000LL), 60);
}
