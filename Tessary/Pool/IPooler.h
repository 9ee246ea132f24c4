#pragma once

namespace Tessary {

// A pooled component that sets itself up once, right after its copy is made.
class IPooler {
public:
    virtual ~IPooler() = default;
    virtual void OnGenerate() = 0;
};

}  // namespace Tessary
