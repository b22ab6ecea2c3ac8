// The lab's readings kept in their file, with no window: the lab book made on a path, as the
// program makes it on the user's data folder. What is on disk after each change and at the next
// start, a file that cannot be read, a second program beside the first, a save killed halfway,
// a file that cannot be written, and every kind of change undone and redone.

#include "lab/labbook.hpp"
#include "model/readings.hpp"
#include "tests/testmain.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <optional>
#include <vector>

using namespace lunawa;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

Q_DECLARE_METATYPE(lunawa::SavedSeries)

class TestLabBook : public QObject {
    Q_OBJECT

private slots:
    void readingsKeptBetweenSessions();
    void unreadableFileSetAside();
    void secondProgramLeavesTheFileAlone();
    void unfinishedSaveRemoved();
    void keepingProblemUntilMended();
    void undoAndRedo_data();
    void undoAndRedo();
};

// Each change is in the file at once, in a folder the book makes where there is none, and the
// next start has the same readings and nothing to say.
void TestLabBook::readingsKeptBetweenSessions() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data/readings.txt"));
    const std::vector<Reading> kept{{380, -30, 10}, {540, -3, 4}};
    {
        LabBook book(path);
        book.record({380, -30, 10});
        book.record({540, -3, 4});
        book.record({600, 0, 1});
        book.remove(2);
        QCOMPARE(parseSavedReadings(fileBytes(path).toStdString()), std::optional(kept));
    }
    const LabBook again(path);
    QCOMPARE(again.lab().readings(), kept);
    QVERIFY(again.startNotice().isEmpty());
    QVERIFY(again.keepingProblem().isEmpty());
}

// A file that cannot be read is put aside under another name, whole, and named in the notice;
// the lab starts empty and keeps its new readings in a new file.
void TestLabBook::unreadableFileSetAside() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    const QByteArray broken("lunawa-readings 1\n450 -12 1");
    put(path, broken);
    LabBook book(path);
    QVERIFY(book.lab().readings().empty());
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("readings-unreadable-*.txt")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(folder.filePath(aside.first())), broken);
    QVERIFY2(book.startNotice().contains(aside.first()), qPrintable(book.startNotice()));
    QVERIFY(book.keepingProblem().isEmpty());

    book.record({450, -12, 10});
    QCOMPARE(fileBytes(path), QByteArray("lunawa-readings 1\n450 -12 10\n"));
}

// A second book on the same file while the first keeps it shows the same readings, says that
// its own will not be kept, and never writes the file.
void TestLabBook::secondProgramLeavesTheFileAlone() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    LabBook first(path);
    first.record({450, -12, 10});
    LabBook second(path);
    QCOMPARE(second.lab().readings(), first.lab().readings());
    QVERIFY(!second.keepingProblem().isEmpty());
    second.record({500, 0, 1});
    first.record({380, -30, 5});
    const std::vector<Reading> firsts{{450, -12, 10}, {380, -30, 5}};
    QCOMPARE(parseSavedReadings(fileBytes(path).toStdString()), std::optional(firsts));
    QVERIFY(first.keepingProblem().isEmpty());
}

// A program killed while it saved leaves the save's temporary beside the file; the next book to
// hold the file removes it, and nothing else. One that does not hold the file touches none: the
// holder may be writing it at that moment.
void TestLabBook::unfinishedSaveRemoved() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    const QByteArray half("lunawa-readings 1\n450 -1");
    for (const char* name :
         {"readings.txt.Xk2PqZ", "readings.txt.old", "readings.txt.backup2", "notes.txt.Xk2PqZ"}) {
        put(folder.filePath(QString::fromLatin1(name)), half);
    }
    const auto names = [&folder] {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    const LabBook first(path);
    QCOMPARE(names(), (QStringList{"notes.txt.Xk2PqZ", "readings.txt.backup2", "readings.txt.lock",
                                   "readings.txt.old"}));
    put(folder.filePath(QStringLiteral("readings.txt.abcDEF")), half);
    const LabBook second(path);
    QVERIFY(names().contains(QStringLiteral("readings.txt.abcDEF")));
}

