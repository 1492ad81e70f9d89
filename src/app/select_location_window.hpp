// The location chooser frmSelectLocation: the site names of the location
// table, from which one site is copied into the main window's site fields.
#pragma once

#include <QString>
#include <QWidget>

#include "locations/location_file.hpp"

class QListWidget;
class QPushButton;
class QShowEvent;

namespace orrivane {

// The texts a site puts into the site fields: its name unchanged, and the
// blank-led number texts of its longitude, latitude and time zone
// (122.50514 gives " 122.50514", -7.5 gives "-7.5", 0.3 gives " .3").
struct SiteTexts {
    QString name;
    QString longitude;
    QString latitude;
    QString zone;
};

SiteTexts SiteTextsOf(const Location& site);

// frmSelectLocation: made once and afterwards shown and hidden.  The list
// always holds the names of the table's current rows, so the entry clicked
// is the row copied: it is filled afresh whenever the window is shown and
// whenever the table changes.  Selecting an entry (click or arrow keys)
// copies its site at once; a double click in the list and OK copy and hide;
// Cancel only hides.  With no entry selected nothing is copied.  Neither button answers
// Enter or Esc.
class SelectLocationWindow : public QWidget {
    Q_OBJECT

public:
    // The window reads the table, which must outlive it.
    SelectLocationWindow(const LocationTable& locations, QWidget* owner);

public slots:
    // Fills the list with the names of the table's rows, in table order,
    // with no entry selected.
    void refill();

signals:
    // A site was chosen: its texts for the site fields.
    void siteChosen(const orrivane::SiteTexts& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Copies the selected entry's site; nothing when no entry is selected.
    void copySelected();
    void copySelectedAndHide();

    const LocationTable& locations_;
    QListWidget* list_;
};

}  // namespace orrivane
