// The application's style, with its standard icons read on first use.
#pragma once

#include <QProxyStyle>

namespace orrivane {

// A style, unchanged but for when its standard icons are read:
// each is read from the style the first time it is drawn or measured.  The
// menu bar asks for its extension button's icon when it is made, though the
// button only shows on a menu bar too narrow for its items; reading that
// icon at once would load every image format plugin before the main window
// is shown.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style of that name, as QStyleFactory knows it ("Fusion").
    explicit DeferredIconStyle(const QString& styleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace orrivane
