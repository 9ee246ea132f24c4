#pragma once

#include <string>

#include "kinds/FocusObjectType.h"

class FocusObject;

// The focus targets alive now, by kind in registration order. It holds weak handles only, so a target that was
// destroyed without leaving is never returned. Emptied by Tessary::SingletonRegistry::ResetAll.
class FocusObjectManager {
public:
    static void AddFocusObject(FocusObject* obj);
    // The kind's list stays, possibly empty.
    static void RemoveFocusObject(FocusObject* obj);
    // The first live target of the kind, or with an empty target text the first one of the kind whose target is
    // that text; none otherwise. A kind never registered logs an error.
    static FocusObject* GetFocusObject(FocusObjectType type, const std::string& target = {});
    // The same lookup without the log, for callers that look again every frame until the target comes.
    static FocusObject* FindFocusObject(FocusObjectType type, const std::string& target = {});

    static void Reset();
};
