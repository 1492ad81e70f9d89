/*
 * Builds the whole window in its constructor: a frame of fixed size with a pale green background,
 * then three centred lines, the first restyled as a title. Qt deletes the labels together with the
 * window, their parent.
 */
#include "app/about_window.hpp"

#include <QLabel>

#include "app/form_style.hpp"

namespace orrivane {

namespace {

constexpr QSize kInnerSize(314, 167);
constexpr QRgb kBackground = qRgb(192, 255, 192);
constexpr QRgb kNameColour = qRgb(0, 0, 128);

// Every line is centred in a label 8 pixels from the left edge, 297 wide.
constexpr int kLineLeft = 8;
// 8 + 297 = 305 of the 314 inner pixels, which leaves 9 on the right.
constexpr int kLineWidth = 297;

// Places one centred line at a top and height in pixels.
QLabel* AddCentredLine(QWidget* window, int number, const QString& text, int top, int height) {
    QLabel* label = AddLabel(window, number, text, QRect(kLineLeft, top, kLineWidth, height));
    // Has to follow AddLabel, which aligns the text to the left.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(kInnerSize);
    SetBackground(this, QColor(kBackground));
    setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));

    QLabel* name = AddCentredLine(this, 1, QStringLiteral("Orrivane"), 8, 25);
    name->setFont(FormFont(kSerifFace, kTitlePixels, QFont::Bold));
    SetTextColour(name, QColor(kNameColour));
    AddCentredLine(this, 2, QStringLiteral("Version 4.1h of 2006-05-03"), 64, 17);
    // The rule of 61 hyphens starts at 80, one pixel above the end of the version line (64 + 17 =
    // 81).
    AddCentredLine(this, 3, QString(61, QLatin1Char('-')), 80, 17);
}

}  // namespace orrivane
