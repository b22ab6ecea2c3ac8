#include "lab/readingsfile.hpp"

#include "lab/filewriting.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace lunawa {

namespace {

// A save writes a temporary beside the file, "readings.txt.Ab3xYz", and renames it over the
// file when it is whole. A program killed in between leaves that temporary behind; whoever
// holds the lock next removes it, as no other writer can be at work then.
void removeUnfinishedSaves(const QString& path) {
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    for (const QString& name :
         folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (unfinished.match(name).hasMatch()) {
            folder.remove(name);
        }
    }
}

// A free name beside `path` for a file that could not be read: "readings-unreadable-
// 2026-12-15-101500.txt", with a number added should that be taken too.
QString asideName(const QString& path) {
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral("-unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = stem + QStringLiteral("-%1").arg(n) + suffix;
    }
    return name;
}

} // namespace

ReadingsFile::ReadingsFile(const QString& path)
    : path_(path), lock_(path + QStringLiteral(".lock")) {}

ReadingsFile::Opened ReadingsFile::open() {
    Opened opened;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        opened.notKept =
            QCoreApplication::translate("ReadingsFile", "Nie można utworzyć folderu „%1”.")
                .arg(QDir::toNativeSeparators(folder));
        return opened;
    }
    // A lock left by a program that was killed is taken over at once: its process is gone.
    lock_.setStaleLockTime(0);
    keeps_ = lock_.tryLock(0);
    if (keeps_) {
        removeUnfinishedSaves(path_);
    }
    QFile file(path_);
    if (!file.exists()) {
        if (!keeps_) {
            opened.notKept = QCoreApplication::translate(
                "ReadingsFile", "Pomiary zapisuje inne okno programu Lunawa.");
        }
        return opened;
    }
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        file.close();
        if (auto series = parseSavedSeries(std::string_view(text.constData(), text.size()))) {
            opened.series = std::move(*series);
            if (!keeps_) {
                opened.notKept = QCoreApplication::translate(
                    "ReadingsFile", "Pomiary zapisuje inne okno programu Lunawa.");
            }
            return opened;
        }
    }
    if (!keeps_) {
        // The other program reads it as it can; nothing is moved under its feet.
        opened.notKept = QCoreApplication::translate("ReadingsFile",
                                                     "Pomiary zapisuje inne okno programu Lunawa.");
        return opened;
    }
    const QString aside = asideName(path_);
    if (QFile::rename(path_, aside)) {
        opened.setAside = aside;
    } else {
        // Kept where it is, and not written over.
        keeps_ = false;
        opened.notKept = QCoreApplication::translate(
                             "ReadingsFile",
                             "Nie można odczytać pliku „%1” ani przenieść go w bezpieczne miejsce.")
                             .arg(QDir::toNativeSeparators(path_));
    }
    return opened;
}

std::optional<QString> ReadingsFile::save(const SavedSeries& series) {
    if (!keeps_) {
        return std::nullopt;
    }
    const std::string text = savedSeries(series);
    return writeWhole(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace lunawa
