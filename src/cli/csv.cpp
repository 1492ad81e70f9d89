#include "cli/csv.hpp"

namespace orrivane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr auto kEnd = std::char_traits<char>::eof();

bool NeedsQuotes(const std::string& field) { return field.find_first_of(",\"\r\n") != std::string::npos; }

// Consumes LF or CR LF after a record; a lone CR ends the record too.
void SkipRecordEnd(std::istream& in) {
    if (in.get() == '\r' && in.peek() == '\n') in.get();
}

}  // namespace

bool ReadCsvRecord(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    if (in.peek() == kEnd) return false;
    std::string field;
    bool quoted = false;
    while (true) {
        const auto c = in.peek();
        if (quoted) {
            if (c == kEnd) break;
            in.get();
            if (c == kQuote) {
                if (in.peek() == kQuote) {
                    in.get();
                    field.push_back(kQuote);
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(static_cast<char>(c));
            }
        } else if (c == kEnd) {
            break;
        } else if (c == '\n' || c == '\r') {
            SkipRecordEnd(in);
            break;
        } else if (c == kComma) {
            in.get();
            fields.push_back(field);
            field.clear();
        } else if (c == kQuote) {
            in.get();
            quoted = true;
        } else {
            in.get();
            field.push_back(static_cast<char>(c));
        }
    }
    fields.push_back(field);
    return true;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << kComma;
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            out << field;
            continue;
        }
        out << kQuote;
        for (char c : field) {
            if (c == kQuote) out << kQuote;
            out << c;
        }
        out << kQuote;
    }
    out << "\r\n";
}

}  // namespace orrivane
