// Keeps a test program's settings apart from the user's and from the other
// test programs running beside it: Qt's test mode, under a home folder of
// the program's own that goes when the program ends.
#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>

namespace orrivane {

class SettingsApart {
public:
    SettingsApart() {
        qputenv("HOME", home_.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    QTemporaryDir home_;
};

}  // namespace orrivane
