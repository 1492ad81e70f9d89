// The style whose standard icons are read on first use draws the same icons
// as the style it stands in for.
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QtTest>

#include "app/deferred_icon_style.hpp"

namespace orrivane {

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheBaseStylesIcons_data() {
        QTest::addColumn<int>("icon");
        QTest::newRow("menu bar extension") << static_cast<int>(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("closed folder") << static_cast<int>(QStyle::SP_DirClosedIcon);
        QTest::newRow("message box warning") << static_cast<int>(QStyle::SP_MessageBoxWarning);
    }

    void iconsAreTheBaseStylesIcons() {
        QFETCH(int, icon);
        const auto which = static_cast<QStyle::StandardPixmap>(icon);
        DeferredIconStyle deferred(QStringLiteral("Fusion"));
        const QIcon stand = deferred.standardIcon(which);
        const QIcon read = deferred.baseStyle()->standardIcon(which);
        QCOMPARE(stand.isNull(), read.isNull());
        QCOMPARE(stand.availableSizes(), read.availableSizes());
        QCOMPARE(stand.pixmap(QSize(16, 16)).toImage(), read.pixmap(QSize(16, 16)).toImage());
        // A copy of the icon draws the same.
        const QIcon copy = stand;
        QCOMPARE(copy.pixmap(QSize(32, 32)).toImage(), read.pixmap(QSize(32, 32)).toImage());
    }
};

}  // namespace orrivane

QTEST_MAIN(orrivane::DeferredIconStyleTest)
#include "deferred_icon_style_test.moc"
