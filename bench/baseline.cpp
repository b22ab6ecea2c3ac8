// The floor of the end-to-end benchmark: the least a Qt Widgets program like ours can cost. One
// window as large as the main window, with the same menu bar and its four captions (any window
// with a menu pays for one), holding a single 300 x 310 picture that a 40 ms timer redraws, as
// the motion timer redraws the scene, and the same information box over it at start-up (a Qt
// program that shows one pays for its themed icon either way). Nothing else: no sliders, no
// labels, no fonts of our own, no simulation.
//
// With --label it also shows one line of text in the default font: the least a program that
// shows any text costs, for telling what text itself adds from what our window adds.
//
// On a screen of higher density (QT_SCALE_FACTOR) the picture has the device pixels the screen
// has, the next whole number of them for each logical pixel, as the program's panels do.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The main window's outer size on the benchmark's X server: the 660 x 565 client area and the
// 16-pixel menu bar above it.
constexpr QSize windowSize{660, 581};
constexpr QSize pictureSize{300, 310};
constexpr QPoint pictureAt{8, 24};
constexpr int frameMs = 40;

// A picture control like the main window's: an image kept between frames, painted opaque.
class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent) {
        const int scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 1e-6)));
        image_ = QImage(pictureSize * scale, QImage::Format_RGB32);
        image_.setDevicePixelRatio(scale);
        image_.fill(Qt::white);
        setFixedSize(pictureSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // One frame: the whole picture drawn anew, then repainted on screen.
    void redraw() {
        image_.fill(Qt::white);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect r = event->rect();
        const auto n = static_cast<int>(image_.devicePixelRatio());
        painter.drawImage(r.topLeft(), image_, QRect(r.topLeft() * n, r.size() * n));
    }

private:
    QImage image_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("baseline"));
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(windowSize);
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menu"));
    for (const char* caption : {"&Pauza", "&Kontynuacja", "Ko&niec"}) {
        bar->addAction(QString::fromUtf8(caption));
    }
    QMenu* help = bar->addMenu(QStringLiteral("Po&moc"));
    help->addAction(QStringLiteral("&Opis programu"));
    help->addAction(QStringLiteral("O p&rogramie"));
    bar->setGeometry(0, 0, windowSize.width(), bar->sizeHint().height());
    Picture picture(&window);
    picture.setObjectName(QStringLiteral("picture"));
    picture.move(pictureAt);
    if (QCoreApplication::arguments().contains(QStringLiteral("--label"))) {
        auto* label = new QLabel(QStringLiteral("Natężenie światła = 0 %"), &window);
        label->setObjectName(QStringLiteral("label"));
        label->move(18, 370);
    }

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(frameMs);
    QObject::connect(&timer, &QTimer::timeout, &picture, &Picture::redraw);
    window.show();
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Informacja"),
                                QStringLiteral("Włącz oświetlenie ustawiając \n"
                                               "odpowiednie natężenie światła !!!"),
                                QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    timer.start();
    return QApplication::exec();
}
