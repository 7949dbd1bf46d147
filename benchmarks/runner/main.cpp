// Runs the benchmark programs several times, alternating each of the app's paths with the floor,
// and turns their figures into one table.
//   lumeth-bench measure --bin DIR --app PROGRAM --service URL [--runs N] [--platform NAME] --out FILE
//   lumeth-bench report FILE... [--json OUT]
//   lumeth-bench serve-long-exam
// measure writes the figures of one platform (the one the environment selects) to FILE, PROGRAM
// being the real app, whose start to its first frame is timed as it is shipped; report
// prints one table of every FILE given and, with --json, writes them all to OUT. serve-long-exam
// runs the long exam's server alone, printing its address, until it is stopped (for profiling
// one path of lumeth-bench-app by hand).

#include "BenchSupport.h"

#include "view/PravikView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSemaphore>
#include <QTcpServer>
#include <QThread>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

using namespace lumeth;
using namespace lumeth::bench;

namespace {

// The stand-in service's public demo account (tools/sample-service/data/README.md).
const QString kDemoUser = QStringLiteral("demo.student");
const QString kDemoPassword = QStringLiteral("lumeth-demo-2026");

// The stand-in's bank is smaller than the long exam, so the long exam comes from this server: it
// signs anyone in and answers the id list, question contents, subject list and pictures in the
// stand-in's formats, from its own thread, so that it answers while the runner waits for a child.
class LongExamServer final : public QThread {
public:
    // This count links three places: the highest id the server answers, the --long-exam count that
    // measure() passes to the app, and the row count the result list must show to meet its goal.
    // The app's runLongExam() gives up when its model does not hold exactly this many questions.
    static constexpr int kQuestions = 200;
    // A question with a 2000 x 1500 picture, for the viewer; every tenth has a smaller one.
    static inline const QString kLargePicture = QStringLiteral("site plan.png");
    // 7 is not a multiple of ten, so this question takes no small picture away from another. An
    // exam must ask for at least 7 questions for the large picture's question to be in its id
    // list.
    static constexpr int kLargePictureQuestion = 7;

    // quit() ends the event loop that run() sits in, and wait() joins the thread before m_ready
    // and m_port are destroyed. When listening failed, run() has already returned and both calls
    // have nothing left to do.
    ~LongExamServer() override {
        quit();
        wait();
    }

    // The base address once it listens; empty when it could not.
    QString start() {
        // The call is qualified because this class's own start() hides the one of QThread.
        QThread::start();
        // Blocks until run() has either bound its port or given up. The semaphore also orders the
        // two threads: m_port is written before the release and read after this acquire, so it
        // needs no lock of its own.
        m_ready.acquire();
        // Port 0 is never a bound port, so an m_port still at its initial 0 means that listen()
        // failed.
        return m_port ? QStringLiteral("http://127.0.0.1:%1").arg(m_port) : QString();
    }

private:
    // Draws a picture in memory and returns it encoded as PNG. A gradient crossed by lines gives
    // the image content over its whole area. It needs no window system, so it works under the
    // plain QCoreApplication of this program and off the main thread.
    static QByteArray png(QSize size) {
        QImage image(size, QImage::Format_RGB32);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(230, 200, 120));
        QPainter painter(&image);
        // A QImage made from a size starts with undefined pixels; this fill covers all of them
        // before the lines go on top.
        painter.fillRect(image.rect(), gradient);
        painter.setPen(QPen(Qt::white, 3));
        // The lines run from (x, 0) to (width - x, height), so they all cross in the centre. For a
        // width of 2000 that is 40 lines, from x = 0 to x = 1950; for 400 it is 8.
        for (int x = 0; x < size.width(); x += 50)
            painter.drawLine(x, 0, size.width() - x, size.height());
        // Painting ends here, before the image is read for encoding.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Builds one question's content from its id alone, so the same id gives the same answer each
    // time and nothing is stored. Id 7 gives a train leaving at 7:00 that covers 21 km, with the
    // options 5.25, 10.5, 7 and 21; "correcta" is 2, which points at opcion2, the half that the
    // comment text also names.
    static QJsonObject question(int id) {
        QJsonObject object{
            {u"id"_qs, id},
            {u"asignatura"_qs, u"Mathematics"_qs},
            {u"enunciado"_qs,
             QStringLiteral("Question %1 of the long exam: a train leaves at %2:00 and covers %3 km at a "
                            "steady pace. How far has it gone after half of the time?")
                 .arg(id)
                 .arg(id % 24)
                 .arg(id * 3)},
            {u"opcion1"_qs, QString::number(id * 3 / 4.0)},
            {u"opcion2"_qs, QString::number(id * 3 / 2.0)},
            {u"opcion3"_qs, QString::number(id * 3 / 3.0)},
            {u"opcion4"_qs, QString::number(id * 3)},
            {u"correcta"_qs, 2},
            {u"numero"_qs, id},
            {u"convocatoria"_qs, u"2024"_qs},
            {u"comentario"_qs, QStringLiteral("Half of %1 km is %2 km &mdash; the pace is steady.")
                                   .arg(id * 3)
                                   .arg(id * 3 / 2.0)}};
        // A question without a picture gets no "imagen" key at all, rather than an empty one. Of
        // the ids 1 to 200, number 7 names the large picture, the 20 multiples of ten name the
        // small one, and the rest have none.
        if (id == kLargePictureQuestion)
            object[u"imagen"_qs] = kLargePicture;
        else if (id % 10 == 0)
            object[u"imagen"_qs] = u"figure.png"_qs;
        return object;
    }

