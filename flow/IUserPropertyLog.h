#pragma once

// The analytics user properties, marked for sending again.
class IUserPropertyLog {
public:
    virtual ~IUserPropertyLog() = default;
    virtual void SetDirtyProperty() = 0;
};
