/*
 * Gives the drone advert popup its data, worked out from the popup's parameter on each call. The
 * parameter yields the key, the key the table row, and the row the world.
 */
#pragma once

#include <string>

#include "kinds/WorldType.h"
#include "tables/ADS.h"
#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopADDroneParam.h"

class UIPopADDroneModel : public UI::UIPopupModel {
public:
    // Null when the base parameter is missing or of another class.
    UIPopADDroneParam* Param() const { return dynamic_cast<UIPopADDroneParam*>(BaseParam); }
    const std::string& key() const {
        // Static, so the returned reference stays valid when there is no parameter.
        static const std::string none;
        const UIPopADDroneParam* param = Param();
        return param != nullptr ? param->adKey : none;
    }
    // The advert row; none (logged by the table) for a key without one.
    const Tessary::Table::TableADSData* tblAd() const { return key().empty() ? nullptr : Tables::ADS::Get(key()); }
    WorldType worldType() const {
        const auto* row = tblAd();
        return row != nullptr ? row->worldType() : WorldType::Main;
    }
};
