#include "night/targets_file.hpp"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "night/internal/angle_units.hpp"
#include "night/internal/night_input.hpp"
#include "night/solar_system_bodies.hpp"
#include "numeric/byte_order_mark.hpp"
#include "numeric/csv.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane::night {

namespace {

// The blanks around a header cell, a name or a number: blanks and tabs.
constexpr std::string_view kCellBlanks = " \t";
// Two places closer than this stand for one object, radians (1″).
constexpr double kSamePlaceRad = kRadPerDeg / 3600.0;
constexpr double kJ2000Jd = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kJ2000Years = 2000.0;

constexpr const char* kNameColumn = "name";
constexpr const char* kRaColumn = "ra";
constexpr const char* kDecColumn = "dec";
constexpr const char* kEpochColumn = "epoch";
constexpr const char* kChartColumn = "chart";

[[noreturn]] void Refuse(const std::string& reason) { throw NightInputError(NightInputKind::kTargets, reason); }

std::string Trimmed(const std::string& text) { return std::string(TrimmedText(text, kCellBlanks)); }

// The file's name as its messages show it: whole, in double quotes, each
// character that would not show on a terminal escaped ("list\x1B[2J.csv").
std::string FileShown(const std::string& source) { return "\"" + EscapedText(source) + "\""; }

// What begins a comment line.
constexpr char kCommentMark = '#';

// The next record into fields, past blank lines and comment lines (those
// whose first character is '#'); false at the end.
bool NextRecord(CsvReader& reader, const std::string& source, std::vector<std::string>& fields) {
    for (;;) {
        if (reader.SkipLineStartingWith(kCommentMark)) continue;
        switch (reader.Read(fields)) {
            case CsvRead::kRecord:
                return true;
            case CsvRead::kBlankLine:
                continue;
            case CsvRead::kEnd:
                return false;
            case CsvRead::kOpenQuote:
                Refuse(FileShown(source) + " ends inside a quoted value");
            case CsvRead::kTooLong:
                Refuse(FileShown(source) + " has a line longer than " + std::to_string(kLongestLine) + " bytes");
        }
    }
}

// Where each column stands in a record.
struct Columns {
    std::size_t name = 0, ra = 0, dec = 0;
    std::optional<std::size_t> epoch, chart;
};

Columns ColumnsOf(std::vector<std::string> header) {
    DropByteOrderMark(header[0]);
    const auto find = [&header](const char* name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (Trimmed(header[i]) == name) return i;
        }
        return std::nullopt;
    };
    const std::optional<std::size_t> name = find(kNameColumn), ra = find(kRaColumn), dec = find(kDecColumn);
    if (!name || !ra || !dec) Refuse("the header must name the columns name, ra, dec (and epoch, chart)");
    return {*name, *ra, *dec, find(kEpochColumn), find(kChartColumn)};
}

// The cell of a coordinate column in a record, blanks around it dropped;
// an empty cell is refused, never read as zero.
std::string CoordinateCell(const std::vector<std::string>& fields, std::size_t column, const char* name,
                           const std::string& where) {
    const std::string cell = column < fields.size() ? Trimmed(fields[column]) : std::string();
    if (cell.empty()) Refuse(where + ", column " + name + ": the cell is empty");
    return cell;
}

// The chart cell: 1 or 0, an empty cell drawing the target.
bool ChartCell(const std::vector<std::string>& fields, std::size_t column, const std::string& where) {
    const std::string cell = column < fields.size() ? Trimmed(fields[column]) : std::string();
    if (cell.empty() || cell == "1") return true;
    if (cell == "0") return false;
    Refuse(where + ", column chart: " + QuotedText(cell) + " is neither 1 nor 0");
}

// The column a refusal of a target's place names.
const char* ColumnOf(NightInputKind input) {
    switch (input) {
        case NightInputKind::kRa:
            return kRaColumn;
        case NightInputKind::kDec:
            return kDecColumn;
        default:
            return kEpochColumn;
    }
}

// The place a row's texts stand for, none for a body, or the refusal
// naming its column.
std::optional<MeanPlace> CheckedPlace(const TargetText& target, const std::string& where) {
    try {
        return PlannedPlace(target);
    } catch (const NightInputError& refusal) {
        Refuse(where + ", column " + ColumnOf(refusal.input()) + ": " + refusal.reason());
    }
}

