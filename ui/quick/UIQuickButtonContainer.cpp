/*
 * Passes the tab's entry, exit and refresh on to the buttons in list order, skipping entries whose
 * weak reference no longer resolves. A refresh by kind goes through Find.
 */
#include "ui/quick/UIQuickButtonContainer.h"

#include <fmt/format.h>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"

void UIQuickButtonContainer::OnEnter() {
    for (auto& [type, quick] : quicks)
        if (UIQuick* q = quick.get()) q->OnEnter();
}

void UIQuickButtonContainer::OnExit() {
    for (auto& [type, quick] : quicks)
        if (UIQuick* q = quick.get()) q->OnExit();
}

void UIQuickButtonContainer::OnRefresh() {
    for (auto& [type, quick] : quicks)
        if (UIQuick* q = quick.get()) q->OnRefresh();
}

void UIQuickButtonContainer::OnRefresh(QuickButtonType type) {
    if (UIQuick* q = Find(type)) q->OnRefresh();
}

// The first entry of the kind wins. A listed button that is gone gives null without a log, so
// callers check the pointer either way.
UIQuick* UIQuickButtonContainer::Find(QuickButtonType type) const {
    for (const auto& [kind, quick] : quicks)
        if (kind == type) return quick.get();
    LogEx::E(Log::UI, fmt::format("No quick button of the kind {} in this column", Tessary::EnumToString(type)));
    return nullptr;
}
