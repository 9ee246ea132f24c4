#pragma once

#include "rules/INoticeReads.h"

// The notices' reads taken straight from the player's records, until their owners register their own: an
// event-pass row is receivable when the pass level reaches it, its track is not received and, for the premium
// track, the premium pass is owned; the rush cards are full at "RUSH_CARD_MAX".
class NoticeRecordReads : public INoticeReads {
public:
    bool IsEventPassRcvable(const std::string& passKey, EventRewardType type) const override;
    bool HasEnoughRushCard() const override;
};
