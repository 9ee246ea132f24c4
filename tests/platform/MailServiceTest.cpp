/*
 * Sends mail through MailService to a server process on this machine and checks what arrives.
 * LoopbackSmtp spawns a Python script, learns the port from its READY line and reads the delivered
 * mails back from files in its folder. The fixture's Send waits for the send to end and returns
 * the callback's answer. The second test covers where the password is looked up, setting and
 * clearing the two environment variables itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/MailService.h"
#include "support/TempHome.h"

namespace {

using platform::MailService;

constexpr const char* USER = "game@scrapline.test";
constexpr const char* PASSWORD = "qwertyuiopasdfgh";

// The loopback submission server of tests/support, ours for one test: started here, stopped by closing its input.
class LoopbackSmtp {
public:
    explicit LoopbackSmtp(const std::filesystem::path& folder) : folder(folder) {
        // In both pairs index 0 is the read end and index 1 the write end.
        int toServer[2];
        int fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
        // The child must not keep our ends: with a copy of the write end of its own input it would
        // not see the end of file that tells it to stop.
        posix_spawn_file_actions_addclose(&actions, toServer[1]);
        posix_spawn_file_actions_addclose(&actions, fromServer[0]);
        const std::string script = std::string(SCRAPLINE_TEST_SUPPORT_DIR) + "/smtp_server.py";
        std::vector<std::string> args = {"/usr/bin/python3", script, folder.string(), USER, PASSWORD};
        // The pointers lead into the strings of args, so args must stay unchanged until the spawn.
        // posix_spawn needs the null pointer as the end of the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // These ends belong to the child now. If our copy of its output stayed open, fgets below
        // would wait forever on a server that ended without a line.
        close(toServer[0]);
        close(fromServer[1]);
        input = toServer[1];
        if (!started) {
            // A failed posix_spawn leaves pid unspecified; with 0 the destructor waits for
            // nothing.
            pid = 0;
            close(fromServer[0]);
            return;
        }
        // Blocks until the server listens or ends: its line, or the end of its output when it failed.
        FILE* out = fdopen(fromServer[0], "r");
        char line[64] = {};
        // Without a line the port keeps its initial 0, and a line of another form sets it to 0, so
        // 0 means that the server did not start.
        if (std::fgets(line, sizeof line, out) != nullptr && std::sscanf(line, "READY %ld", &port) != 1) port = 0;
        std::fclose(out);
    }
    ~LoopbackSmtp() {
        // Has to come before waitpid, which would otherwise block on a server still waiting for
        // its input to end.
        if (input >= 0) close(input);
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }

    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        // Stops at the first missing number, so the files have to count up from 1 without a gap.
        for (int n = 1; std::filesystem::exists(folder / ("mail-" + std::to_string(n) + ".eml")); ++n) {
            std::ifstream in(folder / ("mail-" + std::to_string(n) + ".eml"), std::ios::binary);
            mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return mails;
    }

    std::filesystem::path folder;
    pid_t pid = 0;
    int input = -1;
    long port = 0;
};

class MailServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }

    std::optional<bool> Send(MailService::Account account, MailService::Mail mail) {
        std::optional<bool> sent;
        MailService::Send(std::move(account), std::move(mail), [&](bool ok) { sent = ok; });
        // Must run before the return, since the callback writes to the local variable sent.
        MailService::FinishSends();
        return sent;
    }

    testsupport::TempHome home;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
};

TEST_F(MailServiceTest, SendsOverStartTlsToAVerifiedServerAttachingOnlyAnExistingFile) {
    LoopbackSmtp server(home.folder / "smtp");
    ASSERT_GT(server.port, 0) << "the loopback SMTP server did not start";
    const std::filesystem::path save = home.folder / "UserData";
    std::ofstream(save) << "the save file";
    platform::LogCapture log;
    // The host and the password have blanks or a line break around them, and the sends below must
    // succeed all the same.
    const MailService::Account account{" localhost ", server.port, USER, std::string(" ") + PASSWORD + "\n",
                                       (server.folder / "ca.pem").string()};

    EXPECT_EQ(Send(account, {"support@scrapline.test", "Scrapline UserDataFile", "Device OS : test", save}),
              std::optional<bool>(true));
    // A missing attachment does not fail the send: the mail goes out without a file part.
    EXPECT_EQ(Send(account, {"support@scrapline.test", "Without", "no file", home.folder / "missing"}),
              std::optional<bool>(true));
    const std::vector<std::string> mails = server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_NE(mails[0].find("Subject: Scrapline UserDataFile"), std::string::npos);
    EXPECT_NE(mails[0].find("filename=\"UserData\""), std::string::npos);
    EXPECT_NE(mails[0].find("dGhlIHNhdmUgZmlsZQ=="), std::string::npos);  // the file's text, in base64
    EXPECT_EQ(mails[1].find("filename="), std::string::npos);

    // A server whose certificate the system's store does not vouch for gets nothing.
    MailService::Account unverified = account;
    unverified.caFile.clear();
    EXPECT_EQ(Send(unverified, {"support@scrapline.test", "Refused", "body", {}}), std::optional<bool>(false));
    EXPECT_EQ(server.Mails().size(), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "the mail was not sent"));
    // The capture began before the first send, so this covers the two accepted mails as well as
    // the refused one.
    for (const platform::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(PASSWORD), std::string::npos);
}

TEST_F(MailServiceTest, ThePasswordComesFromTheEnvironmentOrTheFileItNames) {
    const std::filesystem::path file = home.folder / "smtp-password";
    // The folder has to exist first, as ofstream creates no directories.
    std::filesystem::create_directories(home.folder);
    std::ofstream(file) << "  from the file\n";
    // Clears what the surrounding environment may hold, so that the first check sees neither
    // variable.
    unsetenv("SCRAPLINE_SMTP_PASSWORD");
    unsetenv("SCRAPLINE_SMTP_PASSWORD_FILE");
    EXPECT_FALSE(MailService::PasswordFromEnvironment());
    setenv("SCRAPLINE_SMTP_PASSWORD_FILE", file.c_str(), 1);
    // The blanks and the line break around the file's text are stripped.
    EXPECT_EQ(MailService::PasswordFromEnvironment(), std::optional<std::string>("from the file"));
    // Both variables are set from here on, and the direct one wins over the file.
    setenv("SCRAPLINE_SMTP_PASSWORD", "direct", 1);
    EXPECT_EQ(MailService::PasswordFromEnvironment(), std::optional<std::string>("direct"));
    // The environment belongs to the whole process, so values left behind would reach later tests.
    unsetenv("SCRAPLINE_SMTP_PASSWORD");
    unsetenv("SCRAPLINE_SMTP_PASSWORD_FILE");
}

}  // namespace