    // The thread's body. The HTTP server, its socket and the handlers are all made here and not in
    // start(), so that they belong to this thread and are served by its event loop. The handlers
    // capture locals of this function by reference, which holds because these outlive exec()
    // below.
    void run() override {
        // Both pictures are encoded before the server listens, so no request pays for the encoding
        // and start() returns only when they are ready.
        const QHash<QString, QByteArray> pictures = {{kLargePicture, png(QSize(2000, 1500))},
                                                     {u"figure.png"_qs, png(QSize(400, 300))}};
        const auto json = [](const QJsonDocument& document) {
            return QHttpServerResponse("application/json", document.toJson(QJsonDocument::Compact));
        };
        QHttpServer server;
        // The request parameter is unnamed because the handler does not read it: whatever is
        // posted, the reply is the same token.
        server.route("/campus/Account", QHttpServerRequest::Method::Post,
                     [&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
                         json(QJsonDocument(QJsonObject{{u"resultado"_qs, u"bench-token"_qs}}))
                             .write(std::move(responder));
                     });
        // One handler for pictures, contents, id lists and the subject list, told apart by the
        // query. The first key that matches decides, in the order imagen, id, nPreguntas; a
        // request with none of them gets the subject list, which holds a single subject with all
        // the questions.
        const auto questions = [&](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const QUrlQuery query = request.query();
            if (query.hasQueryItem(u"imagen"_qs)) {
                // The name is looked up as a key of pictures, so it has to be fully decoded: the
                // large picture's name contains a space, which travels encoded in a URL.
                const QString name = query.queryItemValue(u"imagen"_qs, QUrl::FullyDecoded);
                if (!pictures.contains(name)) {
                    QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound)
                        .write(std::move(responder));
                    // The responder was moved into the reply above. Without this return the code
                    // would go on to answer a second time with a moved-from responder.
                    return;
                }
                QHttpServerResponse("image/png", pictures.value(name)).write(std::move(responder));
            } else if (query.hasQueryItem(u"id"_qs)) {
                // Text that is not a number becomes 0 here and so ends in the same 404 as an id
                // outside 1 to 200.
                const int id = query.queryItemValue(u"id"_qs).toInt();
                if (id < 1 || id > kQuestions)
                    QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound)
                        .write(std::move(responder));
                else
                    json(QJsonDocument(question(id))).write(std::move(responder));
            } else if (query.hasQueryItem(u"nPreguntas"_qs)) {
                // Out-of-range counts are brought into range instead of refused: 500 gives 200
                // ids, and 0 or an unreadable number gives one. The ids are 1 to the count, in
                // order, so each of them is one that the id branch above can answer.
                const int asked = std::clamp(query.queryItemValue(u"nPreguntas"_qs).toInt(), 1, kQuestions);
                QJsonArray ids;
                for (int id = 1; id <= asked; ++id)
                    ids.append(id);
                json(QJsonDocument(ids)).write(std::move(responder));
            } else {
                json(QJsonDocument(QJsonArray{QJsonObject{{u"Asignatura"_qs, u"Mathematics"_qs},
                                                          {u"Abreviatura"_qs, u"MAT"_qs},
                                                          {u"Preguntas"_qs, kQuestions}}}))
                    .write(std::move(responder));
            }
        };
        // Both paths get the same handler, so the answers do not depend on which of the two the
        // app asks.
        server.route("/kovda/DruvelDemo", QHttpServerRequest::Method::Get, questions);
        server.route("/kovda/DruvelAlumnos", QHttpServerRequest::Method::Get, questions);
        auto* socket = new QTcpServer();
        // Room for many connections that wait to be accepted, as when a client asks for a large
        // number of questions at once. The backlog has to be set before listen() to have an
        // effect.
        socket->setListenBacklogSize(256);
        // Port 0 lets the system choose a free port, so several runners can work side by side; the
        // loopback address keeps the server reachable from this machine alone.
        if (socket->listen(QHostAddress::LocalHost, 0)) {
            // Stored before the release below, since start() reads it as soon as it wakes. bind()
            // then makes the HTTP server the socket's parent, which is why only the failure branch
            // deletes the socket.
            m_port = socket->serverPort();
            server.bind(socket);
        } else {
            delete socket;
        }
        // Released on success and on failure alike: start() waits without a time limit and would
        // hang if the failure path skipped this.
        m_ready.release();
        // Without a port there is nothing to serve, so run() returns and the thread ends.
        // Otherwise requests are handled inside exec() until the destructor calls quit().
        if (m_port)
            exec();
    }

    // Starts with no permits, so the acquire in start() cannot pass before run() has released one.
    QSemaphore m_ready;
    quint16 m_port = 0;
};

