/*
 * Loads a question bank from JSON and answers lookups on it by subject, difficulty, id and picture
 * name. Loading checks the entries once and gives back a bank only when they all pass, so the
 * lookups can rely on unique ids and known subject codes. Pictures take a lazier path: loading
 * records the SVG path for each name, and the first request for a name renders it to PNG and keeps
 * the bytes. That cache fills inside const methods with no lock, so a bank must be used from one
 * thread at a time.
 */
#include "SampleBank.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace lumeth::sample {

namespace {

// A real bank's pictures are scans and exports about this many pixels on their long side, larger
// than the viewer's room on every phone, so that its fit shrinks them.
constexpr int kPictureLongSide = 1200;

std::optional<QByteArray> renderPng(const QString& svgFile) {
    QSvgRenderer renderer(svgFile);
    // A file can parse as SVG and still give no size, and an empty size has no proportions to
    // scale from.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return std::nullopt;
    // The longer side becomes 1200 and the other follows: 400 x 300 gives 1200 x 900, and 300 x
    // 600 gives 600 x 1200.
    const QSize size = renderer.defaultSize().scaled(kPictureLongSide, kPictureLongSide, Qt::KeepAspectRatio);
    // Opaque on white, as scans are: such a PNG decodes to a format that the app draws as it is.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<SampleBank> SampleBank::load(const QString& bankFile, QString* error) {
    QFile file(bankFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(bankFile);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure leaves a null document, which is no object either, so this one test catches
    // both broken JSON and a file whose top level is an array.
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object: %2").arg(bankFile, parseError.errorString());
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    SampleBank bank;

    // Maps code to name. It finds repeated codes here and turns codes into names in the question
    // loop below, so subjects have to be read before questions.
    QHash<QString, QString> subjectNames;
    for (const QJsonValue& value : root.value(u"subjects").toArray()) {
        const QJsonObject object = value.toObject();
        Subject subject{object.value(u"name").toString(), object.value(u"code").toString()};
        if (subject.name.isEmpty() || subject.code.isEmpty() || subjectNames.contains(subject.code)) {
            *error = QStringLiteral("a subject without name or code, or a repeated code");
            return std::nullopt;
        }
        subjectNames.insert(subject.code, subject.name);
        bank.m_subjects.append(subject);
    }

    // Pictures are read now and rendered when first asked for, by name (rendering them all at
    // their full size would slow every start); a question's picture name is only ever looked up here.
    const QDir pictureDir(QFileInfo(bankFile).dir().filePath(QStringLiteral("pictures")));
    const QJsonObject pictures = root.value(u"pictures").toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QString svg = pictureDir.filePath(it.value().toString());
        // This renderer is thrown away; it is built only so that a missing or broken SVG stops the
        // load instead of failing a later request.
        if (!QSvgRenderer(svg).isValid()) {
            *error = QStringLiteral("cannot render %1").arg(svg);
            return std::nullopt;
        }
        bank.m_pictureFiles.insert(it.key(), svg);
    }

    for (const QJsonValue& value : root.value(u"questions").toArray()) {
        QJsonObject answer = value.toObject();
        Question question;
        // toInt gives 0 for a missing, non-numeric or fractional value, and 0 is outside the
        // ranges checked below for both id and difficulty.
        question.id = answer.value(u"id").toInt();
        question.subjectCode = answer.value(u"asignatura").toString();
        question.difficulty = answer.value(u"dificultad").toInt();
        const QString image = answer.value(u"imagen").toString();
        if (question.id <= 0 || bank.m_indexById.contains(question.id) ||
            !subjectNames.contains(question.subjectCode) || question.difficulty < 1 ||
            question.difficulty > 3 || (!image.isEmpty() && !bank.m_pictureFiles.contains(image))) {
            *error = QStringLiteral("question %1 is not valid").arg(question.id);
            return std::nullopt;
        }
        // The answer names the subject; the difficulty is for choosing only.
        answer.insert(u"asignatura", subjectNames.value(question.subjectCode));
        answer.remove(u"dificultad");
        // From here the subject's code lives only in subjectCode, which the filters compare, while
        // the answer carries its name.
        question.answer = answer;
        // The size before the append is the position the question is about to take, so this line
        // must come first: the first question gets index 0.
        bank.m_indexById.insert(question.id, bank.m_questions.size());
        bank.m_questions.append(question);
    }
    return bank;
}

bool SampleBank::hasSubject(const QString& code) const {
    return std::any_of(m_subjects.cbegin(), m_subjects.cend(),
                       [&code](const Subject& subject) { return subject.code == code; });
}

int SampleBank::questionCount(const QString& subjectCode) const {
    return static_cast<int>(
        std::count_if(m_questions.cbegin(), m_questions.cend(),
                      [&](const Question& question) { return question.subjectCode == subjectCode; }));
}

// Ids come back in the order of the bank file, which the service relies on when it fills up long
// lists.
QList<int> SampleBank::matching(int difficulty, const QStringList& subjectCodes) const {
    QList<int> ids;
    for (const Question& question : m_questions) {
        if (question.difficulty == difficulty &&
            (subjectCodes.isEmpty() || subjectCodes.contains(question.subjectCode)))
            ids.append(question.id);
    }
    return ids;
}

// The pointer leads into the bank's own list, which stays unchanged after loading; it must not be
// kept longer than the bank.
const SampleBank::Question* SampleBank::question(int id) const {
    const auto it = m_indexById.constFind(id);
    return it == m_indexById.cend() ? nullptr : &m_questions.at(*it);
}

std::optional<QByteArray> SampleBank::picture(const QString& name) const {
    const auto rendered = m_pictures.constFind(name);
    if (rendered != m_pictures.cend())
        return *rendered;
    const auto file = m_pictureFiles.constFind(name);
    if (file == m_pictureFiles.cend())
        return std::nullopt;
    std::optional<QByteArray> png = renderPng(*file);
    // A failed rendering is not remembered, so the next request for that name tries again.
    if (png)
        m_pictures.insert(name, *png);
    return png;
}

std::optional<QByteArray> SampleBank::firstPicture() const {
    if (m_pictureFiles.isEmpty())
        return std::nullopt;
    QStringList names = m_pictureFiles.keys();
    // QHash has no fixed order of keys; sorting makes the choice the same on every run.
    names.sort();
    return picture(names.first());
}

} // namespace lumeth::sample
