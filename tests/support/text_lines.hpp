// The lines of a report, for tests that read a program's output line by line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace orrivane {

// The lines of text, without their line breaks, a "\r\n" break as much as a "\n".
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace orrivane
