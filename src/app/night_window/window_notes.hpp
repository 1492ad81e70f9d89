// What the night window's parts say alike: the colour of their notes, the
// planner's warnings, and the message for a file that could not be saved.
#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QString>

class QWidget;

namespace orrivane {

// The colour of the notes and warnings under the chart, the list and the month.
inline constexpr QRgb kNoteColour = qRgb(140, 80, 0);

// The warnings one a line, each after "Warning: "; empty for none.
QString WarningLines(const std::vector<std::string>& warnings);

// True when a save succeeded, its failure reason being empty; otherwise
// shows in the program's message box why the file at path could not be
// written, and gives false.
bool ReportSaved(QWidget* parent, const QString& path, const QString& reason);

}  // namespace orrivane
