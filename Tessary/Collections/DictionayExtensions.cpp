/*
 * Unfiltered dictionary picks of all map types advance this one generator.
 */
#include "Tessary/Collections/DictionayExtensions.h"

namespace Tessary {

SeededRandom& DictionayExtensions::rand() {
    static SeededRandom generator;
    return generator;
}

}  // namespace Tessary
