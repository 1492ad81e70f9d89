// The main window frmMain: every input and output field with its caption and
// unit labels, the "Calculate" button, and the menus.
#pragma once

#include <array>

#include <QMainWindow>

#include "app/help_pages.hpp"
#include "app/program_state.hpp"
#include "app/run/clock.hpp"
#include "app/run/field_texts.hpp"

class QCloseEvent;
class QLineEdit;

namespace orrivane {

class AboutWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window reads the program state and the clock for every run; both
    // must outlive it.
    MainWindow(ProgramState& state, const Clock& clock, QWidget* parent = nullptr);

    // The texts of Text1 to Text27 as they stand, and their replacement.
    FieldTexts fieldTexts() const;
    void setFieldTexts(const FieldTexts& texts);

public slots:
    // "Calculate": one calculation run over the fields.  A refused run
    // changes no field and shows why in the program's message box.
    void calculate();

    // "Open ...": the file-open window for location files.  The program has
    // no such window yet, so the item does nothing.
    void openLocationFile();

    // "Select Loc'n": the chooser that copies a site of the location table
    // into the site fields.  The program has no chooser yet, so the item does
    // nothing.
    void selectLocation();

    // "Help1 - Input", "Help2 - Output", "Help3 - Justification": page 1 to 3.
    void showHelpPage(int page);

    // "About".
    void showAbout();

protected:
    // "Exit" and the window's close box both end the program here.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFields(QWidget* form);
    void buildMenus();
    void orderTabs();

    // The end of the program: every other window closes with the main one.
    void shutdown();

    ProgramState& state_;
    const Clock& clock_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    HelpPages helpPages_;
    AboutWindow* about_;
};

}  // namespace orrivane