// A save that fails is told, naming the file; the readings stay in the lab, and the problem goes,
// with the file written whole, at the first save that succeeds.
void TestLabBook::keepingProblemUntilMended() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    LabBook book(path);
    QSignalSpy told(&book, &LabBook::keepingProblemChanged);
    book.record({450, -12, 10});
    QVERIFY(book.keepingProblem().isEmpty());
    QCOMPARE(told.count(), 0);
    // A folder where the file should be: it cannot be written over.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    book.record({500, -8, 10});
    QCOMPARE(book.lab().readings().size(), std::size_t(2));
    QVERIFY2(book.keepingProblem().contains(QDir::toNativeSeparators(path)),
             qPrintable(book.keepingProblem()));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().at(0).toString(), book.keepingProblem());
    QVERIFY(QDir().rmdir(path));
    book.record({540, -3, 10});
    QVERIFY(book.keepingProblem().isEmpty());
    QCOMPARE(told.count(), 2);
    QCOMPARE(parseSavedReadings(fileBytes(path).toStdString())->size(), std::size_t(3));
}

// Each kind of change undone and redone: the file holds, after each step, the series the
// window shows, and the next session starts with it.
void TestLabBook::undoAndRedo_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<SavedSeries>("after");
    const std::vector<Reading> start{{400, -20, 10}, {450, -12, 10}, {500, -6, 10, false}};
    const Cathode standard;
    const auto series = [&standard](std::vector<Reading> readings) {
        return SavedSeries{.cathode = standard, .readings = std::move(readings)};
    };
    QTest::newRow("record") << "record" << series({start[0], start[1], start[2], {540, -2, 4}});
    QTest::newRow("remove") << "remove" << series({start[0], start[2]});
    QTest::newRow("remove two at once") << "remove two" << series({start[1]});
    QTest::newRow("clear") << "clear" << series({});
    QTest::newRow("cathode") << "cathode"
                             << SavedSeries{.cathode = {Metal::calcium, {}, false}, .readings = {}};
    QTest::newRow("out of the fit") << "out" << series({{400, -20, 10, false}, start[1], start[2]});
    QTest::newRow("back into the fit") << "in" << series({start[0], start[1], {500, -6, 10}});
}

void TestLabBook::undoAndRedo() {
    QFETCH(QString, change);
    QFETCH(SavedSeries, after);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("readings.txt"));
    const auto inFile = [&path] { return parseSavedSeries(fileBytes(path).toStdString()); };
    SavedSeries before;
    {
        LabBook book(path);
        for (const Reading& r :
             {Reading{400, -20, 10}, Reading{450, -12, 10}, Reading{500, -6, 10}}) {
            book.record(r);
        }
        book.setInFit(2, false);
        before = book.lab().series();
        const int steps = book.history().count();
        if (change == QLatin1String("record")) {
            book.record({540, -2, 4});
        } else if (change == QLatin1String("remove")) {
            book.remove(1);
        } else if (change == QLatin1String("remove two")) {
            book.removeRows({2, 0});
        } else if (change == QLatin1String("clear")) {
            book.clear();
        } else if (change == QLatin1String("cathode")) {
            book.setCathode({Metal::calcium, {}, false});
        } else {
            book.setInFit(change == QLatin1String("out") ? 0 : 2, change == QLatin1String("in"));
        }
        QCOMPARE(book.history().count(), steps + 1); // one step, however many rows
        QCOMPARE(book.lab().series(), after);
        QCOMPARE(inFile(), std::optional(after));
        book.history().undo();
        QCOMPARE(book.lab().series(), before);
        QCOMPARE(inFile(), std::optional(before));
        book.history().redo();
        QCOMPARE(book.lab().series(), after);
        QCOMPARE(inFile(), std::optional(after));
        book.history().undo();
    }
    const LabBook again(path);
    QCOMPARE(again.lab().series(), before);
}

LUNAWA_TEST_MAIN(TestLabBook)
#include "tst_labbook.moc"
