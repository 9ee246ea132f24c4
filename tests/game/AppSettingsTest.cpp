/*
 * Checks how AppSettings maps languages and bundle numbers to what the game shows, and which
 * values RuntimeDataManager::Init() resets between runs.
 */
#include <gtest/gtest.h>

#include "flow/AppSettings.h"
#include "flow/RuntimeDataManager.h"
#include "support/FreshEngineTest.h"

namespace {

using platform::SystemLanguage;

class AppSettingsTest : public testsupport::FreshEngineTest {};

TEST_F(AppSettingsTest, LanguagesConvertToSupportedOnesAndVersionsPrintPlainNumbers) {
    ASSERT_NE(AppSettings::In(), nullptr);
    EXPECT_EQ(AppSettings::ConvertSupportLanguage(SystemLanguage::Korean), SystemLanguage::Korean);
    // An unsupported language falls back to the configured default when converted, while its index
    // is -1, so the index needs a check before use.
    EXPECT_EQ(AppSettings::ConvertSupportLanguage(SystemLanguage::Russian), AppSettings::In()->defaultLanguage);
    EXPECT_EQ(AppSettings::GetSupportedLanguageIndex(SystemLanguage::Russian), -1);
    EXPECT_EQ(AppSettings::GetSupportedLanguageName(SystemLanguage::Korean), "한국어");
    EXPECT_EQ(AppSettings::MakeLangAssetName(SystemLanguage::ChineseTraditional), "chinesetraditional");
    // The last three digits are the third part, the two before them the second, the rest the
    // first: 102003 splits into 1, 02 and 003.
    EXPECT_EQ(AppSettings::GetVersionFromBundle(102003), "1.2.3");
    EXPECT_EQ(AppSettings::GetVersionFromBundle(999), "0.0.999");
    EXPECT_EQ(AppSettings::GetVersionFromBundle(1000000), "10.0.0");
}

TEST_F(AppSettingsTest, RuntimeInitResetsTheRunButLeavesTheRushEntry) {
    RuntimeDataManager* data = RuntimeDataManager::In();
    data->isEnterRush = true;
    data->miniGameGoldNut = 4;
    data->SetCacheAsset(20, 7);
    data->EnterWorld("World_1_1");
    data->Init();
    // The rush entry flag has to outlive Init(); the other values set above are cleared, and the
    // level-up button flag ends as true, not false.
    EXPECT_TRUE(data->isEnterRush);
    EXPECT_TRUE(data->isOnHudLvUpButton);
    EXPECT_EQ(data->miniGameGoldNut, 0);
    EXPECT_TRUE(data->curWorldkey.empty());
    EXPECT_TRUE(data->asset.empty());
    EXPECT_FALSE(data->IsPlayingPachinko());
}

}  // namespace
