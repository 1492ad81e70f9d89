/*
 * Lays out the main form and ties the program's other windows to it. The text fields are
 * themselves the working data: a run, the saved settings and the night view read them as they
 * stand, and results, sites and targets are written back into them. Secondary windows are made on
 * first use, owned by this one, and report back through signals. The constructor builds the fields
 * before it orders the tabs, since the tab order walks over widgets that must already exist.
 * Closing the window saves the settings and ends the event loop.
 */
#include "app/main_window.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "app/about_window.hpp"
#include "app/find_object_window.hpp"
#include "app/form_style.hpp"
#include "app/open_window.hpp"
#include "app/run/body_target_place.hpp"
#include "app/run/calculate.hpp"
#include "app/run/target_place_texts.hpp"
#include "app/select_location_window.hpp"
#include "night/night_request.hpp"

namespace orrivane {

namespace {

// The inner area below the menu bar, in pixels; nothing in it moves.
constexpr QSize kInnerSize(602, 426);
constexpr QRgb kBackground = qRgb(255, 224, 192);
constexpr QRgb kTitleColour = qRgb(0, 0, 192);

constexpr int kLabelHeight = 17;
// In a row pitch of 24 a field of 19 leaves a gap of 5 pixels to the next one.
constexpr int kFieldHeight = 19;
// Field rows stand 24 pixels apart, caption, field and unit label on one top.
constexpr int kRowPitch = 24;

// Left edges and widths in pixels of a column's caption labels, fields and
// unit labels.
struct Column {
    int captionLeft;
    int captionWidth;
    int fieldLeft;
    int fieldWidth;
    int unitLeft;
    int unitWidth;
};

// The input column ends at 248 + 41 = 289, clear of the output column's start at 312, which in
// turn ends at 552 + 41 = 593, inside the form's width of 602.
constexpr Column kInputColumn{8, 137, 160, 81, 248, 41};
constexpr Column kOutputColumn{312, 121, 440, 105, 552, 41};
constexpr int kFirstInputTop = 88;   // LONGITUDE; the LOCATION row stands above it
// 88 - 40 is two row pitches, so the rows of both columns share their tops: the third output row
// is level with LONGITUDE.
constexpr int kFirstOutputTop = 40;  // New Right Ascens.

// The caption label of a field is Label<2 × field>, its unit label the next
// number; the location's caption, which has no unit label, is Label3.
int CaptionLabelNumber(int field) { return field == kLocationField ? 3 : 2 * field; }

QFont RegularFont() { return FormFont(kSansFace, kTextPixels, QFont::Normal); }

// A unit label, in the regular weight.
QLabel* AddUnitLabel(QWidget* form, int field, const QRect& place) {
    // For field 5 the caption is Label10 and the unit label Label11.
    QLabel* label = AddLabel(form, CaptionLabelNumber(field) + 1, ToQString(FieldUnit(field)), place);
    label->setFont(RegularFont());
    return label;
}

// Puts a text the program sets into a field, shown from its first character:
// setText leaves the cursor at the end and the field scrolls to it, which
// would show only the end of a long site name.
void ShowFromStart(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

// Gives a menu item the name that code and tests find it by; returns it.
QAction* NamedItem(QAction* item, const char* name) {
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// A menu on the menu bar, named name; its item on the bar has the same name.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    NamedItem(menu->menuAction(), name);
    return menu;
}

}  // namespace

MainWindow::MainWindow(ProgramState& state, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), state_(state), clock_(clock), helpPages_(this), night_(this) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orrivane for Windows"));

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(kInnerSize);
    SetBackground(form, QColor(kBackground));
    form->setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));
    setCentralWidget(form);
    // The filter waits for the form's first paint and is taken off again there; see eventFilter.
    form->installEventFilter(this);

    buildFields(form);
    buildMenus();
    orderTabs();
    // The window takes its size from its contents, the fixed form and the menu bar, and cannot be
    // resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Makes the labels, the fields and the Calculate button, and fills fields_. Since fieldTexts and
