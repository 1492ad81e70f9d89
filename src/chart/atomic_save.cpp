#include "chart/atomic_save.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QSaveFile>

namespace orrivane::chart {

namespace {

// The most links followed from one name, the system's own limit.
constexpr int kMostLinkHops = 40;

// Where a name leads once its links are followed: the name at the end of
// the links, or why a link on the way is not followed.
struct LinkEnd {
    std::filesystem::path path;
    QString refusal;
};

// Whether the system would follow a link with the status `link` that stands
// in `folder`: always, unless the folder is shared (anyone may write to it,
// only owners may delete from it) and the link belongs neither to this user
// nor to the folder's owner.
bool MayFollow(const struct stat& link, const std::filesystem::path& folder) {
    if (link.st_uid == geteuid()) return true;
    struct stat holder {};
    if (stat(folder.c_str(), &holder) != 0) return false;
    const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
    return !shared || holder.st_uid == link.st_uid;
}

// The name that path ends at when its links are followed one by one; a
// name that is not a link, or names nothing, ends the walk.  A link that
// reads as no name of the file system (the terminal behind /proc/self/fd/1)
// ends it at a name that names nothing.
LinkEnd FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {path, {}};
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (!MayFollow(status, folder)) {
            return {path, QStringLiteral("it is a link of another user in a shared folder, which is not followed")};
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return {path, QString::fromStdString(error.message())};
        path = target.is_absolute() ? target : folder / target;
    }
    return {path, QStringLiteral("it leads through too many links")};
}

// The reason a write to file failed, in words.
QString FailureReason(const QFileDevice& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QStringLiteral("the data could not be written")
               : reason;
}

// Saves through a temporary file beside path, which then replaces it.
QString SaveReplacing(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!write(file)) {
        const QString reason = FailureReason(file);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

// Writes straight into what path names, which stays in place: a FIFO, a
// terminal or a device.  Unbuffered, so that each failed write is seen.
QString WriteInPlace(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!write(file) || file.error() != QFileDevice::NoError) return FailureReason(file);
    file.close();
    if (file.error() != QFileDevice::NoError) return FailureReason(file);
    return {};
}

}  // namespace

QString SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const std::filesystem::path name(QFile::encodeName(path).toStdString());
    const LinkEnd end = FollowLinks(name);
    if (!end.refusal.isEmpty()) return end.refusal;
    const QString endPath = QFile::decodeName(QByteArray::fromStdString(end.path.string()));
    struct stat reached {};
    if (stat(name.c_str(), &reached) != 0) return SaveReplacing(endPath, write);
    if (S_ISDIR(reached.st_mode)) return QStringLiteral("it is a folder");
    // A regular file is replaced where the links end; one reached through a
    // link that names no path, and whatever is not a regular file, is
    // written in place.
    struct stat followed {};
    const bool sameFile = lstat(end.path.c_str(), &followed) == 0 && followed.st_dev == reached.st_dev &&
                          followed.st_ino == reached.st_ino;
    if (S_ISREG(reached.st_mode) && sameFile) return SaveReplacing(endPath, write);
    return WriteInPlace(path, write);
}

QString SaveTextAtomically(const QString& path, const std::string& text) {
    return SaveAtomically(path, [&text](QIODevice& device) {
        return device.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(path, reason);
}

}  // namespace orrivane::chart
