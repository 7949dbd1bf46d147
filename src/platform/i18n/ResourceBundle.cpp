#include "platform/i18n/ResourceBundle.h"

#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace lumeth {

namespace {

// Loaded on first use and kept for the run; nullptr for a bundle that could not be found.
const QTranslator* translator(const QString& bundle) {
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const auto it = loaded.constFind(bundle);
    if (it != loaded.cend())
        return it->get();
    auto candidate = std::make_shared<QTranslator>();
    const QString folder = QStringLiteral(":/i18n");
    if (!candidate->load(QLocale(), bundle, QStringLiteral("_"), folder) &&
        !candidate->load(bundle + QStringLiteral("_en"), folder)) {
        qWarning("ResourceBundle: no bundle \"%s\"", qPrintable(bundle));
        candidate.reset();
    }
    loaded.insert(bundle, candidate);
    return candidate.get();
}

QString lookUp(const QString& bundle, const QString& key) {
    const QTranslator* found = translator(bundle);
    if (!found)
        return {};
    // ID-based texts are kept without a context.
    return found->translate(nullptr, key.toUtf8().constData());
}

} // namespace

QString ResourceBundle::text(const QString& bundle, const QString& key, const QStringList& params) {
    const QString pattern = lookUp(bundle, key);
    if (pattern.isEmpty()) {
        qWarning("ResourceBundle: no text \"%s\" in bundle \"%s\"", qPrintable(key), qPrintable(bundle));
        return {};
    }
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\d+)\\}"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        if (!ok || index >= params.size())
            continue;
        result += QStringView(pattern).mid(copied, match.capturedStart() - copied);
        result += params.at(index);
        copied = match.capturedEnd();
    }
    result += QStringView(pattern).mid(copied);
    return result;
}

bool ResourceBundle::contains(const QString& bundle, const QString& key) {
    return !lookUp(bundle, key).isEmpty();
}

QString uiText(const QString& key, const QStringList& params) {
    return ResourceBundle::text(QStringLiteral("pravik"), key, params);
}

} // namespace lumeth
