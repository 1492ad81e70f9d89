// The three help pages: fixed lines on the inputs, the outputs and the
// sources of the formulae, paged through with their buttons.
#pragma once

#include <array>

#include <QDialog>

namespace orrivane {

// One help page, frmHelp1 to frmHelp3.  "Next Page" and "Prev. Page" hide it
// and ask for the neighbouring page; "Exit" (or Esc) only hides it.  Enter
// presses "Next Page" where the page has one.
class HelpPage : public QDialog {
    Q_OBJECT

public:
    // page: 1, 2 or 3.
    HelpPage(int page, QWidget* owner);

signals:
    void nextPageRequested();
    void previousPageRequested();
};

// The help pages of one main window, each made once, on its first use (so
// that none is built while the program starts), shown without waiting and
// shown again as it was.
class HelpPages {
public:
    static constexpr int kPageCount = 3;

    explicit HelpPages(QWidget* owner);

    // Shows page 1, 2 or 3, bringing it forward when it is already open.
    void showPage(int page);

    // Page 1, 2 or 3, made unshown on the first call.
    HelpPage* page(int page);

private:
    QWidget* owner_;
    std::array<HelpPage*, kPageCount> pages_{};
};

}  // namespace orrivane
