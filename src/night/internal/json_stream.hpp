// JSON written while it is made, laid out as nlohmann's dump with an indent
// of two spaces lays out the same document, byte for byte (and a value
// asked for on one line as its dump without an indent): numbers in its
// shortest round-trip form ("30.0" for a whole number, null when not
// finite), strings escaped as it escapes them, bytes that are not UTF-8
// replaced by U+FFFD.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orrivane::night {

class JsonStream {
public:
    // Writes to `out`, through a buffer that Flush() and Finish() empty.
    explicit JsonStream(std::ostream& out);

    // An object or an array as the next value; End() closes the innermost one.
    void BeginObject();
    void BeginArray();
    void End();

    // The next object or array, and all it holds, on one line: no line
    // feeds, no indents, no space after a member's name.
    void OneLine();

    // The name of the next member of the object that is open: one of the
    // writer's own names, printable ASCII with no quote or backslash,
    // written as it stands.
    void Key(std::string_view key);

    // The next value.
    void String(std::string_view text);
    void Number(double value);
    void Null();
    // A whole number, without a point.
    void Integer(std::int64_t value);

    // `value` rounded to `decimals` (0 to 9) digits after the point, as
    // Number(std::round(value * 10^decimals) / 10^decimals) writes it.
    void Number(double value, int decimals);

    // A member of the object that is open: its name, then its value.
    void Member(std::string_view key, std::string_view text);
    void Member(std::string_view key, double value);
    void Member(std::string_view key, double value, int decimals);
    // The value rounded as Number(value, decimals), or null when there is none.
    void Member(std::string_view key, std::optional<double> value, int decimals);

    // Hands what is buffered to the stream.
    void Flush();

    // Ends the document with a line feed and hands what is buffered to the stream.
    void Finish();

private:
    struct Open {
        bool isArray = false;
        bool empty = true;
        bool oneLine = false;
    };
    // An object or an array opened after the value's separator.
    void Begin(bool isArray);
    // The separator and the indent before an array's element or an object's member.
    void NextItem();
    // Before a value: the array's separator; an object's member has had its key.
    void BeforeValue();
    // Room for `bytes` more bytes at the buffer's end, the buffer first
    // handed to the stream when it has too little; the caller fills them.
    char* Room(std::size_t bytes) {
        if (used_ + bytes > buffer_.size()) Spill(bytes);
        char* room = buffer_.data() + used_;
        used_ += bytes;
        return room;
    }
    void Spill(std::size_t bytes);
    void Put(std::string_view text) { std::memcpy(Room(text.size()), text.data(), text.size()); }
    void Put(char c) { *Room(1) = c; }
    // A number's text, as nlohmann writes it.
    void PutNumber(double value);

    std::ostream& out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::vector<Open> open_;
    bool nextOneLine_ = false;
};

}  // namespace orrivane::night
