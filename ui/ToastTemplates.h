#pragma once

// The toast view, line and alarm templates of "Pool_UI": a plain holder, a label, and a label with an icon.
class ToastTemplates {
public:
    // Registers each template whose path is still free.
    static void EnsureRegistered();
};
