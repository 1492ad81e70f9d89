// Refusing a calculation run on behalf of the field it could not fill.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/run/field_texts.hpp"

namespace orrivane {

// A run refused with a message that already names its field.
class RunRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one step of the run on behalf of a field; any failure inside it
// refuses the run with the field's caption in front of the reason.
template <typename Step>
auto ForField(int field, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const RunRefused&) {
        throw;
    } catch (const std::exception& e) {
        throw RunRefused(std::string(FieldCaption(field)) + ": " + e.what());
    }
}

}  // namespace orrivane
