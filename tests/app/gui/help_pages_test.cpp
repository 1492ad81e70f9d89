// The help pages and the About window: their captions, sizes, lines,
// colours and buttons, and the paging by button, Enter and Esc.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/about_window.hpp"
#include "app/form_style.hpp"
#include "app/help_pages.hpp"

namespace orrivane {
namespace {

// Drives the help pages and the About window through their widgets and compares captions,
// geometry, colours and visibility with literal values. init() builds a new owner and a new set of
// pages before each test, so no page opened by one test is still there in the next. A table-driven
// test is a pair of slots: Qt Test runs the one ending in _data first, then calls its partner once
// per row. Labels are found by their numbered names and buttons by caption, and keys are sent
// through PressKey so that they arrive where a user's would.
QLabel* LabelOf(const QWidget* window, int number) {
    return window->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

// The caption is compared as stored, with its mnemonic ampersand: "&Exit" is found, "Exit" is not.
// The result is nullptr when no button has the caption, and the tests that click it at once rely
// on the button being there.
QPushButton* ButtonCaptioned(const QWidget* window, const QString& caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == caption) return button;
    }
    return nullptr;
}

// Presses a key where the user would: in the control that has the focus on
// the page, from which the page takes the keys the control leaves alone.
void PressKey(QWidget* page, Qt::Key key) {
    // focusWidget() names the child that would take the focus if the page were activated, so the
    // key does not depend on which window is active at the moment. A page in which no child has
    // had the focus gets the key itself.
    QWidget* focus = page->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : page, key);
}

}  // namespace

