// Saving a file whole or not at all: the contents go to a temporary file
// beside the target, which replaces the target only when every byte was
// written.
#pragma once

#include <functional>

#include <QString>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace orrivane::chart {

// Writes a file through write, which returns false when it failed.  Returns
// an empty text on success, or the reason the file could not be written; the
// file is then left as it was (absent, or its old contents) and no
// temporary file remains.
QString SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// The message for a file that could not be written, naming it and the
// reason: "Cannot write /tmp/x/night.png: Permission denied".
QString CannotWriteMessage(const QString& path, const QString& reason);

}  // namespace orrivane::chart
