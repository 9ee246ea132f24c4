/*
 * Fills a pooled alarm from its parameter, waits in a coroutine and then gives the alarm back to
 * the pool.
 */
#include "ui/UIToastAlarm.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/ui/Label.h"
#include "flow/ToastParam.h"

void UIToastAlarm::OnShow(const ToastParam& param) {
    if (TextDescription) {
        TextDescription->text(param.text);
        TextDescription->fontSize(static_cast<float>(param.fontSize));
    }
    if (image) image->SetActive(param.icon != nullptr);
    (void)StartCoroutine(ShowThenComplete());
}

platform::Routine UIToastAlarm::ShowThenComplete() {
    const platform::WaitForSeconds wait(SHOW_SECONDS);
    co_yield wait;
    OnCompleteShow();
}

void UIToastAlarm::OnCompleteShow() {
    // The pool can go away during the wait, so it is checked here and not when the alarm is shown.
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, this);
}
