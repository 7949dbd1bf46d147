#pragma once

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace lumeth::sample {

// The questions, subjects and pictures that the stand-in service answers from.
class SampleBank {
public:
    struct Subject {
        QString name;
        QString code;
    };

    struct Question {
        int id = 0;
        QString subjectCode;
        int difficulty = 1;
        // The answer object as the service sends it.
        QJsonObject answer;
    };

    // Reads the bank from a JSON file with its SVG pictures, which lie in the folder "pictures"
    // beside it. Returns nothing and sets error when something is wrong.
    static std::optional<SampleBank> load(const QString& bankFile, QString* error);

    [[nodiscard]] const QList<Subject>& subjects() const { return m_subjects; }
    [[nodiscard]] bool hasSubject(const QString& code) const;
    [[nodiscard]] int questionCount(const QString& subjectCode) const;

    // Ids of the questions of that difficulty in any of the subjects (all subjects when none given).
    [[nodiscard]] QList<int> matching(int difficulty, const QStringList& subjectCodes) const;
    [[nodiscard]] const Question* question(int id) const;
    // The PNG bytes of a picture by the name the questions use, rendered 1200 pixels on its long
    // side; nothing when there is none.
    [[nodiscard]] std::optional<QByteArray> picture(const QString& name) const;
    // The PNG bytes of one of the pictures (nothing when the bank has none).
    [[nodiscard]] std::optional<QByteArray> firstPicture() const;

private:
    QList<Subject> m_subjects;
    QList<Question> m_questions;
    QHash<int, qsizetype> m_indexById;
    // SVG master by picture name, and the PNGs rendered from them so far.
    QHash<QString, QString> m_pictureFiles;
    mutable QHash<QString, QByteArray> m_pictures;
};

} // namespace lumeth::sample