// Qt Test takes each private slot for a test, apart from the reserved names initTestCase, init and
// cleanup and the slots ending in _data.
class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any window is built, because the font checks expect the Liberation
    // families.
    void initTestCase() { SubstituteFormFaces(); }

    void init() {
        // Made anew for each data row too, not only for each test function.
        owner_ = std::make_unique<QWidget>();
        pages_ = std::make_unique<HelpPages>(owner_.get());
    }

    void cleanup() {
        // The pages go first because they were handed a raw pointer to the owner, whose children
        // the page windows are.
        pages_.reset();
        owner_.reset();
    }

    // The number of tops is also the expected number of labels: 15 on the first two pages, 19 on
    // the third.
    void pagesHaveTheirCaptionsAndSizes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QList<int>>("tops");
        // Values are streamed in the order of the columns, and Qt Test checks each against its
        // column's type; a plain char literal is accepted for a QString column.
        QTest::newRow("input") << 1 << "frmHelp1"
                               << "HELP 1 - INPUT" << QSize(598, 379) << 585
                               << QList<int>{16, 32, 48, 64, 80, 104, 120, 136, 152, 176, 200, 224, 248, 272, 296};
        QTest::newRow("output") << 2 << "frmHelp2"
                                << "HELP 2 - OUTPUT" << QSize(582, 358) << 569
                                << QList<int>{8, 24, 40, 56, 72, 96, 120, 144, 168, 192, 216, 240, 264, 280, 296};
        QTest::newRow("justification") << 3 << "frmHelp3"
                                       << "HELP 3 - JUSTIFICATION" << QSize(582, 358) << 569
                                       << QList<int>{8,   24,  40,  56,  72,  88,  104, 120, 136, 152,
                                                     168, 184, 200, 216, 232, 248, 264, 280, 296};
    }

    void pagesHaveTheirCaptionsAndSizes() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(int, lineWidth);
        QFETCH(QList<int>, tops);
        HelpPage* window = pages_->page(page);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), size);
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));
        // The loop below visits only the labels it has a top for, so a surplus label would pass
        // unseen without this count.
        QCOMPARE(window->findChildren<QLabel*>().size(), tops.size());
        // Labels count from 1 and the list from 0. On page 1, Label6 takes tops[5] and must stand
        // at y 104, which is 24 below Label5 at 80, where lines of one block are 16 apart.
        for (int line = 1; line <= tops.size(); ++line) {
            const QLabel* label = LabelOf(window, line);
            QVERIFY(label);
            QCOMPARE(label->geometry(), QRect(8, tops[line - 1], lineWidth, 17));
            // With Qt's automatic format a line could be taken for rich text, in which runs of
            // blanks collapse.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // QFontInfo describes the font actually matched, whereas QFont would only repeat the
        // family asked for. The check therefore fails when the substitution has no effect or the
        // face is not installed.
        const QFontInfo drawn(LabelOf(window, 1)->font());
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(drawn.pixelSize(), 11);
        QVERIFY(drawn.bold());
    }

    // The lines whose blanks, quotes and signs are easily lost.
    void linesKeepEveryCharacter_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing blank")
            << 1 << 1
            << "LATITUDE (+ to W)      In the form DD.MMSS (degree.minutesecond), negative if south of the equator. ";
        QTest::newRow("leading blanks") << 1 << 4 << "                                   for 114 deg 17' W)";
        // fromUtf8 makes one character of the two bytes that each escaped degree sign takes in a
        // UTF-8 literal.
        QTest::newRow("degree signs")
            << 1 << 15
            << QString::fromUtf8(
                   "ANGLE SUN for twi-lite   Pick your favourite twilight: Civil = -6\u00b0, Nautical = "
                   "-12\u00b0, Astronomical = -18\u00b0");
        QTest::newRow("last output line")
            << 2 << 15 << "Galactic Latitude             The angle above (+) or below (-) the plane of the Galaxy.";
        QTest::newRow("seconds of arc")
            << 3 << 3 << "                     in RA and V 2\" in Dec, but note that proper motion is neglected.";
        QTest::newRow("angles cited")
            << 3 << 11 << "AZIMUTHAL and ZENITH ANGLES are calculated by formulae from Peter Duffett-Smith, Practical";
        QTest::newRow("air mass cited")
            << 3 << 14 << "AIR MASS is from Henden and Kaitchuck, Astronomical Photometry (1982), page 87.";
        QTest::newRow("boundaries cited")
            << 3 << 16 << "CONSTELLATION is from N. G. Roman, Publ. of the Astr. Soc. Pacific, 617, p. 695 (July 87).";
    }

    void linesKeepEveryCharacter() {
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(QString, text);
        // The comparison is exact, so one blank lost at either end, or from a run inside the line,
        // fails the row.
        QCOMPARE(LabelOf(pages_->page(page), line)->text(), text);
    }

    void firstPageLinesHaveTheirColours_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("latitude") << 1 << QColor(0, 0, 64);
        QTest::newRow("latitude example") << 2 << QColor(0, 0, 64);
        QTest::newRow("longitude") << 3 << QColor(64, 64, 64);
        QTest::newRow("longitude example") << 4 << QColor(0, 0, 0);
        QTest::newRow("twilight") << 15 << QColor(0, 0, 0);
    }

    void firstPageLinesHaveTheirColours() {
        QFETCH(int, line);
        QFETCH(QColor, colour);
        // WindowText is the palette role a label draws its text in.
        QCOMPARE(LabelOf(pages_->page(1), line)->palette().color(QPalette::WindowText), colour);
    }

    // Next Page is the default button on pages 1 and 2. Page 3 has no next page and its two
    // buttons are both expected not to be the default.
    void buttonsHaveTheirPlacesAndRoles_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("1 next") << 1 << "&Next Page" << QRect(8, 336, 81, 25) << true;
        QTest::newRow("1 exit") << 1 << "&Exit" << QRect(184, 336, 73, 25) << false;
        QTest::newRow("2 next") << 2 << "&Next Page" << QRect(8, 320, 73, 25) << true;
        QTest::newRow("2 prev") << 2 << "&Prev. Page" << QRect(88, 320, 73, 25) << false;
        QTest::newRow("2 exit") << 2 << "&Exit" << QRect(168, 320, 73, 25) << false;
        QTest::newRow("3 prev") << 3 << "&Prev. Page" << QRect(88, 320, 73, 25) << false;
        QTest::newRow("3 exit") << 3 << "&Exit" << QRect(168, 320, 73, 25) << false;
    }

    void buttonsHaveTheirPlacesAndRoles() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, isDefault);
        const QPushButton* button = ButtonCaptioned(pages_->page(page), caption);
        // A failed QVERIFY returns from the test, so the lines below never use a null button.
        QVERIFY(button);
        QCOMPARE(button->geometry(), place);
        QCOMPARE(button->isDefault(), isDefault);
        // In a dialog, an auto-default button takes over the default role while it has the focus.
        // Switched off, the role stays with the button the table names.
        QVERIFY(!button->autoDefault());
    }

    void enterTurnsToTheNextPageWhereThereIsOne() {
        pages_->showPage(1);
        PressKey(pages_->page(1), Qt::Key_Return);
        QVERIFY(!pages_->page(1)->isVisible());
        QVERIFY(pages_->page(2)->isVisible());

        PressKey(pages_->page(2), Qt::Key_Return);
        QVERIFY(!pages_->page(2)->isVisible());
        QVERIFY(pages_->page(3)->isVisible());

        // Nothing follows page 3, so Enter must leave it open and must not bring page 2 back.
        PressKey(pages_->page(3), Qt::Key_Return);
        QVERIFY(pages_->page(3)->isVisible());
        QVERIFY(!pages_->page(2)->isVisible());
    }

    void escHidesOnlyThePage_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }

    void escHidesOnlyThePage() {
        QFETCH(int, page);
        // All the pages are open together, so that Esc can be seen to act on one alone: for page 2
        // the visibilities must come out as true, false, true.
        for (int each = 1; each <= HelpPages::kPageCount; ++each) pages_->showPage(each);
        PressKey(pages_->page(page), Qt::Key_Escape);
        for (int each = 1; each <= HelpPages::kPageCount; ++each) {
            QCOMPARE(pages_->page(each)->isVisible(), each != page);
        }
    }

    void buttonsTurnThePages() {
        // Only page 3 has been shown so far, so each step back also has to bring up a page for the
        // first time.
        pages_->showPage(3);
        QTest::mouseClick(ButtonCaptioned(pages_->page(3), "&Prev. Page"), Qt::LeftButton);
        QVERIFY(!pages_->page(3)->isVisible());
        QVERIFY(pages_->page(2)->isVisible());

        QTest::mouseClick(ButtonCaptioned(pages_->page(2), "&Prev. Page"), Qt::LeftButton);
        QVERIFY(!pages_->page(2)->isVisible());
        QVERIFY(pages_->page(1)->isVisible());

        QTest::mouseClick(ButtonCaptioned(pages_->page(1), "&Exit"), Qt::LeftButton);
        QVERIFY(!pages_->page(1)->isVisible());
    }

    void nextPageBringsAnOpenPageForward() {
        pages_->showPage(2);
        pages_->showPage(1);
        // Page 1 has to be active before the click. Otherwise page 2 might still be active from
        // its own showPage, and the last check would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(pages_->page(1)));
        QTest::mouseClick(ButtonCaptioned(pages_->page(1), "&Next Page"), Qt::LeftButton);
        QVERIFY(!pages_->page(1)->isVisible());
        QVERIFY(pages_->page(2)->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(pages_->page(2)));
    }

    void aPageHiddenAndShownAgainIsTheSameWindow() {
        pages_->showPage(1);
        HelpPage* first = pages_->page(1);
        PressKey(first, Qt::Key_Escape);
        pages_->showPage(1);
        QCOMPARE(pages_->page(1), first);
        QVERIFY(first->isVisible());
        // One page shown twice gives one child of the owner, so hiding keeps the window and the
        // other pages are not built until they are wanted.
        QCOMPARE(owner_->findChildren<HelpPage*>().size(), 1);
        for (int each = 1; each <= HelpPages::kPageCount; ++each) pages_->showPage(each);
        QCOMPARE(owner_->findChildren<HelpPage*>().size(), HelpPages::kPageCount);
    }

    void aboutWindowNamesTheProductAndVersion() {
        AboutWindow about(owner_.get());
        QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.size(), QSize(314, 167));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        // The window has a parent, yet must stand on its own and not be drawn inside the owner.
        QVERIFY(about.isWindow());
        QVERIFY(about.findChildren<QPushButton*>().isEmpty());
        QCOMPARE(about.palette().color(QPalette::Window), QColor(192, 255, 192));

        const QString lines[] = {QStringLiteral("Orrivane"), QStringLiteral("Version 4.1h of 2006-05-03"),
                                 QString(61, QLatin1Char('-'))};
        const QRect places[] = {QRect(8, 8, 297, 25), QRect(8, 64, 297, 17), QRect(8, 80, 297, 17)};
        QCOMPARE(about.findChildren<QLabel*>().size(), 3);
        for (int line = 1; line <= 3; ++line) {
            const QLabel* label = LabelOf(&about, line);
            QCOMPARE(label->text(), lines[line - 1]);
            QCOMPARE(label->geometry(), places[line - 1]);
            // alignment() holds the vertical flags as well; the mask leaves only the horizontal
            // part to compare.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }

        const QLabel* name = LabelOf(&about, 1);
        const QFontInfo drawn(name->font());
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(drawn.pixelSize(), 18);
        QVERIFY(drawn.bold());
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(QFontInfo(LabelOf(&about, 2)->font()).family(), QStringLiteral("Liberation Sans"));
    }

private:
    // Declared before pages_, so it is destroyed after the pages even if cleanup() has not emptied
    // the two.
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<HelpPages> pages_;
};

}  // namespace orrivane

// Supplies main() with a QApplication, which must exist before any widget. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(orrivane::HelpPagesTest)
#include "help_pages_test.moc"
