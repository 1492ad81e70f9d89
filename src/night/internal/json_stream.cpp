// JSON written while it is made, in nlohmann's layout.
#include "night/internal/json_stream.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace orrivane::night {

namespace {

constexpr std::size_t kIndentStep = 2;
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;  // buffered before a write to the stream
constexpr std::size_t kNumberChars = 64;                    // nlohmann's own buffer for a number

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

JsonStream::JsonStream(std::ostream& out) : out_(out), buffer_(kBufferBytes) {}

void JsonStream::Spill(std::size_t bytes) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void JsonStream::NextItem() {
    Open& innermost = open_.back();
    const std::size_t separator = innermost.empty ? 1 : 2;  // "\n" or ",\n"
    innermost.empty = false;
    const std::size_t indent = open_.size() * kIndentStep;
    char* room = Room(separator + indent);
    if (separator == 2) *room++ = ',';
    *room++ = '\n';
    std::memset(room, ' ', indent);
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
        const std::size_t indent = open_.size() * kIndentStep;
        char* room = Room(1 + indent);
        *room++ = '\n';
        std::memset(room, ' ', indent);
    }
    Put(closed.isArray ? ']' : '}');
}

void JsonStream::Key(std::string_view key) {
    NextItem();
    char* room = Room(key.size() + 4);
    *room++ = '"';
    std::memcpy(room, key.data(), key.size());
    room += key.size();
    std::memcpy(room, "\": ", 3);
}

void JsonStream::String(std::string_view text) {
    BeforeValue();
    if (WrittenAsItStands(text)) {
        Put('"');
        Put(text);
        Put('"');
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
    char* room = Room(kNumberChars);
    const char* end = nlohmann::detail::to_chars(room, room + kNumberChars, value);
    used_ -= kNumberChars - static_cast<std::size_t>(end - room);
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
    Put('\n');
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

}  // namespace orrivane::night
