// Saving a file whole or not at all: the contents go to a temporary file
// beside the target, which replaces the target only when every byte was
// written.  A link is saved through to the file it names; a FIFO or a
// device is written in place, never replaced; a folder is refused.
#pragma once

#include <functional>
#include <string>

#include <QString>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace orrivane::chart {

// Writes a file through write, which returns false when it failed.  Returns
// an empty text on success, or the reason the file could not be written.
// What path names decides how:
// - nothing, or a regular file: the contents go to a temporary file beside
//   it, which then replaces it; a failure leaves the file as it was (absent,
//   or its old contents) and no temporary file remains;
// - a symbolic link: followed, hop by hop, to the name it ends at, which is
//   then saved as above (the link stays a link).  A link in a folder that
//   anyone may write to and only owners may delete from (such as /tmp) is
//   followed only when it belongs to this user or to the folder's owner,
//   as the system itself follows such links;
// - a FIFO, a terminal, a device or another file that is not regular
//   (/dev/stdout): written in place, never replaced, and a failed write is
//   reported;
// - a folder: refused.
QString SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes text, its bytes as they are, as the file at path, the same way.
// Returns an empty text on success, or the reason it could not be written.
QString SaveTextAtomically(const QString& path, const std::string& text);

// The message for a file that could not be written, naming it and the
// reason: "Cannot write /tmp/x/night.png: Permission denied".
QString CannotWriteMessage(const QString& path, const QString& reason);

}  // namespace orrivane::chart
