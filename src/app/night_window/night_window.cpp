/*
 * Turns the main window's field texts and this window's boxes into a planned night, and shows it
 * as a chart, an events table and the observing list. A change to a box or the list goes through
 * replan() to planNight(), which plans at once or hands a long list to a worker thread whose
 * outcome returns through takePlan(). Both ways end in showPlan() or showRefusal(). The drawing,
 * events, table and report code reads the night through listPlan(), which gives none while the
 * worker is planning. This works because the plan's targets and the list's rows share one
 * numbering, set up in listRequest().
 */
#include "app/night_window/night_window.hpp"

#include <sstream>

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/form_style.hpp"
#include "app/night_window/night_event_rows.hpp"
#include "app/night_window/night_report_pdf.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/nights_page.hpp"
#include "app/night_window/target_list_panel.hpp"
#include "app/night_window/window_notes.hpp"
#include "chart/atomic_save.hpp"
#include "chart/chart_file.hpp"
#include "chart/night_chart.hpp"
#include "night/night_csv.hpp"
#include "night/plan_night.hpp"
#include "night/solar_system_bodies.hpp"
#include "night/zone_names.hpp"
#include "numeric/csv.hpp"

namespace orrivane {

namespace {

constexpr const char* kWindowTitle = "Night";
constexpr QSize kStartSize(1440, 820);
constexpr QSize kChartMinimum(640, 420);
constexpr int kTableWidth = 330;
constexpr int kChartStretch = 2;  // the chart's share of the height beside the list's 1
constexpr int kListStartHeight = 240;
// Lists longer than this are planned on a worker thread, and a bar shows
// the planning when it takes longer than kProgressDelayMs.
constexpr std::size_t kTargetsPlannedAside = 200;
constexpr int kProgressDelayMs = 200;
constexpr double kLowestHeightM = -500.0;
constexpr double kHighestHeightM = 10000.0;
constexpr double kHeightStepM = 10.0;
constexpr int kHeightDecimals = 0;
// The lower bound of the Moon separation box too, not only of the altitude limit.
constexpr double kLowestLimitDeg = 0.0;
constexpr double kHighestLimitDeg = 90.0;
constexpr int kLimitDecimals = 1;
constexpr double kHighestSeparationDeg = 180.0;
constexpr int kSeparationDecimals = 0;
// The target box's first entry: the main window's right ascension and declination.
constexpr const char* kMainWindowTarget = "From the main window";
// The time-zone box is wide enough for "From the main window (UTC−10:30)".
constexpr int kZoneBoxCharacters = 32;
constexpr int kControlGap = 12;  // pixels between a box and the next label
constexpr QRgb kProblemColour = qRgb(176, 0, 0);
constexpr const char* kSamplesFilter = "Samples as CSV (*.csv)";
constexpr const char* kEventsFilter = "Events table as CSV (*.csv)";
// The problem line while a fault of the program, reported in a message box
// of its own, keeps the window from showing a night.
constexpr const char* kNotPlannedLine = "The night cannot be planned: an unexpected error stopped the planning.";

QDoubleSpinBox* AddNumberBox(QWidget* parent, const char* name, double low, double high, double value,
                             const QString& suffix, int decimals) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The boxes read and write "." as the decimal point whatever the locale.
    box->setLocale(QLocale::c());
    // The range and the decimals come before the value, because setValue() clamps and rounds to
    // those in force: a box still at Qt's default range would cut a large height down.
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setValue(value);
    box->setSuffix(suffix);
    // Without keyboard tracking, valueChanged waits until the typing is finished, so typing 1200
    // plans one night and not one for each digit.
    box->setKeyboardTracking(false);
    return box;
}

// A label before a control, its access key giving the control the focus.
QLabel* AddBuddyLabel(QWidget* parent, const QString& text, QWidget* control) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

}  // namespace

// Plans nothing yet: the main window's fields are first read when the window is shown.
NightWindow::NightWindow(const NightWindowHost& host, QWidget* owner) : QWidget(owner, Qt::Window), host_(host) {
    setObjectName(QStringLiteral("frmNight"));
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    buildControls();
    resize(kStartSize);
    if (host_.calculate != nullptr) {
        // A hidden window may ignore Calculate, since showEvent() reads the fields again when it
        // is next shown.
        connect(host_.calculate, &QAbstractButton::clicked, this, [this] {
            if (isVisible()) readMainWindow();
        });
    }
}

