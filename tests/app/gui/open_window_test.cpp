// The file-open window as the user meets it from "Open ...": its controls,
// its shortened layout, the file types on every opening, the folder, file
// list and file-name box working together, and the loads it starts, taken
// and refused.
#include <sys/stat.h>

#include <initializer_list>
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QtTest>

#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/open_window.hpp"
#include "app/program_state.hpp"
#include "app/start_up.hpp"
#include "clock/clock.hpp"
#include "double_click.hpp"
#include "location_loading.hpp"
#include "main_window_fixture.hpp"
#include "message_catcher.hpp"
#include "test_folder.hpp"

namespace orrivane {
namespace {

// A refused load, or a key press that must load nothing, has to leave this status in a program
// that has not loaded a file yet. boundaryFileIsRefused expects kLoaded instead, because it loads
// a good file first.
const QString kNotLoaded = QStringLiteral("LOCATION file has NOT been loaded");
const QString kLoaded = QStringLiteral("LOCATION file was loaded.");

// Row order is kept, so comparing the result with a QStringList checks the order of the files as
// well as their names.
QStringList EntriesOf(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text();
    return entries;
}

// Collects the entries of the drop-down list and not the text in its edit line, so a typed type
// does not appear here. typingATypeChangesNoPattern depends on that difference.
QStringList EntriesOf(const QComboBox* list) {
    QStringList entries;
    for (int entry = 0; entry < list->count(); ++entry) entries << list->itemText(entry);
    return entries;
}

// What a file offered to the window is: its contents, or a FIFO, or a link
// to /dev/zero (which froze the window when it was read).
enum class FileKind { kContents, kFifo, kLinkToZero };

}  // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so every case gets
// its own folder and a newly started program. A test normally opens the window through
// openFromMenu(), works the controls found by object name, and then reads the result back from the
// controls, from state_.locations and from the status in the main window.
class OpenWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the face substitution is in place before these tests
    // create a window.
    void initTestCase() { SubstituteFormFaces(); }

    // The program starts in a folder of its own holding two location files,
    // a text file and a folder of files of no listed type.
    void init() {
        // The files must be written before startProgram(), because the window is already filled at
        // start-up: windowIsPreparedUnshownAtStartUp reads the file list without opening anything.
        folder_ = std::make_unique<TestFolder>();
        WriteFile(folder_->path(), QStringLiteral("location.dat"), kTwoSites);
        WriteFile(folder_->path(), QStringLiteral("club.dat"), kTwoSites);
        WriteFile(folder_->path(), QStringLiteral("notes.txt"), "not a location file\n");
        // read.me does not match *.dat, so this folder gives an empty file list under the type
        // that each opening selects.
        WriteFile(folder_->subfolder(QStringLiteral("texts")), QStringLiteral("read.me"), "nothing\n");
        startProgram();
        open_ = window_->openWindow();
        // When a check in init() fails, QtTest skips the test function, so no test goes on with a
        // null open_.
        QVERIFY(open_);
    }

    void cleanup() {
        // The reverse of the order in init(): the program goes first, then the folder it was
        // started in. open_ must not be used after this until init() sets it again.
        window_.reset();
        folder_.reset();
    }

    // openFromMenu() is left out on purpose: everything checked here has to be true before the
    // user first opens the window.
    void windowIsPreparedUnshownAtStartUp() {
        QVERIFY(!open_->isVisible());
        QCOMPARE(open_->windowTitle(), QStringLiteral("Open "));
        QCOMPARE(open_->size(), QSize(468, 475));
        QCOMPARE(open_->pos(), QPoint(63, 89));
        QCOMPARE(EntriesOf(typeList()), (QStringList{"*.dat", "*.*"}));
        QCOMPARE(typeList()->currentIndex(), 0);
        QCOMPARE(typeList()->currentText(), QStringLiteral("*.dat"));
        QCOMPARE(label(4)->text(), folder_->path());
        // club.dat sorts first, yet the box names location.dat. Start-up therefore does not follow
        // the first-file rule that folderChangeTakesTheFirstFileOrNone checks for a change of
        // folder.
        QCOMPARE(fileNameBox()->text(), QStringLiteral("location.dat"));
        QCOMPARE(EntriesOf(fileList()), (QStringList{"club.dat", "location.dat"}));
        // Only the root is looked for, since the other volumes listed depend on the machine
        // running the test.
        QVERIFY(driveList()->findText(QStringLiteral("/")) >= 0);
    }

