#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"

class UIWorldMapChapter;

// The world map's chapter graphics, one per Main chapter in table order: it shows the popup's chapter and plays
// the walk to the next world or the hand-over from the previous chapter.
class UIWorldMapChapterHandler : public platform::Component {
public:
    using ShowType = UIPopWorldMapRenewalParam::ShowType;
    using Callback = std::function<void()>;

    std::vector<platform::WeakRef<UIWorldMapChapter>> chapters;
    platform::WeakRef<UIWorldMapChapter> curChapter;
    platform::WeakRef<UIWorldMapChapter> preChapter;
    platform::Coroutine nextChapterCo;

    void OnEnter(const std::string& chapterKey, const std::string& worldKey);
    // A show type outside the three throws std::out_of_range.
    void OnRefresh(ShowType showType);
    void OnPlay(ShowType showType, Callback onComplete);
    void OnPlayNextWorld(Callback onComplete);
    void OnPlayNextChapter(Callback onComplete);
    void OnExit();

    // The authored layout: every chapter graphic under it, each drawn.
    void Set();

private:
    static platform::Routine PlayNextChapterCo(platform::WeakRef<UIWorldMapChapterHandler> self, Callback onComplete);

    std::string _curChapterKey;
    std::string _preChapterKey;
    std::string _curWorldKey;
    std::string _preWorldKey;
};
