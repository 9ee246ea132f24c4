#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

// The analytics events of the facade's grants and spends. Which kinds send an event is the analytics layer's
// choice; the user properties are marked through the flow's user-property log.
class IRecordLog {
public:
    virtual ~IRecordLog() = default;
    virtual void SendAddAsset(AssetKind kind, int amount, Contents contents) = 0;
    virtual void SendSubAsset(AssetKind kind, int amount, Contents contents) = 0;
    virtual void SendAddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents) = 0;
    virtual void SendGetManager(const std::string& managerKey, int count, Contents contents) = 0;
    virtual void SendGetPet(const std::string& petKey, Contents contents) = 0;
    virtual void SendEventEnd() = 0;
};
