#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/LogCapture.h"
#include "platform/sdk/MailService.h"
#include "services/GMailSender.h"
#include "support/FreshEngineTest.h"

namespace {

constexpr const char* PASSWORD = "abcdefghijklmnop";

class GMailSenderTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        setenv("SCRAPLINE_SMTP_PASSWORD", PASSWORD, 1);
    }
    void TearDown() override {
        for (const char* name : {"SCRAPLINE_SMTP_PASSWORD", "SCRAPLINE_SMTP_HOST", "SCRAPLINE_SMTP_USER",
                                 "SCRAPLINE_SMTP_TO", "SCRAPLINE_SMTP_PORT"})
            unsetenv(name);
        FreshEngineTest::TearDown();
    }
};

TEST_F(GMailSenderTest, WithoutAServerOrAccountNothingIsSentAndTheCallerIsTold) {
    platform::LogCapture log;
    bool answered = false;
    EXPECT_FALSE(GMailSender::SendUserData([&](bool) { answered = true; }));
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "mail is not set up"));
    for (const platform::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(PASSWORD), std::string::npos);
}

TEST_F(GMailSenderTest, AFailedSendIsAnsweredFalseAndNeverLogsThePassword) {
    setenv("SCRAPLINE_SMTP_HOST", "127.0.0.1", 1);
    setenv("SCRAPLINE_SMTP_PORT", "1", 1);  // nothing listens there
    setenv("SCRAPLINE_SMTP_USER", "game@scrapline.test", 1);
    setenv("SCRAPLINE_SMTP_TO", "support@scrapline.test", 1);
    platform::LogCapture log;
    std::optional<bool> sent;
    EXPECT_TRUE(GMailSender::SendUserData([&](bool ok) { sent = ok; }));
    platform::MailService::FinishSends();
    EXPECT_EQ(sent, std::optional<bool>(false));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "the mail was not sent"));
    for (const platform::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(PASSWORD), std::string::npos);
}

}  // namespace
