// The night window's Nights page tabNights: the observability chart of one
// local month of nights (chartNights) at the window's site, with its boxes'
// settings and the list's charted targets; cmdNightsBack and cmdNightsNext
// step a month, lblNightsMonth names it, lblNightsNote tells a refusal or
// the month's warnings.  A click on a night's column chooses that night.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "chart/nights_chart.hpp"
#include "night/night_calendar.hpp"

class QLabel;
class QPushButton;

namespace orrivane {

// A month of the site's calendar.
struct CalendarMonth {
    int year = 0;
    int month = 0;  // 1 to 12
    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};

// The month `steps` months after `month`; before it for negative steps.
CalendarMonth MonthAfter(const CalendarMonth& month, int steps);

// "January 2024".
QString MonthTitle(const CalendarMonth& month);

// Paints the nights chart of a calendar to its size, and tells which
// night's column a click of the left button fell on.
class NightsChartView : public QWidget {
    Q_OBJECT

public:
    explicit NightsChartView(QWidget* parent);

    // Shows the nights of a calendar with its settings; clear() shows none.
    void showNights(const night::CalendarSettings& settings, std::vector<night::CalendarNight> nights);
    void clear();

    const std::vector<night::CalendarNight>& nights() const { return nights_; }
    // Where the chart was last painted; no columns before it is painted.
    const chart::NightsChartFrame& frame() const { return frame_; }

signals:
    void columnClicked(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<night::CalendarSettings> settings_;
    std::vector<night::CalendarNight> nights_;
    chart::NightsChartFrame frame_;
};

class NightsPage : public QWidget {
    Q_OBJECT

public:
    // `request` gives the calendar's request as the window's boxes and list
    // stand; it may throw NightInputError for input it refuses.
    NightsPage(std::function<night::NightRequest()> request, QWidget* parent);

    // Shows the month that holds `date`.
    void showMonthOf(const night::NightDate& date);
    // The window's boxes or list changed: the month is planned again.
    void requestChanged();

    // The month shown; none before the window planned a night.
    const std::optional<CalendarMonth>& month() const { return month_; }
    const NightsChartView& chart() const { return *chart_; }

signals:
    // A click on a night's column.
    void nightChosen(const night::CalendarNight& night);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void step(int months);
    // True while the page is shown with a chart out of date: a hidden page
    // plans nothing, so the window starts without planning a month.
    bool waitsForPlanning() const;
    // Plans the month once the events at hand are handled, when it then
    // waits for planning: the changes that come together (the main
    // window's new site and the month of its date) are planned once.
    void planSoon();
    // Plans the month's nights and shows them, or shows why the month was
    // refused.  Any other failure leaves no night shown and is thrown on,
    // to the program's last resort.
    void planMonth();
    void showNote(const QString& text);

    std::function<night::NightRequest()> request_;
    std::optional<CalendarMonth> month_;
    bool outOfDate_ = true;
    bool planPosted_ = false;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* note_ = nullptr;
    NightsChartView* chart_ = nullptr;
};

}  // namespace orrivane
