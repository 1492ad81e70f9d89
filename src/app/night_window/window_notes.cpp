/*
 * Turns the planner's warnings and a save's outcome into text for the user, keeping nothing
 * between calls.
 */
#include "app/night_window/window_notes.hpp"

#include <QStringList>

#include "app/form_style.hpp"
#include "chart/atomic_save.hpp"

namespace orrivane {

QString WarningLines(const std::vector<std::string>& warnings) {
    QStringList lines;
    for (const std::string& warning : warnings) lines << QStringLiteral("Warning: ") + ToQString(warning);
    // The break goes only between warnings, so the last line ends without one.
    return lines.join(QLatin1Char('\n'));
}

bool ReportSaved(QWidget* parent, const QString& path, const QString& reason) {
    if (reason.isEmpty()) return true;
    ShowMessage(parent, chart::CannotWriteMessage(path, reason));
    return false;
}

}  // namespace orrivane
