#include "chart/chart_file.hpp"

#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include "chart/atomic_save.hpp"

namespace orrivane::chart {

namespace {

// An SVG drawing's pixels are CSS pixels, 96 to the inch.
constexpr int kScreenDotsPerInch = 96;

bool WritePng(QChartView& view, QIODevice& device) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(&painter);
    painter.end();
    return image.save(&device, "PNG");
}

bool WriteSvg(QChartView& view, QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(view.size());
    svg.setResolution(kScreenDotsPerInch);
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    svg.setTitle(view.chart()->title());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    view.render(&painter);
    return painter.end();
}

// Delivers the resize events that a widget never shown still owes to itself
// and to its children, parents first, as showing it would: a scroll area
// such as a chart view sizes its viewport on its own resize event, and the
// viewport then needs its own.
void SendPendingResizeEvents(QWidget& widget) {
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &event);
    }
    for (QObject* child : widget.children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget != nullptr && !childWidget->isWindow()) SendPendingResizeEvents(*childWidget);
    }
}

}  // namespace

bool LayOutAtSize(QChartView& view, const QSize& size) {
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    SendPendingResizeEvents(view);
    QCoreApplication::sendPostedEvents();
    view.chart()->layout()->activate();
    return view.size() == size;
}

bool IsChartFileName(const QString& path) {
    return path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

QString SaveChartFile(QChartView& view, const QString& path) {
    if (!IsChartFileName(path)) return QStringLiteral("the file name must end in .png or .svg");
    const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    return SaveAtomically(
        path, [&view, png](QIODevice& device) { return png ? WritePng(view, device) : WriteSvg(view, device); });
}

}  // namespace orrivane::chart
