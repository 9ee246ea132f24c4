/*
 * Spawns a pooled line or alarm under this holder for each message and hands it the parameter. The
 * spawned object returns itself to the pool, so no list of running toasts is kept here.
 */
#include "ui/UIToastView.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "ui/UIToastAlarm.h"
#include "ui/UIToastText.h"

void UIToastView::OnShow(const ToastParam& param) {
    if (!PoolManager::IsValid()) return;
    // A pool without the template answers none: the toast is dropped.
    if (auto* line = PoolManager::Spawn<UIToastText>(UIToastText::TEMPLATE_NAME, PoolName::UI, transform())) {
        line->OnShow(param);
    }
}

void UIToastView::OnAlarm(const ToastParam& param) {
    if (!PoolManager::IsValid()) return;
    if (auto* alarm = PoolManager::Spawn<UIToastAlarm>(UIToastAlarm::TEMPLATE_NAME, PoolName::UI, transform())) {
        alarm->OnShow(param);
    }
}
