/*
 * Checks the static Application functions and the mapping between locales, language names and
 * numbers. Folders and language are worked out from environment variables, so tests change those
 * through EnvGuard, which restores them when the fixture is destroyed. Application keeps state of
 * its own, such as the home override, the switches and the opener, and the fixture resets it
 * before and after each test. Files go under a temporary folder that is removed at both ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/SystemLanguage.h"

using platform::Application;
using platform::SystemLanguage;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    // Saves the present value before changing it. The text is copied because a later setenv or
    // unsetenv may invalidate what getenv returned. A null value removes the variable, and nullopt
    // records that it was not set, which differs from being set to an empty string.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Goes backwards because a name can be set more than once. If SCRAPLINE_HOME is first removed
    // and then set to a path, the list holds the original value followed by nullopt; undoing the
    // last change first makes the original value the final one. Going forwards would leave the
    // variable unset.
    ~EnvGuard() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    // One entry for each Set call, in call order, with the value from just before that call.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        // The test name keeps the folders of different tests apart. The same name can come up in
        // another run, so leftovers are removed first; remove_all accepts a folder that does not
        // exist.
        root = std::filesystem::temp_directory_path() /
               ("scrapline-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
    }
    // Runs before `env` is destroyed, so the test's variables are still in force here. `root` was
    // fixed in SetUp and does not depend on them.
    void TearDown() override {
        Application::Reset();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    EnvGuard env;
};

}  // namespace

TEST_F(ApplicationTest, FoldersFollowTheHomeOverrideThenXdgThenTheUserHome) {
    // The override has to be absent, or the XDG variables would not be consulted.
    env.Set("SCRAPLINE_HOME", nullptr);
    env.Set("XDG_DATA_HOME", (root / "xdg-data").c_str());
    // A relative XDG path does not count, so the configuration folder falls back to .config under
    // HOME.
    env.Set("XDG_CONFIG_HOME", "relative/ignored");
    env.Set("HOME", (root / "home").c_str());
    EXPECT_EQ(Application::persistentDataPath(), root / "xdg-data" / "scrapline");
    EXPECT_EQ(Application::configurationPath(), root / "home" / ".config" / "scrapline");
    // SetUp removed everything under `root`, so asking for the path is what created the folder.
    EXPECT_TRUE(std::filesystem::is_directory(root / "xdg-data" / "scrapline"));

    // The XDG variables are still set, which shows that the override wins. It also shows that the
    // environment is read again on each call and not remembered.
    env.Set("SCRAPLINE_HOME", (root / "portable").c_str());
    EXPECT_EQ(Application::persistentDataPath(), root / "portable" / "persistent");
    EXPECT_EQ(Application::configurationPath(), root / "portable" / "config");

    // A home set in code ranks above the environment, and an empty path takes it away again.
    Application::SetHome(root / "test-home");
    EXPECT_EQ(Application::configurationPath(), root / "test-home" / "config");
    Application::SetHome({});
    EXPECT_EQ(Application::configurationPath(), root / "portable" / "config");
}

TEST_F(ApplicationTest, SystemLanguageComesFromTheFirstLocaleVariableThatIsSet) {
    // These two are cleared so that the settings of the machine running the test cannot decide the
    // result.
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", "ko_KR.UTF-8");
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // LANGUAGE ranks above the locale variables and may hold a list separated by colons; the first
    // entry, ja_JP, decides.
    env.Set("LANGUAGE", "ja_JP:en_US");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    // With LC_ALL cleared earlier, none of the four variables is set now, and the result is
    // Unknown, not English as for the "C" locale.
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", nullptr);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
}

TEST(SystemLanguageTest, LocalesMapToTheLanguagesTheTextTableKnows) {
    // Encoding and modifier suffixes do not affect the result, and the territory matters only for
    // Chinese. There TW, HK or the script Hant gives Traditional, even in zh_Hant_SG, while CN or
    // no territory gives Simplified. An empty or unlisted locale gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"ru_RU", SystemLanguage::Russian},
        {"es_MX", SystemLanguage::Spanish},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant_SG", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"", SystemLanguage::Unknown},
        {"tlh_QO", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        // Printing the locale tells which row failed.
        EXPECT_EQ(platform::SystemLanguageFromLocale(locale), language) << locale;
    }
}

TEST(SystemLanguageTest, NumbersAndNamesAreFixedAndRoundTrip) {
    // Stored in preferences: these numbers must never move.
    EXPECT_EQ(static_cast<int>(SystemLanguage::French), 14);
    EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Korean), 23);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Portuguese), 28);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    // The numbers must run from 0 to Unknown without a gap, and each name must lead back to its
    // own value. The ASSERT stops the test before an empty optional is dereferenced.
    for (int n = 0; n <= static_cast<int>(SystemLanguage::Unknown); ++n) {
        const auto language = platform::SystemLanguageFromNumber(n);
        ASSERT_TRUE(language.has_value());
        EXPECT_EQ(platform::SystemLanguageFromName(platform::SystemLanguageName(*language)), language);
    }
    EXPECT_FALSE(platform::SystemLanguageFromNumber(-1).has_value());
    EXPECT_FALSE(platform::SystemLanguageFromNumber(43).has_value());
    EXPECT_EQ(platform::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // Names are matched with their exact case.
    EXPECT_FALSE(platform::SystemLanguageFromName("korean").has_value());
}

TEST_F(ApplicationTest, SwitchesAndQuitRequestResetToTheirStartValues) {
    EXPECT_FALSE(Application::keepScreenOn());
    EXPECT_TRUE(Application::multiTouchEnabled());
    EXPECT_FALSE(Application::isQuitRequested());
    Application::keepScreenOn(true);
    Application::multiTouchEnabled(false);
    // Quit returns and leaves a request to be read, so the test can carry on.
    Application::Quit();
    EXPECT_TRUE(Application::keepScreenOn());
    EXPECT_FALSE(Application::multiTouchEnabled());
    EXPECT_TRUE(Application::isQuitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_FALSE(Application::keepScreenOn());
}

TEST_F(ApplicationTest, IdentifiesADesktopBuildWithADottedVersion) {
    EXPECT_EQ(Application::productName(), "Scrapline");
    // Only the form is checked, so a new version number does not break the test. Device and system
    // differ between machines and just have to be non-empty.
    const std::string version(Application::version());
    EXPECT_NE(version.find('.'), std::string::npos);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::deviceModel().empty());
    EXPECT_FALSE(Application::operatingSystem().empty());
}

TEST_F(ApplicationTest, AnAddressReachesTheOpenerAsOneArgumentAndUnsafeOnesAreRefused) {
    std::vector<std::vector<std::string>> opened;
    // Stands in for starting a program: it records the argument list and reports success. It
    // refers to a local variable, so it must not be called after the test body has ended.
    Application::SetOpener([&](const std::vector<std::string>& arguments) {
        opened.push_back(arguments);
        return true;
    });
    // The spaces, semicolon and $( ) would mean something to a shell. They have to arrive
    // unchanged inside a single argument, next to the program name.
    EXPECT_TRUE(Application::OpenURL("https://example.com/a;rm -rf ~&b=$(id)"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", "https://example.com/a;rm -rf ~&b=$(id)"}));
    EXPECT_FALSE(Application::IsAsStarted());

    // Refused are an empty address, one that the program would read as an option, and ones with
    // control characters: newline, DEL and tab. The count afterwards shows that the opener was not
    // called for them.
    for (const std::string& refused : {std::string(), std::string("--help"), std::string("https://a\nb"),
                                      std::string("https://a\x7f"), std::string("https://a\tb")}) {
        EXPECT_FALSE(Application::OpenURL(refused));
    }
    EXPECT_EQ(opened.size(), 1u);
}