// One stream for all progress and error messages of the runner. They go to standard error because
// standard output carries the table or the server's address. The stream is buffered, so a message
// appears when it ends in Qt::endl.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Takes the list by value because it sorts it; the caller's list keeps the order of the runs. {4,
// 1, 3} gives 3 and {4, 1, 3, 2} gives 2.5. An empty list gives NaN, and since comparisons such as
// NaN <= 30 are false, a goal tested against it comes out as not met.
double median(QList<double> values) {
    if (values.isEmpty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The distance between the largest and the smallest figure: {10, 12, 11} gives 2, a single run
// gives 0, and an empty list NaN.
double spread(const QList<double>& values) {
    if (values.isEmpty())
        return std::nan("");
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return *high - *low;
}

// NaN for an empty list, as in median(), so that a "no frame above" goal cannot be met by a run
// without frames.
double maximum(const QList<double>& values) {
    return values.isEmpty() ? std::nan("") : *std::max_element(values.cbegin(), values.cend());
}

QJsonArray toJson(const QList<double>& values) {
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

// What one benchmark program printed: its launch time and every "<name> <value>" line.
struct Output {
    // Read from the same monotonic clock that the children print their times from, so subtracting
    // it from a child's "painted" gives the time since launch.
    qint64 launchedAt = 0;
    // A multi-hash, since names such as "switch", "frame" or "zoomstep" come once per sample
    // within one run.
    QMultiHash<QString, qint64> values;
    // True when the program ended by itself with exit code 0. The values are kept either way, so
    // figures printed before a failure can still be used.
    bool ok = false;

    // Suited to names that a program prints once: for a repeated name QMultiHash::value() gives
    // the entry inserted last. A missing name gives -1, which is why callers test for a value
    // above 0 before they use it.
    [[nodiscard]] qint64 first(const QString& name) const { return values.value(name, -1); }
    // In the order printed, in milliseconds (values in ns) or as they are.
    [[nodiscard]] QList<double> all(const QString& name, double scale = 1e-6) const {
        QList<qint64> raw = values.values(name);
        std::reverse(raw.begin(), raw.end()); // QMultiHash hands the latest first
        QList<double> list;
        // With the default scale 2500000 ns becomes 2.5 ms. A step that failed was printed as -1
        // and becomes exactly -1e-6, the value that measure() looks for when it counts failures.
        // Sizes have to be read with first() or with another scale.
        for (qint64 value : raw)
            list << value * scale;
        return list;
    }
};

// Runs one program to its end and collects what it printed. The call blocks, so the programs
// measured here do not overlap, and the long exam's server has to live in another thread to answer
// meanwhile.
Output runProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    // Kept apart so that the parsing below sees result lines alone and the messages can be quoted
    // when the program fails.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setProcessEnvironment(environment);
    Output output;
    // Taken directly before start(), so the time to create the process counts as part of a cold
    // start.
    output.launchedAt = monotonicNs();
    process.start(program, arguments);
    // A program that hangs is killed after two minutes, and the second wait collects it before its
    // exit status is read. The kill makes ok false, but the lines printed until then are still
    // parsed below.
    if (!process.waitForFinished(120'000)) {
        process.kill();
        process.waitForFinished();
    }
    const QByteArray problems = process.readAllStandardError();
    output.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!output.ok)
        err() << "bench: " << QFileInfo(program).fileName() << " failed (" << process.exitCode()
              << "): " << problems << Qt::endl;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // A line counts when it is exactly a name and a value: "switch 1830000" adds 1830000 under
        // "switch". Anything else, such as the empty piece after the last newline, is passed over.
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            output.values.insert(QString::fromLatin1(parts[0]), parts[1].toLongLong());
    }
    return output;
}

// A row of the table. Figures in the row's unit; ratio is median over the floor's median.
QJsonObject row(const QString& path, const QString& unit, const QList<double>& perRun, double value,
                double floorValue, const QString& goal, bool met, const QJsonObject& extra = {}) {
    // Starts from extra, so a key there that has the name of a standard column is overwritten by
    // the column.
    QJsonObject object = extra;
    object[QStringLiteral("path")] = path;
    object[QStringLiteral("unit")] = unit;
    // Passed in by the caller and not computed from perRun, because the two may differ: some rows
    // hand over the worst sample, or the median of all samples pooled, while perRun holds one
    // figure per run for the spread.
    object[QStringLiteral("median")] = value;
    object[QStringLiteral("spread")] = spread(perRun);
    object[QStringLiteral("perRun")] = toJson(perRun);
    object[QStringLiteral("floor")] = floorValue;
    // A value of 312 over a floor of 260 gives 1.2. A floor of 0 or NaN fails the comparison and
    // gives NaN, which is written to JSON as null and shown in the table as "-".
    object[QStringLiteral("ratio")] = floorValue > 0 ? value / floorValue : std::nan("");
    object[QStringLiteral("goal")] = goal;
    object[QStringLiteral("met")] = met;
    return object;
}

// A row shown for reference beside the rows with goals: no goal to meet.
QJsonObject reference(const QString& path, const QString& unit, const QList<double>& perRun, double value,
                      double floorValue, const QString& note, const QJsonObject& extra = {}) {
    // The false is a placeholder that the next line replaces by null. report() prints "-" for a
    // "met" that is not a boolean, so the row counts neither as met nor as missed. The note takes
    // the place of the goal.
    QJsonObject object = row(path, unit, perRun, value, floorValue, note, false, extra);
    object[QStringLiteral("met")] = QJsonValue::Null;
    return object;
}

// A row whose runs gave no figures: the path failed, which the table shows as unmet.
QJsonObject notMeasured(const QString& path, const QString& goal) {
    QJsonObject object;
    object[QStringLiteral("path")] = path;
    object[QStringLiteral("goal")] = goal;
    // report() recognises such a row by this key and prints its text where the median would stand.
    // The row has no unit, median or floor, so code that reads the rows has to check for "status"
    // first.
    object[QStringLiteral("status")] = QStringLiteral("not measured: its runs gave no figures");
    object[QStringLiteral("met")] = false;
    return object;
}

// Works in two halves: the loop runs all programs and gathers samples in lists, then the lists are
// turned into rows and written to one file. It returns 2 for missing arguments and 1 when the file
// cannot be written; goals that are not met, and programs that fail, show in the rows and leave
// the result at 0.
int measure(const QStringList& arguments) {
    QString bin;
    QString realApp;
    QString service;
    // A label for the table and nothing more. The children pick their platform from the
    // environment they inherit, so --platform renames the results without changing where the
    // programs run.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"));
    QString out;
    int runs = 5;
    // Flags are read in pairs, so a last flag without a value is ignored, as is a pair whose flag
    // is unknown. For --runs, 0 or text that is no number becomes 1.
    for (int i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& value = arguments[i + 1];
        if (arguments[i] == QLatin1String("--bin"))
            bin = value;
        else if (arguments[i] == QLatin1String("--app"))
            realApp = value;
        else if (arguments[i] == QLatin1String("--service"))
            service = value;
        else if (arguments[i] == QLatin1String("--runs"))
            runs = std::max(1, value.toInt());
        else if (arguments[i] == QLatin1String("--platform"))
            platform = value;
        else if (arguments[i] == QLatin1String("--out"))
            out = value;
    }
    if (bin.isEmpty() || realApp.isEmpty() || service.isEmpty() || out.isEmpty()) {
        err() << "usage: lumeth-bench measure --bin DIR --app PROGRAM --service URL [--runs N] [--platform "
                 "NAME] "
                 "--out FILE"
              << Qt::endl;
        return 2;
    }
    // The build directory: each benchmark program is expected in a subdirectory of its own below
    // it.
    const QDir dir(bin);
    const QString floorProgram = dir.filePath(QStringLiteral("floor/lumeth-bench-floor"));
    const QString appProgram = dir.filePath(QStringLiteral("app/lumeth-bench-app"));
    const QString listProgram = dir.filePath(QStringLiteral("list/lumeth-bench-list"));
    const QString serviceProgram = dir.filePath(QStringLiteral("service/lumeth-bench-service"));
    const QString size = QStringLiteral("480x800");
    const QString target = QStringLiteral("login");
    const QStringList between = {QStringLiteral("login"), QStringLiteral("config")};

    // Two kinds of list are filled below. Some get one figure per run (floorStart, switchMedians)
    // and feed the spread; others pool the samples of all runs (switches, floorRepaint) and feed
    // medians and worst cases. The lists of an app path and its floor are appended together, so
    // equal positions mean the same run.
    QList<double> floorStart, appStart, floorRss, appRss, appBitmaps, floorRepaint, switchMedians, switches;
    // The real app's start to its first frame, whatever it shows, and the share of it before main.
    QList<double> firstFrame, floorFrame, beforeMain, floorBeforeMain, firstFrameMain, floorFrameMain;
    QList<double> appPrivate, floorPrivate, appAnon, floorAnon;
    // Handed to the app as shipped and to no other program. The "firstframe" and "main" lines used
    // below are read from that process.
    QProcessEnvironment probeEnvironment = QProcessEnvironment::systemEnvironment();
    probeEnvironment.insert(QStringLiteral("LUMETH_FIRST_FRAME_PROBE"), QStringLiteral("1"));
    QList<double> listShow, listWorstFrame, listFrames, serviceWorst, serviceFloorWorst, serviceAll,
        serviceFloorAll;
    // Milliseconds per stage of the start, keyed by the mark that ends the stage, one entry per
    // run.
    QMap<QString, QList<double>> stages, floorStages;
    QList<double> storedStart, storedFloorStart, signIns, contents, fetching, fetched, fetchingRuns,
        fetchedRuns;
    int failedAnswers = 0;
    // Joined with the result of each measured run by &&, so one fling that stops short is
    // remembered to the end. If no run gave figures it stays true, but the row still misses its
    // goal because its worst frame is then NaN.
    bool flingReachedEnd = true;
    // The long exam: its own server, its resident set on the last question, the result list and
    // the viewer's steps.
    LongExamServer longExamServer;
    // Started once and kept for all runs. If it fails, the long exam is left out and its rows
    // become "not measured", while the other paths are still taken.
    const QString longExamUrl = longExamServer.start();
    if (longExamUrl.isEmpty())
        err() << "bench: the long exam's server did not start" << Qt::endl;
    QList<double> examRss, examFloorRss, examPrivate, examFloorPrivate, examBitmaps, resultNav, resultFrames,
        resultWorstFrame, zoomSteps, zoomStepRuns;
    bool resultReachedEnd = true;
    // Stays -1 until a run reports a list; after that it holds the count of the latest such run.
    int resultRows = -1;
    int zoomFailures = 0;
    for (int run = 0; run < runs; ++run) {
        err() << "bench: " << platform << " run " << run + 1 << '/' << runs << Qt::endl;
        // The floor and the app take turns at going first, so neither always runs on a warmer machine.
        Output floor, app, shipped;
        // The 100 label changes give the floor for the paths inside a running app, where comparing
        // with a program start would mean nothing.
        const auto runFloor = [&] {
            floor = runProgram(floorProgram, {QStringLiteral("--size"), size, QStringLiteral("--repaints"),
                                              QStringLiteral("100")});
        };
        // --size is not a flag of the benchmark itself: the app program passes it on, with its
        // value, to its device arguments. That gives the app the same window size as the floor.
        const auto runApp = [&] {
            app = runProgram(appProgram, {QStringLiteral("--service"), service, QStringLiteral("--screen"),
                                          target, QStringLiteral("--switches"), QStringLiteral("100"),
                                          QStringLiteral("--between"), between.join(u','),
                                          QStringLiteral("--size"), size});
        };
        const auto runShipped = [&] {
            shipped = runProgram(realApp, {QStringLiteral("--size"), size}, probeEnvironment);
        };
        // Run 0 goes floor, app, shipped app; run 1 goes in the reverse order, and so on in turn.
        if (run % 2) {
            runShipped();
            runApp();
            runFloor();
        } else {
            runFloor();
            runApp();
            runShipped();
        }
        const qint64 shippedFrame = shipped.first(QStringLiteral("firstframe"));
        const qint64 floorFramed = floor.first(QStringLiteral("frame"));
        // Both programs must have shown a frame. If either did not, the run is left out of both
        // lists, which keeps app and floor figures from the same runs.
        if (shippedFrame > 0 && floorFramed > 0) {
            const qint64 shippedMain = shipped.first(QStringLiteral("main"));
            const qint64 floorMain = floor.first(QStringLiteral("main"));
            firstFrame << (shippedFrame - shipped.launchedAt) * 1e-6;
            floorFrame << (floorFramed - floor.launchedAt) * 1e-6;
            firstFrameMain << (shippedMain - shipped.launchedAt) * 1e-6;
            floorFrameMain << (floorMain - floor.launchedAt) * 1e-6;
            // The part of the start that passes before main is entered, as a percentage: 60 ms of
            // a 240 ms start is 25.
            beforeMain << 100.0 * double(shippedMain - shipped.launchedAt) /
                              double(shippedFrame - shipped.launchedAt);
            floorBeforeMain << 100.0 * double(floorMain - floor.launchedAt) /
                                   double(floorFramed - floor.launchedAt);
        }
        if (floor.first(QStringLiteral("painted")) > 0 && app.first(QStringLiteral("painted")) > 0) {
            floorStart << (floor.first(QStringLiteral("painted")) - floor.launchedAt) * 1e-6;
            appStart << (app.first(QStringLiteral("painted")) - app.launchedAt) * 1e-6;
            // The programs print memory in kB, so 51200 becomes 50 MiB; the bitmaps are printed in
            // bytes and need the second division by 1024.
            floorRss << floor.first(QStringLiteral("rss")) / 1024.0;
            appRss << app.first(QStringLiteral("rss")) / 1024.0;
            floorPrivate << floor.first(QStringLiteral("private")) / 1024.0;
            appPrivate << app.first(QStringLiteral("private")) / 1024.0;
            floorAnon << floor.first(QStringLiteral("rssanon")) / 1024.0;
            appAnon << app.first(QStringLiteral("rssanon")) / 1024.0;
            appBitmaps << app.first(QStringLiteral("bitmaps")) / (1024.0 * 1024.0);
            // Where the app's start went: to main, the application object, Lumeth's constructor,
            // show() (the container, the store, the first navigation), and the paint.
            const QStringList marks = {QStringLiteral("main"), QStringLiteral("application"),
                                       QStringLiteral("lumeth"), QStringLiteral("shown"),
                                       QStringLiteral("painted")};
            // Each stage is the time since the mark before it, so the five add up to the whole
            // start. With marks at 20, 50, 60, 90 and 120 ms after launch the stages are 20, 30,
            // 10, 30 and 30 ms.
            qint64 previous = app.launchedAt;
            for (const QString& mark : marks) {
                stages[mark] << (app.first(mark) - previous) * 1e-6;
                previous = app.first(mark);
            }
            // The floor's start is split in two only, the way to main and everything from there to
            // the paint.
            floorStages[QStringLiteral("main")]
                << (floor.first(QStringLiteral("main")) - floor.launchedAt) * 1e-6;
            floorStages[QStringLiteral("painted")]
                << (floor.first(QStringLiteral("painted")) - floor.first(QStringLiteral("main"))) * 1e-6;
        }
        floorRepaint << floor.all(QStringLiteral("repaint"));
        {
            // With a sign-in stored, the app signs in against the stand-in and shows the set-up
            // screen; the sign-in is written before and removed after, outside the time taken.
            runProgram(appProgram, {QStringLiteral("--store-sign-in"), kDemoUser, kDemoPassword});
            // Here "painted" belongs to the set-up screen, which appears after the sign-in was
            // answered, so the time includes that round trip. The 20 exam steps start once the
            // memory figures are out and do not add to it.
            const Output stored =
                runProgram(appProgram, {QStringLiteral("--service"), service, QStringLiteral("--screen"),
                                        QStringLiteral("config"), QStringLiteral("--size"), size,
                                        QStringLiteral("--exam"), QStringLiteral("20")});
            // After its start is taken, the same process steps through an exam's first questions.
            fetching << stored.all(QStringLiteral("fetching"));
            fetched << stored.all(QStringLiteral("fetched"));
            // runExam() prints "fetched" lines after all the "fetching" ones, so when there are
            // any of the former, both medians have samples.
            if (!stored.all(QStringLiteral("fetched")).isEmpty()) {
                fetchingRuns << median(stored.all(QStringLiteral("fetching")));
                fetchedRuns << median(stored.all(QStringLiteral("fetched")));
            }
            // Has to run whatever the outcome above. A sign-in left in the store would take the
            // app past the login screen in the long exam below and in the next run, and both of
            // these start from there.
            runProgram(appProgram, {QStringLiteral("--forget-sign-in")});
            if (stored.first(QStringLiteral("painted")) > 0 && floor.first(QStringLiteral("painted")) > 0) {
                storedStart << (stored.first(QStringLiteral("painted")) - stored.launchedAt) * 1e-6;
                storedFloorStart << (floor.first(QStringLiteral("painted")) - floor.launchedAt) * 1e-6;
            }
        }
        const QList<double> runSwitches = app.all(QStringLiteral("switch"));
        // A run with even one failed switch is dropped as a whole: a failure comes through as
        // -1e-6 ms and would pull the median down as if it were a very fast switch.
        if (!runSwitches.isEmpty() && !runSwitches.contains(-1e-6)) {
            switches << runSwitches;
            switchMedians << median(runSwitches);
        }

        if (!longExamUrl.isEmpty()) {
            // One process goes through the exam, the result list and the viewer and prints as it
            // goes. The blocks below test their own figures separately, so a run that fails in the
            // viewer still counts for memory and for the list.
            const Output exam =
                runProgram(appProgram, {QStringLiteral("--service"), longExamUrl, QStringLiteral("--screen"),
                                        target, QStringLiteral("--size"), size, QStringLiteral("--long-exam"),
                                        QString::number(LongExamServer::kQuestions),
                                        QStringLiteral("--picture"), LongExamServer::kLargePicture});
            if (exam.first(QStringLiteral("examrss")) > 0 && floor.first(QStringLiteral("rss")) > 0) {
                examRss << exam.first(QStringLiteral("examrss")) / 1024.0;
                examFloorRss << floor.first(QStringLiteral("rss")) / 1024.0;
                examPrivate << exam.first(QStringLiteral("examprivate")) / 1024.0;
                examFloorPrivate << floor.first(QStringLiteral("private")) / 1024.0;
                examBitmaps << exam.first(QStringLiteral("exambitmaps")) / (1024.0 * 1024.0);
            }
            if (exam.first(QStringLiteral("listnav")) > 0) {
                resultNav << exam.first(QStringLiteral("listnav")) * 1e-6;
                const QList<double> frames = exam.all(QStringLiteral("listframe"));
                resultFrames << frames;
                // The worst frame of this run goes into the spread, while the pooled frames above
                // give the worst of all runs.
                resultWorstFrame << maximum(frames);
                resultReachedEnd = resultReachedEnd && exam.first(QStringLiteral("listend")) == 1;
                resultRows = int(exam.first(QStringLiteral("listrows")));
            }
            const QList<double> steps = exam.all(QStringLiteral("zoomstep"));
            // Adds the steps that never painted, and one more if the program failed or did not
            // print 100 steps. Two steps of -1 in a run that otherwise ended well add 2; a run
            // that died after 40 good steps adds 1.
            zoomFailures += int(steps.count(-1e-6)) + (exam.ok && steps.size() == 100 ? 0 : 1);
            if (!steps.isEmpty()) {
                zoomSteps << steps;
                zoomStepRuns << median(steps);
            }
        }

        // --rows is not passed, so the list program uses its default of 200, the number that the
        // row titles below state.
        const Output list = runProgram(listProgram, {QStringLiteral("--size"), size});
        if (list.first(QStringLiteral("show")) > 0) {
            listShow << list.first(QStringLiteral("show")) * 1e-6;
            const QList<double> frames = list.all(QStringLiteral("frame"));
            listFrames << frames;
            listWorstFrame << maximum(frames);
            flingReachedEnd = flingReachedEnd && list.first(QStringLiteral("end")) == 1;
        }

        const Output load =
            runProgram(serviceProgram, {QStringLiteral("--service"), service, QStringLiteral("--sign-in"),
                                        kDemoUser, kDemoPassword});
        signIns << load.all(QStringLiteral("signin"));
        contents << load.all(QStringLiteral("content"));
        const QList<double> answers = load.all(QStringLiteral("answer"));
        const QList<double> bare = load.all(QStringLiteral("floor"));
        // Failed answers are counted apart because they arrive as -1e-6, which the maximum taken
        // below would pass over.
        failedAnswers += int(answers.count(-1e-6));
        if (!answers.isEmpty()) {
            serviceAll << answers;
            serviceWorst << maximum(answers);
        }
        if (!bare.isEmpty()) {
            serviceFloorAll << bare;
            serviceFloorWorst << maximum(bare);
        }
    }

    // From here on nothing is run any more. Rows are appended in the order in which report()
    // prints them. A path without figures is either replaced by notMeasured() or has NaN as its
    // value, which fails its goal.
    QJsonArray rows;
    {
        // The medians of app and floor are taken separately and then compared. With a floor of 250
        // ms the limit is 300 ms.
        const double value = median(firstFrame);
        const double floorValue = median(floorFrame);
        rows.append(
            row(QStringLiteral("cold start: process start to the window's first frame painted (the app as "
                               "shipped, whatever it shows)"),
                QStringLiteral("ms"), firstFrame, value, floorValue, QStringLiteral("<= 1.2 x floor"),
                !firstFrame.isEmpty() && value <= 1.2 * floorValue,
                {{QStringLiteral("floorPerRun"), toJson(floorFrame)}}));
        // The times behind the share are given as well, since the share alone can mislead: 60 ms
        // before main is 25 % of a 240 ms start but 50 % of a 120 ms one, though nothing before
        // main has changed.
        const double appMain = median(firstFrameMain);
        const double floorMain = median(floorFrameMain);
        rows.append(reference(QStringLiteral("share of that start spent before main"), QStringLiteral("%"),
                              beforeMain, median(beforeMain), median(floorBeforeMain),
                              QStringLiteral("for reference (to main: %1 ms, floor %2 ms)")
                                  .arg(appMain, 0, 'f', 2)
                                  .arg(floorMain, 0, 'f', 2),
                              {{QStringLiteral("floorPerRun"), toJson(floorBeforeMain)},
                               {QStringLiteral("toMain"), appMain},
                               {QStringLiteral("floorToMain"), floorMain}}));
    }
    const QString screenName = QStringLiteral("login screen");
    {
        const double value = median(appStart);
        const double floorValue = median(floorStart);
        // The steps are stored under their names in a JSON object, which sorts its keys, so their
        // order in the file is alphabetical and not the order of the start.
        QJsonObject appSteps, floorSteps;
        for (auto it = stages.cbegin(); it != stages.cend(); ++it)
            appSteps[QStringLiteral("to ") + it.key()] = median(it.value());
        for (auto it = floorStages.cbegin(); it != floorStages.cend(); ++it)
            floorSteps[QStringLiteral("to ") + it.key()] = median(it.value());
        rows.append(row(QStringLiteral("cold start: process start to %1 painted").arg(screenName),
                        QStringLiteral("ms"), appStart, value, floorValue, QStringLiteral("<= 1.3 x floor"),
                        value <= 1.3 * floorValue,
                        {{QStringLiteral("floorPerRun"), toJson(floorStart)},
                         {QStringLiteral("steps"), appSteps},
                         {QStringLiteral("floorSteps"), floorSteps}}));
    }
    {
        const QString pair = QStringLiteral("%1 <-> %2").arg(between[0], between[1]);
        // The goal is tested on the median of all switches together; the spread comes from the
        // medians of the runs. The worst switch is recorded but has no say in the goal.
        const double value = median(switches);
        rows.append(row(
            QStringLiteral("switch to a visited screen, request to painted (%1, 100 switches)").arg(pair),
            QStringLiteral("ms"), switchMedians, value, median(floorRepaint),
            QStringLiteral("median <= 2 ms"), value <= 2.0, {{QStringLiteral("worst"), maximum(switches)}}));
    }
    {
        const double value = median(listShow);
        rows.append(row(QStringLiteral("list control, 200 rows: made and shown to painted"),
                        QStringLiteral("ms"), listShow, value, median(floorRepaint),
                        QStringLiteral("<= 30 ms (result list budget)"), value <= 30.0));
        // One late frame in any run is enough to miss this goal, and a fling that did not reach
        // the bottom misses it even if its frames were quick.
        const double worst = maximum(listFrames);
        rows.append(
            row(QStringLiteral("list control, 200 rows: fling top to bottom, worst frame of all runs"),
                QStringLiteral("ms"), listWorstFrame, worst, median(floorRepaint),
                QStringLiteral("no frame > 16 ms"), worst <= 16.0 && flingReachedEnd,
                {{QStringLiteral("frameMedian"), median(listFrames)},
                 {QStringLiteral("frames"), listFrames.size()},
                 {QStringLiteral("reachedEnd"), flingReachedEnd}}));
    }
    {
        // Worst is compared with worst here: the floor is the slowest answer of the bare server,
        // not its median. The failure count has to be 0 too, since a request that failed does not
        // raise the maximum.
        const double worst = maximum(serviceAll);
        rows.append(
            row(QStringLiteral("stand-in service: 200 question contents at once, slowest answer of all runs"),
                QStringLiteral("ms"), serviceWorst, worst, maximum(serviceFloorAll),
                QStringLiteral("every answer < 50 ms"), worst < 50.0 && failedAnswers == 0,
                {{QStringLiteral("answerMedian"), median(serviceAll)},
                 {QStringLiteral("floorAnswerMedian"), median(serviceFloorAll)},
                 {QStringLiteral("failed"), failedAnswers}}));
    }
    {
        const double value = median(appRss);
        const double floorValue = median(floorRss);
        // Shown in the goal's text for information; unlike in the row after the long exam, it is
        // not added to the limit.
        const double bitmaps = median(appBitmaps);
        rows.append(row(QStringLiteral("resident memory at the %1").arg(screenName), QStringLiteral("MiB"),
                        appRss, value, floorValue,
                        QStringLiteral("<= 1.4 x floor (bitmaps on screen %1 MiB)").arg(bitmaps, 0, 'f', 2),
                        value <= 1.4 * floorValue, {{QStringLiteral("floorPerRun"), toJson(floorRss)}}));
        rows.append(reference(QStringLiteral("private (unshared) memory at the %1").arg(screenName),
                              QStringLiteral("MiB"), appPrivate, median(appPrivate), median(floorPrivate),
                              QStringLiteral("for reference"),
                              {{QStringLiteral("floorPerRun"), toJson(floorPrivate)}}));
        // Private pages of the libraries count as private only while no other process maps them,
        // so the figure above swings with what else runs; the process's own allocations do not.
        rows.append(
            reference(QStringLiteral("anonymous memory (heaps, thread stacks) at the %1").arg(screenName),
                      QStringLiteral("MiB"), appAnon, median(appAnon), median(floorAnon),
                      QStringLiteral("for reference"), {{QStringLiteral("floorPerRun"), toJson(floorAnon)}}));
    }
    if (!fetched.isEmpty() && !fetching.isEmpty()) {
        // Median and worst case must both hold. The test for -1e-6 is needed because a tap that
        // never led to a painted question would otherwise pass as the fastest one.
        const double value = median(fetched);
        const double worst = maximum(fetched);
        rows.append(row(QStringLiteral("next question already fetched, tap to painted (20 taps a run)"),
                        QStringLiteral("ms"), fetchedRuns, value, median(floorRepaint),
                        QStringLiteral("median < 5 ms, none > 16 ms (worst %1 ms)").arg(worst, 0, 'f', 2),
                        value < 5.0 && worst <= 16.0 && !fetched.contains(-1e-6),
                        {{QStringLiteral("worst"), worst}}));
        const double waiting = median(fetching);
        // The median time the service program needed for one question content. It sets the limit:
        // a round trip of 1.5 ms allows 6.5 ms from tap to paint. Without such figures the limit
        // is NaN and the goal is missed.
        const double roundTrip = median(contents);
        rows.append(
            row(QStringLiteral(
                    "next question not yet fetched, tap to painted, against the stand-in (20 taps a run)"),
                QStringLiteral("ms"), fetchingRuns, waiting, median(floorRepaint),
                QStringLiteral("<= loopback round trip + 5 ms (limit %1 ms)").arg(roundTrip + 5.0, 0, 'f', 2),
                waiting <= roundTrip + 5.0 && !fetching.contains(-1e-6),
                {{QStringLiteral("worst"), maximum(fetching)}, {QStringLiteral("roundTrip"), roundTrip}}));
    } else {
        rows.append(notMeasured(QStringLiteral("next question already fetched, tap to painted"),
                                QStringLiteral("median < 5 ms, none > 16 ms")));
        rows.append(notMeasured(QStringLiteral("next question not yet fetched, tap to painted"),
                                QStringLiteral("<= loopback round trip + 5 ms")));
    }
    if (!resultNav.isEmpty()) {
        // The goal also asks for all 200 rows, so a list that came up short cannot meet it by
        // being quicker to show.
        const double value = median(resultNav);
        rows.append(row(QStringLiteral("result list of %1 rows (200-question exam): navigation to painted")
                            .arg(resultRows),
                        QStringLiteral("ms"), resultNav, value, median(floorRepaint),
                        QStringLiteral("<= 30 ms"), value <= 30.0 && resultRows == LongExamServer::kQuestions,
                        {{QStringLiteral("rows"), resultRows}}));
        const double worst = maximum(resultFrames);
        rows.append(row(QStringLiteral("result list of %1 rows: fling top to bottom, worst frame of all runs")
                            .arg(resultRows),
                        QStringLiteral("ms"), resultWorstFrame, worst, median(floorRepaint),
                        QStringLiteral("no frame > 16 ms"), worst <= 16.0 && resultReachedEnd,
                        {{QStringLiteral("frameMedian"), median(resultFrames)},
                         {QStringLiteral("frames"), resultFrames.size()},
                         {QStringLiteral("reachedEnd"), resultReachedEnd}}));
    } else {
        rows.append(
            notMeasured(QStringLiteral("result list of 200 rows: navigation to painted, then a fling"),
                        QStringLiteral("navigation <= 30 ms; no frame > 16 ms")));
    }
    if (!zoomSteps.isEmpty()) {
        const double value = median(zoomSteps);
        // The goal holds for the slowest step and not for the median. The floor's worst repaint
        // stands beside it, to show how much a single late paint costs the toolkit itself.
        const double worst = maximum(zoomSteps);
        rows.append(row(QStringLiteral("pinch-zoom and drag step on a 2000 x 1500 picture, step to painted "
                                       "(100 steps a run)"),
                        QStringLiteral("ms"), zoomStepRuns, value, median(floorRepaint),
                        QStringLiteral("<= 4 ms a step (worst %1 ms; floor's worst repaint %2 ms)")
                            .arg(worst, 0, 'f', 2)
                            .arg(maximum(floorRepaint), 0, 'f', 2),
                        worst <= 4.0 && zoomFailures == 0,
                        {{QStringLiteral("worst"), worst},
                         {QStringLiteral("floorWorst"), maximum(floorRepaint)},
                         {QStringLiteral("failed"), zoomFailures}}));
    } else {
        rows.append(notMeasured(QStringLiteral("pinch-zoom and drag step on a 2000 x 1500 picture"),
                                QStringLiteral("<= 4 ms a step")));
    }
    if (!storedStart.isEmpty()) {
        const double value = median(storedStart);
        const double floorValue = median(storedFloorStart);
        // The sign-in's own round trip is added to the limit, since the app has to wait for it: a
        // floor of 200 ms and a sign-in of 3 ms allow 263 ms.
        const double roundTrip = median(signIns);
        rows.append(
            row(QStringLiteral("cold start with a stored sign-in to the set-up screen painted"),
                QStringLiteral("ms"), storedStart, value, floorValue,
                QStringLiteral("<= 1.3 x floor + sign-in round trip (%1 ms)").arg(roundTrip, 0, 'f', 2),
                value <= 1.3 * floorValue + roundTrip, {{QStringLiteral("signInRoundTrip"), roundTrip}}));
    } else {
        rows.append(
            notMeasured(QStringLiteral("cold start with a stored sign-in to the set-up screen painted"),
                        QStringLiteral("<= 1.3 x floor + sign-in round trip")));
    }
    if (!examRss.isEmpty()) {
        const double value = median(examRss);
        const double floorValue = median(examFloorRss);
        // Added to the limit in full, so that decoded pictures on the screen are not held against
        // the app: a floor of 50 MiB and 12 MiB of bitmaps allow 87 MiB.
        const double bitmaps = median(examBitmaps);
        rows.append(row(QStringLiteral("resident memory on the question screen after a 200-question exam"),
                        QStringLiteral("MiB"), examRss, value, floorValue,
                        QStringLiteral("<= 1.5 x floor + bitmaps (%1 MiB)").arg(bitmaps, 0, 'f', 2),
                        value <= 1.5 * floorValue + bitmaps,
                        {{QStringLiteral("floorPerRun"), toJson(examFloorRss)}}));
        rows.append(reference(QStringLiteral("private (unshared) memory on the question screen after a "
                                             "200-question exam"),
                              QStringLiteral("MiB"), examPrivate, median(examPrivate),
                              median(examFloorPrivate), QStringLiteral("for reference"),
                              {{QStringLiteral("floorPerRun"), toJson(examFloorPrivate)}}));
    } else {
        rows.append(
            notMeasured(QStringLiteral("resident memory on the question screen after a 200-question exam"),
                        QStringLiteral("<= 1.5 x floor + bitmaps on screen")));
    }

    QJsonObject result;
    result[QStringLiteral("platform")] = platform;
    result[QStringLiteral("cores")] = QThread::idealThreadCount();
    result[QStringLiteral("runs")] = runs;
    result[QStringLiteral("rows")] = rows;
    // Opened after all the runs, so a measurement that is interrupted leaves an earlier FILE as it
    // was.
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(result).toJson()) < 0) {
        err() << "bench: cannot write " << out << Qt::endl;
        return 1;
    }
    return 0;
}