    void labelsAndButtonsShowTheirCaptions() {
        const QStringList captions{"File Name:", "List Files of Type:", "Directories:", "Drives:"};
        // Label4 is left out because it shows the current folder and not a fixed caption.
        QCOMPARE((QStringList{label(1)->text(), label(2)->text(), label(3)->text(), label(5)->text()}), captions);
        QCOMPARE(button("Command1")->text(), QStringLiteral("OK"));
        QCOMPARE(button("Command2")->text(), QStringLiteral("Cancel"));
    }

    void windowIsGreyBoldModelessAndResizable() {
        const QColor grey(192, 192, 192);
        QCOMPARE(open_->palette().color(QPalette::Window), grey);
        for (int number = 1; number <= 5; ++number) QCOMPARE(label(number)->palette().color(QPalette::Window), grey);
        // QFontInfo tells which font is really used, where the QFont alone would give only the one
        // asked for. A machine without the face fails here.
        const QFontInfo drawn(fileNameBox()->font());
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(drawn.pixelSize(), 11);
        QVERIFY(drawn.bold());
        openFromMenu();
        QVERIFY(!open_->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // A window of fixed size has equal minimum and maximum sizes, so any difference shows that
        // the user can resize it.
        QVERIFY(open_->minimumSize() != open_->maximumSize());
    }

    // "design" is the geometry before the first opening, "shown" the one afterwards. The file list
    // loses 270 pixels of height (366 to 96), and the controls below it move up by the same 270:
    // 432 becomes 162 and 448 becomes 178.
    void controlsHaveTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("file name caption") << "Label1" << QRect(8, 8, 65, 17) << QRect(8, 8, 65, 17);
        QTest::newRow("file name box") << "Text1" << QRect(8, 24, 161, 21) << QRect(8, 24, 158, 21);
        QTest::newRow("file list") << "File1" << QRect(8, 56, 161, 366) << QRect(8, 56, 158, 96);
        QTest::newRow("type caption") << "Label2" << QRect(8, 432, 161, 17) << QRect(8, 162, 161, 17);
        QTest::newRow("type list") << "Combo1" << QRect(8, 448, 161, 21) << QRect(8, 178, 158, 21);
        QTest::newRow("folder caption") << "Label3" << QRect(192, 8, 153, 17) << QRect(181, 8, 153, 17);
        // The right column starts 15 pixels after the left one ends: 8 + 158 + 15 = 181. The
        // buttons follow in the same way from the 134-pixel folder tree: 181 + 134 + 15 = 330.
        QTest::newRow("folder label") << "Label4" << QRect(192, 24, 265, 17) << QRect(181, 24, 265, 17);
        QTest::newRow("folder tree") << "Dir1" << QRect(192, 48, 161, 381) << QRect(181, 48, 134, 110);
        QTest::newRow("drive caption") << "Label5" << QRect(192, 432, 89, 17) << QRect(181, 162, 89, 17);
        QTest::newRow("drive list") << "Drive1" << QRect(192, 448, 161, 21) << QRect(181, 178, 134, 21);
        QTest::newRow("OK") << "Command1" << QRect(368, 48, 89, 25) << QRect(330, 48, 89, 25);
        QTest::newRow("Cancel") << "Command2" << QRect(368, 80, 89, 25) << QRect(330, 80, 89, 25);
    }

