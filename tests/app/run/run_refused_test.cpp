#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/run/run_refused.hpp"
#include "numeric/int16.hpp"

namespace orrivane {
namespace {

// The legacy arithmetic's own refusals become a refusal headed by the field.
TEST(ForField, LegacyRefusalsNameTheField) {
    try {
        ForField(kTimeZoneField, [] { return CheckedInt16(40000, "the zone"); });
        FAIL() << "40000 fitted 16 bits";
    } catch (const RunRefused& e) {
        EXPECT_EQ(std::string(e.what()), "TIME ZONE (PST=8): the zone 40000 is outside -32768 to 32767");
    }
    EXPECT_THROW(ForField(kAirMassField, [] { throw NonFiniteValue("a result is not a finite number"); }), RunRefused);
}

// A fault of the program (a field index out of range, a width the formatter
// does not take) is not dressed up as a polite refusal: it passes through.
TEST(ForField, OtherFailuresPassThrough) {
    EXPECT_THROW(ForField(kDateField, [] { throw std::out_of_range("field index 28"); }), std::out_of_range);
    EXPECT_THROW(ForField(kDateField, [] { throw std::invalid_argument("a width of 3"); }), std::invalid_argument);
}

}  // namespace
}  // namespace orrivane
