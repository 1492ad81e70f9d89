// What the window tests that run the main window share: a fixed clock, a
// folder of their own, the program state and the window, with the window's
// fields, labels, buttons and menu items found by their names.
#pragma once

#include <memory>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/run/field_texts.hpp"
#include "app/start_up.hpp"
#include "clock/clock.hpp"
#include "support/test_clock.hpp"
#include "test_folder.hpp"

namespace orrivane {

// The control of one name and type inside window, or nullptr.
template <typename Control>
Control* Named(const QWidget* window, const QString& name) {
    return window->findChild<Control*>(name);
}

// The numbered label LabelN inside window, or nullptr.
inline QLabel* LabelNumbered(const QWidget* window, int number) {
    return Named<QLabel>(window, QStringLiteral("Label%1").arg(number));
}

class MainWindowFixture {
protected:
    // Starts the program as the user does, through StartUp in the current
    // folder, and shows its main window.
    void startProgram() {
        state_ = ProgramState{};
        window_ = StartUp(state_, clock_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    static QString fieldName(int field) { return QString::fromStdString(FieldName(field)); }

    // The main window's field TextN (N = field), its text, and its labels
    // and buttons by name.
    QLineEdit* field(int field) const { return Named<QLineEdit>(window_->centralWidget(), fieldName(field)); }
    QString text(int field) const { return this->field(field)->text(); }
    QLabel* label(const QString& name) const {
        auto* found = Named<QLabel>(window_->centralWidget(), name);
        if (found == nullptr) qFatal("no label %s", qPrintable(name));
        return found;
    }
    QPushButton* button(const char* name) const {
        return Named<QPushButton>(window_->centralWidget(), QString::fromLatin1(name));
    }

    // A menu item of the main window by its name (mnuOpen, mnuExit, ...); a
    // menu's own item on the bar has the menu's name (mnuFile, mnuHelp).
    QAction* menuItem(const char* name) const {
        auto* found = window_->findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no menu item %s", name);
        return found;
    }

    const FixedClock clock_{kTestClockReading};
    std::unique_ptr<TestFolder> folder_;
    ProgramState state_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace orrivane