// setFieldTexts go through the numbers 1 to kFieldCount without a null check, each of these
// numbers must be given its field here.
void MainWindow::buildFields(QWidget* form) {
    QLabel* title = AddLabel(form, 1, QStringLiteral("ORRIVANE v4.2 for Windows"), QRect(136, 8, 289, 25));
    title->setFont(FormFont(kSansFace, kTitlePixels, QFont::Bold));
    SetTextColour(title, QColor(kTitleColour));
    status_ = AddLabel(form, 2, QStringLiteral("LOCATION file has NOT been loaded"), QRect(8, 40, 265, kLabelHeight));

    const FieldTexts defaults = DefaultFieldTexts();
    const auto addField = [&](int field, const QRect& place) {
        auto* edit = new QLineEdit(form);
        ShowFromStart(edit, ToQString(defaults[field]));
        edit->setObjectName(QString::fromStdString(FieldName(field)));
        edit->setGeometry(place);
        // Field numbers start at 1 and the array at 0; field() makes the same shift when reading.
        fields_[static_cast<std::size_t>(field - 1)] = edit;
    };
    const auto addRow = [&](int field, const Column& column, int top) {
        AddLabel(form, CaptionLabelNumber(field), ToQString(FieldCaption(field)),
                 QRect(column.captionLeft, top, column.captionWidth, kLabelHeight));
        addField(field, QRect(column.fieldLeft, top, column.fieldWidth, kFieldHeight));
        // The unit label is returned so that the caller can still move it.
        return AddUnitLabel(form, field, QRect(column.unitLeft, top, column.unitWidth, kLabelHeight));
    };

    AddLabel(form, CaptionLabelNumber(kLocationField), ToQString(FieldCaption(kLocationField)),
             QRect(8, 64, 81, kLabelHeight));
    addField(kLocationField, QRect(96, 64, 193, kFieldHeight));
    for (int field = kLongitudeField; field <= kNewEpochField; ++field) {
        // The field two after the longitude, for example, gets the top 88 + 2 × 24 = 136.
        QLabel* unit = addRow(field, kInputColumn, kFirstInputTop + (field - kLongitudeField) * kRowPitch);
        // The latitude's unit label stands 8 pixels below its row.
        if (field == kLatitudeField) unit->move(unit->x(), unit->y() + 8);
    }

    // The twilight caption runs over two lines; its field and unit label
    // stand level with the second.
    QLabel* twilight = AddLabel(form, CaptionLabelNumber(kTwilightAltitudeField),
                                ToQString(FieldCaption(kTwilightAltitudeField)), QRect(8, 304, 153, 33));
    twilight->setWordWrap(true);
    addField(kTwilightAltitudeField, QRect(160, 312, 81, kFieldHeight));
    AddUnitLabel(form, kTwilightAltitudeField, QRect(248, 312, 49, kLabelHeight));
    AddLabel(form, 56, QStringLiteral("(negative  means below horizon)"), QRect(144, 336, 161, kLabelHeight))
        ->setFont(RegularFont());

    calculate_ = new QPushButton(QStringLiteral("Calculate"), form);
    calculate_->setObjectName(QStringLiteral("Command1"));
    calculate_->setGeometry(112, 360, 97, 41);
    connect(calculate_, &QPushButton::clicked, this, &MainWindow::calculate);

    // Output fields are made by the same addField as the inputs, so fieldTexts reads them along
    // with the rest.
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) {
        addRow(field, kOutputColumn, kFirstOutputTop + (field - kNewRightAscensionField) * kRowPitch);
    }
}

// File and Help open menus, while Select Loc'n, Night and Find Object are plain actions on the bar
// that act on the click itself.
void MainWindow::buildMenus() {
    QMenu* file = AddMenu(menuBar(), "mnuFile", QStringLiteral("File"));
    connect(NamedItem(file->addAction(QStringLiteral("Open ...")), "mnuOpen"), &QAction::triggered, this,
            &MainWindow::openLocationFile);
    file->addSeparator();
    // Exit closes the window instead of quitting directly, so that it passes through closeEvent
    // and the settings are saved as with the close box.
    connect(NamedItem(file->addAction(QStringLiteral("Exit")), "mnuExit"), &QAction::triggered, this, &QWidget::close);

    connect(NamedItem(menuBar()->addAction(QStringLiteral("Select Loc'n")), "mnuSelectLocation"), &QAction::triggered,
            this, &MainWindow::selectLocation);

    QMenu* help = AddMenu(menuBar(), "mnuHelp", QStringLiteral("Help"));
    const char* const pageItems[HelpPages::kPageCount] = {"Help1 - Input", "Help2 - Output", "Help3 - Justification"};
    const char* const pageNames[HelpPages::kPageCount] = {"mnuHelp1", "mnuHelp2", "mnuHelp3"};
    for (int page = 1; page <= HelpPages::kPageCount; ++page) {
        const auto item = static_cast<std::size_t>(page - 1);
        // The page is captured by value, so each item keeps its own number after the loop has
        // moved on.
        connect(NamedItem(help->addAction(QString::fromLatin1(pageItems[item])), pageNames[item]), &QAction::triggered,
                this, [this, page] { showHelpPage(page); });
    }
    help->addSeparator();
    connect(NamedItem(help->addAction(QStringLiteral("About")), "mnuAbout"), &QAction::triggered, this,
            &MainWindow::showAbout);

    connect(NamedItem(menuBar()->addAction(QStringLiteral("&Night")), "mnuNight"), &QAction::triggered, this,
            &MainWindow::showNight);
    connect(NamedItem(menuBar()->addAction(QStringLiteral("Find &Object")), "mnuFindObject"), &QAction::triggered, this,
            &MainWindow::findObject);
}

