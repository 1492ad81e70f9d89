// The night window frmNight: its own time-zone, height, altitude-limit,
// target and Moon-separation boxes over two pages.  The Night page (tabNight)
// draws the night of the main window's site, date and target as a chart
// beside a table of its events, and saves the chart and the samples; the
// Nights page (tabNights) charts a month of nights, and a click on one plans
// it on the Night page.
#pragma once

#include <array>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QWidget>

#include "app/night_window/night_inputs.hpp"
#include "app/night_window/night_window_factory.hpp"
#include "night/night_calendar.hpp"
#include "night/night_plan.hpp"

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace orrivane {

class NightsPage;
class TargetListPanel;

class NightWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own beside owner; host must outlive it.
    NightWindow(const NightWindowHost& host, QWidget* owner);
    // Cuts the zone box and its line edit off first: the edit loses the
    // focus while the window's children are destroyed, and neither its
    // "editing finished" nor the box's "activated" that follows a typed
    // zone may reach a window that is half gone.
    // Waits for a planning under way and keeps the site's zone and height.
    ~NightWindow() override;

    // The night as last planned; none after refused input.
    const std::optional<night::NightPlan>& plan() const { return plan_; }

    // The night window's own settings as the boxes stand.
    NightWindowSettings settings() const;

    // The tables Save Table writes: the samples, as the tool's night --csv
    // writes them, or the events table as shown.
    enum class Table { kSamples, kEvents };

    // Writes the chart as shown (PNG or SVG by the name's ending), or a
    // table as CSV.  A failure is shown in the program's message box,
    // naming the file and the reason, and leaves no file behind.  True when
    // the file was written.
    bool saveChart(const QString& path);
    bool saveTable(const QString& path, Table table = Table::kSamples);
    // Writes a one-page PDF for the telescope: the chart, the selected
    // target's events and the checked rows of the list.
    // While the list is being planned on the worker thread, the saves of
    // the plan (the table and the report) write nothing and give false, and
    // the Save buttons wait: the night planned before is not the list's.
    bool saveReport(const QString& path);

    // The observing list beside the chart.
    TargetListPanel& targetList() { return *list_; }

public slots:
    // Reads the main window's fields afresh and plans their night again,
    // dropping a night chosen on the Nights page; the Nights page then
    // shows the month of that night.
    void readMainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Lays the boxes above the pages, the Save buttons beside the pages' tabs.
    void layOutControls();
    // Plans the night again and has the Nights page plan its month again.
    void replan();
    // Plans the night of the fields as last read (or the night chosen on the
    // Nights page), with the boxes' settings, and shows it, or shows why the
    // input was refused.  Any other failure leaves no night shown and is
    // thrown on, to the program's last resort.
    void planNight();
    // The planner's request for the fields and the whole list, the first
    // row following the main window's target; at the night chosen on the
    // Nights page when there is one.
    night::NightRequest listRequest();
    // The request the Nights page charts: the list's rows the chart draws.
    night::NightRequest monthRequest();
    // Plans a night of the Nights page on the Night page, and shows it.
    void planChosenNight(const night::CalendarNight& night);
    // What a planning on the worker thread ended in.
    struct PlanOutcome {
        std::optional<night::NightPlan> plan;
        std::optional<std::string> refusal;
        std::exception_ptr fault;
    };
    // Plans a long list on the worker thread; the outcome comes back to
    // takePlan, which drops it when the window planned again meanwhile.
    void planAside(night::NightRequest request);
    void takePlan(PlanOutcome& outcome, int generation);
    // Whether a planning of the list is under way on the worker thread:
    // the planning bar shows after a delay, and the Save buttons wait for
    // its night.  A planning that ends, or one begun after it, ends it.
    void showPlanning(bool underWay);
    // The night as last planned, when it is the night of the list as it
    // stands, so that its targets are the list's rows; none otherwise.
    const night::NightPlan* listPlan() const;
    void showPlan(const night::NightPlan& plan);
    // The list rows drawn: the first ten checked.
    std::vector<std::size_t> drawnTargets() const;
    void drawChart();
    // The events table for the list's selected row.
    void showEvents();
    // Keeps the zone box and height for the site's name, for the next run.
    void keepSiteChoice() const;
    void chooseReportFile();
    // The problem line, one line a field, where the planner reads a field
    // otherwise than Calculate does; hidden where it reads them all alike.
    void showReadingDifferences();
    void showRefusal(const std::string& line);
    void chooseChartFile();
    void chooseTableFile();
    // The zone box and height as chosen for a site, while the program runs.
    struct SiteChoice {
        QString zone;  // empty for the main window's zone
        double heightM = 0.0;
    };
    // The four site texts of the main window: LOCATION, LONGITUDE, LATITUDE, TIME ZONE.
    using SiteKey = std::array<std::string, 4>;
    static SiteKey SiteKeyOf(const FieldTexts& fields);
    // On a change of the main window's site, keeps the boxes' zone and
    // height for the site left, and brings back those chosen earlier for
    // the new one, or the main window's zone and 0 m.
    void followSite(const FieldTexts& next);

    NightWindowHost host_;
    FieldTexts fields_;
    std::string targetName_;  // the object the fields' place is of, as the main window last said; empty for none
    // The middle of the night last clicked on the Nights page, on its local
    // clock, planned instead of the fields' date and time until the main
    // window is read again.
    std::optional<night::LocalClock> chosenNight_;
    bool monthFollowsNight_ = true;  // the next night planned sets the Nights page's month
    std::optional<night::NightPlan> plan_;
    QComboBox* zone_ = nullptr;
    QDoubleSpinBox* height_ = nullptr;
    QDoubleSpinBox* limit_ = nullptr;
    QComboBox* target_ = nullptr;
    QDoubleSpinBox* moonSeparation_ = nullptr;
    QPushButton* saveChart_ = nullptr;
    QPushButton* saveTable_ = nullptr;
    QPushButton* saveReport_ = nullptr;
    QProgressBar* planning_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    TargetListPanel* list_ = nullptr;
    int generation_ = 0;          // counts the plannings begun
    bool planningAside_ = false;  // the list's night is being planned on the worker thread
    std::thread worker_;
    QLabel* problem_ = nullptr;
    QLabel* zoneInUse_ = nullptr;
    QLabel* warnings_ = nullptr;
    std::map<SiteKey, SiteChoice> siteChoices_;
    QChartView* chartView_ = nullptr;
    QTableWidget* events_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* nightPage_ = nullptr;
    NightsPage* nights_ = nullptr;
};

}  // namespace orrivane
