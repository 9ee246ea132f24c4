/*
 * Checks small records that mirror engine values such as vectors, colours, ranges and dates so
 * that they can be stored as JSON. The conversion tests send a value into a record and back and
 * compare the fields. The JSON tests pin the member names and show that a member the field cannot
 * take leaves the field as it was. The date tests treat the record as a bare tick count that can
 * serve as a point in time or as an amount to add.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "Tessary/Serialize/SerializeDateTime.h"
#include "Tessary/Serialize/SerializeVectors.h"

using namespace Tessary;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Stand-ins shaped like engine values that the records convert through by their fields.
struct Int2 {
    int32_t x = 0, y = 0;
};
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
struct Range {
    int32_t start = 0, length = 0;
};

}  // namespace

TEST(SerializeVectorsTest, ConversionsCopyFieldsOneToOne) {
    const platform::Vector3 v3(1, 2, 3);
    const SerializeVector2 s2 = v3;
    const platform::Vector3 back = s2;
    EXPECT_EQ(back.x, 1.0f);
    EXPECT_EQ(back.y, 2.0f);
    EXPECT_EQ(back.z, 0.0f);  // z is dropped on the way in and 0 on the way out
    const platform::Vector2 v2 = SerializeVector2(platform::Vector2(4, 5));
    EXPECT_EQ(v2.x, 4.0f);

    const platform::Vector3 round = SerializeVector3(v3);
    EXPECT_EQ(round.z, 3.0f);
    // y and w are given different values, so swapped components would show.
    const platform::Quaternion q = SerializeQuaternion(platform::Quaternion(0.0f, 0.6f, 0.0f, 0.8f));
    EXPECT_FLOAT_EQ(q.y, 0.6f);
    EXPECT_FLOAT_EQ(q.w, 0.8f);

    const Int2 i2 = SerializeVector2Int(Int2{7, -8});
    EXPECT_EQ(i2.y, -8);
    const Rgba c = SerializeColor(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    // Conversion from a colour-like struct and construction from four numbers must give equal
    // records.
    EXPECT_EQ(SerializeColor(Rgba{1, 0, 0, 1}), SerializeColor(1, 0, 0, 1));
    const Range r = SerializeRengeInt(Range{3, 9});
    EXPECT_EQ(r.length, 9);
}

TEST(SerializeVectorsTest, JsonHoldsThePlainFields) {
    EXPECT_EQ(nlohmann::ordered_json(SerializeVector3(1, 2, 3)).dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
    // nlohmann::json sorts its members by name, which puts "langth" before "start", while the
    // ordered_json above keeps the order of writing. The key text is pinned exactly as stored.
    EXPECT_EQ(nlohmann::json(SerializeRengeInt(1, 4)).dump(), R"({"langth":4,"start":1})");
    // g is a string and b is absent, so both stay 0, while the integer 1 is accepted for the float
    // a.
    const auto color = nlohmann::json::parse(R"({"r":0.5,"g":"bad","a":1})").get<SerializeColor>();
    EXPECT_EQ(color, SerializeColor(0.5f, 0.0f, 0.0f, 1.0f));  // a bad or missing field keeps its default
}

TEST(SerializeDateTimeTest, KeepsTicksAndDropsTheKind) {
    const DateTime local(2024, 5, 6, 7, 8, 9, platform::DateTimeKind::Local);
    const SerializeDateTime stored = local;
    const DateTime back = stored;
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), platform::DateTimeKind::Unspecified);
}

TEST(SerializeDateTimeTest, Arithmetic) {
    const SerializeDateTime jan2 = DateTime(2024, 1, 2);
    const SerializeDateTime jan1noon = DateTime(2024, 1, 1, 12, 0, 0);
    // Subtraction gives a span whether the left side is a record or a DateTime: midnight on 2
    // January minus noon on 1 January is 12 hours.
    EXPECT_EQ(jan2 - jan1noon, TimeSpan::FromHours(12));
    EXPECT_EQ(DateTime(2024, 1, 3) - jan2, TimeSpan::FromDays(1));
    EXPECT_EQ((jan2 + TimeSpan::FromHours(1)), DateTime(2024, 1, 2, 1, 0, 0));
    EXPECT_EQ((jan2 - TimeSpan::FromDays(1)), DateTime(2024, 1, 1));
    // On the right of a plus the record is an amount of ticks, not a date: one day and 5 ticks.
    EXPECT_EQ((DateTime(TimeSpan::TicksPerDay) + SerializeDateTime(5)).Ticks(), TimeSpan::TicksPerDay + 5);

    // Totals count from 1 January of year 1, so the second day of the calendar is 1 day or 24
    // hours in.
    const SerializeDateTime day2 = DateTime(1, 1, 2);
    EXPECT_DOUBLE_EQ(day2.TotalDays(), 1.0);
    EXPECT_DOUBLE_EQ(day2.TotalHours(), 24.0);
    EXPECT_EQ(day2.Days(), 1);
    EXPECT_EQ(SerializeDateTime(DateTime(2024, 1, 1)).DayOfWeek(), platform::DayOfWeek::Monday);
}

TEST(SerializeDateTimeTest, JsonIsTheTicksMember) {
    EXPECT_EQ(nlohmann::json(SerializeDateTime(5)).dump(), R"({"Ticks":5})");
    const auto back = nlohmann::json::parse(R"({"Ticks":638400000000000000})").get<SerializeDateTime>();
    EXPECT_EQ(back.Ticks, 638400000000000000);
}

// A number an integer or float field cannot take keeps the field's default, as a field of the wrong kind does.
TEST(SerializeFieldsTest, NumbersAFieldCannotHoldKeepTheDefault) {
    struct Case {
        const char* json;
        int64_t ticks;
    };
    // Each record starts at 7, so an expected 7 means the number was refused. 18446744073709551615
    // exceeds the int64 maximum, and 9.223372036854775807e18 becomes 2^63 as a double, one past
    // it. -9.2e18 and 42.0 are whole and in range, so they are accepted although written as
    // floats.
    const Case ticks[] = {{R"({"Ticks":6.384e25})", 7}, {R"({"Ticks":1.5})", 7},
                          {R"({"Ticks":18446744073709551615})", 7}, {R"({"Ticks":9.223372036854775807e18})", 7},
                          {R"({"Ticks":-9.2e18})", -9'200'000'000'000'000'000}, {R"({"Ticks":42.0})", 42},
                          {R"({"Ticks":-3})", -3}};
    for (const Case& c : ticks) {
        SerializeDateTime record(7);
        // get_to fills the existing record, so a refused member keeps the value it had before the
        // call, not a fresh zero.
        nlohmann::json::parse(c.json).get_to(record);
        EXPECT_EQ(record.Ticks, c.ticks) << c.json;
    }
    SerializeVector2Int point;
    point.x = 4;
    // Fields are judged one by one: 1e10 does not fit int32 and leaves x at 4, while y takes the
    // int32 minimum. The 2147483648 below is one above the maximum and is refused too.
    nlohmann::json::parse(R"({"x":1e10,"y":-2147483648})").get_to(point);
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(point.y, -2147483648);
    nlohmann::json::parse(R"({"x":2147483648})").get_to(point);
    EXPECT_EQ(point.x, 4);

    SerializeVector2 vector;
    vector.x = 1.0f;
    // 1e300 is beyond the float range of about 3.4e38 and would turn into infinity; x keeps 1
    // instead.
    nlohmann::json::parse(R"({"x":1e300,"y":0.25})").get_to(vector);
    EXPECT_EQ(vector.x, 1.0f);
    EXPECT_EQ(vector.y, 0.25f);
}

TEST(SerializeDateTimeTest, AddingStoredTicksStopsAtTheCalendarEnd) {
    const DateTime late(9999, 12, 31);
    // The plain int64 sum would overflow here, and the one below would fall under zero ticks. Both
    // stop at the calendar's ends instead of wrapping; the last line shows an ordinary sum left
    // untouched.
    EXPECT_EQ(late + SerializeDateTime(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(late + SerializeDateTime(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1) + SerializeDateTime(TimeSpan::TicksPerDay), DateTime(2024, 1, 2));
}