// JSON has no NaN: such figures were written as null. A null or missing value falls back to NaN
// here and is printed as "-".
QString figure(const QJsonValue& value, int decimals) {
    const double number = value.toDouble(std::nan(""));
    return std::isnan(number) ? QStringLiteral("-") : QString::number(number, 'f', decimals);
}

// Shares its name with the helper in BenchSupport.h that prints one result line; the argument
// types tell the two apart. It reads all files before it prints, so an unreadable one gives an
// error and no partial table.
int report(const QStringList& arguments) {
    QStringList files;
    QString json;
    // A --json at the very end yields an empty name, which counts as no JSON output. All other
    // arguments are taken as file names.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--json"))
            json = arguments.value(++i);
        else
            files << arguments[i];
    }
    QJsonArray platforms;
    for (const QString& name : std::as_const(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << "bench: cannot read " << name << Qt::endl;
            return 1;
        }
        platforms.append(QJsonDocument::fromJson(file.readAll()).object());
    }

    QTextStream out(stdout);
    const QStringList head = {QStringLiteral("platform"), QStringLiteral("path"),  QStringLiteral("Lumeth"),
                              QStringLiteral("spread"),   QStringLiteral("floor"), QStringLiteral("ratio"),
                              QStringLiteral("goal"),     QStringLiteral("met")};
    QList<QStringList> lines;
    int cores = 0;
    int runs = 0;
    for (const QJsonValue& platform : std::as_const(platforms)) {
        // Overwritten for each file, so the line below the table and the combined JSON carry the
        // values of the last FILE. The files should come from the same machine with the same
        // number of runs.
        cores = platform[QStringLiteral("cores")].toInt();
        runs = platform[QStringLiteral("runs")].toInt();
        for (const QJsonValue& entry : platform[QStringLiteral("rows")].toArray()) {
            const QJsonObject r = entry.toObject();
            const QString platformName = platform[QStringLiteral("platform")].toString();
            // The unused cells are filled with empty strings, because the widths and the printing
            // below go by column position.
            if (r.contains(QStringLiteral("status"))) {
                lines << QStringList{platformName,
                                     r[QStringLiteral("path")].toString(),
                                     r[QStringLiteral("status")].toString(),
                                     {},
                                     {},
                                     {},
                                     r[QStringLiteral("goal")].toString(),
                                     {}};
                continue;
            }
            const QString unit = r[QStringLiteral("unit")].toString();
            const int decimals = unit == QLatin1String("ms") ? 2 : 1;
            // Three outcomes: true gives "yes", false "NO", and the null of a reference row "-".
            const QJsonValue met = r[QStringLiteral("met")];
            lines << QStringList{platformName,
                                 r[QStringLiteral("path")].toString(),
                                 figure(r[QStringLiteral("median")], decimals) + u' ' + unit,
                                 figure(r[QStringLiteral("spread")], decimals),
                                 figure(r[QStringLiteral("floor")], decimals) + u' ' + unit,
                                 figure(r[QStringLiteral("ratio")], 2),
                                 r[QStringLiteral("goal")].toString(),
                                 met.isBool() ? (met.toBool() ? QStringLiteral("yes") : QStringLiteral("NO"))
                                              : QStringLiteral("-")};
        }
    }
    // Each column starts as wide as its title and grows to its longest cell. The vector has one
    // entry per title, so a line must not have more cells than head.
    QList<qsizetype> widths;
    for (const QString& title : head)
        widths << title.size();
    for (const QStringList& line : std::as_const(lines)) {
        for (qsizetype i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    const auto print = [&](const QStringList& line) {
        QStringList cells;
        for (qsizetype i = 0; i < line.size(); ++i)
            cells << line[i].leftJustified(widths[i]);
        out << QStringLiteral("| ") << cells.join(QStringLiteral(" | ")) << QStringLiteral(" |") << Qt::endl;
    };
    print(head);
    QStringList rule;
    for (qsizetype width : std::as_const(widths))
        rule << QString(width, u'-');
    // The dashes replace the spaces around each bar, so the rule has the same width as the lines
    // and the output is also a valid Markdown table.
    out << QStringLiteral("|-") << rule.join(QStringLiteral("-|-")) << QStringLiteral("-|") << Qt::endl;
    for (const QStringList& line : std::as_const(lines))
        print(line);
    out << "cores: " << cores << ", runs per path: " << runs
        << "; figures are medians over the runs unless the path says otherwise; spread: max - min of the "
           "runs' "
           "figures; ratio: Lumeth's over the floor's, taken in the same run."
        << Qt::endl
        << "floor: the bare Qt program's start to its first paint and its resident set; for paths inside a "
           "running "
           "app, its label changed until painted; for the service, a bare QTcpServer answering as much."
        << Qt::endl;

    if (!json.isEmpty()) {
        QFile file(json);
        // The platforms go in as they were read, with their figures per run and their extra keys,
        // so the combined file holds more than the printed table.
        QJsonObject all;
        all[QStringLiteral("cores")] = cores;
        all[QStringLiteral("platforms")] = platforms;
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(all).toJson()) < 0) {
            err() << "bench: cannot write " << json << Qt::endl;
            return 1;
        }
    }
    return 0;
}

} // namespace

// A QCoreApplication is enough, since the runner opens no window itself: the widgets live in the
// programs it starts, and the exam's pictures are drawn into plain images.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("measure"))
        return measure(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("report"))
        return report(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("serve-long-exam")) {
        // Lives in this block while exec() keeps the process going; the requests are answered on
        // the server's own thread.
        LongExamServer server;
        const QString url = server.start();
        if (url.isEmpty())
            return 1;
        // Qt::endl flushes, so the address is there to read at once even when the output goes to a
        // pipe.
        QTextStream(stdout) << url << Qt::endl;
        return QCoreApplication::exec();
    }
    err() << "usage: lumeth-bench measure ... | lumeth-bench report FILE... [--json OUT] | "
             "lumeth-bench serve-long-exam"
          << Qt::endl;
    return 2;
}