// The direction of a mean place on the equator and equinox of J2000.
std::array<double, 3> J2000Direction(const MeanPlace& place) {
    double atEpoch[3];
    eraS2c(place.raDeg * kRadPerDeg, place.decDeg * kRadPerDeg, atEpoch);
    double precession[3][3];
    const double jd = kJ2000Jd + (place.epochYears - kJ2000Years) * kDaysPerJulianYear;
    eraPmat06(jd, 0.0, precession);
    std::array<double, 3> direction{};
    eraTrxp(precession, atEpoch, direction.data());
    return direction;
}

// "rows 2 and 5 (M42)": the rows that stand for one object.
std::string DuplicateText(const std::vector<std::size_t>& rows, const std::string& name) {
    std::string text = "rows ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += i + 1 == rows.size() ? " and " : ", ";
        text += std::to_string(rows[i] + 1);
    }
    return text + " (" + EscapedText(name) + ")";
}

// The rows of a targets file ordered to find those of one object without
// comparing every pair: by name, a chain from each row to the next of its
// name; by place, the J2000 directions sorted along z, since two
// directions within kSamePlaceRad differ by less than that in z.
class RowsOfOneObject {
public:
    RowsOfOneObject(const std::vector<TargetsRow>& rows, std::vector<std::optional<std::array<double, 3>>> directions)
        : directions_(std::move(directions)), nextOfName_(rows.size(), rows.size()), zPlace_(rows.size()) {
        std::unordered_map<std::string_view, std::size_t> firstOfName;
        for (std::size_t i = rows.size(); i-- > 0;) {
            if (rows[i].target.name.empty()) continue;
            const auto [at, fresh] = firstOfName.try_emplace(rows[i].target.name, i);
            if (!fresh) {
                nextOfName_[i] = at->second;
                at->second = i;
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (directions_[i]) byZ_.push_back(i);
        }
        std::sort(byZ_.begin(), byZ_.end(), [this](std::size_t a, std::size_t b) { return Z(a) < Z(b); });
        for (std::size_t k = 0; k < byZ_.size(); ++k) zPlace_[byZ_[k]] = k;
    }

    // The rows after row i, in row order, that stand for its object (its
    // name, or a place within 1″) and are not yet `counted`; counts them.
    std::vector<std::size_t> TakeLater(std::size_t i, std::vector<bool>& counted) {
        std::vector<std::size_t> later;
        const auto take = [&](std::size_t j) {
            if (j > i && !counted[j]) {
                counted[j] = true;
                later.push_back(j);
            }
        };
        for (std::size_t j = nextOfName_[i]; j < nextOfName_.size(); j = nextOfName_[j]) take(j);
        if (directions_[i]) {
            const std::size_t at = zPlace_[i];
            for (std::size_t k = at + 1; k < byZ_.size() && Z(byZ_[k]) - Z(i) < kSamePlaceRad; ++k) {
                if (Close(i, byZ_[k])) take(byZ_[k]);
            }
            for (std::size_t k = at; k-- > 0 && Z(i) - Z(byZ_[k]) < kSamePlaceRad;) {
                if (Close(i, byZ_[k])) take(byZ_[k]);
            }
        }
        std::sort(later.begin(), later.end());
        return later;
    }

private:
    double Z(std::size_t row) const { return (*directions_[row])[2]; }
    bool Close(std::size_t a, std::size_t b) {
        return eraSepp(directions_[a]->data(), directions_[b]->data()) < kSamePlaceRad;
    }

    std::vector<std::optional<std::array<double, 3>>> directions_;
    std::vector<std::size_t> nextOfName_;  // the next row of the same name; the row count for none
    std::vector<std::size_t> byZ_;         // the rows with a place, by the z of their direction
    std::vector<std::size_t> zPlace_;      // each row's place in byZ_
};

// The warning naming the rows that stand for the same object as an earlier
// one; none when every row is its own.
std::optional<std::string> DuplicatesWarning(const std::vector<TargetsRow>& rows,
                                             const std::vector<std::optional<MeanPlace>>& places,
                                             const std::string& source) {
    std::vector<std::optional<std::array<double, 3>>> directions;
    directions.reserve(places.size());
    for (const std::optional<MeanPlace>& place : places) {
        directions.push_back(place ? std::optional(J2000Direction(*place)) : std::nullopt);
    }
    RowsOfOneObject ofOne(rows, std::move(directions));
    std::vector<bool> counted(rows.size(), false);
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (counted[i]) continue;
        std::vector<std::size_t> group{i};
        const std::vector<std::size_t> later = ofOne.TakeLater(i, counted);
        group.insert(group.end(), later.begin(), later.end());
        if (group.size() > 1) groups.push_back(DuplicateText(group, rows[i].target.name));
    }
    if (groups.empty()) return std::nullopt;
    std::string warning = FileShown(source) + " names one object more than once, all rows kept: ";
    for (std::size_t i = 0; i < groups.size(); ++i) warning += (i > 0 ? "; " : "") + groups[i];
    return warning;
}

}  // namespace

