#pragma once

#include <cstdint>
#include <string>

#include "services/LogParameterT.h"

// Makes a parameter of the value's kind: whole numbers become 64-bit, reals double, text stays text.
struct LogParameter {
    static LogLongParameter Create(const std::string& key, int32_t value) { return {key, value}; }
    static LogLongParameter Create(const std::string& key, int64_t value) { return {key, value}; }
    static LogTextParameter Create(const std::string& key, const std::string& value) { return {key, value}; }
    static LogTextParameter Create(const std::string& key, const char* value) { return {key, value}; }
    static LogDoubleParameter Create(const std::string& key, float value) { return {key, value}; }
    static LogDoubleParameter Create(const std::string& key, double value) { return {key, value}; }
};
