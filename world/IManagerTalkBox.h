#pragma once

// A manager's speech bubble as the talk arbitration sees it.
class IManagerTalkBox {
public:
    virtual ~IManagerTalkBox() = default;
    virtual void OnStartTalk() = 0;
    virtual void OnStopTalk() = 0;
};