// Down the input column, then "Calculate", then down the output column.
void MainWindow::orderTabs() {
    // Each call of next links the previous widget to the given one and then steps on to it, so the
    // chain follows the order of the calls. In the loops below, the counter hides the method
    // field, hence this->field.
    QWidget* previous = field(kLocationField);
    const auto next = [&previous](QWidget* widget) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    };
    for (int field = kLongitudeField; field <= kNewEpochField; ++field) next(this->field(field));
    next(field(kTwilightAltitudeField));
    next(calculate_);
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) next(this->field(field));
}

// A load refills the chooser, once made, from the new table, so that its
// names are always the rows a click copies.
OpenWindow* MainWindow::openWindow() {
    // Later calls return the same window, so the signals are connected once and a load is not
    // reported twice.
    if (open_ == nullptr) {
        open_ = new OpenWindow(state_.locations, this);
        connect(open_, &OpenWindow::locationFileLoaded, this, &MainWindow::showLocationFileLoaded);
        // The chooser is looked up when a file is loaded, not when this connection is made,
        // because it may be created in between. While there is none, nothing needs refilling: it
        // is handed state_.locations when it is made.
        connect(open_, &OpenWindow::locationFileLoaded, this, [this] {
            if (chooser_ != nullptr) chooser_->refill();
        });
    }
    return open_;
}

SelectLocationWindow* MainWindow::locationChooser() {
    if (chooser_ == nullptr) {
        chooser_ = new SelectLocationWindow(state_.locations, this);
        connect(chooser_, &SelectLocationWindow::siteChosen, this, &MainWindow::setSite);
    }
    return chooser_;
}

// The number must lie from 1 to kFieldCount; field 1 is fields_[0]. The index is not checked.
QLineEdit* MainWindow::field(int field) const { return fields_[static_cast<std::size_t>(field - 1)]; }

FieldTexts MainWindow::fieldTexts() const {
    FieldTexts texts;
    for (int field = 1; field <= kFieldCount; ++field) texts[field] = this->field(field)->text().toStdString();
    return texts;
}

// Overwrites the whole form, inputs included, so the texts given must be complete: an entry left
// empty blanks its field.
void MainWindow::setFieldTexts(const FieldTexts& texts) {
    for (int field = 1; field <= kFieldCount; ++field) ShowFromStart(this->field(field), ToQString(texts[field]));
}

// Takes all fields as one snapshot, runs the calculation on it and writes the whole outcome back.
// A refused run returns before anything is written, so the user's entries stay as typed beside the
// message.
void MainWindow::calculate() {
    const RunOutcome outcome = Calculate(fieldTexts(), clock_, state_.boundaries);
    if (outcome.Refused()) {
        ShowMessage(this, QString::fromStdString(outcome.error));
        return;
    }
    setFieldTexts(outcome.fields);
}

Settings MainWindow::settings() const {
    const auto text = [this](int number) { return field(number)->text().toStdString(); };
    // The order is the one Settings takes its texts in. All five are plain texts, so two of them
    // exchanged would still compile and be saved under the wrong names.
    return {text(kLocationField), text(kLongitudeField), text(kLatitudeField), text(kTimeZoneField),
            text(kTwilightAltitudeField)};
}

// The counterpart of settings(): sets the same five fields and leaves the target, the date and the
// results alone. A text added to one of the two methods belongs in the other as well.
void MainWindow::setSettings(const Settings& settings) {
    ShowFromStart(field(kLocationField), ToQString(settings.location));
    ShowFromStart(field(kLongitudeField), ToQString(settings.longitude));
    ShowFromStart(field(kLatitudeField), ToQString(settings.latitude));
    ShowFromStart(field(kTimeZoneField), ToQString(settings.zone));
    ShowFromStart(field(kTwilightAltitudeField), ToQString(settings.twilight));
}

void MainWindow::openLocationFile() { openWindow()->open(); }

void MainWindow::selectLocation() { ShowWindow(locationChooser()); }

void MainWindow::showLocationFileLoaded() { status_->setText(QStringLiteral("LOCATION file was loaded.")); }

// Copies the four texts of a site. The twilight altitude is not part of a site and keeps its
// value.
void MainWindow::setSite(const SiteTexts& site) {
    ShowFromStart(field(kLocationField), site.name);
    ShowFromStart(field(kLongitudeField), site.longitude);
    ShowFromStart(field(kLatitudeField), site.latitude);
    ShowFromStart(field(kTimeZoneField), site.zone);
}

void MainWindow::showHelpPage(int page) { helpPages_.showPage(page); }

void MainWindow::showAbout() {
    if (about_ == nullptr) about_ = new AboutWindow(this);
    ShowWindow(about_);
}

