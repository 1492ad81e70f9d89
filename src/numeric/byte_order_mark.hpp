// The UTF-8 byte-order mark that spreadsheets and some editors write before
// the first character of a text file.
#pragma once

#include <string>
#include <string_view>

namespace orrivane {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Removes a byte-order mark from the start of text (the first item or cell
// read from a file), when one stands there.
inline void DropByteOrderMark(std::string& text) {
    if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
}

}  // namespace orrivane
