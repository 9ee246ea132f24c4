/*
 * Checks the runtime preferences, along with the theme values and the asset path builder. Applying
 * a game preset switches the framework log through a listener that must keep an earlier listener
 * working. The table import account is taken from environment variables only, even when the asset
 * carries one. Resources and singletons are reset around each test, since these classes are
 * reached through shared instances.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Util/Reference.h"
#include "Tessary/Util/TessaryPreferences.h"
#include "Tessary/Util/TessaryTheme.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"

using Tessary::TessaryPreferences;

namespace {

class TessaryPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Both resets are needed: the first concerns loaded resources, the second the singleton
    // instances that hold values read from them.
    static void Reset() {
        platform::Resources::Reset();
        Tessary::SingletonRegistry::ResetAll();
    }
};

}  // namespace

TEST_F(TessaryPreferencesTest, PresetsSwitchTheFrameworkLog) {
    ASSERT_NE(TessaryPreferences::Instance(), nullptr);
    EXPECT_FALSE(TessaryPreferences::IsEnableLog());
    EXPECT_EQ(TessaryPreferences::UserDataFileName(), "UserData");
    GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    int otherListener = 0;
    // Installed before ListenToPresets, so that call finds a listener already in place and has to
    // chain it instead of overwriting it.
    GameConfig::PresetApplied() = [&](GameConfig::Preset) { ++otherListener; };
    TessaryPreferences::ListenToPresets();
    TessaryPreferences::ListenToPresets();  // once is enough
    // The log follows the preset: on for dev and custom, off again for release.
    config->SetDevMode();
    EXPECT_TRUE(TessaryPreferences::IsEnableLog());
    config->SetCustomMode();
    EXPECT_TRUE(TessaryPreferences::IsEnableLog());
    config->SetReleaseMode();
    EXPECT_FALSE(TessaryPreferences::IsEnableLog());
    EXPECT_EQ(otherListener, 3);  // whoever listened before still hears every preset
    // The listener refers to a local counter, so it must be gone before this test returns. A
    // preset applied later would otherwise write to a dead variable.
    GameConfig::PresetApplied() = nullptr;
}

TEST_F(TessaryPreferencesTest, TheImportAccountNeverComesFromTheAsset) {
    // The lambda is called on the spot and hands over a finished asset. It has to be registered
    // before the first access, which loads and keeps the instance.
    platform::Resources::Add<TessaryPreferences>("TessaryPreferences", [] {
        auto asset = std::make_unique<TessaryPreferences>();
        asset->FromJson({{"isEnableLog", true}, {"tableClientID", "id"}, {"tableSecret", "shh"}});
        return asset;
    }());
    // Shows that the asset really was loaded, so the empty account below means its keys were
    // ignored.
    EXPECT_TRUE(TessaryPreferences::IsEnableLog());
    EXPECT_EQ(TessaryPreferences::TABLE_SECRET(), "");
    EXPECT_EQ(TessaryPreferences::Table_CLIENT_ID(), "");

    ::setenv("SCRAPLINE_TABLE_CLIENT_ID", "client", 1);
    ::unsetenv("SCRAPLINE_TABLE_SECRET");
    // A client id without a secret does not count as set; both are needed.
    EXPECT_FALSE(TessaryPreferences::TableCredentialsFromEnvironment().IsSet());
    ::setenv("SCRAPLINE_TABLE_SECRET", "secret", 1);
    const auto credentials = TessaryPreferences::TableCredentialsFromEnvironment();
    EXPECT_TRUE(credentials.IsSet());
    EXPECT_EQ(credentials.clientId, "client");
    ::unsetenv("SCRAPLINE_TABLE_CLIENT_ID");
    ::unsetenv("SCRAPLINE_TABLE_SECRET");
    // Takes the added asset out again so that later tests do not find it.
    platform::Resources::Remove<TessaryPreferences>("TessaryPreferences");
}

TEST_F(TessaryPreferencesTest, ThemeAndReferencePaths) {
    EXPECT_EQ(Tessary::TessaryTheme::ButtonInScale(), platform::Vector3(0.96f, 0.96f, 0.96f));
    EXPECT_FLOAT_EQ(Tessary::TessaryTheme::ButtonOutDuration(), 0.2f);
    // The release curve overshoots to 2 at half time and settles at 1.
    EXPECT_FLOAT_EQ(Tessary::TessaryTheme::ButtonOutCurve().Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Tessary::TessaryTheme::ButtonOutCurve().Evaluate(1.0f), 1.0f);
    // The press curve is linear at the sampled points: 0.25 gives 0.25 here, and 0.75 gives 0.75
    // below.
    EXPECT_FLOAT_EQ(Tessary::TessaryTheme::ButtonInCurve().Evaluate(0.25f), 0.25f);
    // A new asset's curves are the same.
    const Tessary::TessaryTheme fresh;
    EXPECT_FLOAT_EQ(fresh.buttonOutCurve.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(fresh.buttonInCurve.Evaluate(0.75f), 0.75f);

    using Tessary::eLibraryType;
    using Tessary::eRootType;
    using Tessary::Reference;
    EXPECT_EQ(Reference::GetPath(eRootType::AssetTessary, eLibraryType::Template, "X"), "Assets/Tessary/Template/X");
    // Without a name the path keeps its trailing slash, so a caller can append to it.
    EXPECT_EQ(Reference::GetPath(eRootType::AssetTessary, eLibraryType::DB), "Assets/Tessary/DB/");
    EXPECT_EQ(Reference::GetPath(eRootType::Tessary), "Tessary/");
    // A root outside the enum gives an empty path, not a partial one.
    EXPECT_EQ(Reference::GetPath(static_cast<eRootType>(9)), "");
}
