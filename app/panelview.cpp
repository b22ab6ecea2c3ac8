#include "app/panelview.hpp"

#include "panels/panels.hpp"
#include "resources/pictures.hpp"

#include <QPaintEvent>
#include <QPainter>

PanelView::PanelView(const QSize& size, QWidget* parent)
    : QWidget(parent), size_(size), image_(lunawa::scaledPicture(size, scale())) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

int PanelView::scale() const {
    return lunawa::pictures::scaleFor(devicePixelRatioF());
}

void PanelView::paintEvent(QPaintEvent* event) {
    // The window went to a screen of another density, or the density changed under it.
    if (const int n = scale(); qRound(image_.devicePixelRatio()) != n) {
        image_ = lunawa::scaledPicture(size_, n);
        emit redrawNeeded();
    }
    QPainter painter(this);
    const int n = qRound(image_.devicePixelRatio());
    if (devicePixelRatioF() == n) { // one picture pixel to one screen pixel
        const QRect r = event->rect();
        painter.drawImage(r.topLeft(), image_, QRect(r.topLeft() * n, r.size() * n));
        return;
    }
    // Smoothly down, so that lines of one width stay alike and none vanishes; the whole picture
    // under the paint event's clip, so that partial repaints sample it as whole ones do.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}
