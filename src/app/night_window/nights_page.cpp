/*
 * Shows one month of nights as a chart, steps from month to month and turns a click into a chosen
 * night. A new month or a changed request marks the chart out of date and posts a single planning
 * to the event loop, which runs if the page is then visible. Planning asks the request function
 * for its input, computes the nights and hands them to the chart view, or clears the view and
 * shows a note. The view remembers the frame of its last painting, by which a click is matched to
 * a column; the page emits the night of that column.
 */
#include "app/night_window/nights_page.hpp"

#include <array>
#include <set>
#include <string>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/form_style.hpp"
#include "app/night_window/night_inputs.hpp"
#include "app/night_window/window_notes.hpp"
#include "clock/clock.hpp"

namespace orrivane {

namespace {

constexpr int kMonthsPerYear = 12;
constexpr std::array<const char*, kMonthsPerYear> kMonthNames{"January",   "February", "March",    "April",
                                                              "May",       "June",     "July",     "August",
                                                              "September", "October",  "November", "December"};
constexpr QSize kChartMinimum(640, 420);
constexpr double kTitleScale = 1.25;  // the month's name, against the window's font
constexpr int kTitleCharacters = 16;  // wide enough for "September 2024"
constexpr QRgb kHintColour = qRgb(90, 90, 90);
// The note while a fault of the program, reported in a message box of its
// own, keeps the page from showing the month.
constexpr const char* kNotPlannedLine = "The month cannot be planned: an unexpected error stopped the planning.";

// The nights' warnings, each once, one a line.
QString MonthWarningLines(const std::vector<night::CalendarNight>& nights) {
    // The set drops repeats and also sorts, so the lines come in the order of their text and not
    // of the nights.
    std::set<std::string> warnings;
    for (const night::CalendarNight& night : nights)
        warnings.insert(night.plan.warnings.begin(), night.plan.warnings.end());
    return WarningLines({warnings.begin(), warnings.end()});
}

// Why the month was refused: the range's refusal is the page's own, any
// other names the field or box at fault.
QString MonthRefusalLine(const night::NightInputError& refusal) {
    if (refusal.input() == night::NightInputKind::kDate) {
        return QStringLiteral("The month cannot be planned: ") + ToQString(refusal.reason());
    }
    return ToQString(RefusalLine(refusal));
}

}  // namespace

CalendarMonth MonthAfter(const CalendarMonth& month, int steps) {
    // Months counted from January of year 0: the planner's years are far after it.
    const int counted = month.year * kMonthsPerYear + (month.month - 1) + steps;
    // One month before January 2024: 2024 * 12 + 0 - 1 = 24287, which gives year 2023 and
    // remainder 11, so December 2023. Division rounds towards zero, so a negative count would give
    // a wrong month.
    return {counted / kMonthsPerYear, counted % kMonthsPerYear + 1};
}

QString MonthTitle(const CalendarMonth& month) {
    // The month must be 1 to 12, as it indexes the names unchecked.
    return QStringLiteral("%1 %2")
        .arg(QLatin1String(kMonthNames[static_cast<std::size_t>(month.month - 1)]))
        .arg(month.year);
}

NightsChartView::NightsChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartNights"));
    setMinimumSize(kChartMinimum);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Click a night to plan it on the Night page"));
}

void NightsChartView::showNights(const night::CalendarSettings& settings, std::vector<night::CalendarNight> nights) {
    settings_ = settings;
    nights_ = std::move(nights);
    // update() merely schedules a painting. Until it happens, the old frame would match a click to
    // a column of the former nights, so it is emptied at once.
    frame_ = {};
    update();
}

void NightsChartView::clear() {
    settings_.reset();
    nights_.clear();
    frame_ = {};
    update();
}

void NightsChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!settings_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    frame_ = chart::PaintNightsChart(painter, QRectF(rect()), *settings_, nights_);
}

void NightsChartView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> column = chart::NightsChartColumnAt(frame_, event->position());
    // The column is checked against the nights held, since the page indexes them with it without a
    // check of its own.
    if (column && *column < static_cast<int>(nights_.size())) emit columnClicked(*column);
}

NightsPage::NightsPage(std::function<night::NightRequest()> request, QWidget* parent)
    : QWidget(parent), request_(std::move(request)) {
    setObjectName(QStringLiteral("tabNights"));
    buildControls();
}

