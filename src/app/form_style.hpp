// What the windows of the desktop program share: their faces and sizes of
// type, labels placed in pixels, background colours, the program's message
// box, and the showing of a window that may already be open.
#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace orrivane {

// The faces the windows were laid out with.  They are Windows faces; the
// metric-compatible Liberation faces stand in for them (SubstituteFormFaces).
inline constexpr const char* kSansFace = "MS Sans Serif";
inline constexpr const char* kSerifFace = "MS Serif";

// Type sizes in pixels, so that the pixel layout holds at any screen
// resolution: 8.25 point and 13.5 point at 96 pixels per inch.
inline constexpr int kTextPixels = 11;
inline constexpr int kTitlePixels = 18;

// The title of every message box of the program.
inline constexpr const char* kMessageTitle = "Vantor41";

// A UTF-8 text of the core as a Qt text.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes the Liberation faces draw the Windows faces named above; called once
// before the first window is made.
void SubstituteFormFaces();

// A face at a size in pixels, bold or regular: its stand-in face, should
// SubstituteFormFaces have named one.
QFont FormFont(const char* face, int pixels, QFont::Weight weight);

// Gives a window or control a plain background colour.
void SetBackground(QWidget* widget, const QColor& colour);

// Gives a label or control a text colour.
void SetTextColour(QWidget* widget, const QColor& colour);

// Places a label of plain text named "Label<number>" on a window, at a place
// in pixels, its text from the top-left corner; it takes the window's
// background colour and font.
QLabel* AddLabel(QWidget* window, int number, const QString& text, const QRect& place);

// Places a push button named `name` on a window, at a place in pixels; in a
// plain window, unlike a dialog, no button answers Enter or Esc.
QPushButton* AddButton(QWidget* window, const char* name, const QString& caption, const QRect& place);

// Shows a window without waiting for it, brings it forward when it is
// already open, and makes it the active window.
void ShowWindow(QWidget* window);

// Shows a message in the program's modal message box with one OK button.
void ShowMessage(QWidget* parent, const QString& text);

}  // namespace orrivane
