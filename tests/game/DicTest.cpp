/*
 * Checks a container whose values keep the type they were stored with. The getters differ in
 * strictness: GetLong and GetFloat demand the exact stored type, GetString answers no text for
 * another type, and GetInt converts numbers, texts and flags.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>

#include "userdata/Dic.h"

using UserData::Dic;

TEST(DicTest, FlagsAreStoredAsIntegers) {
    Dic dic;
    dic.SetBool("on", true);
    EXPECT_TRUE(dic.GetBool("on"));
    EXPECT_EQ(dic.GetInt("on"), 1);
    EXPECT_TRUE(dic.GetBool("missing", true));
}

TEST(DicTest, TypedGettersAreExactAndTextsGiveNoTextForOtherValues) {
    Dic dic;
    dic.SetInt("n", 5);
    EXPECT_THROW(dic.GetLong("n"), std::bad_any_cast);
    // The default stands in for a missing key only; a present value that is not a text gives
    // nullopt.
    EXPECT_EQ(dic.GetString("n", "default"), std::nullopt);
    EXPECT_EQ(dic.GetString("absent", "default"), "default");
    EXPECT_EQ(dic.GetInt("absent", 7, true), 7);
    EXPECT_EQ(dic.GetInt("absent", 7, false), 7);

    // The pair is gone even when the read fails.
    EXPECT_THROW(dic.GetFloat("n", 0, true), std::bad_any_cast);
    EXPECT_FALSE(dic.HasKey("n"));
}

TEST(DicTest, GetIntConvertsNumbersTextsAndFlags) {
    Dic dic;
    dic.SetLong("long", 42);
    dic.SetFloat("half", 2.5f);
    dic.Set("odd", 3.5);
    dic.SetString("text", "-12");
    dic.Set("flag", true);
    dic.SetString("word", "twelve");
    dic.SetLong("huge", INT64_C(1) << 40);
    EXPECT_EQ(dic.GetInt("long"), 42);
    EXPECT_EQ(dic.GetInt("half"), 2);  // ties to even
    // Halves go to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 lies
    // between 3 and 4 and gives 4.
    EXPECT_EQ(dic.GetInt("odd"), 4);
    EXPECT_EQ(dic.GetInt("text"), -12);
    EXPECT_EQ(dic.GetInt("flag"), 1);
    EXPECT_THROW(dic.GetInt("word"), std::invalid_argument);
    // 1 << 40 is beyond the 32-bit range and is refused rather than cut down.
    EXPECT_THROW(dic.GetInt("huge"), std::overflow_error);
    // The third argument asks for the pair to be removed after reading, hence the missing key
    // below.
    EXPECT_EQ(dic.GetInt("long", 0, true), 42);
    EXPECT_FALSE(dic.HasKey("long"));
}

TEST(DicTest, JsonObjectsAreReadAsTheAskedType) {
    Dic dic;
    dic.Set("json", nlohmann::ordered_json::parse(R"({"v":1.5,"u":1})"));
    dic.SetInt("n", 1);
    const auto num = dic.GetFromJson<Tessary::BigNum>("json");
    ASSERT_TRUE(num.has_value());
    EXPECT_EQ(num->u(), 1u);
    // An integer asked for as a text gives nullopt, while the matching type on the next line gives
    // the value.
    EXPECT_EQ(dic.GetFromJson<std::string>("n"), std::nullopt);
    EXPECT_EQ(dic.GetFromJson<int32_t>("n"), 1);
    dic.RemoveAll();
    EXPECT_FALSE(dic.HasKey("json"));
}