void NightsPage::buildControls() {
    back_ = new QPushButton(QStringLiteral("< &Back"), this);
    back_->setObjectName(QStringLiteral("cmdNightsBack"));
    back_->setToolTip(QStringLiteral("The month before"));
    next_ = new QPushButton(QStringLiteral("&Next >"), this);
    next_->setObjectName(QStringLiteral("cmdNightsNext"));
    next_->setToolTip(QStringLiteral("The month after"));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblNightsMonth"));
    title_->setAlignment(Qt::AlignCenter);
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleScale);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    // Keeps the Next button from shifting as the name changes in length between months, as long as
    // the name fits.
    title_->setMinimumWidth(QFontMetrics(titleFont).averageCharWidth() * kTitleCharacters);
    auto* hint = new QLabel(QStringLiteral("Click a night to plan it on the Night page."), this);
    SetTextColour(hint, QColor(kHintColour));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblNightsNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    SetTextColour(note_, QColor(kNoteColour));
    note_->hide();
    chart_ = new NightsChartView(this);

    auto* steps = new QHBoxLayout;
    steps->addWidget(back_);
    steps->addWidget(title_);
    steps->addWidget(next_);
    steps->addStretch();
    steps->addWidget(hint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(steps);
    layout->addWidget(note_);
    layout->addWidget(chart_, 1);

    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(1); });
    // The signal carries a reference into the view's own nights. Planning is queued, so a slot
    // that calls showMonthOf or requestChanged does not replace them while the signal is being
    // handled.
    connect(chart_, &NightsChartView::columnClicked, this,
            [this](int column) { emit nightChosen(chart_->nights()[static_cast<std::size_t>(column)]); });
    // Disabled until showMonthOf sets a month, because step() reads month_ without checking that
    // there is one.
    back_->setEnabled(false);
    next_->setEnabled(false);
}

void NightsPage::showMonthOf(const night::NightDate& date) {
    const CalendarMonth month{date.year, date.month};
    // Another date in the same month plans nothing; a change of the site or the list has to come
    // through requestChanged.
    if (month_ == month) return;
    month_ = month;
    title_->setText(MonthTitle(month));
    back_->setEnabled(true);
    next_->setEnabled(true);
    outOfDate_ = true;
    planSoon();
}

void NightsPage::requestChanged() {
    outOfDate_ = true;
    planSoon();
}

void NightsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Plans what changed while the page was hidden; outOfDate_ stays set until then.
    planSoon();
}

void NightsPage::step(int months) {
    const CalendarMonth month = MonthAfter(*month_, months);
    // The day serves no purpose beyond filling the date, as showMonthOf takes the year and month
    // from it.
    showMonthOf({month.year, month.month, 1});
}

bool NightsPage::waitsForPlanning() const { return outOfDate_ && month_ && isVisible(); }

void NightsPage::planSoon() {
    // Further calls while one planning is posted add nothing, since the posted one reads the month
    // and request as they stand when it runs.
    if (planPosted_ || !waitsForPlanning()) return;
    planPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before planning, so that a change during planMonth can post again and an
            // exception from it does not leave the flag set, which would block all later planning.
            planPosted_ = false;
            // Asked again because the page may have been hidden since the call was posted; the
            // chart then stays out of date and showEvent posts anew.
            if (waitsForPlanning()) planMonth();
        },
        Qt::QueuedConnection);
}

void NightsPage::planMonth() {
    // Cleared before the attempt, so a refused month is not planned again each time the page is
    // shown, but after the next change.
    outOfDate_ = false;
    const night::NightDate first{month_->year, month_->month, 1};
    const night::NightDate last{month_->year, month_->month, DaysInMonth(month_->year, month_->month)};
    try {
        // request_() is called inside the try, so a refusal of the boxes' input is shown in the
        // note just like a refusal by the calendar.
        const night::NightCalendar calendar(request_(), first, last);
        std::vector<night::CalendarNight> nights = night::AllNights(calendar);
        // The warnings are gathered before the nights are moved into the chart view.
        showNote(MonthWarningLines(nights));
        chart_->showNights(calendar.Settings(), std::move(nights));
    } catch (const night::NightInputError& refusal) {
        showNote(MonthRefusalLine(refusal));
        chart_->clear();
    } catch (...) {
        showNote(QString::fromLatin1(kNotPlannedLine));
        chart_->clear();
        throw;
    }
}

void NightsPage::showNote(const QString& text) {
    // An empty text hides the label, which is how a month planned without warnings removes the
    // note of the one before.
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}

}  // namespace orrivane
