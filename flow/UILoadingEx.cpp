/*
 * Looks the overlay up through PopupScreen on each call and forwards to it; when there is none,
 * Show drops hideCallback without running it.
 */
#include "flow/UILoadingEx.h"

#include <utility>

#include "flow/PopupScreen.h"
#include "flow/UILoading.h"

void UILoadingEx::Show(float maxLoading, std::function<void()> hideCallback) {
    if (UILoading* loading = PopupScreen::Loading()) loading->Show(maxLoading, std::move(hideCallback));
}

void UILoadingEx::Hide() {
    if (UILoading* loading = PopupScreen::Loading()) loading->Hide();
}

void UILoadingEx::Hide(float delay) {
    if (UILoading* loading = PopupScreen::Loading()) loading->Hide(delay);
}
