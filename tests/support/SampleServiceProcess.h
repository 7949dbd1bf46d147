#pragma once

#include <memory>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace lumeth::testing {

// The stand-in service run for one test: started on a free port of 127.0.0.1 with the given
// switches, stopped when this object goes.
class SampleServiceProcess {
public:
    SampleServiceProcess() = default;
    SampleServiceProcess(const SampleServiceProcess&) = delete;
    SampleServiceProcess& operator=(const SampleServiceProcess&) = delete;
    ~SampleServiceProcess() { stop(); }

    static QString program() { return QStringLiteral(LUMETH_SAMPLE_SERVICE_PATH); }

    // Starts the service and waits for the line that gives its port; false when it did not come.
    bool start(const QStringList& arguments = {}) {
        stop();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        QStringList switches{QStringLiteral("--port"), QStringLiteral("0")};
        // Runs that grab screens serve the same exams every time, so that their grabs compare.
        if (const QByteArray seed = qgetenv("LUMETH_SAMPLE_SEED"); !seed.isEmpty())
            switches << QStringLiteral("--seed") << QString::fromLatin1(seed);
        m_process->start(program(), switches + arguments);
        if (!m_process->waitForStarted(5000))
            return false;
        static const QRegularExpression line(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$"));
        while (!m_process->canReadLine()) {
            if (!m_process->waitForReadyRead(10000))
                return false;
        }
        const QRegularExpressionMatch match =
            line.match(QString::fromLatin1(m_process->readLine()).trimmed());
        if (!match.hasMatch())
            return false;
        m_port = match.captured(1).toUShort();
        return m_port != 0;
    }

    void stop() {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
        m_port = 0;
    }

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    [[nodiscard]] QString signInUrl() const { return baseUrl() + QStringLiteral("/campus/Account"); }
    [[nodiscard]] QString guestUrl() const { return baseUrl() + QStringLiteral("/kovda/DruvelDemo"); }
    [[nodiscard]] QString membersUrl() const { return baseUrl() + QStringLiteral("/kovda/DruvelAlumnos"); }

    // The stored form of a password, as the service makes it.
    static QString hashPassword(const QString& password) {
        QProcess process;
        process.start(program(), {QStringLiteral("--hash-password")});
        process.write(password.toUtf8() + '\n');
        process.closeWriteChannel();
        process.waitForFinished(10000);
        return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
    }

    // Writes an accounts file with one account; pass it to start() as "--accounts", file.
    static bool writeAccounts(const QString& file, const QString& user, const QString& password) {
        const QString hash = hashPassword(password);
        if (hash.isEmpty())
            return false;
        const QJsonObject account{{QStringLiteral("user"), user}, {QStringLiteral("passwordHash"), hash}};
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("accounts"), QJsonArray{account}}}).toJson());
        return true;
    }

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

} // namespace lumeth::testing
