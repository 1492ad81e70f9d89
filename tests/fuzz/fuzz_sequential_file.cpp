// Fuzzes the sequential-file reader.  The first byte chooses the sequence of
// reads (line, item, number, end test), the rest is the file.  Every read that
// does not throw PastEndOfFile consumes at least one character, so a reader
// always comes to the end; items and lines never hold their own separators;
// numbers are never NaN.  A text without double quotes, written as a quoted
// item, reads back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "numeric/sequential_file.hpp"

namespace {

using orrivane::PastEndOfFile;
using orrivane::SequentialItem;
using orrivane::SequentialReader;
using orrivane::fuzz::Check;

bool Holds(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// Where the reader stands.  An end-of-file state would make tellg fail, so it
// is cleared first; the next peek at the end sets it again.
std::streamoff Position(std::istringstream& in) {
    in.clear();
    return in.tellg();
}

// One read chosen by two bits of the plan; false once the file is used up.
bool ReadOnce(SequentialReader& reader, std::istringstream& in, unsigned choice) {
    const bool atEnd = reader.AtEnd();
    const std::streamoff before = Position(in);
    try {
        switch (choice) {
            case 0: {
                const std::string line = reader.ReadLine();
                Check(!Holds(line, "\r\n"));
                break;
            }
            case 1: {
                const SequentialItem item = reader.ReadItem();
                Check(item.quoted ? !Holds(item.text, "\"") : !Holds(item.text, ",\r\n"));
                break;
            }
            case 2:
                Check(!std::isnan(reader.ReadNumber()));
                break;
            default:
                return !atEnd;
        }
    } catch (const PastEndOfFile&) {
        return false;
    }
    Check(!atEnd && Position(in) > before);
    return true;
}

void ReadAll(std::string_view file, std::uint8_t plan) {
    std::istringstream in{std::string(file)};
    SequentialReader reader(in);
    unsigned step = 0;
    bool more = true;
    while (more) {
        const unsigned choice = (plan >> ((step % 4) * 2)) & 3u;
        // An end test alone consumes nothing: follow it with an item.
        more = ReadOnce(reader, in, choice) && (choice != 3 || ReadOnce(reader, in, 1));
        ++step;
    }
    Check(reader.AtEnd());
}

void RoundTrip(std::string_view text) {
    if (Holds(text, "\"")) return;
    std::ostringstream out;
    orrivane::WriteQuotedItem(out, text);
    std::istringstream in(out.str());
    SequentialReader reader(in);
    const SequentialItem item = reader.ReadItem();
    Check(item.quoted && item.text == text && reader.AtEnd());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    ReadAll(file, data[0]);
    RoundTrip(file);
    return 0;
}
