// Loading a location file as the user does, and what the main window then says.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_window.hpp"
#include "app/open_window.hpp"

namespace orrivane {

// "Open ..." in the File menu, the file's folder in the folder tree, its
// name in the file-name box, and OK.
inline void LoadFromOpenWindow(MainWindow& window, const QString& folder, const QString& fileName) {
    window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    auto* open = window.findChild<OpenWindow*>(QStringLiteral("frmOpen"));
    QVERIFY(open && open->isVisible());
    QVERIFY(open->setFolder(folder));
    open->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(fileName);
    open->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!open->isVisible());
}

// The caption of the main window's location status label Label2.
inline QString LocationStatus(const MainWindow& window) {
    return window.centralWidget()->findChild<QLabel*>(QStringLiteral("Label2"))->text();
}

}  // namespace orrivane