NightWindow::~NightWindow() {
    zone_->lineEdit()->disconnect(this);
    zone_->disconnect(this);
    // The worker posts its outcome to this object, and destroying a joinable std::thread ends the
    // program, so it is joined here. An outcome still queued after that is discarded by Qt
    // together with the window.
    if (worker_.joinable()) worker_.join();
    // Possible here because the zone and height boxes are child widgets, which are destroyed only
    // after this body has run.
    keepSiteChoice();
}

void NightWindow::buildControls() {
    zone_ = new QComboBox(this);
    zone_->setObjectName(QStringLiteral("cboZone"));
    zone_->setEditable(true);
    // A typed zone stays in the edit and is not added as an entry, which keeps entry 0 the one
    // that stands for the main window's zone.
    zone_->setInsertPolicy(QComboBox::NoInsert);
    zone_->setMinimumContentsLength(kZoneBoxCharacters);
    // This must stay entry 0: settings(), followSite(), readMainWindow() and keepSiteChoice()
    // recognise the main window's zone by comparing with itemText(0). The fields are not read yet,
    // so readMainWindow() rewrites the text later.
    zone_->addItem(ToQString(MainWindowZoneChoice(fields_)));
    // The names of the system's zone list that have a region ("Europe/Madrid").
    for (const std::string& name : night::SystemZoneNames()) {
        if (name.find('/') != std::string::npos) zone_->addItem(ToQString(name));
    }
    height_ =
        AddNumberBox(this, "txtHeight", kLowestHeightM, kHighestHeightM, 0.0, QStringLiteral(" m"), kHeightDecimals);
    height_->setSingleStep(kHeightStepM);
    limit_ = AddNumberBox(this, "txtMinAltitude", kLowestLimitDeg, kHighestLimitDeg, night::kDefaultMinAltitudeDeg,
                          QStringLiteral("°"), kLimitDecimals);
    target_ = new QComboBox(this);
    target_->setObjectName(QStringLiteral("cboTarget"));
    // Entry 0 means no body of its own; settings() takes a body's name only from an index above 0.
    target_->addItem(QString::fromLatin1(kMainWindowTarget));
    for (const night::Body body : night::kAllBodies) {
        target_->addItem(ToQString(night::BodyName(body)));
    }
    moonSeparation_ = AddNumberBox(this, "txtMoonSeparation", kLowestLimitDeg, kHighestSeparationDeg, 0.0,
                                   QStringLiteral("°"), kSeparationDecimals);
    moonSeparation_->setToolTip(
        QStringLiteral("Moon-free dark hours also count the Moon up but at least this far from the target; "
                       "at 0° only the Moon below the horizon counts"));
    saveChart_ = new QPushButton(QStringLiteral("Save &Chart…"), this);
    saveChart_->setObjectName(QStringLiteral("cmdSaveChart"));
    saveTable_ = new QPushButton(QStringLiteral("Save &Table…"), this);
    saveTable_->setObjectName(QStringLiteral("cmdSaveTable"));

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblProblem"));
    problem_->setTextFormat(Qt::PlainText);
    SetTextColour(problem_, QColor(kProblemColour));
    problem_->hide();
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("lblWarnings"));
    warnings_->setTextFormat(Qt::PlainText);
    warnings_->setWordWrap(true);
    SetTextColour(warnings_, QColor(kNoteColour));
    warnings_->hide();
    zoneInUse_ = new QLabel(this);
    zoneInUse_->setObjectName(QStringLiteral("lblZoneInUse"));
    zoneInUse_->setTextFormat(Qt::PlainText);

    chartView_ = new QChartView(new QChart, this);
    chartView_->setObjectName(QStringLiteral("chartNight"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(kChartMinimum);

    events_ = new QTableWidget(0, 2, this);
    events_->setObjectName(QStringLiteral("tblEvents"));
    events_->setHorizontalHeaderLabels({QStringLiteral("Event"), QStringLiteral("Local time")});
    events_->verticalHeader()->hide();
    events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    events_->setSelectionMode(QAbstractItemView::NoSelection);
    events_->setFocusPolicy(Qt::NoFocus);
    events_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    events_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    events_->setFixedWidth(kTableWidth);
    list_ = new TargetListPanel(host_.catalogue, this);
    saveReport_ = new QPushButton(QStringLiteral("Save &Report…"), this);
    saveReport_->setObjectName(QStringLiteral("cmdSaveReport"));
    planning_ = new QProgressBar(this);
    planning_->setObjectName(QStringLiteral("barPlanning"));
    // An empty range makes the bar a busy indicator, as the planning reports no progress.
    planning_->setRange(0, 0);
    planning_->setFormat(QStringLiteral("Planning…"));
    planning_->hide();
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    nightPage_ = new QWidget(this);
    nightPage_->setObjectName(QStringLiteral("tabNight"));
    // The page is given a function and not a request, so each call builds the request from the
    // fields, boxes and checked rows as they stand then.
    nights_ = new NightsPage([this] { return monthRequest(); }, this);
    layOutControls();

    // The connections come after the boxes have their starting values, so that filling them plans
    // nothing. The combo boxes use activated, which only the user's choice emits, so a
    // setCurrentIndex() in the code starts no planning.
    connect(zone_, &QComboBox::activated, this, &NightWindow::replan);
    connect(zone_->lineEdit(), &QLineEdit::editingFinished, this, &NightWindow::replan);
    connect(height_, &QDoubleSpinBox::valueChanged, this, &NightWindow::replan);
    connect(limit_, &QDoubleSpinBox::valueChanged, this, &NightWindow::replan);
    connect(target_, &QComboBox::activated, this, &NightWindow::replan);
    connect(moonSeparation_, &QDoubleSpinBox::valueChanged, this, &NightWindow::replan);
    connect(saveChart_, &QPushButton::clicked, this, &NightWindow::chooseChartFile);
    connect(saveTable_, &QPushButton::clicked, this, &NightWindow::chooseTableFile);
    connect(saveReport_, &QPushButton::clicked, this, &NightWindow::chooseReportFile);
    connect(list_, &TargetListPanel::listChanged, this, &NightWindow::replan);
    // A changed check mark needs no new plan for the Night page, because the plan holds every row
    // of the list, checked or not. The Nights page charts the drawn rows only, so its request does
    // change.
    connect(list_, &TargetListPanel::chartChoiceChanged, this, [this] {
        drawChart();
        nights_->requestChanged();
    });
    connect(list_, &TargetListPanel::selectedTargetChanged, this, &NightWindow::showEvents);
    // The bar appears only when the timer runs out; showPlanning(false) stops the timer, so a
    // planning that takes 150 ms shows no bar.
    connect(progressDelay_, &QTimer::timeout, planning_, &QWidget::show);
    connect(nights_, &NightsPage::nightChosen, this, &NightWindow::planChosenNight);
}

void NightWindow::layOutControls() {
    auto* controls = new QHBoxLayout;
    controls->addWidget(AddBuddyLabel(this, QStringLiteral("Time &zone"), zone_));
    controls->addWidget(zone_);
    controls->addSpacing(kControlGap);
    controls->addWidget(AddBuddyLabel(this, QStringLiteral("&Height"), height_));
    controls->addWidget(height_);
    controls->addSpacing(kControlGap);
    controls->addWidget(AddBuddyLabel(this, QStringLiteral("&Minimum altitude"), limit_));
    controls->addWidget(limit_);
    controls->addSpacing(kControlGap);
    controls->addWidget(zoneInUse_);
    controls->addStretch();
    // The target and the Moon's separation for the Moon-free hours, on a row of their own.
    auto* targetControls = new QHBoxLayout;
    targetControls->addWidget(AddBuddyLabel(this, QStringLiteral("T&arget"), target_));
    targetControls->addWidget(target_);
    targetControls->addSpacing(kControlGap);
    targetControls->addWidget(AddBuddyLabel(this, QStringLiteral("Moon &separation"), moonSeparation_));
    targetControls->addWidget(moonSeparation_);
    targetControls->addStretch();
    // The chart above the list, which it shares the height with; the
    // events of the selected row beside both.
    auto* chartAndList = new QSplitter(Qt::Vertical, nightPage_);
    chartAndList->addWidget(chartView_);
    chartAndList->addWidget(list_);
    chartAndList->setStretchFactor(0, kChartStretch);
    chartAndList->setStretchFactor(1, 1);
    // Starts the chart at 480 and the list at 240, the same 2 to 1 as the stretch factors that
    // share out later changes of height.
    chartAndList->setSizes({kChartStretch * kListStartHeight, kListStartHeight});
    chartAndList->setChildrenCollapsible(false);
    auto* body = new QHBoxLayout(nightPage_);
    body->addWidget(chartAndList, 1);
    body->addWidget(events_);
    // The Save buttons save the Night page's night: they stand beside the
    // tabs while that page is shown.
    auto* saves = new QWidget(this);
    auto* saveButtons = new QHBoxLayout(saves);
    saveButtons->setContentsMargins(0, 0, 0, 0);
    saveButtons->addWidget(saveChart_);
    saveButtons->addWidget(saveTable_);
    saveButtons->addWidget(saveReport_);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("tabsNight"));
    pages_->addTab(nightPage_, QStringLiteral("N&ight"));
    pages_->addTab(nights_, QStringLiteral("Ni&ghts"));
    pages_->setCornerWidget(saves, Qt::TopRightCorner);
    // Connected after the tabs are added, which is harmless as the Night page comes first and the
    // buttons start visible. The buttons' widget is the context object, so the connection ends
    // with it.
    connect(pages_, &QTabWidget::currentChanged, saves,
            [this, saves](int page) { saves->setVisible(pages_->widget(page) == nightPage_); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(targetControls);
    layout->addWidget(problem_);
    layout->addWidget(warnings_);
    layout->addWidget(planning_);
    layout->addWidget(pages_, 1);
}

NightWindowSettings NightWindow::settings() const {
    NightWindowSettings settings;
    // The first entry stands for the main window's TIME ZONE.
    const QString zone = zone_->currentText().trimmed();
    // The text is compared and not the index, because a typed zone leaves the index where it was.
    // An empty settings.zone therefore means the main window's zone.
    if (zone != zone_->itemText(0)) settings.zone = zone.toStdString();
    settings.heightM = height_->value();
    settings.minAltitudeDeg = limit_->value();
    if (target_->currentIndex() > 0) settings.body = target_->currentText().toStdString();
    settings.moonSeparationDeg = moonSeparation_->value();
    return settings;
}

void NightWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Reading the fields then would drop the night chosen on the Nights page.
    if (!event->spontaneous()) readMainWindow();
}

// The texts are compared as typed, so the same place written in two ways counts as two sites.
NightWindow::SiteKey NightWindow::SiteKeyOf(const FieldTexts& fields) {
    return {fields[kLocationField], fields[kLongitudeField], fields[kLatitudeField], fields[kTimeZoneField]};
}

// Must run while fields_ still holds the site being left: both the map key and keepSiteChoice()
// take that site from it.
void NightWindow::followSite(const FieldTexts& next) {
    const SiteKey left = SiteKeyOf(fields_);
    const SiteKey coming = SiteKeyOf(next);
    if (left == coming) return;
    const bool mainWindowZone = zone_->currentText() == zone_->itemText(0);
    // An empty zone is kept for the main window's entry, whose own text changes with the main
    // window's fields.
    siteChoices_[left] = SiteChoice{mainWindowZone ? QString() : zone_->currentText(), height_->value()};
    keepSiteChoice();
    const auto known = siteChoices_.find(coming);
    // The choice made during this run wins, then the one stored by an earlier call of
    // keepSiteChoice(), then the main window's zone and 0 m. The map is keyed by all four site
    // texts, but the store is asked by LOCATION alone.
    SiteChoice choice = known != siteChoices_.end() ? known->second : SiteChoice{};
    if (known == siteChoices_.end()) {
        if (const std::optional<StoredSite> stored = StoredSiteChoice(next[kLocationField])) {
            choice = SiteChoice{ToQString(stored->zone), stored->heightM};
        }
    }
    // The boxes change together, then the night is planned once.
    const QSignalBlocker zoneQuiet(zone_);
    const QSignalBlocker heightQuiet(height_);
    if (choice.zone.isEmpty()) {
        zone_->setCurrentIndex(0);
    } else {
        // Sets the text only, so it also works for a zone that is not among the entries.
        zone_->setEditText(choice.zone);
    }
    height_->setValue(choice.heightM);
}

void NightWindow::readMainWindow() {
    const FieldTexts next = host_.fieldTexts();
    // Comes before the assignment below, since it compares the old fields with the new ones.
    followSite(next);
    fields_ = next;
    chosenNight_.reset();
    monthFollowsNight_ = true;
    targetName_ = host_.targetName ? host_.targetName() : std::string();
    // Renaming the first entry rewrites the box's text while it stands on
    // that entry: a zone typed over it is put back.
    const QString chosen = zone_->currentText();
    // Decided before the first entry is renamed; afterwards the old text would no longer match
    // itemText(0), and the main window's zone would be taken for a typed one.
    const bool mainWindowZone = chosen == zone_->itemText(0);
    {
        const QSignalBlocker quiet(zone_);
        zone_->setItemText(0, ToQString(MainWindowZoneChoice(fields_)));
        if (mainWindowZone) {
            zone_->setCurrentIndex(0);
        } else {
            zone_->setEditText(chosen);
        }
    }
    replan();
}

// Builds a request whose targets match the list's rows one for one. The fields first give the main
// window's target as front(), which the list takes over as its first row; the targets are then
// filled again from the list's entries. The rest of the class relies on this when it uses a row
// number as a place in plan->targets.
night::NightRequest NightWindow::listRequest() {
    night::NightRequest request = NightRequestFromFields(fields_, settings(), *host_.clock, targetName_);
    list_->followMainWindow(request.targets.front(), fields_[kAboveEpochField]);
    request.targets.clear();
    for (const ListEntry& entry : list_->list().entries()) request.targets.push_back(entry.target);
    // Comes last, so that the chosen night replaces the date and time taken from the fields.
    if (chosenNight_) PlanAtLocalClock(request, *chosenNight_);
    return request;
}

// Picks the targets by row number, which works because listRequest() gives one target a row. With
// rows 0 and 3 drawn, the request holds those two targets, in that order.
night::NightRequest NightWindow::monthRequest() {
    night::NightRequest request = listRequest();
    std::vector<night::TargetText> drawn;
    for (const std::size_t row : drawnTargets()) drawn.push_back(request.targets[row]);
    request.targets = std::move(drawn);
    return request;
}

void NightWindow::planChosenNight(const night::CalendarNight& night) {
    // The calendar planned each night for its middle: the Night page plans
    // the same instant, so it shows the night of the clicked column.
    chosenNight_ = night::LocalClockOf(night.plan.observation);
    pages_->setCurrentWidget(nightPage_);
    // Calls planNight() and not replan(), so the Nights page keeps the month that was clicked in
    // and does not plan it again.
    planNight();
}

// The Nights page is told after a refusal too, but not after an unexpected failure, which
// planNight() throws on.
void NightWindow::replan() {
    planNight();
    nights_->requestChanged();
}

void NightWindow::planNight() {
    // Counted before anything can fail, so that an outcome still on its way from the worker is out
    // of date even if this planning is refused or runs on this thread.
    ++generation_;
    try {
        // The title names the target: the box's body, else the object whose
        // place the fields hold.
        const NightWindowSettings chosen = settings();
        const std::string& named = chosen.body.empty() ? targetName_ : chosen.body;
        setWindowTitle(named.empty()
                           ? QString::fromLatin1(kWindowTitle)
                           : QStringLiteral("%1 — %2").arg(QString::fromLatin1(kWindowTitle), ToQString(named)));
        night::NightRequest request = listRequest();
        // A list of 200 targets is planned here, one of 201 on the worker. In that case plan_
        // keeps the former night, which listPlan() withholds until the outcome arrives.
        if (request.targets.size() > kTargetsPlannedAside) {
            planAside(std::move(request));
            return;
        }
        plan_ = night::PlanNight(request);
        showPlan(*plan_);
    } catch (const night::NightInputError& refusal) {
        showRefusal(RefusalLine(refusal));
    } catch (...) {
        // Anything else is a fault of the program, not a refusal of the
        // input: the window drops the night it showed, so that none planned
        // for other input can be saved, and the failure goes on to the
        // program's last resort, which reports it.
        showRefusal(kNotPlannedLine);
        throw;
    }
}

// The worker uses only the request moved into it and its own outcome, and leaves the window's
// widgets and members alone. The generation is copied beforehand, because generation_ belongs to
// the window's thread.
void NightWindow::planAside(night::NightRequest request) {
    // Assigning to a std::thread that is still joinable ends the program, so the former planning
    // is waited for; its outcome is then dropped by its generation.
    if (worker_.joinable()) worker_.join();
    const int generation = generation_;
    showPlanning(true);
    worker_ = std::thread([this, request = std::move(request), generation] {
        auto outcome = std::make_shared<PlanOutcome>();
        try {
            outcome->plan = night::PlanNight(request);
        } catch (const night::NightInputError& refusal) {
            outcome->refusal = RefusalLine(refusal);
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is carried
            // back and thrown again in takePlan().
            outcome->fault = std::current_exception();
        }
        // The queued call runs takePlan() in the window's own thread, where widgets may be
        // touched. The shared pointer keeps the outcome alive until then.
        QMetaObject::invokeMethod(
            this, [this, outcome, generation] { takePlan(*outcome, generation); }, Qt::QueuedConnection);
    });
}

void NightWindow::takePlan(PlanOutcome& outcome, int generation) {
    // If planning 5 is under way and a box changes, generation_ becomes 6 and the outcome of 5 is
    // dropped here. The bar and the buttons are left alone, as they belong to planning 6 by then.
    if (generation != generation_) return;
    if (outcome.plan) {
        // Moved into plan_ before it is shown, because drawChart() and showEvents() fetch the plan
        // through listPlan().
        plan_ = std::move(outcome.plan);
        showPlan(*plan_);
    } else if (outcome.refusal) {
        showRefusal(*outcome.refusal);
    } else {
        showRefusal(kNotPlannedLine);
        std::rethrow_exception(outcome.fault);
    }
}

void NightWindow::showPlanning(bool underWay) {
    // Set before listPlan() is asked below, since its answer depends on this flag and decides
    // whether the Save buttons are enabled.
    planningAside_ = underWay;
    if (underWay) {
        progressDelay_->start();
    } else {
        progressDelay_->stop();
        planning_->hide();
    }
    const bool saveable = listPlan() != nullptr;
    saveChart_->setEnabled(saveable);
    saveTable_->setEnabled(saveable);
    saveReport_->setEnabled(saveable);
}

// The pointer leads into plan_, so it holds only until the next planning replaces or resets that;
// the callers use it within one call and do not keep it.
const night::NightPlan* NightWindow::listPlan() const { return plan_ && !planningAside_ ? &*plan_ : nullptr; }

// The plan passed must be the one in plan_. showPlanning(false) goes first: while the flag is set
// listPlan() gives none, and the chart and the events would stay as they were.
void NightWindow::showPlan(const night::NightPlan& plan) {
    showPlanning(false);
    showReadingDifferences();
    const QString warnings = WarningLines(plan.warnings);
    warnings_->setText(warnings);
    warnings_->setVisible(!warnings.isEmpty());
    zoneInUse_->setText(QStringLiteral("Times in %1").arg(ToQString(plan.site.timeZone)));
    // The flag is cleared by the first night shown after the main window is read, so later changes
    // of the boxes leave the month alone. A refused night leaves it set for the next one that
    // succeeds.
    if (monthFollowsNight_) {
        monthFollowsNight_ = false;
        nights_->showMonthOf(plan.night.date);
    }
    list_->showPlan(&plan);
    drawChart();
    showEvents();
}

std::vector<std::size_t> NightWindow::drawnTargets() const {
    return chart::ChartedTargets(list_->list().chartedRows());
}

void NightWindow::drawChart() {
    const night::NightPlan* plan = listPlan();
    // Nothing is lost by returning while the worker plans: showPlan() draws the chart with the
    // rows checked by then.
    if (plan == nullptr) return;
    const std::vector<std::size_t> drawn = drawnTargets();
    chart::DrawNightChart(*chartView_->chart(), *plan, drawn, chart::NightChartTitle(*plan, drawn));
    const std::size_t checked = list_->list().chartedRows().size();
    // With 12 rows checked and 10 drawn the note gives both numbers; when all are drawn, the empty
    // text replaces an earlier note.
    list_->showChartNote(
        checked > drawn.size()
            ? QStringLiteral("The chart draws the first %1 of the %2 checked targets.").arg(drawn.size()).arg(checked)
            : QString());
}

void NightWindow::showEvents() {
    const night::NightPlan* plan = listPlan();
    if (plan == nullptr) return;
    const std::vector<EventRow> rows = NightEventRows(*plan, list_->selectedRow());
    events_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        // The table owns its items and deletes the one that setItem() replaces.
        events_->setItem(row, 0, new QTableWidgetItem(ToQString(rows[i].event)));
        events_->setItem(row, 1, new QTableWidgetItem(ToQString(rows[i].value)));
    }
    events_->resizeRowsToContents();
}

