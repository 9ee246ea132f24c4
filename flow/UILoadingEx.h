#pragma once

#include <functional>

// The loading overlay of the UI manager, for callers that have no reference to it. Without a UI manager (or an
// overlay) nothing happens.
class UILoadingEx {
public:
    static void Show(float maxLoading, std::function<void()> hideCallback);
    static void Hide();
    static void Hide(float delay);
};
