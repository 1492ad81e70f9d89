// Refusing a calculation run on behalf of the field it could not fill.
#pragma once

#include <string>
#include <utility>

#include "app/run/field_texts.hpp"
#include "numeric/legacy_refusal.hpp"

namespace orrivane {

// A run refused with a message that already names its field.
class RunRefused : public LegacyRefusal {
public:
    using LegacyRefusal::LegacyRefusal;
};

// Runs one step of the run on behalf of a field; a refusal of the legacy
// arithmetic inside it refuses the run with the field's caption in front of
// the reason.  Anything else thrown passes through unchanged: it is a fault
// of the program, not of the typed values.
template <typename Step>
auto ForField(int field, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const RunRefused&) {
        throw;
    } catch (const LegacyRefusal& e) {
        throw RunRefused(std::string(FieldCaption(field)) + ": " + e.what());
    }
}

}  // namespace orrivane
