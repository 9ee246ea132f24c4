#include "Tessary/Editor/DefineSymbolHelper.h"

namespace Tessary {
namespace {

// Replaces each occurrence, left to right, without looking again at what was put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string DefineSymbolHelper::AddSymbolName(std::string_view target, std::string_view symbol) {
    std::string text = ReplaceAll(target, ";;", ";");
    if (text.find(symbol) != std::string::npos) return text;
    return text + ";" + std::string(symbol);
}

std::string DefineSymbolHelper::RemoveSymbolName(std::string_view target, std::string_view symbol) {
    std::string text = ReplaceAll(target, ";;", ";");
    text = ReplaceAll(text, std::string(symbol) + ";", "");
    return ReplaceAll(text, symbol, "");
}

}  // namespace Tessary
