// JSON written while it is made, in nlohmann's layout.
#include "night/internal/json_stream.hpp"

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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

// 10 to the power `decimals`, exact for the digits of the reports.
constexpr double DecimalScale(int decimals) {
    constexpr double kBase = 10.0;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= kBase;
    return scale;
}

// Fewer than 10^15 units: no other decimal of at most 15 digits lies within
// half a unit in the last place of the double nearest them.
constexpr double kMostUnits = 1e15;
// From 0.001 up nlohmann writes the point without an exponent.
constexpr double kLeastPlain = 1e-3;
// nlohmann finds the shortest decimal a little inside the half-units in the
// last place either side of the double (by a few units of its 64-bit
// arithmetic, about 2^-10 of the double's last place); a decimal this far
// inside is surely found.
constexpr double kSafeHalfUlp = 0.5 - 1.0 / 64.0;
constexpr int kDigitsOfUnits = 20;

// The text nlohmann gives the double `rounded` = `units` / 10^`decimals`
// (`units` a whole number), written into `room`, when it is surely the
// decimal of `units` itself: its digits, the point `decimals` places from
// the end, trailing zeros dropped, "X.0" for a whole number.  Returns its
// length, or 0 when that is not sure and nlohmann must be asked.
std::size_t WriteUnits(char* room, double units, double rounded, int decimals) {
    const double scale = DecimalScale(decimals);
    const double magnitude = std::fabs(units);
    if (!(magnitude < kMostUnits) || !(std::fabs(rounded) >= kLeastPlain)) return 0;
    // The unit in the last place from the double's bits: its exponent less
    // the 52 bits of the fraction.  At a power of two (no fraction bits) the
    // half-interval below is half as wide.
    constexpr int kFractionBits = 52;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
    constexpr std::uint64_t kExponentMask = 0x7ff;
    const auto bits = std::bit_cast<std::uint64_t>(rounded);
    const std::uint64_t exponent = (bits >> kFractionBits) & kExponentMask;
    if ((bits & kFractionMask) == 0 || exponent <= kFractionBits) return 0;
    const auto ulp = std::bit_cast<double>((exponent - kFractionBits) << kFractionBits);
    const double residual = std::fma(rounded, scale, -units);  // rounded * scale - units, one rounding
    if (!(std::fabs(residual) < kSafeHalfUlp * ulp * scale)) return 0;

    char digits[kDigitsOfUnits];  // least significant first
    int count = 0;
    for (auto whole = static_cast<std::uint64_t>(magnitude); whole != 0 || count == 0; whole /= 10) {
        digits[count++] = static_cast<char>('0' + whole % 10);
    }
    int last = 0;  // the least significant fraction digit kept
    while (last < decimals && (last >= count || digits[last] == '0')) ++last;
    char* end = room;
    if (units < 0) *end++ = '-';
    if (count <= decimals) {
        *end++ = '0';
    } else {
        for (int i = count - 1; i >= decimals; --i) *end++ = digits[i];
    }
    *end++ = '.';
    if (last == decimals) *end++ = '0';
    for (int i = decimals - 1; i >= last; --i) *end++ = i < count ? digits[i] : '0';
    return static_cast<std::size_t>(end - room);
}

}  // namespace

JsonStream::JsonStream(std::ostream& out) : out_(out), buffer_(kBufferBytes) {}

void JsonStream::Spill(std::size_t bytes) {
    Flush();
    if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void JsonStream::NextItem() {
    Open& innermost = open_.back();
    const bool first = innermost.empty;
    innermost.empty = false;
    if (innermost.oneLine) {
        if (!first) Put(',');
        return;
    }
    const std::size_t separator = first ? 1 : 2;  // "\n" or ",\n"
    const std::size_t indent = open_.size() * kIndentStep;
    char* room = Room(separator + indent);
    if (separator == 2) *room++ = ',';
    *room++ = '\n';
    std::memset(room, ' ', indent);
}

void JsonStream::BeforeValue() {
    if (!open_.empty() && open_.back().isArray) NextItem();
}

void JsonStream::OneLine() { nextOneLine_ = true; }

void JsonStream::Begin(bool isArray) {
    BeforeValue();
    Put(isArray ? '[' : '{');
    const bool oneLine = nextOneLine_ || (!open_.empty() && open_.back().oneLine);
    nextOneLine_ = false;
    open_.push_back({isArray, true, oneLine});
}

void JsonStream::BeginObject() { Begin(false); }

void JsonStream::BeginArray() { Begin(true); }

void JsonStream::End() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty && !closed.oneLine) {
        const std::size_t indent = open_.size() * kIndentStep;
        char* room = Room(1 + indent);
        *room++ = '\n';
        std::memset(room, ' ', indent);
    }
    Put(closed.isArray ? ']' : '}');
}

void JsonStream::Key(std::string_view key) {
    NextItem();
    const std::string_view after = open_.back().oneLine ? "\":" : "\": ";
    char* room = Room(1 + key.size() + after.size());
    *room++ = '"';
    std::memcpy(room, key.data(), key.size());
    std::memcpy(room + key.size(), after.data(), after.size());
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
    PutNumber(value);
}

void JsonStream::PutNumber(double value) {
    if (!std::isfinite(value)) {
        Put("null");
        return;
    }
    // The digits nlohmann's dump writes for a finite double.
    char* room = Room(kNumberChars);
    const char* end = nlohmann::detail::to_chars(room, room + kNumberChars, value);
    used_ -= kNumberChars - static_cast<std::size_t>(end - room);
}

void JsonStream::Number(double value, int decimals) {
    const double units = std::round(value * DecimalScale(decimals));
    const double rounded = units / DecimalScale(decimals);
    BeforeValue();
    char* room = Room(kNumberChars);
    const std::size_t length = WriteUnits(room, units, rounded, decimals);
    used_ -= kNumberChars - length;
    if (length == 0) PutNumber(rounded);
}

void JsonStream::Null() {
    BeforeValue();
    Put("null");
}

void JsonStream::Integer(std::int64_t value) {
    BeforeValue();
    char* room = Room(kNumberChars);
    const char* end = std::to_chars(room, room + kNumberChars, value).ptr;
    used_ -= kNumberChars - static_cast<std::size_t>(end - room);
}

void JsonStream::Member(std::string_view key, std::string_view text) {
    Key(key);
    String(text);
}

void JsonStream::Member(std::string_view key, double value) {
    Key(key);
    Number(value);
}

void JsonStream::Member(std::string_view key, double value, int decimals) {
    Key(key);
    Number(value, decimals);
}

void JsonStream::Member(std::string_view key, std::optional<double> value, int decimals) {
    Key(key);
    if (value) {
        Number(*value, decimals);
    } else {
        Null();
    }
}

void JsonStream::Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void JsonStream::Finish() {
    Put('\n');
    Flush();
}

}  // namespace orrivane::night
