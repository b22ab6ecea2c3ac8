#pragma once

// Data and pictures out of the program: tables to the clipboard as tab-separated text that
// pastes into a spreadsheet's cells, and into CSV files; panels to the clipboard and into PNG
// files at a chosen density. Remembers, while the program runs, the folder last saved to and the
// density last chosen.

#include "model/tables.hpp"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class PanelView;
class QWidget;

class Exporter : public QObject {
    Q_OBJECT

public:
    using Picture = std::function<QImage(int scale)>; // the panel drawn at `scale`
    using Data = std::function<lunawa::TextTable()>;

    explicit Exporter(QObject* parent = nullptr);

    // The densities a picture can be saved at.
    static constexpr int largestScale = 3;

    static void copyTable(const lunawa::TextTable& table);
    static void copyPicture(const QImage& picture);

    // Ask where, under `parent`, then write, once the file's dialog is answered; a file that
    // cannot be written is said why. `stem` is the file's suggested name without its ending.
    void saveTable(QWidget* parent, const QString& stem, const lunawa::TextTable& table);
    void savePicture(QWidget* parent, const QString& stem, int screenScale, const Picture& draw);
    // Any other file: `filter` names its type and ending, "Dokument PDF (*.pdf)".
    void saveFile(QWidget* parent, const QString& stem, const QString& filter,
                  const QByteArray& bytes);

    // The context menu of a panel: copy and save its picture, and where `data` is given, its
    // numbers. Opens on a right click and on the keyboard's menu key.
    void addMenu(PanelView* panel, const QString& stem, const Picture& draw, const Data& data = {});

private:
    using Chosen = std::function<void(const QString& path)>;
    // The file dialog, shown; `then` gets the chosen path, and nothing happens on Cancel.
    // `filter` names the file's type and ending. Where `choice` is given, the dialog takes it
    // and shows it beside the file's name, for `then` to read.
    void askWhere(QWidget* parent, const QString& stem, const QString& filter, QWidget* choice,
                  const Chosen& then);
    void write(QWidget* parent, const QString& path, const QByteArray& bytes);

    QString folder_;
    int pictureScale_ = 0; // the density last saved at; none yet
};
