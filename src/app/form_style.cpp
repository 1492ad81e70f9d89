#include "app/form_style.hpp"

#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace orrivane {

void SubstituteFormFaces() {
    QFont::insertSubstitution(QString::fromLatin1(kSansFace), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kSerifFace), QStringLiteral("Liberation Serif"));
}

// The font asks for the stand-in face by its own name: a face not installed
// costs the font database a search for its fallbacks before the substitute
// is tried, on the first text laid out and so before the first window shows.
QFont FormFont(const char* face, int pixels, QFont::Weight weight) {
    QFont font(QFont::substitute(QString::fromLatin1(face)));
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    // Changes a copy of the current palette, so a text colour set earlier survives.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour and its parent would show
    // through.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* AddLabel(QWidget* window, int number, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    // Keeps Qt from guessing at rich text, so a "<" in a help line shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setGeometry(place);
    return label;
}

QPushButton* AddButton(QWidget* window, const char* name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void ShowWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle), text, QMessageBox::Ok, parent);
    // Blocks until the box is closed, so the box can live on the stack.
    box.exec();
}

}  // namespace orrivane
