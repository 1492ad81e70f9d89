// Answers the program's modal message boxes while a test drives a window:
// each box that comes up is read (title, text, number of buttons) and closed
// with its OK button, so the action that showed it runs on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace orrivane {

struct CaughtMessage {
    QString title;
    QString text;
    qsizetype buttons = 0;
};

class MessageCatcher {
public:
    MessageCatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(kPollMilliseconds);
    }

    // The boxes answered so far, oldest first.
    const QList<CaughtMessage>& messages() const { return messages_; }

private:
    static constexpr int kPollMilliseconds = 10;

    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        messages_.append({box->windowTitle(), box->text(), box->buttons().size()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer poll_;
    QList<CaughtMessage> messages_;
};

}  // namespace orrivane
