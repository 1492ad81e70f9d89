// JSON written while it is made, in nlohmann's layout.
#include "night/internal/json_stream.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace orrivane::night {

namespace {

constexpr std::size_t kIndentStep = 2;
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;  // buffered before a write to the stream
constexpr std::size_t kNumberChars = 64;                   // nlohmann's own buffer for a number

// Whether nlohmann writes the text as it stands: printable ASCII without a
// quote or a backslash.
bool WrittenAsItStands(std::string_view text) {
    constexpr unsigned char kFirstPrintable = 0x20, kLastPrintable = 0x7e;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable || byte > kLastPrintable || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

JsonStream::JsonStream(std::ostream& out) : out_(out) { buffer_.reserve(kFlushBytes + kFlushBytes / 4); }

void JsonStream::Put(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kFlushBytes) {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }
}

void JsonStream::NextItem() {
    Open& innermost = open_.back();
    Put(innermost.empty ? "\n" : ",\n");
    innermost.empty = false;
    buffer_.append(open_.size() * kIndentStep, ' ');
}

void JsonStream::BeforeValue() {
    if (!open_.empty() && open_.back().isArray) NextItem();
}

void JsonStream::BeginObject() {
    BeforeValue();
    Put("{");
    open_.push_back({false, true});
}

void JsonStream::BeginArray() {
    BeforeValue();
    Put("[");
    open_.push_back({true, true});
}

void JsonStream::End() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty) {
        buffer_.push_back('\n');
        buffer_.append(open_.size() * kIndentStep, ' ');
    }
    Put(closed.isArray ? "]" : "}");
}

void JsonStream::Key(std::string_view key) {
    NextItem();
    String(key);
    Put(": ");
}

void JsonStream::String(std::string_view text) {
    BeforeValue();
    if (WrittenAsItStands(text)) {
        buffer_.push_back('"');
        buffer_.append(text);
        Put("\"");
        return;
    }
    // Escapes, other scripts and broken bytes: nlohmann's own writing of the string.
    Put(nlohmann::ordered_json(std::string(text))
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonStream::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Put("null");
        return;
    }
    // The digits nlohmann's dump writes for a finite double.
    std::array<char, kNumberChars> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    Put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void JsonStream::Null() {
    BeforeValue();
    Put("null");
}

void JsonStream::Member(std::string_view key, std::string_view text) {
    Key(key);
    String(text);
}

void JsonStream::Member(std::string_view key, double value) {
    Key(key);
    Number(value);
}

void JsonStream::Finish() {
    buffer_.push_back('\n');
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

}  // namespace orrivane::night