// On the form's first paint, sets the window icon once. The filter removes itself first, so later
// paints do not come here, and the zero timer puts the reading of the image off until control is
// back in the event loop, so that it does not hold up this paint. The event is passed on, not
// swallowed; otherwise the form would not be drawn.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/orrivane/orrivane.png"))); });
    }
    return QMainWindow::eventFilter(watched, event);
}

const catalogue::Catalogue& MainWindow::objects() {
    // Loaded on the first call and kept from then on. The finder holds a reference to this
    // catalogue and pointers to its objects, so it must not be replaced while the finder exists.
    // Should the loading throw, catalogue_ stays empty and the next call tries again.
    if (!catalogue_) catalogue_.emplace(catalogue::LoadCatalogue());
    return *catalogue_;
}

void MainWindow::showNight() {
    // The fields, the target's name and the catalogue are passed as functions, so they are read
    // when asked for and showing the night view does not by itself call objects() here. The last
    // one spells out its return type because a lambda would otherwise return a copy of the
    // catalogue instead of the reference.
    night_.show({[this] { return fieldTexts(); }, &clock_, calculate_, [this] { return targetName(); },
                 [this]() -> const catalogue::Catalogue& { return objects(); }});
}

void MainWindow::findObject() {
    if (finder_ == nullptr) {
        // The arguments are evaluated before the window is made, so this is where the first use
        // reads the catalogue. The instant is given as a function because the date and time fields
        // may change while the finder stays open.
        finder_ = new FindObjectWindow(
            objects(), state_.boundaries, [this] { return RunInstantOf(fieldTexts(), clock_); }, this);
        connect(finder_, &FindObjectWindow::objectChosen, this, &MainWindow::setObject);
        connect(finder_, &FindObjectWindow::bodyChosen, this, &MainWindow::setBody);
    }
    ShowWindow(finder_);
}

// The date field goes into the placing of the object together with the clock. The texts start out
// as a scratch set, of which showChosenTarget uses just the three target entries.
void MainWindow::setObject(const catalogue::CatalogueObject& object) {
    FieldTexts texts;
    PutCatalogueObjectPlace(object, field(kDateField)->text().toStdString(), clock_, texts);
    showChosenTarget(object.names.front(), texts);
}

// A body moves, so its place needs the instant of a run that the present fields describe. Both
// failures, no such instant and a place that cannot be given for it, end in a message and return
// before the target fields or the remembered name are touched.
void MainWindow::setBody(night::Body body) {
    const std::optional<night::NightInstant> instant = RunInstantOf(fieldTexts(), clock_);
    if (!instant) {
        ShowMessage(this, QStringLiteral("The place of %1 is taken at the date and time of a run that goes through")
                              .arg(ToQString(night::BodyName(body))));
        return;
    }
    FieldTexts texts;
    try {
        PutBodyPlace(body, instant->jd, texts);
    } catch (const night::NightInputError& e) {
        ShowMessage(this, QStringLiteral("The place of %1: %2").arg(ToQString(night::BodyName(body)), e.what()));
        return;
    }
    showChosenTarget(std::string(night::BodyName(body)), texts);
}

// Writes the target into its three fields and remembers the name with exactly the texts written,
// so that targetName can later tell whether the fields still show this target.
void MainWindow::showChosenTarget(std::string name, const FieldTexts& texts) {
    chosenName_ = std::move(name);
    chosenTexts_ = {texts[kRightAscensionField], texts[kDeclinationField], texts[kAboveEpochField]};
    for (int target : {kRightAscensionField, kDeclinationField, kAboveEpochField}) {
        ShowFromStart(field(target), ToQString(texts[target]));
    }
}

// Gives the chosen name only while all three target fields hold the texts written with it.
// Changing one character of the declination makes the result empty, and typing it back brings the
// name back. The array must keep the order used in showChosenTarget: right ascension, declination,
// epoch.
std::string MainWindow::targetName() const {
    const std::array<std::string, 3> now{field(kRightAscensionField)->text().toStdString(),
                                         field(kDeclinationField)->text().toStdString(),
                                         field(kAboveEpochField)->text().toStdString()};
    return !chosenName_.empty() && now == chosenTexts_ ? chosenName_ : std::string();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    shutdown();
    // The close is accepted whether or not the settings could be saved.
    event->accept();
}

// A failed save is reported but does not keep the program open. The message box is modal, so quit
// comes only after the user has answered it.
void MainWindow::shutdown() {
    try {
        SaveSettings(kSettingsFileName, settings());
    } catch (const std::runtime_error& failure) {
        ShowMessage(this, QString::fromStdString(failure.what()));
    }
    // Ends the event loop even when the finder or another secondary window is still showing.
    QApplication::quit();
}

}  // namespace orrivane
