/*
 * Streams the caller's data into a QSaveFile and commits it only after the writer reports success,
 * turning a failure into a text.
 */
#include "chart/atomic_save.hpp"

#include <QSaveFile>

namespace orrivane::chart {

QString SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!write(file)) {
        // Read before cancelWriting, which puts its own error text in place of the writer's.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() || reason == QLatin1String("Unknown error")
                   ? QStringLiteral("the data could not be written")
                   : reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(path, reason);
}

}  // namespace orrivane::chart
