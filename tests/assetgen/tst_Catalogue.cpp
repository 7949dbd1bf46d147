/*
 * Runs the asset generator as a separate process on small catalogues and compares what it prints,
 * its exit code and the header it writes with expected text. Each test slot takes its rows from
 * the matching `_data` slot and hands them to `generate()`, which works in a fresh temporary
 * directory, so rows share no files. Two slots cover accepted catalogues, one for each generator
 * mode; the third covers catalogues that must be turned down without a header being written.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The headers the build writes from the image catalogue, and the catalogues it refuses.
class tst_Catalogue : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these by name: it calls `constants_data()` first, then `constants()` once for
    // each row. Renaming one of a pair without the other breaks the link.
    void constants_data();
    void constants();
    void marginRows_data();
    void marginRows();
    void refused_data();
    void refused();

private:
    struct Run {
        // Stays -1 unless the generator ran and exited normally, so it matches neither the 0 nor
        // the 1 that the tests expect.
        int exitCode = -1;
        QString errors;
        QString header; // without its first line, which names the sources
    };
    // Runs the generator in `mode` on `catalogue` with the template "@IMAGES@" or "@MARGINS@".
    Run generate(const QString& mode, const QString& catalogue, const QStringList& arguments);
};

// Every early return hands back the default `Run`, so a failed setup shows up in the calling test
// as a failed comparison.
tst_Catalogue::Run tst_Catalogue::generate(const QString& mode, const QString& catalogue,
                                           const QStringList& arguments) {
    Run run;
    QTemporaryDir dir;
    if (!dir.isValid())
        return run;
    // The QFile is local to the lambda, so it is closed and flushed on return, before the
    // generator reads it.
    const auto write = [&](const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    };
    const QString placeholder =
        mode == u"--margins" ? QStringLiteral("@MARGINS@") : QStringLiteral("@IMAGES@");
    if (!write(QStringLiteral("images.csv"), catalogue) ||
        !write(QStringLiteral("header.h.in"), placeholder + u'\n'))
        return run;
    QProcess process;
    // The order is mode, catalogue, template, output, then the folder arguments of that mode.
    // `out/` is not created here, so the generator has to create it.
    process.start(QStringLiteral(LUMETH_ASSETGEN),
                  QStringList{mode, dir.filePath(QStringLiteral("images.csv")),
                              dir.filePath(QStringLiteral("header.h.in")),
                              dir.filePath(QStringLiteral("out/header.h"))} +
                      arguments);
    // False when the process did not start as well as when it exceeds the default limit of 30
    // seconds.
    if (!process.waitForFinished())
        return run;
    // After a crash `exitCode()` is not meaningful, hence the replacement by -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    QFile header(dir.filePath(QStringLiteral("out/header.h")));
    // A missing file leaves `header` null, which compares equal to an empty QString; `refused()`
    // relies on that.
    if (header.open(QIODevice::ReadOnly))
        run.header = QString::fromUtf8(header.readAll()).section(u'\n', 1);
    return run;
}

// Catalogue fields are separated by commas: name, master, sizes as `class=WxH` separated by
// spaces, then optional margins and mode. A class of `-` adds neither a suffix to the constant nor
// a folder to the path.
void tst_Catalogue::constants_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("byClass");
    QTest::addColumn<QString>("header");

    const QString c = QStringLiteral("    static inline const QString ");
    // The sizes are listed as 240 then 160, but the constants must come out ascending.
    QTest::newRow("one constant a class, in class order")
        << "A, img/a.svg, 240=3x3 160=2x2\n"
        << false
        << c + "A_160 = QStringLiteral(\":/p/160/a.png\");\n" + c +
               "A_240 = QStringLiteral(\":/p/240/a.png\");\n";
    QTest::newRow("images apart by a blank line")
        << "A, img/a.svg, 160=2x2 240=3x3\nB, img/b.svg, 160=2x2 240=3x3\n"
        << false
        << c + "A_160 = QStringLiteral(\":/p/160/a.png\");\n" + c +
               "A_240 = QStringLiteral(\":/p/240/a.png\");\n\n" + c +
               "B_160 = QStringLiteral(\":/p/160/b.png\");\n" + c +
               "B_240 = QStringLiteral(\":/p/240/b.png\");\n";
    QTest::newRow("unclassed images together") << "W_2X1, img/w.svg, -=4x2\nW_3X1, img/w.svg, -=6x2\n"
                                               << false
                                               << c + "W_2X1 = QStringLiteral(\":/p/w_2x1.png\");\n" + c +
                                                      "W_3X1 = QStringLiteral(\":/p/w_3x1.png\");\n";
    // Because Q is listed too, Q_OLD gets no block of its own: its constant becomes Q_160_OLD,
    // between Q_160 and Q_240, while the path keeps the name q_old.png.
    QTest::newRow("old phones' image among its image's, after its class")
        << "Q, img/q.svg, 160=2x2 240=3x3\nQ_OLD, img/q_old.svg, 160=1x1\n"
        << false
        << c + "Q_160 = QStringLiteral(\":/p/160/q.png\");\n" + c +
               "Q_160_OLD = QStringLiteral(\":/p/160/q_old.png\");\n" + c +
               "Q_240 = QStringLiteral(\":/p/240/q.png\");\n";
    // L must be recognised even though it comes later in the catalogue. L has no 160 bitmap, so
    // the old image's constant leads the block.
    QTest::newRow("old phones' image listed first")
        << "L_OLD, img/l.svg, 160=1x1\nL, img/l.svg, 240=3x3\n"
        << false
        << c + "L_160_OLD = QStringLiteral(\":/p/160/l_old.png\");\n" + c +
               "L_240 = QStringLiteral(\":/p/240/l.png\");\n";
    QTest::newRow("_OLD without its image is a name of its own")
        << "X_OLD, img/x.svg, 160=1x1\n"
        << false << c + "X_OLD_160 = QStringLiteral(\":/p/160/x_old.png\");\n";
    // No Q is listed, so the suffix stays inside the name. The `#:` line becomes a `//` comment
    // below the blank line that separates the images.
    QTest::newRow("note above the image's first constant")
        << "A, img/a.svg, 160=2x2\n#: Not for 240.\nQ_OLD, img/q.svg, 160=1x1 240=2x2\n"
        << false
        << c + "A_160 = QStringLiteral(\":/p/160/a.png\");\n\n    // Not for 240.\n" + c +
               "Q_OLD_160 = QStringLiteral(\":/p/160/q_old.png\");\n" + c +
               "Q_OLD_240 = QStringLiteral(\":/p/240/q_old.png\");\n";
    // 110 columns: 33 + name + 3 + 20 + path, here 70 + 40.
    const QString fits = QStringLiteral("N_ABCDEFGHIJKLMNOPQR");
    // 32 for the declaration, 24 for the name with _160, 3 for the equals sign and its spaces, 16
    // up to the opening quote, 32 for the path and 3 to close make exactly 110.
    QTest::newRow("constant at the column limit")
        << fits + ", img/n.svg, 160=1x1\n"
        << false << c + fits + "_160 = QStringLiteral(\":/p/160/" + fits.toLower() + ".png\");\n";
    // The extra S counts in both name and path, which would give 112 columns.
    QTest::newRow("constant past the column limit wraps")
        << fits + "S, img/n.svg, 160=1x1\n"
        << false << c + fits + "S_160 =\n        QStringLiteral(\":/p/160/" + fits.toLower() + "s.png\");\n";
    // E stands between A and B but must leave no trace, not even a second blank line.
    QTest::newRow("other folders left out")
        << "A, img/a.svg, 160=2x2 240=3x3\nE, edition/e.svg, 160=2x2\nB, img/b.svg, 240=3x3 320=4x4\n"
        << false
        << c + "A_160 = QStringLiteral(\":/p/160/a.png\");\n" + c +
               "A_240 = QStringLiteral(\":/p/240/a.png\");\n\n" + c +
               "B_240 = QStringLiteral(\":/p/240/b.png\");\n" + c +
               "B_320 = QStringLiteral(\":/p/320/b.png\");\n";
    // Class comes before image here: within a class the catalogue order holds, and no blank lines
    // separate the groups.
    QTest::newRow("by class")
        << "S, img/s.svg, 160=2x2 240=3x3 320=4x4, , cover\nS_WIDE, img/s.svg, 160=3x2 240=4x3, , cover\n"
        << true
        << c + "S_160 = QStringLiteral(\":/p/160/s.png\");\n" + c +
               "S_WIDE_160 = QStringLiteral(\":/p/160/s_wide.png\");\n" + c +
               "S_240 = QStringLiteral(\":/p/240/s.png\");\n" + c +
               "S_WIDE_240 = QStringLiteral(\":/p/240/s_wide.png\");\n" + c +
               "S_320 = QStringLiteral(\":/p/320/s.png\");\n";
}

void tst_Catalogue::constants() {
    QFETCH(QString, catalogue);
    QFETCH(bool, byClass);
    QFETCH(QString, header);
    QStringList arguments{QStringLiteral("img"), QStringLiteral("/p")};
    if (byClass)
        arguments.append(QStringLiteral("--by-class"));
    const Run run = generate(QStringLiteral("--constants"), catalogue, arguments);
    // Compared first, so that a failure shows the generator's own message rather than just an exit
    // code.
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.header, header);
}

void tst_Catalogue::marginRows_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("rows");

    // The margins are given at 320, so the 160 row also carries 113x113 and unscaled margins,
    // although its bitmap is 56x56.
    QTest::newRow("every bitmap with the design class's size")
        << "B, img/b.svg, 160=56x56 320=113x113, 32 24 3 24 at 320\n"
        << "    {u\":/i/160/b.png\", {113, 113}, {32, 24, 3, 24}},\n"
           "    {u\":/i/320/b.png\", {113, 113}, {32, 24, 3, 24}},\n";
    QTest::newRow("images without margins left out")
        << "A, img/a.svg, 160=2x2\nT, img/t.svg, 240=90x36, 18 0 18 0 at 240\nC, img/c.svg, 160=2x2, , "
           "cover\n"
        << "    {u\":/i/240/t.png\", {90, 36}, {18, 0, 18, 0}},\n";
    QTest::newRow("in each folder's prefix")
        << "E, edition/e.svg, -=40x20, 4 4 4 4 at -\nB, img/b.svg, 160=8x8, 2 2 2 2 at 160\n"
        << "    {u\":/e/e.png\", {40, 20}, {4, 4, 4, 4}},\n    {u\":/i/160/b.png\", {8, 8}, {2, 2, 2, 2}},\n";
}

void tst_Catalogue::marginRows() {
    QFETCH(QString, catalogue);
    QFETCH(QString, rows);
    // This mode takes `folder=prefix` pairs, several at once, where `--constants` takes one folder
    // and its prefix as two arguments.
    const Run run = generate(QStringLiteral("--margins"), catalogue,
                             {QStringLiteral("img=/i"), QStringLiteral("edition=/e")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.header, rows);
}

void tst_Catalogue::refused_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("error");

    // Both modes must refuse these catalogues with the same message, even `--constants`, whose
    // output holds no margins.
    for (const char* mode : {"--constants", "--margins"}) {
        const QString m = QString::fromLatin1(mode);
        QTest::addRow("%s: margins at a class the image is not drawn for", mode)
            << m << "A, img/a.svg, 160=65x65 240=87x87, 16 16 16 16 at 320\n"
            << "images.csv:1: margins at class 320, for which A has no bitmap";
        QTest::addRow("%s: margins wider than the bitmap", mode)
            << m << "# one\nA, img/a.svg, 160=20x40, 12 0 9 0 at 160\n"
            << "images.csv:2: margins '12 0 9 0 at 160' do not fit the 20x40 bitmap";
        // Here top and bottom add up to 21 against a height of 20.
        QTest::addRow("%s: margins taller than the bitmap", mode)
            << m << "A, img/a.svg, 160=40x20, 0 11 0 10 at 160\n"
            << "images.csv:1: margins '0 11 0 10 at 160' do not fit the 40x20 bitmap";
        QTest::addRow("%s: margins without their class", mode)
            << m << "A, img/a.svg, 160=40x20, 1 1 1 1\n"
            << "images.csv:1: bad margins '1 1 1 1', expected '<left> <top> <right> <bottom> at <class>'";
        QTest::addRow("%s: three margins", mode) << m << "A, img/a.svg, 160=40x20, 1 1 1 at 160\n"
                                                 << "images.csv:1: bad margins '1 1 1 at 160', expected "
                                                    "'<left> <top> <right> <bottom> at <class>'";
        QTest::addRow("%s: unknown mode", mode) << m << "A, img/a.svg, 160=4x4, , tile\n"
                                                << "images.csv:1: unknown mode 'tile' for A";
        QTest::addRow("%s: bad size", mode) << m << "A, img/a.svg, 160=4\n"
                                            << "images.csv:1: bad size '160=4' for A";
        QTest::addRow("%s: class twice", mode) << m << "A, img/a.svg, 160=4x4 160=5x5\n"
                                               << "images.csv:1: class 160 twice for A";
        // The name alone decides: master and class differ, and the second line is the one
        // reported.
        QTest::addRow("%s: name twice", mode) << m << "A, img/a.svg, 160=4x4\nA, img/b.svg, 240=4x4\n"
                                              << "images.csv:2: A is listed twice";
        QTest::addRow("%s: too many fields", mode)
            << m << "A, img/a.svg, 160=4x4, , cover, more\n"
            << "images.csv:1: malformed line 'A, img/a.svg, 160=4x4, , cover, more'";
    }
    // Depends on `refused()` passing only `img` as a folder.
    QTest::newRow("--margins: margins of an image in no folder")
        << "--margins"
        << "A, other/a.svg, 160=4x4, 1 1 1 1 at 160\n"
        << "line 1: A has margins but its master other/a.svg is in no image folder";
    QTest::newRow("--constants: no image in the folder") << "--constants"
                                                         << "A, other/a.svg, 160=4x4\n"
                                                         << "no image has its master under img";
}

void tst_Catalogue::refused() {
    QFETCH(QString, mode);
    QFETCH(QString, catalogue);
    QFETCH(QString, error);
    const QStringList arguments = mode == u"--margins"
                                      ? QStringList{QStringLiteral("img=/i")}
                                      : QStringList{QStringLiteral("img"), QStringLiteral("/p")};
    const Run run = generate(mode, catalogue, arguments);
    // A substring check, so the generator may print more around the expected text.
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    // Exactly 1 tells a refusal from the -1 of a crash or a failed start.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.header, QString()); // nothing written
}

// No application object is created; `waitForFinished()` does not need an event loop. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_Catalogue.moc"