    // The layout rounds the widths 157.5 and 133.5 to 158 and 134 pixels and
    // places the right column and the buttons from those rounded widths.
    void controlsHaveTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(QRect, shown);
        QWidget* control = open_->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // This must be compared before openFromMenu(), since opening is what replaces the design
        // geometry with the shortened one.
        QCOMPARE(control->geometry(), design);
        openFromMenu();
        QCOMPARE(control->geometry(), shown);
        // One size is larger than the layout and one is too small to hold the buttons, which end
        // at x = 419. Neither may move or stretch a control.
        for (const QSize size : {QSize(700, 600), QSize(300, 200)}) {
            open_->resize(size);
            QCOMPARE(control->geometry(), shown);
        }
    }

    void everyOpeningShowsTheDatFilesAfresh() {
        openFromMenu();
        // Leaves the window on the second type when it is cancelled, so that the checks after the
        // next opening can tell a reset from a type that never changed.
        chooseType(1);
        QCOMPARE(typeList()->currentText(), QStringLiteral("*.*"));
        QCOMPARE(EntriesOf(fileList()), (QStringList{"club.dat", "location.dat", "notes.txt"}));
        button("Command2")->click();
        QVERIFY(!open_->isVisible());

        // Written while the window is hidden: the new file can only appear below if opening reads
        // the folder again.
        WriteFile(folder_->path(), QStringLiteral("added.dat"), kTwoSites);
        openFromMenu();
        QVERIFY(open_->isVisible());
        QCOMPARE(typeList()->currentIndex(), 0);
        QCOMPARE(typeList()->currentText(), QStringLiteral("*.dat"));
        QCOMPARE(EntriesOf(fileList()), (QStringList{"added.dat", "club.dat", "location.dat"}));
    }

    void typingATypeChangesNoPattern() {
        openFromMenu();
        QLineEdit* typed = typeList()->lineEdit();
        typed->selectAll();
        // The keys only edit the text and no entry is chosen. If typing did set the pattern, the
        // file list would hold notes.txt and not the two .dat files.
        QTest::keyClicks(typed, QStringLiteral("*.txt"));
        QCOMPARE(typeList()->currentText(), QStringLiteral("*.txt"));
        QCOMPARE(EntriesOf(fileList()), (QStringList{"club.dat", "location.dat"}));
        // The typed text must not become a third entry either.
        QCOMPARE(EntriesOf(typeList()), (QStringList{"*.dat", "*.*"}));
    }

    void closeBoxOnlyHidesThePreparedWindow() {
        openFromMenu();
        chooseType(1);
        // The same open_ is used again after close(), so closing may hide the window but must not
        // destroy it.
        open_->close();
        QVERIFY(!open_->isVisible());
        openFromMenu();
        // Still two entries: an opening that added the types again without clearing the list would
        // show four.
        QCOMPARE(EntriesOf(typeList()), (QStringList{"*.dat", "*.*"}));
        QCOMPARE(typeList()->currentText(), QStringLiteral("*.dat"));
        QCOMPARE(label(4)->text(), folder_->path());
        QCOMPARE(EntriesOf(fileList()), (QStringList{"club.dat", "location.dat"}));
    }

    void folderChangeTakesTheFirstFileOrNone() {
        openFromMenu();
        const QString texts = folder_->subfolder(QStringLiteral("texts"));
        // setFolder() returns true when the folder was taken; unreadableFolderIsReportedAndKept
        // covers the false case.
        QVERIFY(open_->setFolder(texts));
        QCOMPARE(label(4)->text(), texts);
        QVERIFY(fileList()->count() == 0);
        // With no file to take, the name box is emptied and does not keep the name from the folder
        // just left.
        QCOMPARE(fileNameBox()->text(), QString());

        QVERIFY(open_->setFolder(folder_->path()));
        QCOMPARE(label(4)->text(), folder_->path());
        // The name is now club.dat, the first in the list, and not the location.dat that stood
        // there at start-up.
        QCOMPARE(fileNameBox()->text(), QStringLiteral("club.dat"));
    }

    void doubleClickInTheFolderTreeChangesTheFolder() {
        openFromMenu();
        QTreeWidgetItem* subfolder = folderEntry(QStringLiteral("texts"));
        QVERIFY(subfolder);
        // visualItemRect() answers in viewport coordinates, so the double click goes to the
        // viewport and not to the tree widget itself.
        const QPoint place = folderTree()->visualItemRect(subfolder).center();
        DoubleClick(folderTree()->viewport(), place);
        QCOMPARE(label(4)->text(), folder_->subfolder(QStringLiteral("texts")));
        QCOMPARE(fileNameBox()->text(), QString());

        // The parent is looked up only now and its place measured afresh, because a change of
        // folder may rebuild the entries. The tree has to go on listing the parent folder, or
        // there would be no way back up.
        QTreeWidgetItem* parent = folderEntry(QDir(folder_->path()).dirName());
        QVERIFY(parent);
        DoubleClick(folderTree()->viewport(), folderTree()->visualItemRect(parent).center());
        QCOMPARE(label(4)->text(), folder_->path());
        QCOMPARE(fileNameBox()->text(), QStringLiteral("club.dat"));
    }

    void unreadableFolderIsReportedAndKept() {
        openFromMenu();
        const QString gone = QDir(folder_->path()).filePath(QStringLiteral("gone"));
        // The catcher has to exist before the call: the message box is modal and holds up
        // setFolder() until the catcher's timer, which fires every 10 ms, presses OK.
        MessageCatcher catcher;
        QVERIFY(!open_->setFolder(gone));
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].title, QString::fromLatin1(kMessageTitle));
        QVERIFY2(catcher.messages()[0].text.contains(gone), qPrintable(catcher.messages()[0].text));
        // A refused folder changes nothing: the label, the file list and the open window stay as
        // they were.
        QCOMPARE(label(4)->text(), folder_->path());
        QCOMPARE(EntriesOf(fileList()), (QStringList{"club.dat", "location.dat"}));
        QVERIFY(open_->isVisible());
    }

    void choosingADriveShowsItsRoot() {
        openFromMenu();
        const int root = driveList()->findText(QStringLiteral("/"));
        QVERIFY(root >= 0);
        driveList()->setCurrentIndex(root);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to stand for that choice.
        emit driveList()->activated(root);
        QCOMPARE(label(4)->text(), QStringLiteral("/"));
        QCOMPARE(folderTree()->currentItem()->text(0), QStringLiteral("/"));
    }

    void unreadableDriveIsReportedAndKept() {
        openFromMenu();
        const QString gone = QStringLiteral("/no such volume");
        // Adds a drive entry with no such folder behind it, in order to reach the failure path
        // through the drive list.
        driveList()->addItem(gone);
        const int entry = driveList()->findText(gone);
        driveList()->setCurrentIndex(entry);
        MessageCatcher catcher;
        emit driveList()->activated(entry);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].title, QString::fromLatin1(kMessageTitle));
        QVERIFY2(catcher.messages()[0].text.contains(gone), qPrintable(catcher.messages()[0].text));
        QCOMPARE(label(4)->text(), folder_->path());
        // After the refusal the drive list must return to the volume that holds the kept folder.
        // If the test folder lies on a volume mounted at /tmp, that is "/tmp"; where Qt gives no
        // root path, "/" is expected.
        const QString volume = QStorageInfo(folder_->path()).rootPath();
        QCOMPARE(driveList()->currentText(), volume.isEmpty() ? QDir::rootPath() : volume);
        QVERIFY(open_->isVisible());
    }

    void clickTakesTheClickedFile() {
        openFromMenu();
        // Row 1 is location.dat. Clicking row 0 would prove little, because club.dat is also what
        // the first-file rule gives.
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, {}, fileEntryCentre(1));
        QCOMPARE(fileNameBox()->text(), QStringLiteral("location.dat"));
        // The second click falls on an entry that is already selected, so the selection does not
        // change, and the name must still be right.
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, {}, fileEntryCentre(1));
        QCOMPARE(fileNameBox()->text(), QStringLiteral("location.dat"));
    }

    void otherButtonsTakeTheFirstFile_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void otherButtonsTakeTheFirstFile() {
        QFETCH(Qt::MouseButton, mouseButton);
        openFromMenu();
        // A name that is in neither row, so a box left untouched by the mouse button would fail
        // the check.
        fileNameBox()->setText(QStringLiteral("typed.dat"));
        // The press lands on row 1, but the name expected afterwards is that of row 0.
        QTest::mousePress(fileList()->viewport(), mouseButton, {}, fileEntryCentre(1));
        QTest::mouseRelease(fileList()->viewport(), mouseButton, {}, fileEntryCentre(1));
        QCOMPARE(fileNameBox()->text(), QStringLiteral("club.dat"));
    }

    void loadingActionsLoadTheChosenFile_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("OK") << "OK";
        QTest::newRow("double click on the file list") << "file list";
        QTest::newRow("double click on the file-name box") << "file-name box";
    }

    void loadingActionsLoadTheChosenFile() {
        QFETCH(QString, action);
        // The new folder holds a single file, so setFolder() puts location.dat in the name box and
        // each action can load it without typing.
        const QString sites = folder_->subfolder(QStringLiteral("sites"));
        WriteFile(sites, QStringLiteral("location.dat"), kTwoSites);
        openFromMenu();
        QVERIFY(open_->setFolder(sites));
        if (action == QStringLiteral("OK")) {
            button("Command1")->click();
        } else if (action == QStringLiteral("file list")) {
            DoubleClick(fileList()->viewport(), fileEntryCentre(0));
        } else {
            DoubleClick(fileNameBox());
        }
        QVERIFY(!open_->isVisible());
        QCOMPARE(state_.locations.rows.size(), std::size_t{2});
        // The comma belongs to the name: a reader that split the line at every comma would cut it
        // after "Hill site".
        QCOMPARE(state_.locations.rows[1].name, std::string("Hill site, north slope"));
        QCOMPARE(LocationStatus(*window_), kLoaded);
        // The chosen folder is the working folder once the load is done. The check does not tell
        // whether setFolder() or the load makes it so.
        QCOMPARE(QDir::currentPath(), sites);
    }

    void typedFileNameIsTakenUnchanged() {
        // The name has a space and an ending that the *.dat type does not list, so the load
        // succeeds only if the typed text is used as it stands, with nothing cut off or added.
        WriteFile(folder_->path(), QStringLiteral("my sites.lst"), kTwoSites);
        openFromMenu();
        fileNameBox()->setText(QStringLiteral("my sites.lst"));
        button("Command1")->click();
        QCOMPARE(state_.locations.rows.size(), std::size_t{2});
        QCOMPARE(LocationStatus(*window_), kLoaded);
    }

    void boundaryFileIsRefused() {
        openFromMenu();
        // Loads a good file first, so that there is a table and a status for the refusal to leave
        // alone.
        button("Command1")->click();
        // A copy, not a reference: the checks at the end would otherwise compare the table with
        // itself.
        const LocationTable before = state_.locations;
        QCOMPARE(before.rows.size(), std::size_t{2});

        // The file has only two lines, yet the expected message is the boundary refusal and not
        // the "fewer than three lines" of faultyFileIsRefusedByName. The boundary check must
        // therefore win over the length check.
        WriteFile(folder_->path(), QStringLiteral("Constell.dat"), "0,24,88,UMi\r\n8,14.5,86.5,UMi\r\n");
        openFromMenu();
        fileNameBox()->setText(QStringLiteral("Constell.dat"));
        MessageCatcher catcher;
        button("Command1")->click();
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].title, QString::fromLatin1(kMessageTitle));
        QCOMPARE(catcher.messages()[0].text, QString::fromLatin1(kBoundaryFileRefusal));
        QCOMPARE(catcher.messages()[0].buttons, 1);
        QVERIFY(!open_->isVisible());
        QCOMPARE(state_.locations.rows.size(), before.rows.size());
        QCOMPARE(state_.locations.rows[0].name, before.rows[0].name);
        // The status still speaks of the earlier good load, as the refused file changed neither
        // the table nor the text.
        QCOMPARE(LocationStatus(*window_), kLoaded);
    }

    void faultyFileIsRefusedByName_data() {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("too short") << FileKind::kContents << QByteArray("Observing sites of the club\r\n")
                                   << QStringLiteral("short.dat: the file has fewer than three lines");
        // The largest double is about 1.8e308, so 1e999 cannot be held. The third line of the file
        // counts as site 1, because the first two are headings.
        QTest::newRow("a number beyond double")
            << FileKind::kContents << QByteArray("Sites\r\nheading\r\n\"Typo site\",1e999,49.1,8\r\n")
            << QStringLiteral("short.dat: site 1 \"Typo site\": the longitude \"1e999\" is too large to compute with.");
        // Opening a FIFO for reading normally waits for a writer, and none exists here, so the
        // file must be turned down by its kind before it is read.
        QTest::newRow("a FIFO") << FileKind::kFifo << QByteArray()
                                << QStringLiteral("short.dat: it is not a regular file");
        QTest::newRow("a link to /dev/zero")
            << FileKind::kLinkToZero << QByteArray() << QStringLiteral("short.dat: it is not a regular file");
    }

    void faultyFileIsRefusedByName() {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        // One name serves all kinds of file, which lets every expected message begin with
        // "short.dat: ".
        const QString path = QDir(folder_->path()).filePath(QStringLiteral("short.dat"));
        if (kind == FileKind::kContents) WriteFile(folder_->path(), QStringLiteral("short.dat"), contents);
        if (kind == FileKind::kFifo) QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == FileKind::kLinkToZero) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        openFromMenu();
        fileNameBox()->setText(QStringLiteral("short.dat"));
        MessageCatcher catcher;
        button("Command1")->click();
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].title, QString::fromLatin1(kMessageTitle));
        // Only the beginning is compared, so a message may go on after the part given in the data
        // row.
        QVERIFY2(catcher.messages()[0].text.startsWith(message), qPrintable(catcher.messages()[0].text));
        QVERIFY(!open_->isVisible());
        QVERIFY(state_.locations.rows.empty());
        QCOMPARE(LocationStatus(*window_), kNotLoaded);
    }

    void enterAndEscPressNoButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void enterAndEscPressNoButton() {
        QFETCH(int, key);
        openFromMenu();
        // A QDialog would by default press its default button on Enter and close on Esc. Each
        // control gets the focus in turn, since a focused button could also react to the key
        // itself.
        for (QWidget* control :
             std::initializer_list<QWidget*>{fileNameBox(), button("Command1"), button("Command2")}) {
            control->setFocus();
            QTest::keyClick(control, static_cast<Qt::Key>(key));
            QVERIFY(open_->isVisible());
        }
        QVERIFY(state_.locations.rows.empty());
        QCOMPARE(LocationStatus(*window_), kNotLoaded);
    }

