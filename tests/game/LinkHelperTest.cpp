/*
 * Checks the addresses that LinkHelper hands to the platform, without opening anything. A
 * replacement opener records each address and reports success for web addresses only, so app links
 * always take their fallback path. The tests then compare the recorded list, including its order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "services/LinkHelper.h"
#include "services/LinkSettings.h"
#include "support/FreshEngineTest.h"

namespace {

class LinkHelperTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The opener captures this fixture, so TearDown resets Application before the fixture goes
        // away.
        platform::Application::SetOpener([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.at(1));
            return arguments.at(1).rfind("https://", 0) == 0;  // no app is there for the app links
        });
    }
    void TearDown() override {
        platform::Application::Reset();
        FreshEngineTest::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(LinkHelperTest, EscapingSpellsASpaceAsPercentTwentyAndAPlusAsPercentTwoB) {
    EXPECT_EQ(LinkHelper::EscapeURL("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(LinkHelper::EscapeURL("Ver 1.0\n&=?"), "Ver%201.0%0A%26%3D%3F");
    // Escaping works on UTF-8 bytes: this one character becomes three escapes.
    EXPECT_EQ(LinkHelper::EscapeURL("공"), "%EA%B3%B5");
}

TEST_F(LinkHelperTest, TheFeedbackMailNamesTheGameAndHoldsNoPlusSign) {
    LinkHelper::GoFeedback();
    // The opener reports failure for a mailto address, yet there is exactly one attempt: the mail
    // has no fallback.
    ASSERT_EQ(opened.size(), 1u);
    const std::string expectedStart =
        "mailto:" + LinkSettings::Current().Support_Email + "?subject=Scrapline.%20Feed%20Back&body=Please%20write";
    EXPECT_EQ(opened[0].rfind(expectedStart, 0), 0u) << opened[0];
    EXPECT_EQ(opened[0].find('+'), std::string::npos);
    EXPECT_EQ(opened[0].find(' '), std::string::npos);
}

TEST_F(LinkHelperTest, SocialPagesFallBackToTheWebAndAnUnknownOneOpensNothing) {
    const LinkSettings& links = LinkSettings::Current();
    LinkHelper::GoSNS(LinkHelper::eSNSType::Facebook);
    LinkHelper::GoSNS(LinkHelper::eSNSType::Instagram);
    // The value 3 matches no page, so it adds nothing to the four attempts expected below: app
    // link, then web page, for each known network.
    LinkHelper::GoSNS(static_cast<LinkHelper::eSNSType>(3));
    EXPECT_EQ(opened, (std::vector<std::string>{links.FACEBOOK_SCHEME_AOS, links.FACEBOOK_URL, links.INSTARGRAM_SCHEME,
                                                links.INSTRGRAM_URL}));
    opened.clear();
    LinkHelper::GoTermsOfService();
    LinkHelper::GoPrivacyPolicy();
    LinkHelper::GoStore();
    EXPECT_EQ(opened, (std::vector<std::string>{links.TermsOfService, links.PrivacyPolicy, links.GOOGLE_STORE_URL}));
}

}  // namespace
