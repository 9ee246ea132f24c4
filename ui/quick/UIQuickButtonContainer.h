#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/quick/QuickButtonType.h"
#include "ui/quick/UIQuick.h"

// The factory tab's column of shortcut buttons, by kind; the tab's entry, exit and refreshes go to all of them.
class UIQuickButtonContainer : public platform::Component {
public:
    UIQuickButtonContainer() : Component(false) {}

    using QuickButtonDic = std::vector<std::pair<QuickButtonType, platform::WeakRef<UIQuick>>>;
    QuickButtonDic quicks;

    void OnEnter();
    void OnExit();
    void OnRefresh();
    void OnRefresh(QuickButtonType type);

    // The button of that kind as T; none, with an error logged, when the column has no such kind, and none when
    // the button is not a T.
    template <class T>
    T* Get(QuickButtonType type) const {
        return dynamic_cast<T*>(Find(type));
    }

private:
    UIQuick* Find(QuickButtonType type) const;
};
