// What the night window's parts say alike: the message for a file that
// could not be saved.
#pragma once

#include <QString>

class QWidget;

namespace orrivane {

// True when a save succeeded, its failure reason being empty; otherwise
// shows in the program's message box why the file at path could not be
// written, and gives false.
bool ReportSaved(QWidget* parent, const QString& path, const QString& reason);

}  // namespace orrivane
