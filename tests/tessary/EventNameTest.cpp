/*
 * Pins event names whose text differs from their identifier or is misspelt. Code that matches
 * events by text depends on the exact characters, so tidying a value would break that match
 * without a compile error.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"

TEST(EventNameTest, OddValuesTravelExactlyAsStored) {
    // The leading space is part of the value; the next check confirms that the trimmed text is a
    // different name.
    EXPECT_STREQ(EventName::Rush::OnRushScrapSpawn, " OnRushScrapSpawn");
    EXPECT_NE(std::string(EventName::Rush::OnRushScrapSpawn), "OnRushScrapSpawn");
    // The text says Param where the identifier says Index, and it ends in a backtick.
    EXPECT_STREQ(EventName::UI::OnChangeMenuTabWithIndex, "OnChangeMenuTabWithParam`");
    EXPECT_STREQ(EventName::UI::SetAlarm, "SetResearchAlarm");
    EXPECT_STREQ(EventName::UI::RemoveAlarm, "RemoveAlram");
    EXPECT_STREQ(EventName::UI::OpenUIPopConfirmResearch, "OnpeUIPopConfirmResearch");
    EXPECT_STREQ(EventName::Offline::UpdateActivateTime, "RefreshOfflineTime");
    EXPECT_STREQ(EventName::World::DestoryJunk, "DestroyJunk");
    EXPECT_STREQ(EventName::World::PackageArrivedTruck, "PackageLoadedTruck");
    EXPECT_STREQ(EventName::Event::OnReservationClose, "ClosePachinko");
    // misspelt names that are their own values
    EXPECT_STREQ(EventName::World::OnStopFacotry, "OnStopFacotry");
    EXPECT_STREQ(EventName::Rush::DestoryRushJunk, "DestoryRushJunk");
    EXPECT_STREQ(EventName::MiniGame::OnDestoryJunk, "OnDestoryJunk");
    EXPECT_STREQ(EventName::UI::OpenUIPopAttGuide, "OpenUIPopAttGuide");
    EXPECT_STREQ(EventName::ClosePopupSelf, "ClosePopupSelf");
    EXPECT_STREQ(EventName::Event::CLOSE_EVENT_PASS, "CLOSE_EVENT_PASS");
}
