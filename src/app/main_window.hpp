// The main window frmMain: every input and output field with its caption and
// unit labels, the "Calculate" button, and the menus, with the file-open
// window and the location chooser they reach.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QMainWindow>

#include "app/help_pages.hpp"
#include "app/night_window_opener.hpp"
#include "app/program_state.hpp"
#include "app/run/field_texts.hpp"
#include "app/settings_file.hpp"
#include "catalogue/catalogue.hpp"
#include "clock/clock.hpp"
#include "night/solar_system_bodies.hpp"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orrivane {

class AboutWindow;
class FindObjectWindow;
class OpenWindow;
class SelectLocationWindow;
struct SiteTexts;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window reads the program state and the clock for every run; both
    // must outlive it.  The location chooser, the file-open window, the help
    // pages and the About window are made on their first use, so that the
    // main window shows sooner.
    MainWindow(ProgramState& state, const Clock& clock, QWidget* parent = nullptr);

    // The file-open window, made unshown and prepared on the current folder
    // on the first call.  Only this window changes the current folder, so
    // it is always prepared on the folder the program started in.
    OpenWindow* openWindow();

    // The location chooser, made unshown on the first call; it copies the
    // site chosen into the site fields.
    SelectLocationWindow* locationChooser();

    // The texts of the site fields Text1 to Text4 and of the twilight field
    // Text27 as they stand, and their replacement, unchanged.
    Settings settings() const;
    void setSettings(const Settings& settings);

    // The texts of Text1 to Text27 as they stand, and their replacement.
    FieldTexts fieldTexts() const;
    void setFieldTexts(const FieldTexts& texts);

public slots:
    // "Calculate": one calculation run over the fields.  A refused run
    // changes no field and shows why in the program's message box.
    void calculate();

    // "Open ...": the file-open window for location files, its file list
    // read afresh.
    void openLocationFile();

    // "Select Loc'n": the chooser that copies a site of the location table
    // into the site fields.
    void selectLocation();

    // "Help1 - Input", "Help2 - Output", "Help3 - Justification": page 1 to 3.
    void showHelpPage(int page);

    // "About".
    void showAbout();

    // "Night": the night window, which follows the fields.
    void showNight();

    // "Find Object": the object finder, which copies an object's place into
    // RIGHT ASCENSION, DECLINATION and ABOVE EPOCH (2000).
    void findObject();

    // The name of the object "Find Object" last copied, while RIGHT
    // ASCENSION, DECLINATION and ABOVE EPOCH hold the texts it wrote; else
    // empty.  The night window names its target so.
    std::string targetName() const;

protected:
    // "Exit" and the window's close box both end the program here.
    void closeEvent(QCloseEvent* event) override;

    // The window icon is set once the form has first been painted, so that
    // decoding it does not hold up the first showing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields(QWidget* form);
    void buildMenus();
    void orderTabs();

    // A location file was loaded: the status label says so.
    void showLocationFileLoaded();

    // The finder's object goes into the target fields, a star carried along
    // its proper motion to the date field's date; nothing is calculated.
    void setObject(const catalogue::CatalogueObject& object);

    // The finder's body goes into the target fields at its place for the
    // instant of the date and time fields; nothing is calculated.  Fields
    // that cannot be run, or a year the planner does not plan, give a
    // message instead.
    void setBody(night::Body body);

    // A chosen target's texts go into the target fields under its name.
    void showChosenTarget(std::string name, const FieldTexts& texts);

    // The chooser's site goes into the site fields; nothing is calculated.
    void setSite(const SiteTexts& site);

    QLineEdit* field(int field) const;

    // The catalogue, read on the first call: by "Find Object" when it first
    // makes the finder, or by the night window on its first lookup of a
    // name; the two share it.
    const catalogue::Catalogue& objects();

    // The end of the program: the settings file is written into the current
    // folder (a failure is reported, and the program ends all the same), and
    // every other window closes with the main one.
    void shutdown();

    ProgramState& state_;
    const Clock& clock_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    QPushButton* calculate_ = nullptr;
    QLabel* status_ = nullptr;
    HelpPages helpPages_;
    AboutWindow* about_ = nullptr;
    OpenWindow* open_ = nullptr;
    SelectLocationWindow* chooser_ = nullptr;
    FindObjectWindow* finder_ = nullptr;
    std::optional<catalogue::Catalogue> catalogue_;
    // The last object the finder copied, with the target texts it wrote:
    // the night window names it while the fields still hold them.
    std::string chosenName_;
    std::array<std::string, 3> chosenTexts_;
    NightWindowOpener night_;
};

}  // namespace orrivane
