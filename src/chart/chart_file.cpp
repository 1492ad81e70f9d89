#include "chart/chart_file.hpp"

#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QImage>
#include <QPainter>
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

}  // namespace

void LayOutAtSize(QChartView& view, const QSize& size) {
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.chart()->resize(size);
    QCoreApplication::sendPostedEvents();
    view.chart()->layout()->activate();
}

QString SaveChartFile(QChartView& view, const QString& path) {
    const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!png && !svg) return QStringLiteral("the file name must end in .png or .svg");
    return SaveAtomically(
        path, [&view, png](QIODevice& device) { return png ? WritePng(view, device) : WriteSvg(view, device); });
}

}  // namespace orrivane::chart