void NightWindow::keepSiteChoice() const {
    const bool mainWindowZone = zone_->currentText() == zone_->itemText(0);
    StoreSite(fields_[kLocationField],
              {mainWindowZone ? std::string() : zone_->currentText().toStdString(), height_->value()});
}

void NightWindow::showReadingDifferences() {
    QStringList lines;
    for (const std::string& line : ReadingDifferenceLines(fields_)) lines.append(ToQString(line));
    problem_->setText(lines.join(QLatin1Char('\n')));
    // The label is shared with showRefusal(), so hiding it here also takes away the refusal of an
    // earlier input.
    problem_->setVisible(!lines.isEmpty());
}

void NightWindow::showRefusal(const std::string& line) {
    // Reset before showPlanning(false) at the end, which then finds no plan and disables the Save
    // buttons.
    plan_.reset();
    problem_->setText(ToQString(line));
    problem_->show();
    warnings_->hide();
    zoneInUse_->clear();
    chart::ClearNightChart(*chartView_->chart());
    events_->setRowCount(0);
    list_->showPlan(nullptr);
    showPlanning(false);
}

bool NightWindow::saveChart(const QString& path) {
    return ReportSaved(this, path, chart::SaveChartFile(*chartView_, path));
}

bool NightWindow::saveTable(const QString& path, Table table) {
    const night::NightPlan* plan = listPlan();
    if (plan == nullptr) return false;
    std::ostringstream csv;
    if (table == Table::kSamples) {
        night::WriteNightCsv(csv, *plan);
    } else {
        WriteCsvRecord(csv, {"Event", "Local time"});
        // The rows are made again from the plan and the selected row, just as showEvents() makes
        // them, and not read back from the table widget.
        for (const EventRow& row : NightEventRows(*plan, list_->selectedRow())) {
            WriteCsvRecord(csv, {row.event, row.value});
        }
    }
    return ReportSaved(this, path, chart::SaveTextAtomically(path, csv.str()));
}

