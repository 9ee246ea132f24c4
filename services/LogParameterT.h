/*
 * Pairs a key with a value of one type and looks the key up in the log-parameter table on each
 * call, keeping no row in the object. Code that holds a parameter as ILogParameter can ask for its
 * key, row and name, but Value() depends on T and needs the concrete type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "services/ILogParameter.h"
#include "tables/TableLogParameterData.h"
#include "tables/generated/TableAccess.h"

// A typed parameter: text, a 64-bit whole number or a double. The three sinks tell the types apart.
template <typename T>
class LogParameterT : public ILogParameter {
public:
    LogParameterT(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}

    const Tessary::Table::TableLogParameterData* TableLogParameterData() const override {
        return Tessary::Table::TableAccess::GetTableLogParameterData(key);
    }
    const std::string& Key() const override { return key; }
    // Empty when the key has no row in the table, so a caller must not take the result for a
    // usable name unchecked.
    std::string Name() const override {
        const auto* row = TableLogParameterData();
        return row != nullptr ? row->name() : std::string();
    }
    const T& Value() const { return value; }

private:
    std::string key;
    T value;
};

using LogTextParameter = LogParameterT<std::string>;
using LogLongParameter = LogParameterT<int64_t>;
using LogDoubleParameter = LogParameterT<double>;
