#include "flow/UILoadingEx.h"

#include <utility>

#include "flow/UILoading.h"
#include "ui/lobby/UIManager.h"

namespace {

UILoading* Overlay() {
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->Loading.get() : nullptr;
}

}  // namespace

void UILoadingEx::Show(float maxLoading, std::function<void()> hideCallback) {
    if (UILoading* loading = Overlay()) loading->Show(maxLoading, std::move(hideCallback));
}

void UILoadingEx::Hide() {
    if (UILoading* loading = Overlay()) loading->Hide();
}

void UILoadingEx::Hide(float delay) {
    if (UILoading* loading = Overlay()) loading->Hide(delay);
}
