// The refusals that the legacy arithmetic makes on purpose: a value that
// does not fit 16 bits, a value that is not a finite number, and epochs too
// large to precess between.  A calculation run turns these, and only these,
// into a refusal naming the field; anything else thrown is a fault of the
// program and is not dressed up as a refusal.
#pragma once

#include <stdexcept>

namespace orrivane {

class LegacyRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value, typed or computed, that is not a finite number.
class NonFiniteValue : public LegacyRefusal {
public:
    using LegacyRefusal::LegacyRefusal;
};

}  // namespace orrivane
