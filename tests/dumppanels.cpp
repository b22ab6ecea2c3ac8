// Saves the three panels in a few typical states as PNG files, each also three times enlarged to
// see single pixels: a developer's tool for looking at the drawings, not a test.
//   cmake --build build --target dumppanels && build/tests/dumppanels FOLDER

#include "model/cathode.hpp"
#include "model/quantities.hpp"
#include "panels/panels.hpp"
#include "style/fonts.hpp"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

using namespace lunawa;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerFonts();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    const auto save = [&](const QImage& image, const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ok = image.save(path + QStringLiteral(".png")) &&
             image.scaled(image.size() * 3).save(path + QStringLiteral("@3x.png")) && ok;
    };

    const SpectrumColours colours;

    std::vector<Electron> flying;
    flying.reserve(40);
    for (int i = 0; i < 40; ++i) {
        flying.push_back({i * 2.6 - 1.0, 3.0 + (i * 7) % 24, 20.0, 0.0});
    }
    const auto scene = [&](int pI, int pU, int lambda, const std::vector<Electron>& electrons) {
        QImage panel;
        drawScene(panel, {electrons, pI, pU, lambda, &colours});
        return panel;
    };
    const QColor highlight = QColor::fromRgb(qRgb(48, 140, 198)); // a theme's selection colour
    save(scene(10, -20, 450, flying), "scene");
    save(scene(0, 0, 450, {}), "scene-dark");
    save(scene(4, 40, 360, flying), "scene-uv");
    save(scene(7, 0, 520, flying), "scene-no-voltage");
    QImage panel;
    drawCharacteristic(panel, {PhotocurrentCurve(7, 450, standardWorkFunction), 0.5}, highlight);
    save(panel, "characteristic");
    drawCharacteristic(panel, {PhotocurrentCurve(10, 600, standardWorkFunction), -1.5}, highlight);
    save(panel, "characteristic-flat");
    drawEnergy(panel, energyPlot(450, standardWorkFunction), highlight,
               QLocale(QLocale::Polish, QLocale::Poland));
    save(panel, "energy");
    drawEnergy(panel, energyPlot(700, standardWorkFunction), highlight, QLocale::c());
    save(panel, "energy-below-threshold");
    // Other cathodes: caesium's knee left of the photocell's own, zinc's line flat over the whole
    // slider, and a hidden metal's point without its line.
    const double caesium = metalData(Metal::caesium).workFunction;
    drawEnergy(panel, energyPlot(450, caesium), highlight, QLocale::c());
    save(panel, "energy-caesium");
    drawEnergy(panel, energyPlot(450, metalData(Metal::zinc).workFunction), highlight,
               QLocale::c());
    save(panel, "energy-zinc");
    drawEnergy(panel, energyPlot(450, caesium, false), highlight, QLocale::c());
    save(panel, "energy-hidden");
    // The lab's fit: a calcium series of five readings at their stopping voltages, one of them a
    // step off (a ring) and one left out of the fit (grey); and the empty plot.
    const double calcium = metalData(Metal::calcium).workFunction;
    std::vector<Reading> series;
    for (const int lambda : {350, 370, 390, 410, 430}) {
        series.push_back(
            {lambda, static_cast<int>(std::floor(stoppingVoltage(lambda, calcium) / voltage(1))),
             10});
    }
    series[2].voltageStep -= 3;
    series[4].inFit = false;
    drawFit(panel,
            fitPlot(plotPoints(series, calcium), fitPlanck(stoppingReadings(series), voltage(1))),
            highlight, QLocale(QLocale::Polish, QLocale::Poland));
    save(panel, "fit-calcium");
    drawFit(panel, FitPlot{}, highlight, QLocale::c());
    save(panel, "fit-empty");
    if (!ok) {
        std::fprintf(stderr, "could not save every picture in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
