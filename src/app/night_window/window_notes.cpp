#include "app/night_window/window_notes.hpp"

#include "app/form_style.hpp"
#include "chart/atomic_save.hpp"

namespace orrivane {

bool ReportSaved(QWidget* parent, const QString& path, const QString& reason) {
    if (reason.isEmpty()) return true;
    ShowMessage(parent, chart::CannotWriteMessage(path, reason));
    return false;
}

}  // namespace orrivane
