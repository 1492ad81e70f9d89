// The night window frmNight: the night of the main window's site, date and
// target drawn as a chart beside a table of its events, with its own
// time-zone, height and altitude-limit boxes and the saving of the chart and
// of the samples.
#pragma once

#include <optional>

#include <QWidget>

#include "app/night_window/night_inputs.hpp"
#include "app/night_window/night_window_factory.hpp"
#include "night/night_plan.hpp"

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orrivane {

class NightWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own beside owner; host must outlive it.
    NightWindow(const NightWindowHost& host, QWidget* owner);
    // Cuts the zone box's line edit off first: it loses the focus while the
    // window's children are destroyed, and its "editing finished" must not
    // reach a window that is half gone.
    ~NightWindow() override;

    // The night as last planned; none after refused input.
    const std::optional<night::NightPlan>& plan() const { return plan_; }

    // The night window's own settings as the boxes stand.
    NightWindowSettings settings() const;

    // Writes the chart as shown (PNG or SVG by the name's ending), or the
    // samples as CSV.  A failure is shown in the program's message box,
    // naming the file and the reason, and leaves no file behind.  True when
    // the file was written.
    bool saveChart(const QString& path);
    bool saveTable(const QString& path);

public slots:
    // Reads the main window's fields afresh and plans their night again.
    void readMainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Plans the night of the fields as last read, with the boxes' settings,
    // and shows it, or shows why the input was refused.  Any other failure
    // leaves no night shown and is thrown on, to the program's last resort.
    void replan();
    void showPlan(const night::NightPlan& plan);
    void showRefusal(const std::string& line);
    void chooseChartFile();
    void chooseTableFile();

    NightWindowHost host_;
    FieldTexts fields_;
    std::optional<night::NightPlan> plan_;
    QComboBox* zone_ = nullptr;
    QDoubleSpinBox* height_ = nullptr;
    QDoubleSpinBox* limit_ = nullptr;
    QPushButton* saveChart_ = nullptr;
    QPushButton* saveTable_ = nullptr;
    QLabel* problem_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* events_ = nullptr;
};

}  // namespace orrivane
