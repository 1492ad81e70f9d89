// A stream buffer for the benchmarks that write a report: the writing is
// timed, the bytes are not kept.
#pragma once

#include <ios>
#include <streambuf>

namespace orrivane::bench {

// A stream buffer that takes every byte and keeps none.
class DiscardingBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace orrivane::bench
