// The stand-in account and question service: answers sign-ins, question lists, question
// contents, the subject list and pictures from the sample bank, on 127.0.0.1 only.

#include "AccountBook.h"
#include "SampleBank.h"
#include "SampleService.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace lumeth::sample;

namespace {

// Reaches the program only as the default text of --port, so parseNumber reads it as if it had
// been typed. The help text of --port spells the number out separately, so the two change
// together.
constexpr quint16 kDefaultPort = 8750;

// Ends the process with exit code 2 after one line on standard error; Qt::endl flushes that line
// before the exit. Being noreturn, it lets parseNumber and parseChoice call it where a value would
// otherwise be needed. std::exit does not unwind the stack, so the locals of main are not
// destroyed.
[[noreturn]] void fail(const QString& message) {
    QTextStream(stderr) << "lumeth-sample-service: " << message << Qt::endl;
    std::exit(2);
}

// Both bounds are inclusive: --force-status 600 ends in "--force-status takes a number from 400 to
// 599". An option that was not given and has no default reads as empty text, which is no number
// and fails too, so callers test isSet first unless the option has a default.
int parseNumber(const QCommandLineParser& parser, const QString& option, int minimum, int maximum) {
    bool ok = false;
    // A failed conversion yields 0, which lies inside the range of options such as --port and
    // --delay. The ok flag therefore has to be tested as well as the bounds, or "--port abc" would
    // pass as port 0.
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        fail(QStringLiteral("--%1 takes a number from %2 to %3").arg(option).arg(minimum).arg(maximum));
    return value;
}

// Compares the option's text with each name in turn, case-sensitively, and returns the value
// paired with the match. Callers spell out Enum, because the compiler cannot deduce it from a
// nested braced list.
template <typename Enum>
Enum parseChoice(const QCommandLineParser& parser, const QString& option,
                 std::initializer_list<std::pair<const char*, Enum>> choices) {
    QStringList names;
    for (const auto& [name, value] : choices) {
        if (parser.value(option) == QLatin1String(name))
            return value;
        // Names are gathered while searching, so when the loop ends without a match the list is
        // complete: "--json foo" reports "--json takes one of: malformed, truncated".
        names << QLatin1String(name);
    }
    fail(QStringLiteral("--%1 takes one of: %2").arg(option, names.join(u", ")));
}

} // namespace

