// The About window: the product's name and version.
#pragma once

#include <QWidget>

namespace orrivane {

// frmAbout: a small fixed window without buttons, closed with its close box.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* owner);
};

}  // namespace orrivane
