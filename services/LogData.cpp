/*
 * Resolves an event's key to its table row afresh on each call and makes the parameter list on
 * first use.
 */
#include "services/LogData.h"

#include "tables/TableLogEventData.h"
#include "tables/generated/TableAccess.h"

LogData LogData::Create(std::string key) {
    LogData data;
    data.key = std::move(key);
    return data;
}

const Tessary::Table::TableLogEventData* LogData::TableLogEventData() const {
    return Tessary::Table::TableAccess::GetTableLogEventData(key);
}

std::string LogData::LogName() const {
    const auto* row = TableLogEventData();
    return row != nullptr ? row->name() : std::string();
}

void LogData::Initialize() {
    // Clearing in place empties the list for the copies that share it too; without a list nothing
    // is made.
    if (parameterList) parameterList->clear();
}

LogData::Parameters& LogData::List() {
    if (!parameterList) parameterList = std::make_shared<Parameters>();
    return *parameterList;
}
