#include "app/deferred_icon_style.hpp"

#include <optional>

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QWidget>

namespace orrivane {

namespace {

// An icon engine that stands in for a standard icon of a style and reads
// the icon from the style when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap icon, const QWidget* widget)
        : style_(style), icon_(icon), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Read().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Read().availableSizes(mode, state);
    }
    bool isNull() override { return Read().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, icon_, widget_); }

private:
    // The style's icon, read on the first call; from the application's
    // style of the moment should the style it came from be gone.
    const QIcon& Read() {
        if (!read_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            read_ = style->standardIcon(icon_, nullptr, widget_);
        }
        return *read_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap icon_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> read_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(const QString& styleName) : QProxyStyle(styleName) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
}

}  // namespace orrivane