TargetsList ReadTargets(std::istream& in, const std::string& source, const std::string& defaultEpoch,
                        const NamedTargetLookup& lookUp) {
    CsvReader reader(in);
    std::vector<std::string> fields;
    if (!NextRecord(reader, source, fields)) Refuse(FileShown(source) + " is empty");
    const Columns columns = ColumnsOf(fields);
    TargetsList list;
    std::vector<std::optional<MeanPlace>> places;
    bool bodiesOnly = true;
    // Past the most targets a night takes, one row more and no further, for
    // the planner to refuse.
    while (list.rows.size() <= kMaxTargets && NextRecord(reader, source, fields)) {
        const std::string where = FileShown(source) + " row " + std::to_string(list.rows.size() + 1);
        TargetsRow row;
        row.target.name = columns.name < fields.size() ? Trimmed(fields[columns.name]) : std::string();
        if (columns.chart) row.charted = ChartCell(fields, *columns.chart, where);
        // A body moves: its row needs no coordinates, and any it has are unused.
        if (BodyNamed(row.target.name)) {
            row.target.epoch = defaultEpoch;
            places.emplace_back();
            list.rows.push_back(std::move(row));
            continue;
        }
        bodiesOnly = false;
        // A row with a name alone is looked up by its name.
        const auto blank = [&](std::size_t column) {
            return column >= fields.size() || Trimmed(fields[column]).empty();
        };
        if (lookUp && !row.target.name.empty() && blank(columns.ra) && blank(columns.dec)) {
            const std::string name = row.target.name;
            row.target = lookUp(name);
            row.target.name = name;
            places.push_back(CheckedPlace(row.target, where));
            list.rows.push_back(std::move(row));
            continue;
        }
        row.target.ra = CoordinateCell(fields, columns.ra, kRaColumn, where);
        row.target.dec = CoordinateCell(fields, columns.dec, kDecColumn, where);
        row.target.epoch = columns.epoch ? CoordinateCell(fields, *columns.epoch, kEpochColumn, where) : defaultEpoch;
        places.push_back(CheckedPlace(row.target, where));
        list.rows.push_back(std::move(row));
    }
    if (list.rows.empty()) Refuse(FileShown(source) + " has no target rows");
    if (!columns.epoch && !bodiesOnly) {
        list.warnings.push_back(FileShown(source) + " has no epoch column: every row takes the epoch " + defaultEpoch);
    }
    if (std::optional<std::string> duplicates = DuplicatesWarning(list.rows, places, source)) {
        list.warnings.push_back(std::move(*duplicates));
    }
    return list;
}

TargetsList ReadTargetsFile(const std::string& path, const std::string& defaultEpoch, const NamedTargetLookup& lookUp) {
    // A pipe by name, as the shell's <(...) gives, is read as a file.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) Refuse(FileShown(path) + " is a folder, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) Refuse("cannot open " + FileShown(path));
    return ReadTargets(file, path, defaultEpoch, lookUp);
}

void WriteTargets(std::ostream& out, const std::vector<TargetsRow>& rows) {
    WriteCsvRecord(out, {kNameColumn, kRaColumn, kDecColumn, kEpochColumn, kChartColumn});
    for (const TargetsRow& row : rows) {
        const char* chart = row.charted ? "1" : "0";
        // A body is its name alone: it moves, and the planner finds it.
        if (BodyNamed(row.target.name)) {
            WriteCsvRecord(out, {row.target.name, "", "", "", chart});
        } else {
            WriteCsvRecord(out, {row.target.name, row.target.ra, row.target.dec, row.target.epoch, chart});
        }
    }
}

std::optional<MeanPlace> PlannedPlace(const TargetText& target) {
    const TargetInput input = ReadTarget(target, "");
    if (input.body) return std::nullopt;
    return input.place;
}

bool SamePlace(const MeanPlace& a, const MeanPlace& b) {
    std::array<double, 3> first = J2000Direction(a), second = J2000Direction(b);
    return eraSepp(first.data(), second.data()) < kSamePlaceRad;
}

}  // namespace orrivane::night
