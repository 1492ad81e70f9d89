// Start-up and shutdown of the desktop program in a folder of its own: the
// boundary table and the settings file read at start, the settings file
// written at the end into the current folder, a restart keeping the site
// and twilight fields, and a settings file that cannot be written.
#include <sys/stat.h>

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include "app/about_window.hpp"
#include "app/form_style.hpp"
#include "app/help_pages.hpp"
#include "app/main_window.hpp"
#include "app/open_window.hpp"
#include "app/program_state.hpp"
#include "app/run/field_texts.hpp"
#include "app/select_location_window.hpp"
#include "app/settings_file.hpp"
#include "app/start_up.hpp"
#include "clock/clock.hpp"
#include "location_loading.hpp"
#include "main_window_fixture.hpp"
#include "message_catcher.hpp"
#include "test_folder.hpp"

namespace orrivane {
namespace {

// The fields the settings file keeps, and their texts in that order.
constexpr int kFiveFields[] = {kLocationField, kLongitudeField, kLatitudeField, kTimeZoneField, kTwilightAltitudeField};
using FiveTexts = QStringList;

const QString kSettingsFile = QString::fromLatin1(kSettingsFileName);

// The settings file the defaults of the main window give.
const QByteArray kDefaultSettingsFile =
    "\"Kestrel Ridge Astr. Observatory\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n\"-10\"\r\n";

FiveTexts DefaultFiveTexts() {
    const FieldTexts defaults = DefaultFieldTexts();
    FiveTexts texts;
    for (const int field : kFiveFields) texts << QString::fromStdString(defaults[field]);
    return texts;
}

QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace

class StartUpTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SubstituteFormFaces(); }

    void init() { folder_ = std::make_unique<TestFolder>(); }

    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    // The main window shows before the windows of later use are built; each
    // is made the first time it is asked for, the file-open window on the
    // folder the program started in.
    void windowsOfLaterUseAreMadeOnFirstUse() {
        startProgram();
        QVERIFY(window_->findChild<OpenWindow*>() == nullptr);
        QVERIFY(window_->findChild<HelpPage*>() == nullptr);
        QVERIFY(window_->findChild<AboutWindow*>() == nullptr);
        QVERIFY(window_->findChild<SelectLocationWindow*>() == nullptr);

        menuItem("mnuOpen")->trigger();
        auto* open = window_->findChild<OpenWindow*>(QStringLiteral("frmOpen"));
        QVERIFY(open && open->isVisible());
        QCOMPARE(open->folder(), folder_->path());
        QCOMPARE(window_->openWindow(), open);
    }

    // A location file loaded before the chooser is first asked for: the
    // chooser, made by "Select Loc'n", lists the file's sites.
    void chooserMadeAfterALoadListsTheLoadedSites() {
        WriteFile(folder_->path(), QStringLiteral("location.dat"), kTwoSites);
        startProgram();
        LoadFromOpenWindow(*window_, folder_->path(), QStringLiteral("location.dat"));
        QVERIFY(window_->findChild<SelectLocationWindow*>() == nullptr);

        menuItem("mnuSelectLocation")->trigger();
        auto* chooser = window_->findChild<SelectLocationWindow*>(QStringLiteral("frmSelectLocation"));
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(window_->locationChooser(), chooser);
        const QListWidget* list = chooser->findChild<QListWidget*>(QStringLiteral("List1"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Kestrel Ridge Astr. Observatory"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Hill site, north slope"));
    }

    void firstStartInAnEmptyFolder() {
        startProgram();
        QVERIFY(!state_.boundaries.loaded);
        QCOMPARE(fiveTexts(), DefaultFiveTexts());
        QCOMPARE(window_->openWindow()->folder(), folder_->path());
        QVERIFY(!QFile::exists(kSettingsFile));

        exitFromMenu();
        QVERIFY(!window_->isVisible());
        QCOMPARE(Contents(kSettingsFile), kDefaultSettingsFile);
    }

    void boundaryTableIsReadFromTheStartingFolder() {
        WriteFile(folder_->path(), QStringLiteral("Constell.dat"), "0,24,-90,XYZ\r\n");
        startProgram();
        QVERIFY(state_.boundaries.loaded);
        QCOMPARE(state_.boundaries.rows.size(), std::size_t{1});
        button("Command1")->click();
        QCOMPARE(text(kConstellationField), QStringLiteral("XYZ"));
    }

    // A binary Constell.dat is passed over in silence like any other that
    // does not load: the constellation stays empty.
    void binaryBoundaryFileIsSkippedAtStart() {
        WriteFile(folder_->path(), QStringLiteral("Constell.dat"), QByteArray("\x01,\x02,\x03,\x04\r\n"));
        startProgram();
        QVERIFY(!state_.boundaries.loaded);
        button("Command1")->click();
        QCOMPARE(text(kConstellationField), QString());
    }

