#pragma once

#include <QImage>
#include <QWidget>

// A picture control: owns a fixed-size image that renderers draw into and that stays on screen
// between redraws.
class PanelView : public QWidget {
    Q_OBJECT

public:
    PanelView(const QSize& size, QWidget* parent);

    [[nodiscard]] QImage& image() { return image_; }
    [[nodiscard]] const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
