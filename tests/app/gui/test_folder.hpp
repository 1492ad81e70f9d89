// A folder of its own for each window test, made the current folder while
// the test runs; the folder the tests started in is given back afterwards,
// since loading a location file moves the current folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace orrivane {

class TestFolder {
public:
    TestFolder() : previous_(QDir::currentPath()) {
        if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) qFatal("no test folder");
    }
    ~TestFolder() { QDir::setCurrent(previous_); }

    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder's absolute path, and a folder inside it (made when missing).
    QString path() const { return QDir(folder_.path()).canonicalPath(); }
    QString subfolder(const QString& name) const {
        QDir(path()).mkpath(name);
        return QDir(path()).filePath(name);
    }

private:
    QString previous_;
    QTemporaryDir folder_;
};

// Writes a file of the given bytes; its line ends are as written.
inline void WriteFile(const QString& folder, const QString& name, const QByteArray& contents) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        qFatal("cannot write %s", qPrintable(file.fileName()));
    }
}

// A location file of two sites, with a title line and a heading line.
inline const QByteArray kTwoSites =
    "Observing sites of the club\r\n"
    "Name, W longitude, latitude, zone\r\n"
    "\"Kestrel Ridge Astr. Observatory\",122.50514,53.45289,8\r\n"
    "\"Hill site, north slope\",0.3,8,-7.5\r\n";

}  // namespace orrivane