    // A FIFO or a link to /dev/zero in the place of either file is passed
    // over in silence, like any failed start-up read: start-up neither hangs
    // nor fills the memory.
    void devicesAndFifosAreSkippedAtStart_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFOs") << true;
        QTest::newRow("links to /dev/zero") << false;
    }

    void devicesAndFifosAreSkippedAtStart() {
        QFETCH(bool, fifo);
        for (const QString& name : {QStringLiteral("Constell.dat"), kSettingsFile}) {
            const QByteArray path = QFile::encodeName(QDir(folder_->path()).filePath(name));
            QVERIFY(fifo ? mkfifo(path.constData(), 0600) == 0 : QFile::link(QStringLiteral("/dev/zero"), path));
        }
        startProgram();
        QVERIFY(!state_.boundaries.loaded);
        QCOMPARE(fiveTexts(), DefaultFiveTexts());
    }

    void settingsFileFillsTheFieldsWhenWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<FiveTexts>("expected");
        QTest::newRow("as the program writes it")
            << QByteArray("\"Hill site, north slope\"\r\n\" .3\"\r\n\"51.03\"\r\n\"-7.5\"\r\n\"-18\"\r\n")
            << FiveTexts{"Hill site, north slope", " .3", "51.03", "-7.5", "-18"};
        QTest::newRow("texts unchanged, unnormalised")
            << QByteArray("\"Site\"\r\n\"12abc\"\r\n\"  5\"\r\n\"\"\r\n\"-12.50\"\r\n")
            << FiveTexts{"Site", "12abc", "  5", "", "-12.50"};
        QTest::newRow("unquoted twilight number") << QByteArray("\"Site\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n-12.50\r\n")
                                                  << FiveTexts{"Site", "1", "2", "3", "-12.5"};
        QTest::newRow("items separated by commas")
            << QByteArray("\"Site\",\"1\",\"2\",\"3\",\"-6\"\r\n") << FiveTexts{"Site", "1", "2", "3", "-6"};
        QTest::newRow("four lines change nothing")
            << QByteArray("\"Site\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n") << DefaultFiveTexts();
        QTest::newRow("an empty file changes nothing") << QByteArray() << DefaultFiveTexts();
    }

    void settingsFileFillsTheFieldsWhenWhole() {
        QFETCH(QByteArray, file);
        QFETCH(FiveTexts, expected);
        WriteFile(folder_->path(), kSettingsFile, file);
        startProgram();
        QCOMPARE(fiveTexts(), expected);
        for (int field = kDateField; field <= kDawnField; ++field) {
            QCOMPARE(text(field), QString::fromStdString(DefaultFieldTexts()[field]));
        }
    }

    void settingsSurviveARestart() {
        startProgram();
        const FiveTexts typed{"Hill site, north slope", " .3", "51.03", "-7.5", "-12.5"};
        setFiveTexts(typed);
        window_->close();
        window_.reset();

        startProgram();
        QCOMPARE(fiveTexts(), typed);
    }

    void exitAfterARunSavesTheNormalisedTexts() {
        startProgram();
        field(kTimeZoneField)->setText(QStringLiteral("7.5"));
        button("Command1")->click();
        QCOMPARE(text(kTimeZoneField), QStringLiteral("8"));
        exitFromMenu();
        QCOMPARE(Contents(kSettingsFile), kDefaultSettingsFile);
    }

    void closingAfterALoadWritesIntoTheFilesFolder() {
        const QString sites = folder_->subfolder(QStringLiteral("sites"));
        WriteFile(sites, QStringLiteral("location.dat"), kTwoSites);
        startProgram();
        LoadFromOpenWindow(*window_, sites, QStringLiteral("location.dat"));
        window_->close();
        QVERIFY(!QFile::exists(QDir(folder_->path()).filePath(kSettingsFile)));
        QCOMPARE(Contents(QDir(sites).filePath(kSettingsFile)), kDefaultSettingsFile);
    }

    // A settings file that cannot be replaced (here a folder of that name
    // holding a file) is reported once, and the program ends all the same.
    void unwritableSettingsFileIsReportedAndTheProgramEnds() {
        QVERIFY(QDir(folder_->path()).mkpath(kSettingsFile));
        WriteFile(folder_->subfolder(kSettingsFile), QStringLiteral("kept"), "kept\n");
        startProgram();

        MessageCatcher catcher;
        QTimer::singleShot(0, window_.get(), [this] { exitFromMenu(); });
        QTimer::singleShot(kEndAtTheLatestMilliseconds, [] { QCoreApplication::exit(kDidNotEnd); });
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(!window_->isVisible());
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].title, QString::fromLatin1(kMessageTitle));
        QCOMPARE(catcher.messages()[0].buttons, 1);
        QVERIFY2(catcher.messages()[0].text.contains(kSettingsFile), qPrintable(catcher.messages()[0].text));
        QVERIFY(QFile::exists(QDir(folder_->subfolder(kSettingsFile)).filePath(QStringLiteral("kept"))));
    }

    // Ending the program leaves its event loop: nothing is asked.
    void exitEndsTheEventLoop() {
        startProgram();
        QTimer::singleShot(0, window_.get(), [this] { exitFromMenu(); });
        QTimer::singleShot(kEndAtTheLatestMilliseconds, [] { QCoreApplication::exit(kDidNotEnd); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(Contents(kSettingsFile), kDefaultSettingsFile);
    }

private:
    // How long an ending may take before the test calls it a hang, and the
    // exit code it then gives.
    static constexpr int kEndAtTheLatestMilliseconds = 5000;
    static constexpr int kDidNotEnd = 99;

    void exitFromMenu() { menuItem("mnuExit")->trigger(); }

    FiveTexts fiveTexts() const {
        FiveTexts texts;
        for (const int each : kFiveFields) texts << text(each);
        return texts;
    }

    void setFiveTexts(const FiveTexts& texts) {
        for (qsizetype item = 0; item < texts.size(); ++item) field(kFiveFields[item])->setText(texts[item]);
    }
};

}  // namespace orrivane

QTEST_MAIN(orrivane::StartUpTest)
#include "start_up_test.moc"