// Reads the options first, then loads the bank and the accounts, and listens last, so a bad option
// ends the run before a file is read or a port is taken.
int main(int argc, char* argv[]) {
    // Pictures are rendered with fonts, which need a GUI application; there is never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it. A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumeth-sample-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in account and question service on 127.0.0.1, answering from the sample bank.\n"
                       "The demo account is described in data/README.md beside the service's sources."));
    parser.addHelpOption();
    // Entries with a value name, such as PORT or KIND, take a value; those without one are plain
    // switches read through isSet. Only port carries a default value here.
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one). Default 8750."),
         QStringLiteral("PORT"), QString::number(kDefaultPort)},
        {QStringLiteral("accounts"),
         QStringLiteral("Accounts file. Default: accounts.json beside the program."), QStringLiteral("FILE")},
        {QStringLiteral("hash-password"),
         QStringLiteral(
             "Read a password from standard input, print its stored form for an accounts file, and exit.")},
        {QStringLiteral("delay"), QStringLiteral("Wait MS milliseconds before every answer."),
         QStringLiteral("MS")},
        {QStringLiteral("seed"),
         QStringLiteral(
             "Draw the question lists from a generator seeded with N (1 or more), so that two runs "
             "serve the same exams."),
         QStringLiteral("N")},
        {QStringLiteral("force-status"),
         QStringLiteral("Answer every request with this HTTP status (400-599)."), QStringLiteral("CODE")},
        {QStringLiteral("json"), QStringLiteral("Spoil every JSON answer: malformed or truncated."),
         QStringLiteral("KIND")},
        {QStringLiteral("sign-in-answer"),
         QStringLiteral(
             "Answer accepted sign-ins with: token (default), number, no-resultado, array, text, empty."),
         QStringLiteral("KIND")},
        {QStringLiteral("refusal-header"),
         QStringLiteral(
             "Letter case of the refusal header: mixed (Www-Authenticate, default), lower, upper."),
         QStringLiteral("CASE")},
        {QStringLiteral("refusal-answer"),
         QStringLiteral("What comes beside the refusal header: error (401 with an error object, default), "
                        "token (200 with {\"resultado\": \"t\"})."),
         QStringLiteral("KIND")},
        {QStringLiteral("list-not-array"),
         QStringLiteral("Answer question lists with an object, not an array.")},
        {QStringLiteral("bad-picture"), QStringLiteral("Answer pictures with bytes that are no image.")},
        {QStringLiteral("drop-mid-body"),
         QStringLiteral("Announce every body in full, send half of it and close the connection.")},
        {QStringLiteral("truncated-picture"), QStringLiteral("Answer pictures with their first half only.")},
        {QStringLiteral("empty-body"), QStringLiteral("Answer with status 200 and no body.")},
        {QStringLiteral("huge-body"), QStringLiteral("Pad JSON answers with blanks to several megabytes.")},
        {QStringLiteral("fill-lists"), QStringLiteral("Answer question lists with the matching ids in the "
                                                      "bank's order, repeated up to the count asked for.")},
        {QStringLiteral("refuse"), QStringLiteral("Refuse every sign-in, whatever the credentials.")},
        {QStringLiteral("redirect"), QStringLiteral("Send every client on to /moved, where nothing is.")},
        {QStringLiteral("shape"),
         QStringLiteral(
             "Answer JSON of another shape: object-for-array, array-for-object, strings-for-numbers, "
             "missing-members, null-members, out-of-range, fractional-numbers."),
         QStringLiteral("KIND")},
        {QStringLiteral("mensaje"),
         QStringLiteral("Give every question list this \"Mensaje\" header (UTF-8)."), QStringLiteral("TEXT")},
        {QStringLiteral("comment"), QStringLiteral("Give every question this comment."),
         QStringLiteral("TEXT")},
        {QStringLiteral("picture-name"),
         QStringLiteral("Give every question this picture name, and serve the first picture under it."),
         QStringLiteral("NAME")},
        {QStringLiteral("fault-on"),
         QStringLiteral("Misbehave only in answers of one kind: sign-in, list, content, subjects, picture."),
         QStringLiteral("KIND")},
        {QStringLiteral("fault-skip"),
         QStringLiteral("Answer the first N answers (of that kind) well before misbehaving."),
         QStringLiteral("N")},
        {QStringLiteral("fault-times"),
         QStringLiteral("Misbehave in the first N answers (of that kind) only, then answer well."),
         QStringLiteral("N")},
    });
    // Needs the full option table above. It handles --help itself and ends the process on an
    // unknown option or a missing value, so the code below sees only well-formed command lines.
    parser.process(app);

    // Comes before the files are loaded, so a password can be hashed before an accounts file
    // exists. Other options on the same command line have no effect then.
    if (parser.isSet(QStringLiteral("hash-password"))) {
        QTextStream in(stdin);
        const QString password = in.readLine();
        // readLine drops the line end, so it never becomes part of the password. A blank line and
        // an input that has already ended both arrive as empty text and are refused.
        if (password.isEmpty())
            fail(QStringLiteral("no password on standard input"));
        QTextStream(stdout) << AccountBook::hashPassword(password) << Qt::endl;
        return 0;
    }

    // Starts from the defaults of its type. The valued options below are mostly assigned only when
    // given, so leaving one out keeps that default.
    Misbehaviour misbehaviour;
    if (parser.isSet(QStringLiteral("delay")))
        misbehaviour.delayMs = parseNumber(parser, QStringLiteral("delay"), 0, 3600000);
    // The upper bound is the largest int, so the value passes through parseNumber and the cast to
    // quint32 unchanged.
    if (parser.isSet(QStringLiteral("seed")))
        misbehaviour.seed = static_cast<quint32>(parseNumber(parser, QStringLiteral("seed"), 1, 2147483647));
    if (parser.isSet(QStringLiteral("force-status")))
        misbehaviour.forcedStatus = parseNumber(parser, QStringLiteral("force-status"), 400, 599);
    if (parser.isSet(QStringLiteral("json"))) {
        misbehaviour.json = parseChoice<Misbehaviour::Json>(
            parser, QStringLiteral("json"),
            {{"malformed", Misbehaviour::Json::Malformed}, {"truncated", Misbehaviour::Json::Truncated}});
    }
    if (parser.isSet(QStringLiteral("sign-in-answer"))) {
        using Kind = Misbehaviour::SignInAnswer;
        misbehaviour.signIn = parseChoice<Kind>(parser, QStringLiteral("sign-in-answer"),
                                                {{"token", Kind::Token},
                                                 {"number", Kind::NumericToken},
                                                 {"no-resultado", Kind::NoResultado},
                                                 {"array", Kind::Array},
                                                 {"text", Kind::Text},
                                                 {"empty", Kind::Empty}});
    }
    if (parser.isSet(QStringLiteral("refusal-header"))) {
        using Case = Misbehaviour::RefusalHeader;
        misbehaviour.refusalHeader =
            parseChoice<Case>(parser, QStringLiteral("refusal-header"),
                              {{"mixed", Case::Mixed}, {"lower", Case::Lower}, {"upper", Case::Upper}});
    }
    // The alias Kind is local to this block; the blocks for --sign-in-answer and --fault-on use
    // the same name for other enumerations.
    if (parser.isSet(QStringLiteral("refusal-answer"))) {
        using Kind = Misbehaviour::RefusalAnswer;
        misbehaviour.refusalAnswer = parseChoice<Kind>(parser, QStringLiteral("refusal-answer"),
                                                       {{"error", Kind::Error}, {"token", Kind::Token}});
    }
    // The switches from here to fill-lists are assigned without a guard: an absent one stores
    // false, whatever the type's default. They are not checked against each other, so several can
    // be on together.
    misbehaviour.listNotArray = parser.isSet(QStringLiteral("list-not-array"));
    misbehaviour.badPicture = parser.isSet(QStringLiteral("bad-picture"));
    misbehaviour.dropMidBody = parser.isSet(QStringLiteral("drop-mid-body"));
    misbehaviour.truncatedPicture = parser.isSet(QStringLiteral("truncated-picture"));
    misbehaviour.emptyBody = parser.isSet(QStringLiteral("empty-body"));
    misbehaviour.hugeBody = parser.isSet(QStringLiteral("huge-body"));
    misbehaviour.redirect = parser.isSet(QStringLiteral("redirect"));
    misbehaviour.refuse = parser.isSet(QStringLiteral("refuse"));
    misbehaviour.fillLists = parser.isSet(QStringLiteral("fill-lists"));
    if (parser.isSet(QStringLiteral("shape"))) {
        using Shape = Misbehaviour::Shape;
        misbehaviour.shape = parseChoice<Shape>(parser, QStringLiteral("shape"),
                                                {{"object-for-array", Shape::ObjectForArray},
                                                 {"array-for-object", Shape::ArrayForObject},
                                                 {"strings-for-numbers", Shape::StringsForNumbers},
                                                 {"missing-members", Shape::MissingMembers},
                                                 {"null-members", Shape::NullMembers},
                                                 {"out-of-range", Shape::OutOfRange},
                                                 {"fractional-numbers", Shape::FractionalNumbers}});
    }
    if (parser.isSet(QStringLiteral("mensaje")))
        misbehaviour.mensaje = parser.value(QStringLiteral("mensaje")).toUtf8();
    // Assigned without a guard, like the picture name below: a missing option and one given an
    // empty text both end up as empty strings.
    misbehaviour.comment = parser.value(QStringLiteral("comment"));
    misbehaviour.pictureName = parser.value(QStringLiteral("picture-name"));
    if (parser.isSet(QStringLiteral("fault-on"))) {
        using Kind = Misbehaviour::Kind;
        misbehaviour.faultOn = parseChoice<Kind>(parser, QStringLiteral("fault-on"),
                                                 {{"sign-in", Kind::SignIn},
                                                  {"list", Kind::List},
                                                  {"content", Kind::Content},
                                                  {"subjects", Kind::Subjects},
                                                  {"picture", Kind::Picture}});
    }
    // The guard keeps an explicit 0 apart from a missing option, which leaves the type's default
    // in place; the same holds for --fault-times.
    if (parser.isSet(QStringLiteral("fault-skip")))
        misbehaviour.faultSkip = parseNumber(parser, QStringLiteral("fault-skip"), 0, 1000000);
    if (parser.isSet(QStringLiteral("fault-times")))
        misbehaviour.faultTimes = parseNumber(parser, QStringLiteral("fault-times"), 0, 1000000);

    // Needs no isSet test, since the default "8750" passes through the same check. The bound 65535
    // is the largest quint16, so the cast at listen loses nothing.
    const int port = parseNumber(parser, QStringLiteral("port"), 0, 65535);
    // The default is looked up in the folder of the executable, not in the working directory.
    // applicationDirPath needs the application object created above.
    const QString accountsFile =
        parser.isSet(QStringLiteral("accounts"))
            ? parser.value(QStringLiteral("accounts"))
            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("accounts.json"));

    QString error;
    // The ":/" prefix names a Qt resource built into the program, so the bank, unlike the
    // accounts, is not looked up on disk.
    std::optional<SampleBank> bank = SampleBank::load(QStringLiteral(":/sample-service/bank.json"), &error);
    if (!bank)
        fail(error);
    std::optional<AccountBook> accounts = AccountBook::load(accountsFile, &error);
    if (!accounts)
        fail(error);

    // Both values are moved out of their optionals, so bank and accounts must not be read after
    // this line.
    SampleService service(std::move(*bank), std::move(*accounts), misbehaviour);
    // Gives the port in use, or 0 on failure. With --port 0 the number asked for says nothing
    // about the one obtained, so the result is what gets printed.
    const quint16 listening = service.listen(static_cast<quint16>(port));
    if (listening == 0)
        fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
    // Printed only once listening has succeeded, so a program that starts this one can wait for
    // the line and read the port from it.
    std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(listening));
    // Standard output is usually fully buffered when it is a pipe; without the flush the line
    // could stay in the buffer while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
