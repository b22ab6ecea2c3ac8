#include "lab/filewriting.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace lunawa {

namespace {

QString readOnlyDisk(const QFileInfo& folder) {
    return QCoreApplication::translate("FileWriting", "Dysk z folderem „%1” jest tylko do odczytu.")
        .arg(QDir::toNativeSeparators(folder.filePath()));
}

// Why the file cannot be written, found before writing, or nothing where nothing is known to
// stand in the way. The system's own message would be in the system's language, not always
// the user's, and would not name the folder.
std::optional<QString> obstacle(const QFileInfo& file) {
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) {
        return QCoreApplication::translate("FileWriting", "Folder „%1” nie istnieje.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!folder.isDir()) {
        return QCoreApplication::translate("FileWriting", "„%1” nie jest folderem.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (file.isDir()) {
        return QCoreApplication::translate("FileWriting", "„%1” jest folderem, nie plikiem.")
            .arg(QDir::toNativeSeparators(file.filePath()));
    }
    if (file.exists() && !file.isWritable()) {
        return QCoreApplication::translate("FileWriting", "Plik „%1” jest tylko do odczytu.")
            .arg(QDir::toNativeSeparators(file.filePath()));
    }
    if (const QStorageInfo storage(folder.filePath()); storage.isValid() && storage.isReadOnly()) {
        return readOnlyDisk(folder);
    }
    if (!folder.isWritable()) {
        return QCoreApplication::translate("FileWriting",
                                           "Brak uprawnień do zapisu w folderze „%1”.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo file(path);
    if (auto why = obstacle(file)) {
        return why;
    }
    QSaveFile out(path);
    // Never straight into the file, even where a temporary one cannot be made beside it: then
    // the old file would be gone before the new one is whole.
    out.setDirectWriteFallback(false);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) {
        return std::nullopt;
    }
    const QString system = out.errorString();
    out.cancelWriting();
    const QStorageInfo storage(file.absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < bytes.size() + 4096) {
        return QCoreApplication::translate("FileWriting",
                                           "Na dysku z folderem „%1” zabrakło miejsca.")
            .arg(QDir::toNativeSeparators(file.absolutePath()));
    }
    return QCoreApplication::translate("FileWriting", "Nie udało się zapisać pliku „%1” (%2).")
        .arg(QDir::toNativeSeparators(file.filePath()), system);
}

} // namespace lunawa
