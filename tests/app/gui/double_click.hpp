// A double click as the window system delivers it: a first click, then the
// double-click event, so that the control sees the press that precedes it.
#pragma once

#include <QTest>

namespace orrivane {

inline void DoubleClick(QWidget* control, QPoint place = QPoint()) {
    QTest::mouseClick(control, Qt::LeftButton, {}, place);
    QTest::mouseDClick(control, Qt::LeftButton, {}, place);
}

}  // namespace orrivane
