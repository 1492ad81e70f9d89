// How a fuzz target reports a broken property: it aborts, and libFuzzer keeps
// the input that did it.
#pragma once

#include <cstdlib>

namespace orrivane::fuzz {

inline void Check(bool property) {
    if (!property) std::abort();
}

}  // namespace orrivane::fuzz