private:
    // Opening selects *.dat again and reads the folder anew, so tests call this before they type a
    // name or choose a type. The wait matters because mouse and key events need a window that is
    // really on the screen.
    void openFromMenu() {
        menuItem("mnuOpen")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(open_));
    }

    // Picks a file type from the type list as the user does.
    void chooseType(int entry) {
        // Changing the index from code does not emit activated(), so the signal follows by hand,
        // once the new index is already in place for whoever receives it.
        typeList()->setCurrentIndex(entry);
        emit typeList()->activated(entry);
    }

    // Searches all levels of the tree for the exact name and gives the first match, or nullptr
    // when there is none; callers check for null before they use the entry.
    QTreeWidgetItem* folderEntry(const QString& name) const {
        const QList<QTreeWidgetItem*> found = folderTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The point is in viewport coordinates, and the row must exist in the list as it is at the
    // moment of the call.
    QPoint fileEntryCentre(int row) const { return fileList()->visualItemRect(fileList()->item(row)).center(); }

    QLabel* label(int number) const { return LabelNumbered(open_, number); }
    QPushButton* button(const char* name) const { return Named<QPushButton>(open_, QString::fromLatin1(name)); }
    // This finder and those below go by object name and give nullptr if the name or the type does
    // not fit, so renaming a control in the window breaks the tests at run time and not when
    // compiling.
    QLineEdit* fileNameBox() const { return open_->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QListWidget* fileList() const { return open_->findChild<QListWidget*>(QStringLiteral("File1")); }
    QComboBox* typeList() const { return open_->findChild<QComboBox*>(QStringLiteral("Combo1")); }
    QTreeWidget* folderTree() const { return open_->findChild<QTreeWidget*>(QStringLiteral("Dir1")); }
    QComboBox* driveList() const { return open_->findChild<QComboBox*>(QStringLiteral("Drive1")); }

    OpenWindow* open_ = nullptr;
};

}  // namespace orrivane

// Supplies main() with the application object and runs the private slots. The moc file has to be
// included after it because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(orrivane::OpenWindowTest)
#include "open_window_test.moc"