bool NightWindow::saveReport(const QString& path) {
    const night::NightPlan* plan = listPlan();
    if (plan == nullptr) return false;
    NightReport report;
    // A borrowed pointer into plan_, which is enough because the report is written before this
    // method returns.
    report.plan = plan;
    report.drawn = drawnTargets();
    const std::size_t selected = list_->selectedRow();
    // The selected list row serves as a place in the plan's targets, which holds because
    // listPlan() gave the plan.
    report.eventsOf = plan->targets[selected].name;
    report.events = NightEventRows(*plan, selected);
    // All the checked rows go into the report's list, also those beyond the chart's curves: 12
    // checked rows give 12 lines beside 10 curves.
    for (const std::size_t row : list_->list().chartedRows())
        report.listRows.push_back(TargetListCells(*plan, row, list_->list().entries()[row].object));
    return ReportSaved(this, path, WriteNightReport(path, report));
}

void NightWindow::chooseReportFile() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Report"), QStringLiteral("night.pdf"),
                                                QStringLiteral("PDF document (*.pdf)"));
    if (path.isEmpty()) return;
    // "night" becomes "night.pdf", while "night.PDF" stays as typed.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    saveReport(path);
}

void NightWindow::chooseChartFile() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Chart"), QStringLiteral("night.png"),
                                                QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)"), &filter);
    if (path.isEmpty()) return;
    if (!chart::IsChartFileName(path)) {
        // The filter picked in the dialog decides the ending only when the name has no chart
        // ending of its own: "m31" under the SVG filter becomes "m31.svg".
        path += filter.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    saveChart(path);
}

void NightWindow::chooseTableFile() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Table"), QStringLiteral("night.csv"),
        QStringLiteral("%1;;%2").arg(QLatin1String(kSamplesFilter), QLatin1String(kEventsFilter)), &filter);
    if (path.isEmpty()) return;
    // The filter and not the file name tells the two tables apart, so the dialog must offer
    // kEventsFilter word for word. Any other filter gives the samples.
    saveTable(path, filter == QLatin1String(kEventsFilter) ? Table::kEvents : Table::kSamples);
}

}  // namespace orrivane
